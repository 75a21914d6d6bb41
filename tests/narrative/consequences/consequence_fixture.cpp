/*
 * Builds a small but working game around one consequence screen: content files on disk, texts,
 * assets, managers, a flow script and a "Next" button. The constructor writes the content before
 * mounting it and makes the services before the managers that use them. A test then calls
 * ChooseAnswer for an answer's screen or ShowPanel for the universal panel; both fill the same
 * hidden object through BuildPage and connect "Next" to it. Popups and windows are replaced by
 * components that note what they were told in the fixture's announced list, and counters record
 * the flow's clicks, the state messages and the closing of the panel.
 */
#include "narrative/consequences/consequence_fixture.h"

#include <fmt/format.h>

#include "core/events.h"
#include "engine/content/json.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/world/content_access.h"
#include "engine/world/flow.h"
#include "engine/world/object_builder.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/consequences/row_fields.h"
#include "narrative/events.h"
#include "ui/holders.h"
#include "ui/tooltip_views.h"

namespace narrative::testing {

namespace {

// The popups and windows are created from content files, so nobody can hand them the fixture; they
// reach it through this pointer. It is set while a fixture lives and null otherwise, and their
// recording does nothing on null. It holds one fixture at a time.
ConsequenceTest* Current = nullptr;

// The save manager as the game manager sees it: English, and the settings of a first run.
class FakeSaves final : public core::SaveLoadService {
 public:
  core::Settings LoadSettings() override { return {}; }
  engine::DeviceLanguage GetSystemLanguage() override { return engine::DeviceLanguage::English; }
  void SetSystemLanguage(engine::DeviceLanguage /*language*/) override {}
  void ResetForRestart() override {}
};

// Gives the fake an owner inside the world: Register receives this component along with the
// service it holds, so the service lives as long as the "Saves" object.
class SavesHolder : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SavesHolder>& /*type*/) {}
  FakeSaves Saves;
};

// Written out as the English terms.json. A dotted key belongs to the name before the dot:
// "Tommas.Good" is a status of Tommas, "Will.Segment1" a segment of Will. Where text and key
// differ, as with "Spirituality" and "Spirit", a check on the shown text also tells a translated
// term from a bare key.
const std::map<std::string, std::string> kTerms = {
    {"Relation", "Relation"},
    {"CurrentRelation", "Now"},
    {"Status", "Status"},
    {"Become", "becomes"},
    {"VostelrHeir", "the heir"},
    {"Indifference", "indifferent"},
    {"Sympathy", "fond"},
    {"Friendship", "friends"},
    {"Dislike", "cool"},
    {"Tommas", "Tommas"},
    {"Jeanne", "Jeanne"},
    {"Mark", "Mark"},
    {"Tommas.Good", "kind"},
    {"Tommas.Anger", "angry"},
    {"Jeanne.Good", "well"},
    {"Jeanne.Left", "gone"},
    {"Mark.Good", "loyal"},
    {"Will", "Will"},
    {"Will.Segment1", "weak"},
    {"Will.Segment2", "firm"},
    {"Money", "Money"},
    {"Reputation", "Reputation"},
    {"Army", "Army"},
    {"Order", "Order"},
    {"Love", "Love"},
    {"Curiosity", "Curiosity"},
    {"Cunning", "Cunning"},
    {"Death", "Death"},
    {"Death.Segment1", "alive"},
    {"Heir", "Heir"},
    {"Surname", "Varnel"},
    {"Protest", "Protest"},
    {"Activity", "Activity"},
    {"Discipline", "Discipline"},
    {"Spirituality", "Spirit"},
    {"Insurrection", "Revolt"},
    {"Next", "Next"},
    {"NatanVarnel", "Natan"},
    {"GloriaMoretti", "Gloria"},
};

// Returns the transform and not the object, since callers need either; GetObject leads from one to
// the other. A null parent puts the object at the root.
engine::RectTransform& Box(engine::World& world, std::string name, engine::Object* parent, engine::Vec2 position,
                           engine::Vec2 size) {
  engine::Object& object = world.CreateObject(std::move(name), parent);
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->AnchoredPosition = position;
  rect->SizeDelta = size;
  return *rect;
}

