/*
 * Runs the in-game developer console: pages of rows that show and edit parameters, relations,
 * statuses and objectives, and buttons that start chapters, play scenes and save. The console
 * registers itself in the world's statics and outlives scene changes, and it builds its rows once,
 * when it is first enabled with the game manager loaded. Parameter, relation and objective rows
 * write a change through as soon as their control moves. Status and key parameter rows only hold a
 * choice, which the console's save buttons collect from the world and store. Controls are set from
 * code without notifying, so that showing a value is not taken for an edit.
 */
#include "devtools/develop_console.h"

#include <algorithm>
#include <cmath>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/hero_text.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "devtools/dev_actions.h"
#include "engine/world/flow.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "save/save_load_manager.h"

namespace devtools {
namespace {

// Kept in the world's statics, so that the console is found through its world and not through a
// global pointer.
struct Registration {
  engine::Handle<DevelopConsoleBehaviour> Console;
};

// The limits of the relation sliders; a parameter's slider takes its limits from the parameter
// itself.
constexpr float kRelationMin = -5;
constexpr float kRelationMax = 5;

// This helper and the two below look their object up on each call and throw when it is absent, so
// callers hold no stale pointer and need no check.
core::KeyChapterParametersController& KeyParameters() {
  core::KeyChapterParametersController* controller = core::KeyChapterParametersController::Initiate();
  if (controller == nullptr) {
    throw engine::NullReferenceError("[DevelopConsole] There is no key chapter parameters controller");
  }
  return *controller;
}

core::CharacterParametersSerializeHelper& CharacterHolder() {
  core::CharacterParametersSerializeHelper* holder = core::CharacterParametersSerializeHelper::Initiate();
  if (holder == nullptr) throw engine::NullReferenceError("[DevelopConsole] There is no holder of the characters");
  return *holder;
}

save::SaveLoadManager& Saves() {
  save::SaveLoadManager* saves = save::SaveLoadManager::Instance();
  if (saves == nullptr) throw engine::NullReferenceError("[DevelopConsole] There is no save manager");
  return *saves;
}

// An unset label is passed over, so a row or console laid out without one still works.
void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* shown = label.TryGet()) shown->Text = std::move(text);
}

void SetShown(engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* page = object.TryGet()) page->SetActive(shown);
}

// A copy of a hidden row under the container, shown, with its row component.
template <class Row>
Row& MakeRow(const engine::Handle<engine::Object>& prefab, const engine::Handle<engine::RectTransform>& container,
             std::string_view what) {
  // Copying goes through the source's own world, and the container's object becomes the copy's
  // parent.
  engine::Object& source = *prefab.Get();
  engine::Object& copy = source.GetWorld().Instantiate(source, &container.Get()->GetObject());
  copy.SetActive(true);
  Row* row = copy.GetComponent<Row>();
  // The component must sit on the row's root object, as that is where it is looked for; the error
  // gives the copy's path.
  if (row == nullptr) throw engine::NullReferenceError("{}: the {} row has no row component", copy.Path(), what);
  return *row;
}

}  // namespace

std::string GodModeLabel(bool on) { return on ? "Режим Бога: Вкл" : "Режим Бога: Выкл"; }

// Rounds up, towards the larger number: 2.1 gives 3, -1.5 gives -1, and whole values stay as they
// are.
int SliderWhole(float value) { return static_cast<int>(std::ceil(value)); }

// ---- The console

DevelopConsoleBehaviour* DevelopConsoleBehaviour::Instance() {
  // Creates nothing: the result is null until a console exists and again once the registered one
  // is destroyed.
  return engine::World::Current().Statics<Registration>().Console.TryGet();
}