// The label starts without text, and ShownTexts leaves such labels out, so a label a test sees was
// given its text by the screen or by this fixture.
engine::Label& Text(engine::World& world, std::string name, engine::Object& parent, float y) {
  auto* label = Box(world, std::move(name), &parent, {0, y}, {600, 40}).GetObject().AddComponent<engine::Label>();
  label->FontSize = 24;
  return *label;
}

engine::Slider& SliderUnder(engine::World& world, std::string name, engine::Object& parent, bool strip) {
  engine::Object& object = Box(world, std::move(name), &parent, {0, -60}, {400, 20}).GetObject();
  auto* slider = object.AddComponent<engine::Slider>();
  // Parameter sliders carry a holder with a container for their scales; the relation slider is
  // plain.
  if (strip) {
    auto* holder = object.AddComponent<ui::ParameterSliderComponent>();
    holder->ScaleContainer = &Box(world, "Strip", &object, {0, 0}, {400, 10});
  }
  return *slider;
}

}  // namespace

// ---- The popups

void TestObjectivePopup::Describe(engine::TypeBuilder<TestObjectivePopup>& /*type*/) {}

void TestObjectivePopup::SetAchievementInfo(const core::Objective& objective, const std::string& /*title*/,
                                            const engine::Asset<engine::Picture>& /*icon*/,
                                            const engine::Asset<engine::Picture>& /*picture*/,
                                            const std::string& /*description*/) {
  // Notes the objective's stem alone; title, pictures and description are ignored, so tests can't
  // check them here.
  if (Current != nullptr) Current->announced.push_back("objective " + objective.TermStem());
}

void TestObjectivePopup::Close() {
  // Broadcast first, destroy second: GetWorld is called through this component, which must still
  // exist for both calls.
  GetWorld().GetMessenger().Broadcast(kCloseObjectivePopupEvent);
  GetWorld().Destroy(GetObject());
}

void TestEventPopup::Describe(engine::TypeBuilder<TestEventPopup>& /*type*/) {}

void TestEventPopup::SetContent(core::GameEvent& gameEvent, bool choiceEvent) {
  if (Current != nullptr) {
    // The suffix marks events that are not choices: one named "Fire" is noted as "event Fire (a
    // step)", and as "event Fire" when it is a choice.
    Current->announced.push_back(fmt::format("event {}{}", gameEvent.AssetName(), choiceEvent ? "" : " (a step)"));
  }
}

void TestEventPopup::Close() {
  GetWorld().GetMessenger().Broadcast(kCloseEventPopupEvent);
  GetWorld().Destroy(GetObject());
}

void TestCharacterWindow::Describe(engine::TypeBuilder<TestCharacterWindow>& /*type*/) {}

// One class stands for both the family and the relations window, so the note uses the object's
// name to tell which of them was opened.
void TestCharacterWindow::OnSelect(engine::Object* /*button*/) {
  if (Current != nullptr) Current->announced.push_back("window " + GetObject().Name());
}

// A second note, after the one for the window, tells whose page was asked for, as in "shows
// Tommas".
void TestCharacterWindow::ShowCharacter(const core::Character& character) {
  if (Current != nullptr) Current->announced.push_back("shows " + engine::EnumName(character.Name()));
}

// ---- Assets

engine::Asset<core::Parameter> MakeParameter(core::ParametersList name, core::ParameterCategory category,
                                             float minValue, float maxValue, std::vector<core::Scale> scales) {
  auto parameter = std::make_shared<core::Parameter>();
  parameter->ParameterName = name;
  parameter->ParameterCategory = category;
  parameter->MinValue = minValue;
  parameter->MaxValue = maxValue;
  parameter->Scales = std::move(scales);
  // Asset name, handle name and enum name are the same: ParametersList::Will becomes "Will" in all
  // three places.
  parameter->SetAssetName(engine::EnumName(name));
  return {engine::EnumName(name), parameter};
}

engine::Asset<core::Character> MakeCharacter(core::CharacterList name, bool family) {
  auto character = std::make_shared<core::Character>();
  character->SetName(name);
  character->SetAssetName(engine::EnumName(name));
  // IsFamily is set through the type's description. It is written only for family members;
  // otherwise, or when no such field is described, the character keeps the value it was
  // constructed with.
  auto* fields = engine::DescriptionOf<core::Character>().FindField("IsFamily");
  if (fields != nullptr && family) *fields->In<bool>(character.get()) = true;
  return {engine::EnumName(name), character};
}

engine::Asset<core::Objective> MakeObjective(core::ObjectiveEnum name) {
  auto objective = std::make_shared<core::Objective>();
  objective->SetName(name);
  // The prefix belongs to the asset name, so ObjectiveEnum::Friend gives "Objective.Friend", and
  // the handle carries the same name.
  objective->SetAssetName("Objective." + engine::EnumName(name));
  return {objective->AssetName(), objective};
}

engine::Asset<core::GameEvent> MakeGameEvent(const std::string& name) {
  auto gameEvent = std::make_shared<core::GameEvent>();
  gameEvent->SetAssetName(name);
  return {name, gameEvent};
}

// ---- The scene

ConsequenceTest::ConsequenceTest() : store(folder.Path() / "prefs.sqlite", stage.Clock()) {
  // Set before any content is loaded, so that a popup created at any later point finds its
  // fixture.
  Current = this;
  // Component types are registered for the whole process, while a fixture is made for each test.
  // The static initializer runs on the first construction and is skipped on later ones.
  static const bool registered = [] {
    engine::ComponentTypes::Register<TestObjectivePopup>();
    engine::ComponentTypes::Register<TestEventPopup>();
    engine::ComponentTypes::Register<TestCharacterWindow>();
    return true;
  }();
  (void)registered;
  engine::World& world = World();
  folder.Write("content/text/languages.json", R"([{ "name": "English", "code": "en", "native": "English" }])");
  engine::Value::Record record;
  for (const auto& [term, text] : kTerms) record.emplace_back(term, text);
  folder.Write("content/text/en/terms.json", engine::WriteJson(engine::Value(std::move(record)), true));
  // These files name their components by type, so the strings must match the classes registered
  // above.
  folder.Write("content/screens/popups/AchievementPopup.json",
               R"({"name": "AchievementPopup", "components": [{"type": "TestObjectivePopup"}]})");
  folder.Write("content/screens/popups/EventPopup.json",
               R"({"name": "EventPopup", "components": [{"type": "TestEventPopup"}]})");
  folder.Write("content/screens/windows/Window_Family.json",
               R"({"name": "Window_Family", "components": [{"type": "TestCharacterWindow"}]})");
  folder.Write("content/screens/windows/Window_Relations.json",
               R"({"name": "Window_Relations", "components": [{"type": "TestCharacterWindow"}]})");
  folder.Write("content/screens/strips/Order.json", R"({"name": "OrderStrip"})");
  // This is how tests see the scene hand over: the flow's Click event calls Test.Clicked, which is
  // exposed below and raises clicks.
  folder.Write("content/story/flow.lua", "function events.Click() Test.Clicked() end");
  files.emplace();
  // Mounted after the files above are written, and indexed after that. Terms, assets and trees are
  // built on the mounted files, and the trees also on the assets, which fixes the order of these
  // steps.
  files->Mount(folder.Path() / "content");
  terms = std::make_unique<engine::Terms>(*files);
  terms->SetLanguage("English");
  assets = std::make_unique<engine::Assets>(*files);
  assets->Index();
  trees = std::make_unique<engine::ContentTrees>(*files, *assets);
  // The world gets plain pointers here. The fixture owns what they point to and has to keep it for
  // as long as the world uses it.
  engine::ContentAccess& access = engine::ContentAccess::Of(world);
  access.Files = &*files;
  access.Texts = terms.get();
  access.AssetStore = assets.get();
  access.Trees = trees.get();
  screen = std::make_unique<core::NoScreen>();
  core::GameServices& services = core::GameServices::Of(world);
  services.Store = &store;
  services.Display = screen.get();
  // Exposed before the flow object is made, so the operation is already there when the script is
  // loaded.
  engine::FlowOperations::Of(world).Expose("Test.Clicked", [this](std::span<const engine::Value>) {
    ++clicks;
    return engine::Value();
  });

  engine::Object& saves = world.CreateObject("Saves");
  auto* savesHolder = saves.AddComponent<SavesHolder>();
  // The save service is in place before the game manager is added below, so the manager can find
  // it from its first hook on.
  core::SaveLoadService::Register(world, *savesHolder, savesHolder->Saves);
  engine::Object& ui = world.CreateObject("UIManager");
  {
    // The hold lets the dialog canvas and the window paths be set before the UI manager's hooks
    // run.
    const engine::World::HookHold hold(world);
    windows = ui.AddComponent<core::UIManager>();
    engine::Object& dialog = world.CreateObject("DialogCanvas", &ui);
    windows->DialogCanvas = dialog.AddComponent<engine::Canvas>();
    // The two window paths are authored fields, written by name through the type's description.
    // They are given relative to the content folder and without ".json", and must match the window
    // files written above.
    const engine::TypeDescription& authored = engine::DescriptionOf<core::UIManager>();
    *authored.FindField("_familyWindow")->In<std::string>(windows) = "screens/windows/Window_Family";
    *authored.FindField("_relationsWindow")->In<std::string>(windows) = "screens/windows/Window_Relations";
  }
  engine::Object& managers = world.CreateObject("Managers");
  game = managers.AddComponent<core::GameManager>();
  hero = managers.AddComponent<core::ParametersManager>();
  characters = managers.AddComponent<core::CharacterParametersSerializeHelper>();
  story = managers.AddComponent<core::KeyChapterParametersController>();
  engine::Object& flow = world.CreateObject("Flow");
  flow.SetTag("DovezuriDariVezevez");
  {
    // The script's path is set inside the hold, so the component knows its script when its hooks
    // run.
    const engine::World::HookHold hold(world);
    flow.AddComponent<engine::FlowScript>()->Script = "story/flow.lua";
  }
  game->SetOpenedSceneName("Chapter1.Mill");
  // The opened scene is listed under the same name as above and marked as not yet shown.
  game->ShowedScenesList() = {{"Chapter1.Mill", false}};

  // The scene's state machine with no steps left: each state's end follows its beginning. The scene's animation
  // answers the postgame's end as it does in a scene.
  engine::Messenger& messenger = world.GetMessenger();
  // The counter rises before the answer is broadcast, so whatever reacts to the state's end
  // already sees the new count. Capturing messenger by reference is sound after the constructor
  // returns, because it refers to the world's own messenger and not to a local object.
  _connections.push_back(messenger.Listen(kHideAnimationStateEvent, std::function<void()>([this, &messenger] {
                                            ++hideStates;
                                            messenger.Broadcast(core::kFinishHideAnimationStateEvents);
                                          })));
  _connections.push_back(messenger.Listen(kPostgameStateEvent, std::function<void()>([this, &messenger] {
                                            ++postgames;
                                            messenger.Broadcast(core::kFinishConsequenceAnimationEvent);
                                          })));
  // The universal panel ends by closing and not by a click in the flow, so ReadAllPages watches
  // this counter as well as clicks.
  _connections.push_back(game->OnParametersChangePanelCloseEvent.AddListener([this] { ++panelsClosed; }));

  world.CreateObject("SceneAnimation").AddComponent<SceneAnimationController>();
  engine::Object& canvas = world.CreateObject("Book");
  canvas.AddComponent<engine::Canvas>();
  engine::RectTransform& button = Box(world, "Next", &canvas, {700, -400}, {200, 80});
  button.GetObject().AddComponent<engine::Image>();
  next = button.GetObject().AddComponent<engine::Button>();
  Text(world, "Caption", button.GetObject(), 0).Text = "Next";
  consequence = &Box(world, "Consequence", &canvas, {-200, 100}, {1200, 700}).GetObject();
  // Kept inactive until its page is built and filled; showing it is what sets the screen going.
  consequence->SetActive(false);
  // One frame lets the managers start. The errors gathered so far are then taken away, so a test
  // meets only those of its own steps.
  stage.Player().Frame();
  stage.Player().TakeErrors();
}