void DevelopConsoleBehaviour::Describe(engine::TypeBuilder<DevelopConsoleBehaviour>& type) {
  using Self = DevelopConsoleBehaviour;
  // The name "GodMode" is bound to SwitchGodMode, not to the method GodMode, which takes a label.
  // Look there when following a button by its registered name.
  type.Field("MainWindow", &Self::MainWindow)
      .Field("Options", &Self::Options)
      .Field("ParametersWindow", &Self::ParametersWindow)
      .Field("RelationsWindow", &Self::RelationsWindow)
      .Field("KeyParametersWindow", &Self::KeyParametersWindow)
      .Field("StatusWidnow", &Self::StatusWidnow)
      .Field("ObjectiveWidnow", &Self::ObjectiveWidnow)
      .Field("CutscenesWindow", &Self::CutscenesWindow)
      .Field("Container", &Self::Container)
      .Field("RelationsContainer", &Self::RelationsContainer)
      .Field("StatusContainer", &Self::StatusContainer)
      .Field("ObjectiveContainer", &Self::ObjectiveContainer)
      .Field("ParameterPrefab", &Self::ParameterPrefab)
      .Field("RelationPrefab", &Self::RelationPrefab)
      .Field("StatusPrefab", &Self::StatusPrefab)
      .Field("ObjectivePrefab", &Self::ObjectivePrefab)
      .Field("GodModeText", &Self::GodModeText)
      .Field("GameManagerLoaded", &Self::GameManagerLoaded)
      .Method("OpenParametersPanel", &Self::OpenParametersPanel)
      .Method("CloseParametersPanel", &Self::CloseParametersPanel)
      .Method("OpenRelationsPanel", &Self::OpenRelationsPanel)
      .Method("CloseRelationsPanel", &Self::CloseRelationsPanel)
      .Method("OpenStatusesPanel", &Self::OpenStatusesPanel)
      .Method("CloseStatusesPanel", &Self::CloseStatusesPanel)
      .Method("OpenObjectivesPanel", &Self::OpenObjectivesPanel)
      .Method("CloseObjectivesPanel", &Self::CloseObjectivesPanel)
      .Method("OpenCutscenesPanel", &Self::OpenCutscenesPanel)
      .Method("CloseCutscenesPanel", &Self::CloseCutscenesPanel)
      .Method("OpenKeyParametersPanel", &Self::OpenKeyParametersPanel)
      .Method("CloseKeParametersPanel", &Self::CloseKeParametersPanel)
      .Method("GodMode", &Self::SwitchGodMode)
      .Method("StartFirstChapter", &Self::StartFirstChapter)
      .Method("StartSecondChapter", &Self::StartSecondChapter)
      .Method("StartThirdChapter", &Self::StartThirdChapter)
      .Method("StartFourthChapter", &Self::StartFourthChapter)
      .Method("StartFifthChapter", &Self::StartFifthChapter)
      .Method("StartFinalsTestButton_Click", &Self::StartFinalsTestButton_Click)
      .Method("ShowInssurectionSidePopup", &Self::ShowInssurectionSidePopup)
      .Method("OpenLoadingScreen", &Self::OpenLoadingScreen)
      .Method("PlayCutscene", &Self::PlayCutscene)
      .Method("SaveKeyChapterParametersButton_Click", &Self::SaveKeyChapterParametersButton_Click)
      .Method("SaveCharacterStatusesButton_Click", &Self::SaveCharacterStatusesButton_Click)
      .Method("TestSaveGameButton_Click", &Self::TestSaveGameButton_Click)
      .Method("TestSaveChapterStateButton_Click", &Self::TestSaveChapterStateButton_Click);
}

void DevelopConsoleBehaviour::OnCreate() {
  // Assigned without a check, so the console created last is the registered one.
  GetWorld().Statics<Registration>().Console = this;
  // The component may sit deep in a hierarchy, so it is the topmost object that is kept across
  // scene loads.
  engine::Object* top = &GetObject();
  while (top->Parent() != nullptr) top = top->Parent();
  GetWorld().DontDestroyOnLoad(*top);
}

void DevelopConsoleBehaviour::OnDestroy() {
  Registration& registration = GetWorld().Statics<Registration>();
  // Clears only its own registration: if a second console has taken over, destroying the first
  // leaves the second in place.
  if (registration.Console.TryGet() == this) registration.Console.Reset();
}