// Runs before the members are destroyed, so a popup that is called while the world goes down finds
// null and notes nothing.
ConsequenceTest::~ConsequenceTest() { Current = nullptr; }

void ConsequenceTest::SetParameter(const engine::Asset<core::Parameter>& parameter, int value) {
  // The list isn't searched for an earlier entry, so call this once for each parameter; a second
  // call would add it twice.
  hero->AllParameters.push_back(parameter);
  hero->SetParameterValuePermanently(*parameter.Get(), value);
}

void ConsequenceTest::SetCharacter(core::CharacterList character, int relation, core::CharacterStatus status) {
  // Appends without looking for the same character, so give each one a single call with both its
  // relation and its status.
  characters->Characters.push_back({.Character = character, .Relation = relation, .Status = status});
}

void ConsequenceTest::Register(const std::map<core::ObjectiveEnum, bool>& objectives,
                               const std::vector<std::string>& events) {
  std::vector<core::Objective> registry;
  for (const auto& [name, unlocked] : objectives) {
    // The registry receives copies. An asset made separately with MakeObjective is another object,
    // so whether an objective was unlocked has to be asked of the story, not of that asset.
    registry.push_back(*MakeObjective(name).Get());
    registry.back().SetUnlocked(unlocked);
  }
  std::vector<core::GameEvent> known;
  for (const std::string& name : events) known.push_back(*MakeGameEvent(name).Get());
  story->SetRegistries(std::move(registry), std::move(known));
}

// Builds the row templates, character page and category panels under parent. The flag picks which
// kind of course is added; the rest is filled through their common base, apart from the few fields
// the answer's screen has on its own. Both callers hold the hooks around this call, because the
// course would otherwise start with empty fields.
engine::Object& ConsequenceTest::BuildPage(engine::Object& parent, bool universal) {
  engine::World& world = World();
  ConsequenceCourse* course = nullptr;
  if (universal) {
    course = parent.AddComponent<UniversalParametersGenerator>();
  } else {
    course = parent.AddComponent<SceneConsequenceGenerator>();
  }
  // A parameter row: name, value and segment texts, icon, arrow, and the two sliders.
  engine::Object& row = Box(world, "ParameterRow", &parent, {0, 0}, {600, 120}).GetObject();
  auto* parameterRow = row.AddComponent<ParameterComponent>();
  row.AddComponent<ParameterGetSet>();
  row.AddComponent<engine::HorizontalLayoutGroup>();
  parameterRow->Name = &Text(world, "Name", row, 40);
  parameterRow->TextValue = &Text(world, "TextValue", row, 0);
  parameterRow->Descr = &Text(world, "Descr", row, -30);
  parameterRow->Icon = Box(world, "Icon", &row, {-250, 0}, {40, 40}).GetObject().AddComponent<engine::Image>();
  parameterRow->ArrowImg = Box(world, "Arrow", &row, {250, 0}, {40, 40}).GetObject().AddComponent<engine::Image>();
  // The arrows have names but no pictures, so a test can tell which was chosen by its name.
  parameterRow->PossitiveArrow = {"up", nullptr};
  parameterRow->NegativeArrow = {"down", nullptr};
  parameterRow->SimpleSlider = &SliderUnder(world, "SimpleSlider", row, /*strip=*/true).GetObject();
  parameterRow->TwoSideSlider = &SliderUnder(world, "TwoSideSlider", row, /*strip=*/true).GetObject();
  // One template serves as the big and the small row, and for the answer's screen as the heir's
  // row too. A change to it therefore shows in all of them.
  course->BigParameterRow = parameterRow;
  course->SmallParameterRow = parameterRow;
  // The cast holds because the branch above added a SceneConsequenceGenerator whenever universal
  // is false.
  if (!universal) static_cast<SceneConsequenceGenerator*>(course)->HeirRow = parameterRow;

  engine::Object& relation = Box(world, "RelationRow", &parent, {0, 0}, {600, 100}).GetObject();
  auto* relationRow = relation.AddComponent<RelationComponent>();
  relationRow->Name = &Text(world, "Name", relation, 30);
  relationRow->Current = &Text(world, "Current", relation, 0);
  relationRow->Slider = &SliderUnder(world, "Slider", relation, /*strip=*/false);
  // The ends are set by hand to a range that is even about zero, so an indifferent relation of 0
  // stands in the middle and a relation of 3 at 8 tenths of the track.
  relationRow->Slider->MinValue = -5;
  relationRow->Slider->MaxValue = 5;
  course->RelationRow = relationRow;

  engine::Object& status = Box(world, "StatusRow", &parent, {0, -120}, {600, 80}).GetObject();
  auto* statusRow = status.AddComponent<StatusComponent>();
  statusRow->Name = &Text(world, "Name", status, 20);
  statusRow->Value = &Text(world, "Value", status, -20);
  Box(world, "Tooltip", &status, {0, 0}, {600, 80}).GetObject().AddComponent<ui::TooltipWithTitleBehavior>();
  course->StatusRow = statusRow;

  engine::Object& page = Box(world, "CharacterPage", &parent, {0, 0}, {1000, 600}).GetObject();
  // This component is what ShownPage looks for among the direct children, so a character page must
  // carry it.
  auto* pageComponent = page.AddComponent<NPS_PanelComponent>();
  page.AddComponent<engine::CanvasGroup>();
  pageComponent->Name = &Text(world, "Name", page, 250);
  engine::Object& portrait = Box(world, "Portret", &page, {-400, 200}, {100, 100}).GetObject();
  pageComponent->Portret = portrait.AddComponent<engine::Image>();
  pageComponent->Button = portrait.AddComponent<engine::Button>();
  pageComponent->Component = &Box(world, "Rows", &page, {0, 0}, {600, 300});
  course->NPS_Panel = pageComponent;
  // The universal panel's templates are authored hidden; the answer's screen hides its own.
  if (universal) {
    for (engine::Object* rowTemplate : {&row, &relation, &status, &page}) rowTemplate->SetActive(false);
  }

  engine::Object& params = Box(world, "ParamsPanel", &parent, {0, 0}, {1000, 600}).GetObject();
  course->ParamsPanel = &params;
  // The index ties four things together: the panel's name, its title, its panel field and its
  // container field. The tables must therefore list the categories in the same order, and a new
  // category needs an entry in each of them.
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    const std::string name(kCategoryPanels.at(i));
    engine::RectTransform& panel = Box(world, name, &params, {0, 0}, {1000, 600});
    panel.GetObject().AddComponent<engine::CanvasGroup>();
    Text(world, "Title", panel.GetObject(), 250).Text = name;
    engine::RectTransform& container = Box(world, name + "ElementsContainer", &panel.GetObject(), {0, 0}, {800, 500});
    container.GetObject().AddComponent<engine::VerticalLayoutGroup>();
    // The container points back to its panel, so code that holds the container can reach the panel
    // it belongs to.
    container.GetObject().AddComponent<ui::ConsequenceCategoryComponent>()->parent = &panel;
    // The panels start hidden while ParamsPanel stays active; ShownPage takes an active panel as
    // the one being read.
    panel.GetObject().SetActive(false);
    // The tables hold pointers to members, which lets one loop fill a separate field of the course
    // for each category.
    course->*ConsequenceCourse::kPanelFields.at(i) = &panel.GetObject();
    course->*ConsequenceCourse::kContainerFields.at(i) = &container;
  }
  if (!universal) {
    auto* generator = static_cast<SceneConsequenceGenerator*>(course);
    generator->_leftPage =
        Box(world, "LeftPage", &parent, {-300, 0}, {10, 10}).GetObject().AddComponent<engine::CanvasGroup>();
    generator->_rightPage =
        Box(world, "RightPage", &parent, {300, 0}, {10, 10}).GetObject().AddComponent<engine::CanvasGroup>();
  }
  return parent;
}