void DevelopConsoleBehaviour::OnEnable() {
  // An enable before the game manager is loaded does nothing and leaves the next one to try again;
  // after a build, further enables return here.
  if (!GameManagerLoaded || _isLoaded) return;
  // Marked before the build, so that a build which throws halfway is not repeated on the next
  // enable, adding its first rows twice.
  _isLoaded = true;
  BuildRows();
}

void DevelopConsoleBehaviour::BuildRows() {
  const core::GameManager* game = core::GameManager::Instance();
  // A missing game manager is no error here; the label then reads as off.
  SetText(GodModeText, GodModeLabel(game != nullptr && game->GodMode));
  const core::ParametersManager* parameters = core::ParametersManager::Instance();
  if (parameters == nullptr) throw engine::NullReferenceError("[DevelopConsole] There is no parameters manager");
  AllParameters = parameters->AllParameters;
  AllCharacters = parameters->AllCharacters;
  AllObjectives = KeyParameters().AllGameObjectives();
  // A stable sort keeps the controller's order within a chapter: chapters 2, 1, 2 become 1, 2, 2
  // with the two of chapter 2 in their former order. The objective rows below are made in this
  // order.
  std::stable_sort(AllObjectives.begin(), AllObjectives.end(),
                   [](const core::Objective& a, const core::Objective& b) { return a.Chapter() < b.Chapter(); });
  CutsceneDebugMode = true;
  for (const engine::Asset<core::Parameter>& parameter : AllParameters) {
    auto& row = MakeRow<DevParameterItemBehaviour>(ParameterPrefab, Container, "parameter");
    // The copy is switched on by MakeRow before it is configured, so a row's callbacks must cope
    // with having no parameter yet.
    row.ConfigureParameter(parameter);
    _parameters.emplace_back(row.GetObject().GetComponent<engine::RectTransform>());
  }
  // The relation and status pages list the characters of the default relations, not AllCharacters,
  // so a character absent from the defaults has no row on either page.
  const core::RelationsDefault* defaults = Saves().RelationsDefault.Get();
  if (defaults == nullptr)
    throw engine::NullReferenceError("[DevelopConsole] The save manager has no default relations");
  for (const core::RelationsDefaultModel& entry : defaults->Characters) {
    auto& row = MakeRow<DevRelationItemBehaviour>(RelationPrefab, RelationsContainer, "relation");
    row.ConfigureParameter(entry);
    _relations.emplace_back(row.GetObject().GetComponent<engine::RectTransform>());
  }
  // A second pass over the same defaults, so both pages show the characters in the same order.
  for (const core::RelationsDefaultModel& entry : defaults->Characters) {
    auto& row = MakeRow<DevStatusItemBehaviour>(StatusPrefab, StatusContainer, "status");
    row.ConfigureParameter(entry);
    _statuses.emplace_back(row.GetObject().GetComponent<engine::RectTransform>());
  }
  for (const core::Objective& objective : AllObjectives) {
    auto& row = MakeRow<DevObjectivesItemBehaviour>(ObjectivePrefab, ObjectiveContainer, "objective");
    row.ConfigureParameter(objective);
    _objectives.emplace_back(row.GetObject().GetComponent<engine::RectTransform>());
  }
}

// ---- Pages

void DevelopConsoleBehaviour::SetPages(const bool* main, const bool* options, engine::Handle<engine::Object>& panel,
                                       bool panelShown) {
  // A null pointer means that the page is left as it is, which a plain bool could not say.
  if (main != nullptr) SetShown(MainWindow, *main);
  if (options != nullptr) SetShown(Options, *options);
  SetShown(panel, panelShown);
}

namespace {
// Named constants, because SetPages takes addresses and a literal has none.
constexpr bool kShown = true;
constexpr bool kHidden = false;
}  // namespace

// Opening a page hides the main window and the options, so that one page is seen at a time.
void DevelopConsoleBehaviour::OpenParametersPanel() { SetPages(&kHidden, &kHidden, ParametersWindow, true); }
// The options strip stays hidden when the parameters close, as the others do not leave it.
void DevelopConsoleBehaviour::CloseParametersPanel() { SetPages(&kShown, &kHidden, ParametersWindow, false); }
void DevelopConsoleBehaviour::OpenRelationsPanel() { SetPages(&kHidden, &kHidden, RelationsWindow, true); }
void DevelopConsoleBehaviour::CloseRelationsPanel() { SetPages(&kShown, &kShown, RelationsWindow, false); }
void DevelopConsoleBehaviour::OpenStatusesPanel() { SetPages(&kHidden, &kHidden, StatusWidnow, true); }
void DevelopConsoleBehaviour::CloseStatusesPanel() { SetPages(&kShown, &kShown, StatusWidnow, false); }
void DevelopConsoleBehaviour::OpenObjectivesPanel() { SetPages(&kHidden, &kHidden, ObjectiveWidnow, true); }
void DevelopConsoleBehaviour::CloseObjectivesPanel() { SetPages(&kShown, &kShown, ObjectiveWidnow, false); }
void DevelopConsoleBehaviour::OpenCutscenesPanel() { SetPages(&kHidden, &kHidden, CutscenesWindow, true); }
// Null leaves the options strip alone, and since OpenCutscenesPanel hid it, it is still hidden
// afterwards.
void DevelopConsoleBehaviour::CloseCutscenesPanel() { SetPages(&kShown, nullptr, CutscenesWindow, false); }
// Neither opening nor closing the key parameters touches the options strip, so it comes out of the
// pair as it went in.
void DevelopConsoleBehaviour::OpenKeyParametersPanel() { SetPages(&kHidden, nullptr, KeyParametersWindow, true); }
void DevelopConsoleBehaviour::CloseKeParametersPanel() { SetPages(&kShown, nullptr, KeyParametersWindow, false); }

// ---- Buttons

void DevelopConsoleBehaviour::GodMode(engine::Label* label) {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("[DevelopConsole] There is no game manager for god mode");
  // The flag lives in the game manager; the label is written from the new value, so the two agree,
  // and a null label just goes without the text.
  game->GodMode = !game->GodMode;
  if (label != nullptr) label->Text = GodModeLabel(game->GodMode);
}

void DevelopConsoleBehaviour::StartFirstChapter() { StartChapter(GetWorld(), 1); }
void DevelopConsoleBehaviour::StartSecondChapter() { StartChapter(GetWorld(), 2); }
void DevelopConsoleBehaviour::StartThirdChapter() { StartChapter(GetWorld(), 3); }
void DevelopConsoleBehaviour::StartFourthChapter() { StartChapter(GetWorld(), 4); }
void DevelopConsoleBehaviour::StartFifthChapter() { StartChapter(GetWorld(), 5); }

void DevelopConsoleBehaviour::StartFinalsTestButton_Click() {
  // Set before the event, so that whatever the click sets going can already read it.
  KeyParameters().SetKeyChapterParameterValue("GoToFinals", "Yes");
  engine::TriggerFlowEvent(GetWorld(), core::FlowMachineBehavior::kFlowTag, "Click");
}

void DevelopConsoleBehaviour::ShowInssurectionSidePopup() {
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr) throw engine::NullReferenceError("[DevelopConsole] There is no window manager");
  windows->ShowInsurrectionSidePopup();
}

void DevelopConsoleBehaviour::OpenLoadingScreen() {
  GetWorld().LoadScene("GameLoadingScreen", engine::LoadMode::Additive);
}

// Every open scene is replaced, but the console remains, since OnCreate marked its topmost object
// to outlive loads.
void DevelopConsoleBehaviour::PlayCutscene(const std::string& scene) { LoadSceneAlone(GetWorld(), scene); }