SceneConsequenceGenerator& ConsequenceTest::ChooseAnswer(const std::vector<core::ParameterValue>& parameters,
                                                         const std::vector<core::RelationValue>& relations,
                                                         const std::vector<core::StatusValue>& statuses) {
  engine::World& world = World();
  // The scene's controller and the chosen answer; their own hooks are not this screen's matter.
  engine::Object& scene = world.CreateObject("Scene");
  // Switched off before anything is added, so the controller and the answer serve as data and
  // don't act by themselves.
  scene.SetActive(false);
  auto* controller = scene.AddComponent<SceneController>();
  answerObject = &world.CreateObject("Answer2", &scene);
  auto* answer = answerObject->AddComponent<ParameterButtonChanger>();
  // The plain values are copied into the answer's own change lists, where the screen finds them
  // through SelectedButton.
  for (const auto& change : parameters) answer->Parameters.push_back({change.Name, change.Value});
  for (const auto& change : relations) answer->Relations.push_back({change.Character, change.Value});
  for (const auto& change : statuses) answer->Statuses.push_back({change.Character, change.CurrentStatus});
  answer->Consequence = consequence;
  controller->SelectedButton = answer;
  scene.AddComponent<CharacterStatusesHandler>();
  {
    // The consequence object is still inactive when the hold ends, and this method doesn't show
    // it. The test activates it when it wants the screen to begin.
    const engine::World::HookHold hold(world);
    BuildPage(*consequence, /*universal=*/false);
  }
  auto* generator = consequence->GetComponent<SceneConsequenceGenerator>();
  // Each call adds another page and another listener on "Next", so a test should choose an answer
  // or show a panel once, not both.
  _connections.push_back(next->OnClick.AddListener(
      [generator, this] { generator->NPS_PanelNextButton_Click(engine::Handle<engine::Button>(next)); }));
  return *generator;
}