void DevelopConsoleBehaviour::SaveKeyChapterParametersButton_Click() {
  std::vector<core::KeyChapterParameterModel> parameters;
  for (const DevKeyParameterItemBehaviour* row : GetWorld().FindComponents<DevKeyParameterItemBehaviour>(true)) {
    const engine::Dropdown* values = row->TextValue.TryGet();
    std::string shown;
    // The index must point at an existing option. With three options, 0 to 2 pass; -1 or 3 leaves
    // the text empty, and the row is still recorded under its key.
    if (values != nullptr && values->Value >= 0 && values->Value < static_cast<int>(values->Options.size())) {
      shown = values->Options[static_cast<std::size_t>(values->Value)];
    }
    parameters.push_back({row->Key, std::move(shown)});
  }
  // The list is replaced and not merged, so it then holds exactly one entry for each row found.
  // The running game gets it first and the save manager is handed the same list.
  KeyParameters().AllKeyParameters = parameters;
  Saves().SaveDevKeyChapterParameters(parameters);
}

void DevelopConsoleBehaviour::SaveCharacterStatusesButton_Click() {
  // A reference to the holder's own list, so the statuses change in the running game before they
  // are saved.
  std::vector<core::CharacterModel>& characters = CharacterHolder().Characters;
  for (const DevStatusItemBehaviour* row : GetWorld().FindComponents<DevStatusItemBehaviour>(true)) {
    const core::Character* character = row->Character();
    const engine::Dropdown* values = row->Values.TryGet();
    // A row that has not been configured has no character and is passed over, as is one without a
    // dropdown.
    if (character == nullptr || values == nullptr) continue;
    const auto entry = std::find_if(characters.begin(), characters.end(), [&](const core::CharacterModel& model) {
      return model.Character == character->Name();
    });
    // The option's index is read as the enumeration's number, the reverse of the cast in
    // DevStatusItemBehaviour::ConfigureParameter, so the two must change together. A character
    // that the holder does not list is not added.
    if (entry != characters.end()) entry->Status = static_cast<core::CharacterStatus>(values->Value);
  }
  Saves().SaveCharacterStatusesParameters(characters);
}

void DevelopConsoleBehaviour::TestSaveGameButton_Click() {
  // The arguments are fixed and take nothing from the game in progress.
  Saves().SaveGame(1, 1, std::string(), core::SceneStates::SceneState_SHOW_ANIMATION);
}

void DevelopConsoleBehaviour::TestSaveChapterStateButton_Click() { Saves().SaveChapterState(); }

// ---- Rows

namespace {

// Unlike the helpers at the top, this one may return null, and the rows then skip reading or
// changing values instead of throwing.
core::ParametersManager* Parameters() { return core::ParametersManager::Instance(); }

// A character's name as the story shows it, with the house's particle put in or left out.
std::string CharacterName(engine::World& world, core::CharacterList character) {
  // Translation comes first, because the markers to be replaced stand in the translated text and
  // not in the enumeration's name.
  return core::SubstituteHeroMarkers(world, core::Translate(world, engine::EnumName(character)));
}

// The caller's connection receives the subscription, and the caller must disconnect it, because
// the callbacks passed here hold the row's bare pointer. Without a slider the connection is left
// untouched.
void ListenTo(engine::Connection& listener, engine::Slider* slider, std::function<void(float)> callback) {
  if (slider == nullptr) return;
  listener =
      slider->OnValueChanged.AddListener([callback = std::move(callback)](const float& value) { callback(value); });
}

}  // namespace

void DevParameterItemBehaviour::Describe(engine::TypeBuilder<DevParameterItemBehaviour>& type) {
  using Self = DevParameterItemBehaviour;
  type.Field("Name", &Self::Name)
      .Field("Value", &Self::Value)
      .Field("TextValue", &Self::TextValue)
      .Method("SliderValueChangeCallback", &Self::SliderValueChangeCallback);
}

void DevParameterItemBehaviour::ConfigureParameter(const engine::Asset<core::Parameter>& parameter) {
  _parameter = parameter;
  SetText(Name, core::Translate(GetWorld(), engine::EnumName(parameter->ParameterName)));
  const core::ParametersManager* manager = Parameters();
  // Without a manager the row still shows its name, but its slider and number stay as the prefab
  // has them.
  if (manager == nullptr) return;
  const int current = manager->GetParameterValue(*parameter.Get());
  if (engine::Slider* slider = Value.TryGet()) {
    // The range is set before the value, and it comes from the parameter, so each slider has its
    // own limits.
    slider->MinValue = static_cast<float>(parameter->MinValue);
    slider->MaxValue = static_cast<float>(parameter->MaxValue);
    // The slider shows the real value, even one outside its range, and building the row changes nothing.
    slider->Value = static_cast<float>(current);
  }
  SetText(TextValue, std::to_string(current));
}