UniversalParametersGenerator& ConsequenceTest::ShowPanel(bool itsScene,
                                                         const std::vector<core::ParameterValue>& parameters,
                                                         const std::vector<core::RelationValue>& relations,
                                                         const std::vector<core::StatusValue>& statuses) {
  engine::World& world = World();
  {
    const engine::World::HookHold hold(world);
    BuildPage(*consequence, /*universal=*/true);
  }
  auto* panel = consequence->GetComponent<UniversalParametersGenerator>();
  // Set before the panel is initialized, so the later steps already know whether it belongs to a
  // scene.
  panel->_itsScene = itsScene;
  panel->InitializeParameters(parameters, relations, statuses);
  // Characters go before parameters. With one relation and one parameter, the first character page
  // is opened and the category panels are prepared but left closed. With parameters alone they are
  // opened at once, and with three empty lists nothing is opened.
  if (!relations.empty() || !statuses.empty()) {
    panel->GenerateNPS_Panel(relations, statuses);
    panel->TurnOnFirstNpsPanel();
    panel->GenerateParams(parameters);
  } else {
    panel->GenerateParams(parameters);
    if (!parameters.empty()) panel->OpenParamsPanel();
  }
  _connections.push_back(next->OnClick.AddListener(
      [panel, this] { panel->NPS_PanelNextButton_Click(engine::Handle<engine::Button>(next)); }));
  // Activated last, so the first frame that shows the panel finds its pages generated and "Next"
  // connected.
  consequence->SetActive(true);
  return *panel;
}

::testing::AssertionResult ConsequenceTest::PressNext() { return Player().Click(next->GetObject()); }

void ConsequenceTest::ReadAllPages(int maxPresses) {
  // Reading ends when the flow has heard a click or the panel has closed, whichever screen is
  // used. Running out of presses, a "Next" that never answers or a failed press also ends it,
  // without a test failure from here, so the test has to check the counters afterwards.
  for (int i = 0; i < maxPresses && clicks == 0 && panelsClosed == 0; ++i) {
    if (!Player().WaitUntil([this] { return next->Interactable; }, 600, "Next to answer")) return;
    if (!PressNext()) return;
    // Gives the press time to act before "Next" is looked at again; otherwise one page could be
    // counted as answered twice.
    Player().Wait(0.1);
  }
}

engine::Object* ConsequenceTest::ShownPage() const {
  for (engine::Object* child : consequence->Children()) {
    // Character pages are searched first and judged by their own flag, so an active one is found
    // even while the consequence object itself is hidden.
    if (child->IsActiveSelf() && child->GetComponent<NPS_PanelComponent>() != nullptr) return child;
  }
  for (std::size_t i = 0; i < kCategoryCount; ++i) {
    // Asking for the base type finds either kind of course. A page must have been built before,
    // since the result is used without a check.
    const auto* course = consequence->GetComponent<ConsequenceCourse>();
    engine::Object* panel = (course->*ConsequenceCourse::kPanelFields.at(i)).TryGet();
    // A category panel counts only if its parents are active too, so a panel left on under a
    // hidden ParamsPanel isn't reported.
    if (panel != nullptr && panel->IsActiveInHierarchy()) return panel;
  }
  return nullptr;
}

std::vector<std::string> ConsequenceTest::ShownTexts() {
  std::vector<std::string> texts;
  engine::Object* page = ShownPage();
  // An empty list can mean that no page is shown or that its labels are blank; ShownPage tells the
  // two apart.
  if (page == nullptr) return texts;
  for (engine::Label* label : page->GetComponentsInChildren<engine::Label>()) {
    // The raw text decides whether a label counts, but the list takes what the player would read.
    // A category panel's title is included.
    if (!label->Text.empty()) texts.push_back(label->ShownText());
  }
  return texts;
}

}  // namespace narrative::testing