void DevParameterItemBehaviour::OnEnable() {
  // Connected on each enable and dropped on each disable, so a row shown many times still has a
  // single listener.
  ListenTo(_listener, Value.TryGet(), [this](float value) { SliderValueChangeCallback(value); });
}

void DevParameterItemBehaviour::OnDisable() { _listener.Disconnect(); }

void DevParameterItemBehaviour::SliderValueChangeCallback(float value) {
  // The row is active before it is configured, so a change may arrive while there is no parameter
  // to write to.
  if (!_parameter) return;
  core::ParametersManager* manager = Parameters();
  if (manager == nullptr) return;
  // The slider moves in fractions while the parameter is whole: 2.3 is stored as 3, and the slider
  // and the number are then both set to 3.
  const int whole = SliderWhole(value);
  manager->SetParameterValuePermanently(*_parameter.Get(), whole);
  // Writing the slider back with a notification would call this same method again.
  if (engine::Slider* slider = Value.TryGet()) slider->SetValueWithoutNotify(static_cast<float>(whole));
  SetText(TextValue, std::to_string(whole));
  // Comes after the new value is stored, so that it works from the changed state.
  manager->OnBeforeSerialize();
}

void DevParameterItemBehaviour::Update() {
  // Translated again every frame, so that a change of language shows at once.
  if (_parameter) SetText(Name, core::Translate(GetWorld(), engine::EnumName(_parameter->ParameterName)));
}

void DevRelationItemBehaviour::Describe(engine::TypeBuilder<DevRelationItemBehaviour>& type) {
  using Self = DevRelationItemBehaviour;
  type.Field("Name", &Self::Name)
      .Field("Value", &Self::Value)
      .Field("TextValue", &Self::TextValue)
      .Method("SliderValueChangeCallback", &Self::SliderValueChangeCallback);
}

void DevRelationItemBehaviour::ConfigureParameter(const core::RelationsDefaultModel& defaults) {
  SetText(Name, CharacterName(GetWorld(), defaults.Character));
  const core::ParametersManager* manager = Parameters();
  if (manager == nullptr) return;
  // Points into the manager's characters and owns nothing, so it is valid only as long as they
  // are. It stays null without a manager, which the callback and Update check.
  _character = &manager->GetCharacterByName(defaults.Character);
  // The relation shown is the current one from the character holder; the defaults only say whose
  // row this is.
  const int relation = manager->GetCharacterRelation(*_character, CharacterHolder().Characters);
  if (engine::Slider* slider = Value.TryGet()) {
    slider->MinValue = kRelationMin;
    slider->MaxValue = kRelationMax;
    slider->Value = static_cast<float>(relation);
  }
  SetText(TextValue, std::to_string(relation));
}

void DevRelationItemBehaviour::Start() {
  // Connected once at the start and dropped at destruction, so, unlike a parameter row, this one
  // goes on listening while its page is hidden.
  ListenTo(_listener, Value.TryGet(), [this](float value) { SliderValueChangeCallback(value); });
}

void DevRelationItemBehaviour::OnDestroy() { _listener.Disconnect(); }

void DevRelationItemBehaviour::SliderValueChangeCallback(float value) {
  core::ParametersManager* manager = Parameters();
  if (manager == nullptr || _character == nullptr) return;
  const int whole = SliderWhole(value);
  // The change is written to the holder's live list, rounded up like a parameter: -2.5 is stored
  // as -2.
  manager->SetCharacterRelationPermanently(*_character, whole, CharacterHolder().Characters);
  if (engine::Slider* slider = Value.TryGet()) slider->SetValueWithoutNotify(static_cast<float>(whole));
  SetText(TextValue, std::to_string(whole));
  manager->OnBeforeSerialize();
}

void DevRelationItemBehaviour::Update() {
  // Renewed every frame, like a parameter's name; with no character the name set by
  // ConfigureParameter stays.
  if (_character != nullptr) SetText(Name, CharacterName(GetWorld(), _character->Name()));
}

void DevStatusItemBehaviour::Describe(engine::TypeBuilder<DevStatusItemBehaviour>& type) {
  type.Field("Name", &DevStatusItemBehaviour::Name).Field("Values", &DevStatusItemBehaviour::Values);
}

void DevStatusItemBehaviour::ConfigureParameter(const core::RelationsDefaultModel& defaults) {
  const core::ParametersManager* manager = Parameters();
  if (manager != nullptr) _character = &manager->GetCharacterByName(defaults.Character);
  SetText(Name, CharacterName(GetWorld(), defaults.Character));
  // The options must exist before one is selected below. The name and the options are filled in
  // even when there is no manager.
  BuildItems();
  if (manager == nullptr || _character == nullptr) return;
  if (engine::Dropdown* values = Values.TryGet()) {
    // The row has no listener of its own: a new choice waits in the dropdown until
    // SaveCharacterStatusesButton_Click reads it.
    values->SetValueWithoutNotify(
        static_cast<int>(manager->GetCharacterStatus(*_character, CharacterHolder().Characters)));
  }
}

void DevStatusItemBehaviour::BuildItems() const {
  engine::Dropdown* values = Values.TryGet();
  if (values == nullptr) return;
  // Starts from the options already there, so each call adds another full set of statuses;
  // ConfigureParameter must therefore run once for a row.
  std::vector<std::string> options = values->Options;
  // The order in which the enumeration lists its members decides which index stands for which
  // status.
  for (const auto& member : engine::EnumOf<core::CharacterStatus>().Members()) options.push_back(member.Name);
  values->SetOptions(std::move(options));
}

void DevObjectivesItemBehaviour::Describe(engine::TypeBuilder<DevObjectivesItemBehaviour>& type) {
  using Self = DevObjectivesItemBehaviour;
  type.Field("Name", &Self::Name)
      .Field("Value", &Self::Value)
      .Method("SliderValueChangeCallback", &Self::SliderValueChangeCallback);
}

void DevObjectivesItemBehaviour::ConfigureParameter(const core::Objective& objective) {
  // The name is kept and not the objective, so a later change looks it up afresh in the
  // controller.
  _objective = objective.Name();
  // Needed because the name alone has no value that means none.
  _hasObjective = true;
  // Titles are translated under the objective's enumeration name with ".Title" added.
  SetText(Name, core::Translate(GetWorld(), engine::EnumName(objective.Name()) + ".Title"));
  if (Parameters() == nullptr) return;
  if (engine::Toggle* toggle = Value.TryGet())
    toggle->SetIsOnWithoutNotify(KeyParameters().GetObjectiveStatus(objective));
}

void DevObjectivesItemBehaviour::OnEnable() {
  // Connected directly and not through ListenTo, which serves sliders and their float values.
  if (engine::Toggle* toggle = Value.TryGet()) {
    _listener = toggle->OnValueChanged.AddListener([this](const bool& on) { SliderValueChangeCallback(on); });
  }
}

void DevObjectivesItemBehaviour::OnDisable() { _listener.Disconnect(); }

void DevObjectivesItemBehaviour::SliderValueChangeCallback(bool on) {
  if (!_hasObjective) return;
  // The change lands on the controller's own objective, found by name; a name it does not know
  // changes nothing.
  if (core::Objective* objective = KeyParameters().GetObjectiveByName(_objective)) objective->SetUnlocked(on);
}

void DevKeyParameterItemBehaviour::Describe(engine::TypeBuilder<DevKeyParameterItemBehaviour>& type) {
  using Self = DevKeyParameterItemBehaviour;
  // BuildRows makes none of these rows. SaveKeyChapterParametersButton_Click finds them in the
  // world and reads Key and the option selected in TextValue.
  type.Field("Key", &Self::Key).Field("Name", &Self::Name).Field("TextValue", &Self::TextValue);
}

}  // namespace devtools
