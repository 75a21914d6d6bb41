/*
 * Fills the windows about the hero's world from two shared sources, the story controller and the
 * hero's parameters, when each window starts. Small rule functions turn a story value or a
 * parameter into a picture index, a portrait choice or a translation term, and the controllers
 * apply the result to their images, labels and panels. An index is a position in a picture list
 * set on the window, so the order of those lists is part of the rules, and an index past the end
 * raises an error. A value that no rule knows leaves the picture as it was. Parameter rows go
 * through the shared row filler, with the window's kind choosing how they are filled.
 */
#include "windows/hud_windows/world_windows.h"

#include <cmath>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/objective_initializer.h"
#include "engine/base/error.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/consequences/row_fields.h"
#include "narrative/consequences/rows.h"
#include "ui/holders.h"
#include "ui/layout_widgets.h"
#include "ui/parameter_rows.h"
#include "ui/pointer_relay.h"
#include "ui/popups/popup_text.h"

namespace windows {

namespace {

// The held and unheld pairs are the tints of an Insurrection row, chosen by whether its condition
// holds. kNoSideImage tints the pictures of the panel shown while no side is taken.
constexpr engine::Color kHeld{0, 0, 0, 1};
constexpr engine::Color kHeldText{0, 0, 0, 1};
constexpr engine::Color kUnheldIcon{1, 1, 1, 0.5F};
constexpr engine::Color kUnheldText{0.5F, 0.5F, 0.5F, 1};
constexpr engine::Color kNoSideImage{0, 0, 0, 0.5F};

core::KeyChapterParametersController& Story() {
  core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no key chapter parameters controller");
  return *story;
}

core::ParametersManager& Hero() {
  core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager");
  return *hero;
}

// Without a game manager the chapter is 0, where Story and Hero throw instead. PatriarchPortrait
// then simply applies its rules for chapters other than 5.
int CurrentChapter() {
  const core::GameManager* game = core::GameManager::Instance();
  return game != nullptr ? game->Chapter() : 0;
}

// An unset objective counts as not earned, and the story is not asked for it.
bool Earned(const engine::Asset<core::Objective>& objective) {
  return objective && Story().GetObjectiveStatus(*objective.Get());
}

void Fill(const std::vector<engine::Handle<engine::Object>>& rows, ui::RowWindow window) {
  ui::FillParameterRows(rows, ui::RowFillOf(window));
}

}  // namespace

// ---- Rules

std::optional<int> EmpirePictureModule(core::ParametersList parameter, int value) {
  using core::ParametersList;
  // Wrath shares the lower steps with Prosperity and Order but stops at 4. A value of 0 gives 0, 1
  // to 3 give 1 and 4 gives 2 for all three; any other parameter has no picture here.
  const bool wrath = parameter == ParametersList::GWrath;
  if (!wrath && parameter != ParametersList::Prosperity && parameter != ParametersList::Order) return std::nullopt;
  // The frame has three stages, which divine wrath reaches by 4; above that it stays as it was.
  if (value == 0) return 0;
  if (value >= 1 && value <= 3) return 1;
  if (value == 4) return 2;
  // Wrath of 5 or more ends here with no index, so SetPictureParts leaves the three frame images
  // alone.
  if (wrath) return std::nullopt;
  // Only Prosperity and Order come this far: 5 and 6 join 4 at index 2, 7 to 9 give 3 and 10 gives
  // 4. Their lists therefore need five entries, the frame lists three.
  if (value <= 6 && value >= 5) return 2;
  if (value >= 7 && value <= 9) return 3;
  if (value == 10) return 4;
  return std::nullopt;
}

// The number is a position in ImperatorModules and the last string a translation term, so the
// list's order must follow these lines. "None" is a known value with a picture of its own, index
// 2. An unlisted value gives a default choice, which ShowPortrait skips when it is not Known.
PortraitChoice ViceroyPortrait(std::string_view viceroy) {
  if (viceroy == "GuyTempest") return {true, core::CharacterList::GuyTempest, 0, "GuyTempest"};
  if (viceroy == "TarkviniyMilanid") return {true, core::CharacterList::TarkviniyMilanid, 1, "TarkviniyMilanid"};
  if (viceroy == "None") return {true, std::nullopt, 2, "No"};
  return {};
}

PortraitChoice PatriarchPortrait(std::string_view patriarch, int chapter) {
  // Must stand before the general line for Kassiy, which would otherwise match first. In chapter 5
  // the choice has no person and no module, so the portrait is switched off and the name becomes a
  // dash; in chapter 4 or 6 the next line applies.
  if (patriarch == "Kassiy" && chapter == 5) return {true, std::nullopt, std::nullopt, "", false, true};
  if (patriarch == "Kassiy") return {true, core::CharacterList::Kassiy, 0, "WindowEmpire_Kassiy"};
  if (patriarch == "Foma") return {true, core::CharacterList::Foma, 1, "WindowEmpire_Foma"};
  if (patriarch == "Lennart") return {true, core::CharacterList::Lennart, 2, "Lennart"};
  // The hero has a picture, index 3, but no character asset to look up. The name is put together
  // in ShowPortrait, so no term is given.
  if (patriarch == "Hero") return {true, std::nullopt, 3, "", true};
  if (patriarch == "None") return {true, std::nullopt, std::nullopt, "No"};
  return {};
}

// One index serves both the panel array in WorkWindowController::Start and WorkSprites, so the
// three orders have to agree. "Inquisitor" gives 1: the second panel and the second picture.
std::optional<int> WorkPostIndex(std::string_view post) {
  if (post == "Judge") return 0;
  if (post == "Inquisitor") return 1;
  if (post == "Rebel") return 2;
  return std::nullopt;
}

// The index is a position in WarSprites. A side other than these two gives none, and the window
// keeps the picture it has.
std::optional<int> WarPictureIndex(core::Sides side) {
  switch (side) {
    case core::Sides::Royalist:
      return 0;
    case core::Sides::Revolutionary:
      return 1;
    default:
      return std::nullopt;
  }
}

// The enumerator's own name serves as the translation key, so renaming an enumerator also changes
// the term that is looked up.
std::string PostTerm(core::PostEnum post) { return engine::EnumName(post); }

// ---- EmpireWindowController

void EmpireWindowController::Describe(engine::TypeBuilder<EmpireWindowController>& type) {
  using T = EmpireWindowController;
  type.Field("Title", &T::Title)
      .Field("Parameters", &T::Parameters)
      .Field("ImperatorImage", &T::ImperatorImage)
      .Field("PatriarkhImage", &T::PatriarkhImage)
      .Field("ProsperityImage", &T::ProsperityImage)
      .Field("ToleranceImage", &T::ToleranceImage)
      .Field("OrderImage", &T::OrderImage)
      .Field("FrameLeftImage", &T::FrameLeftImage)
      .Field("FrameRightImage", &T::FrameRightImage)
      .Field("FrameCenterImage", &T::FrameCenterImage)
      .Field("ImperatorModules", &T::ImperatorModules)
      .Field("PatriarkhModules", &T::PatriarkhModules)
      .Field("ProsperityModules", &T::ProsperityModules)
      .Field("ToleranceModules", &T::ToleranceModules)
      .Field("OrderModules", &T::OrderModules)
      .Field("FrameLeftModules", &T::FrameLeftModules)
      .Field("FrameRightModules", &T::FrameRightModules)
      .Field("FrameCenterModules", &T::FrameCenterModules)
      .Field("ImperatorName", &T::ImperatorName)
      .Field("PatriarkhName", &T::PatriarkhName)
      .Field("Imperator", &T::Imperator)
      .Field("Patriarkh", &T::Patriarkh)
      .Field("Imperators", &T::Imperators)
      .Field("Patriarkhs", &T::Patriarkhs)
      .Method("SetCharacters", &T::SetCharacters)
      .Method("ChangeLanguageEventHandler", &T::ChangeLanguageEventHandler);
}

void EmpireWindowController::OnCreate() {
  ui::ApplyCurrentFont({Title.TryGet(), ImperatorName.TryGet(), PatriarkhName.TryGet()});
}

// Each active row is filled before its picture is chosen, because SetPictureParts reads the value
// back from the row's slider. Rows switched off are skipped and change no picture. The call at the
// end writes the title, and sets the portraits even if no row led to SetCharacters.
void EmpireWindowController::Start() {
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  const ui::RowFill fill = ui::RowFillOf(ui::RowWindow::Empire);
  for (const engine::Handle<engine::Object>& row : Parameters) {
    engine::Object* object = row.TryGet();
    if (object == nullptr || !object->IsActiveSelf()) continue;
    ui::FillParameterRow(*object, fill);
    if (const auto* component = object->GetComponent<narrative::ParameterComponent>()) SetPictureParts(*component);
  }
  ChangeLanguageEventHandler();
}

std::string EmpireWindowController::CheckSegment(const core::Parameter& parameter, int value) const {
  return ui::SegmentText(GetWorld(), parameter, value, kEmpireNoSegment);
}

// Gives a reference into the list, so no picture handle is copied. The list's name is passed in
// only for the error: an index of 3 in a list of three entries is reported with the list, the
// window's path and the 3.
const engine::Asset<engine::Picture>& EmpireWindowController::Module(
    const std::vector<engine::Asset<engine::Picture>>& modules, int index, std::string_view list) const {
  if (index < 0 || static_cast<std::size_t>(index) >= modules.size()) {
    throw engine::Error("[EmpireWindowController] {} of {} has no entry {}", list, GetObject().Path(), index);
  }
  return modules[static_cast<std::size_t>(index)];
}

// Needs both a parameter on the row's object and a slider on its ActiveSlider. A row without
// either returns at once and does not reach SetCharacters at the end.
void EmpireWindowController::SetPictureParts(const narrative::ParameterComponent& row) {
  const auto* holder = row.GetObject().GetComponent<narrative::ParameterGetSet>();
  const core::Parameter* parameter = holder != nullptr ? holder->Parameter.Get() : nullptr;
  const engine::Object* sliderObject = row.ActiveSlider.TryGet();
  const auto* slider = sliderObject != nullptr ? sliderObject->GetComponent<engine::Slider>() : nullptr;
  if (parameter == nullptr || slider == nullptr) return;
  // The cast drops the fraction, so a slider at 4.7 is judged as 4.
  const int value = static_cast<int>(slider->Value);
  const std::optional<int> module = EmpirePictureModule(parameter->ParameterName, value);
  if (module) {
    switch (parameter->ParameterName) {
      case core::ParametersList::Prosperity:
        if (engine::Image* image = ProsperityImage.TryGet()) {
          SetSpriteToImage(*image, Module(ProsperityModules, *module, "ProsperityModules"));
        }
        break;
      // One value drives two images: Order of 8 gives index 3, used in OrderModules and in
      // ToleranceModules alike.
      case core::ParametersList::Order:
        if (engine::Image* image = OrderImage.TryGet()) {
          SetSpriteToImage(*image, Module(OrderModules, *module, "OrderModules"));
        }
        if (engine::Image* image = ToleranceImage.TryGet()) {
          SetSpriteToImage(*image, Module(ToleranceModules, *module, "ToleranceModules"));
        }
        break;
      // Only divine wrath gets here, since EmpirePictureModule gives no index for parameters other
      // than the three. The frame parts take the picture without SetSpriteToImage, so their
      // rectangles keep their size.
      default:
        if (engine::Image* image = FrameLeftImage.TryGet()) {
          image->SetPicture(Module(FrameLeftModules, *module, "FrameLeftModules"));
        }
        if (engine::Image* image = FrameRightImage.TryGet()) {
          image->SetPicture(Module(FrameRightModules, *module, "FrameRightModules"));
        }
        if (engine::Image* image = FrameCenterImage.TryGet()) {
          image->SetPicture(Module(FrameCenterModules, *module, "FrameCenterModules"));
        }
        break;
    }
  }
  // Runs for each row that has a parameter and a slider, even when no picture changed; the
  // portraits depend on the story, not on the row.
  SetCharacters();
}

// Sets the picture, then widens or heightens the image's rectangle until it has the picture's
// proportions. Without a rectangle or a picture the size and pivot are left alone.
void EmpireWindowController::SetSpriteToImage(engine::Image& image,
                                              const engine::Asset<engine::Picture>& picture) const {
  image.SetPicture(picture);
  auto* rect = image.GetObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr || !picture) return;
  const engine::Vec2 size = picture.Get()->Size();
  const engine::Vec2 shown = rect->SizeDelta;
  // These four values are divisors or lead to one, so a zero would give an infinite or undefined
  // ratio.
  if (size.X <= 0 || size.Y <= 0 || shown.X <= 0 || shown.Y <= 0) return;
  // The picture keeps its proportions and never shrinks the place it is given.
  const float ratio = (size.X / size.Y) / (shown.X / shown.Y);
  // The ratio tells how much wider in shape the picture is than its place. A 200 by 100 picture in
  // a 100 by 100 place gives 2, and the width becomes 200; a 100 by 200 picture gives 0.5, and the
  // height becomes 100 / 0.5 = 200. In both cases the other side is kept, and repeating the call
  // with the same picture gives a ratio of 1.
  if (ratio >= 1) {
    rect->SizeDelta.X = shown.X * ratio;
  } else {
    rect->SizeDelta.Y = shown.Y / ratio;
  }
  // Pictures are drawn about their middle.
  rect->Pivot = {0.5F, 0.5F};
}

// Applies one choice to a portrait, its name and its character in that order. The image, label and
// identification are each optional, but a chosen person must be among the candidates even when
// there is no identification to receive it.
void EmpireWindowController::ShowPortrait(const PortraitChoice& choice, engine::Handle<engine::Image>& image,
                                          engine::Handle<engine::Label>& name,
                                          engine::Handle<CharacterIdentification>& person,
                                          const std::vector<engine::Asset<core::Character>>& candidates,
                                          const std::vector<engine::Asset<engine::Picture>>& modules,
                                          std::string_view list) {
  // An unknown story value changes nothing, so the portrait and name set before stay.
  if (!choice.Known) return;
  if (choice.Person) {
    const engine::Asset<core::Character>* found = nullptr;
    for (const engine::Asset<core::Character>& candidate : candidates) {
      // The loop does not stop at a match, so of two candidates with the same name the last is
      // taken.
      if (candidate && candidate.Get()->Name() == *choice.Person) found = &candidate;
    }
    if (found == nullptr) {
      throw engine::Error("[EmpireWindowController] {} lists no {}", GetObject().Path(),
                          engine::EnumName(*choice.Person));
    }
    if (CharacterIdentification* identification = person.TryGet()) identification->Character = *found;
  }
  if (engine::Image* portrait = image.TryGet()) {
    // A choice without a module hides the portrait by disabling the image; one with a module
    // enables it again, which matters when the choice changes between calls.
    portrait->SetEnabled(choice.Module.has_value());
    if (choice.Module) SetSpriteToImage(*portrait, Module(modules, *choice.Module, list));
  }
  engine::Label* label = name.TryGet();
  if (label == nullptr) return;
  engine::World& world = GetWorld();
  // The dash is tested first, then the hero's name, and the term is used only when neither flag is
  // set. Choices with a flag leave the term empty, so it must not be translated for them.
  if (choice.Dash) {
    label->Text = "—";
  } else if (choice.HeroName) {
    label->Text = Hero().HeroName() + " " + core::Translate(world, "Surname");
  } else {
    label->Text = core::Translate(world, choice.NameTerm);
  }
}

// Both posts are read from the story again at each call, so the call can be repeated after a row
// is filled or the language changes. The portraits are independent: an unknown viceroy does not
// stop the patriarch from being shown.
void EmpireWindowController::SetCharacters() {
  const core::KeyChapterParametersController& story = Story();
  ShowPortrait(ViceroyPortrait(story.GetKeyChapterParameterValue("Viceroy")), ImperatorImage, ImperatorName, Imperator,
               Imperators, ImperatorModules, "ImperatorModules");
  ShowPortrait(PatriarchPortrait(story.GetKeyChapterParameterValue("Patriarch"), CurrentChapter()), PatriarkhImage,
               PatriarkhName, Patriarkh, Patriarkhs, PatriarkhModules, "PatriarkhModules");
}

// The names under the portraits are translated too, so the portraits are set again together with
// the title.
void EmpireWindowController::ChangeLanguageEventHandler() {
  ui::ShowTerm(GetWorld(), Title, "HUD.Empire");
  SetCharacters();
}

// ---- WorkWindowController

void WorkWindowController::Describe(engine::TypeBuilder<WorkWindowController>& type) {
  using T = WorkWindowController;
  type.Field("WorkImage", &T::WorkImage)
      .Field("WorkSprites", &T::WorkSprites)
      .Field("JudgePanel", &T::JudgePanel)
      .Field("InquisitorPanel", &T::InquisitorPanel)
      .Field("RebelPanel", &T::RebelPanel)
      .Field("Parameters", &T::Parameters)
      .Method("RecalculateLayout", &T::RecalculateLayout);
}

// All three panels are hidden first, and then at most one is shown, whatever state the scene left
// them in. A post without an index leaves them all hidden and the picture unchanged, while the
// rows are filled in either case.
void WorkWindowController::Start() {
  // The order is that of WorkPostIndex, whose result is used as a subscript here.
  const engine::Handle<engine::Object>* panels[] = {&JudgePanel, &InquisitorPanel, &RebelPanel};
  for (const engine::Handle<engine::Object>* panel : panels) {
    if (engine::Object* object = panel->TryGet()) object->SetActive(false);
  }
  if (const std::optional<int> post = WorkPostIndex(Story().GetKeyChapterParameterValue("Post"))) {
    if (engine::Object* panel = panels[*post]->TryGet()) panel->SetActive(true);
    if (engine::Image* image = WorkImage.TryGet()) {
      if (static_cast<std::size_t>(*post) >= WorkSprites.size()) {
        throw engine::Error("[WorkWindowController] {} has no picture {} of a post", GetObject().Path(), *post);
      }
      image->SetPicture(WorkSprites[static_cast<std::size_t>(*post)]);
    }
  }
  Fill(Parameters, ui::RowWindow::Work);
  RecalculateLayout();
}

std::string WorkWindowController::CheckSegment(const core::Parameter& parameter, int value) const {
  return ui::SegmentText(GetWorld(), parameter, value);
}

// The recalculator is added on the first call and reused on later ones. Only empty handles are
// dropped from the rows; a hidden row is still handed over.
void WorkWindowController::RecalculateLayout() {
  auto* recalculator = GetObject().GetComponent<ui::LayoutRecalculator>();
  if (recalculator == nullptr) recalculator = GetObject().AddComponent<ui::LayoutRecalculator>();
  std::vector<engine::Object*> rows;
  for (const engine::Handle<engine::Object>& row : Parameters) {
    if (engine::Object* object = row.TryGet()) rows.push_back(object);
  }
  recalculator->RecalculateLayout(rows);
}

// ---- SoulWindowController and WarWindowController

void SoulWindowController::Describe(engine::TypeBuilder<SoulWindowController>& type) {
  type.Field("Parameters", &SoulWindowController::Parameters);
}

void SoulWindowController::Start() { Fill(Parameters, ui::RowWindow::Soul); }

std::string SoulWindowController::CheckSegment(const core::Parameter& parameter, int value) const {
  return ui::SegmentText(GetWorld(), parameter, value);
}

void WarWindowController::Describe(engine::TypeBuilder<WarWindowController>& type) {
  type.Field("Parameters", &WarWindowController::Parameters)
      .Field("WarImage", &WarWindowController::WarImage)
      .Field("WarSprites", &WarWindowController::WarSprites);
}

// The picture depends on the side, the rows do not: they are filled even when no side gives a
// picture.
void WarWindowController::Start() {
  if (const std::optional<int> side = WarPictureIndex(Story().KeyChapterParameters.Side())) {
    if (engine::Image* image = WarImage.TryGet()) {
      if (static_cast<std::size_t>(*side) >= WarSprites.size()) {
        throw engine::Error("[WarWindowController] {} has no war picture {}", GetObject().Path(), *side);
      }
      image->SetPicture(WarSprites[static_cast<std::size_t>(*side)]);
    }
  }
  Fill(Parameters, ui::RowWindow::War);
}

std::string WarWindowController::CheckSegment(const core::Parameter& parameter, int value) const {
  return ui::SegmentText(GetWorld(), parameter, value);
}

// ---- HomeWindowController

void HomeWindowController::Describe(engine::TypeBuilder<HomeWindowController>& type) {
  using T = HomeWindowController;
  type.Field("ParametersPanel", &T::ParametersPanel)
      .Field("FamilyBrokenPanel", &T::FamilyBrokenPanel)
      .Field("Heir", &T::Heir)
      .Field("HeirParameter", &T::HeirParameter)
      .Field("SceneImage", &T::SceneImage)
      .Field("FamilyBrokenSprite", &T::FamilyBrokenSprite)
      .Field("Stefan", &T::Stefan)
      .Field("Gloria", &T::Gloria)
      .Field("Natan", &T::Natan)
      .Field("HomeParameters", &T::HomeParameters)
      .Field("FamilyBrokenParameters", &T::FamilyBrokenParameters)
      .Method("ShowFamilyInfo", &T::ShowFamilyInfo)
      .Method("ShowFamilyBrokenPanel", &T::ShowFamilyBrokenPanel)
      .Method("SetHeir", &T::SetHeir)
      .Method("ChangeLanguageEventHandler", &T::ChangeLanguageEventHandler);
}

void HomeWindowController::Start() {
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  // The broken-family view replaces the usual one, so SetHeir does not run on that path and no
  // heir is needed.
  if (Story().GetObjectiveStatus(core::ObjectiveEnum::СемьяРаспалась)) {
    ShowFamilyBrokenPanel();
  } else {
    ShowFamilyInfo();
  }
}

void HomeWindowController::ShowFamilyInfo() {
  SetHeir();
  Fill(HomeParameters, ui::RowWindow::Home);
}

// Swaps the panels and the scene picture, fills the rows, then hands the objective to the
// initializer. Without a broken panel there is no initializer either, so the call ends in an error
// after the earlier steps have been carried out.
void HomeWindowController::ShowFamilyBrokenPanel() {
  if (engine::Object* panel = ParametersPanel.TryGet()) panel->SetActive(false);
  engine::Object* broken = FamilyBrokenPanel.TryGet();
  if (broken != nullptr) broken->SetActive(true);
  if (engine::Image* image = SceneImage.TryGet()) image->SetPicture(FamilyBrokenSprite);
  ConfigureFamilyBrokenParameters();
  // Hidden children are searched too, so an initializer on a switched-off child is still found.
  auto* initializer =
      broken != nullptr ? broken->GetComponentInChildren<core::ObjectiveInitializer>(/*includeHidden=*/true) : nullptr;
  if (initializer == nullptr) {
    throw engine::NullReferenceError("[HomeWindowController] {} has no objective to show", GetObject().Path());
  }
  // Takes the objective the story has registered, not an asset set on the window.
  const core::Objective* objective = Story().GetObjectiveByName(core::ObjectiveEnum::СемьяРаспалась);
  if (objective == nullptr)
    throw engine::NullReferenceError("[HomeWindowController] The family's break is not registered");
  initializer->ConfigureObjective(*objective, /*needCheck=*/false, /*isNot=*/false);
}

void HomeWindowController::ConfigureFamilyBrokenParameters() const {
  Fill(FamilyBrokenParameters, ui::RowWindow::Home);
}

// Does more than return a name: it also stores the matching asset in _heir. A value of 2 stores
// Gloria and returns the name that the hero's parameters give for 2. A value outside 0 to 3
// returns kWrongHeirValue before the array is touched.
std::string HomeWindowController::GetHeirName(int heirValue) {
  if (heirValue < 0 || heirValue > 3) return std::string(kWrongHeirValue);
  // Positions are heir values, so the order is fixed. The null at 0 stands for a value with no
  // character asset.
  const engine::Asset<core::Character>* people[] = {nullptr, &Stefan, &Gloria, &Natan};
  if (people[heirValue] != nullptr) _heir = *people[heirValue];
  return Hero().GetHeir(heirValue);
}

void HomeWindowController::SetHeir() {
  engine::Object* row = Heir.TryGet();
  auto* fields = row != nullptr ? row->GetComponent<ui::HeirParameterComponent>() : nullptr;
  if (fields == nullptr)
    throw engine::NullReferenceError("[HomeWindowController] {} has no heir's row", GetObject().Path());
  engine::World& world = GetWorld();
  if (engine::Label* name = fields->Name.TryGet()) {
    name->Text = HeirParameter ? core::Translate(world, engine::EnumName(HeirParameter.Get()->ParameterName)) : "";
  }
  // Without an heir parameter the value falls back to 0, which is in GetHeirName's range, and the
  // parameter's name is left blank.
  const int value = HeirParameter ? Hero().GetParameterValue(*HeirParameter.Get()) : 0;
  // This must come before the identification is set, because GetHeirName updates the _heir that is
  // copied there.
  if (engine::Label* shown = fields->TextValue.TryGet()) shown->Text = GetHeirName(value);
  if (auto* identification = row->GetComponent<CharacterIdentification>()) identification->Character = _heir;
  ui::ApplyCurrentFont({fields->Name.TryGet(), fields->TextValue.TryGet()});
}

std::string HomeWindowController::CheckSegment(const core::Parameter& parameter, int value) const {
  return ui::SegmentText(GetWorld(), parameter, value);
}

// ---- The map

void MapAreaItemBehaviour::Describe(engine::TypeBuilder<MapAreaItemBehaviour>& type) {
  // The fields of ui::Notification are registered through the base, so this item adds only what
  // concerns its look.
  type.Base<ui::Notification>()
      .Field("Picture", &MapAreaItemBehaviour::Picture)
      .Field("Text", &MapAreaItemBehaviour::Text)
      .Field("EnterSprite", &MapAreaItemBehaviour::EnterSprite)
      .Field("ExitSprite", &MapAreaItemBehaviour::ExitSprite);
}

// Picture and text change together: white text goes with EnterSprite, black with ExitSprite.
// Either may be absent.
void MapAreaItemBehaviour::ShowLook(bool marked) const {
  if (engine::Image* picture = Picture.TryGet()) picture->SetPicture(marked ? EnterSprite : ExitSprite);
  if (engine::Label* text = Text.TryGet()) text->Tint = marked ? engine::kWhite : engine::Color{0, 0, 0, 1};
}

// The base handles the click first, so the look follows the value isShowingNotification has
// afterwards rather than the one before.
void MapAreaItemBehaviour::OnPointerClick(const engine::PointerEvent& event) {
  Notification::OnPointerClick(event);
  ShowLook(isShowingNotification);
}

// The notification can also end without a click on this item, so the unmarked look is restored
// here as well.
void MapAreaItemBehaviour::OnNotificationClosed() {
  Notification::OnNotificationClosed();
  ShowLook(false);
}

// Submitting takes the same path as a click, with a default event in place of a real one.
void MapAreaItemBehaviour::OnSubmit() { OnPointerClick(engine::PointerEvent{}); }

void SpriteSwapper::Describe(engine::TypeBuilder<SpriteSwapper>& type) {
  type.Field("Flag", &SpriteSwapper::Flag)
      .Field("EnterSprite", &SpriteSwapper::EnterSprite)
      .Field("ExitSprite", &SpriteSwapper::ExitSprite);
}

// The flag is swapped first, then the same event is passed on through HandOnToOthers, so this
// handler does not keep it to itself. The passing on happens even without a flag.
void SpriteSwapper::OnPointerEnter(const engine::PointerEvent& event) {
  if (engine::Image* flag = Flag.TryGet()) flag->SetPicture(EnterSprite);
  ui::HandOnToOthers<engine::IPointerEnterHandler>(*this, [&](auto& other) { other.OnPointerEnter(event); });
}

void SpriteSwapper::OnPointerExit(const engine::PointerEvent& event) {
  if (engine::Image* flag = Flag.TryGet()) flag->SetPicture(ExitSprite);
  ui::HandOnToOthers<engine::IPointerExitHandler>(*this, [&](auto& other) { other.OnPointerExit(event); });
}

// ---- InsurrectionWindowController

void InsurrectionWindowController::Describe(engine::TypeBuilder<InsurrectionWindowController>& type) {
  using T = InsurrectionWindowController;
  type.Field("_parameters", &T::_parameters)
      .Field("_noSidePanel", &T::_noSidePanel)
      .Field("_haveSidePanel", &T::_haveSidePanel)
      .Field("_windowTitle", &T::_windowTitle)
      .Field("_insurrectionSideValue", &T::_insurrectionSideValue)
      .Field("_rebelSideValueKey", &T::_rebelSideValueKey)
      .Field("_empireSideValueKey", &T::_empireSideValueKey)
      .Field("_windowTitleKey", &T::_windowTitleKey)
      .Field("_empireObjective", &T::_empireObjective)
      .Field("_rebelObjective", &T::_rebelObjective)
      .Method("ConfigureWindow", &T::ConfigureWindow)
      .Method("LocalizeText", &T::LocalizeText)
      .Method("Confugureparameters", &T::Confugureparameters);
}

void InsurrectionWindowController::OnCreate() {
  ui::ApplyCurrentFont({_windowTitle.TryGet(), _insurrectionSideValue.TryGet()});
}

// ConfigureWindow sets the rows, the panels and the pictures; LocalizeText then writes the title
// and the side's text. Both go through ShowSide, so the choice of side is made in one place.
void InsurrectionWindowController::Start() {
  ConfigureWindow();
  LocalizeText();
}

void InsurrectionWindowController::Confugureparameters() const { Fill(_parameters, ui::RowWindow::Insurrection); }

void InsurrectionWindowController::ConfigureWindow() {
  Confugureparameters();
  ShowSide(/*images=*/true);
}

void InsurrectionWindowController::LocalizeText() {
  ui::ShowTerm(GetWorld(), _windowTitle, _windowTitleKey);
  ShowSide(/*images=*/false);
}

// Finds the side taken, shows its panel and writes its text. With images false it stops there,
// which lets LocalizeText renew the words without touching icons or tints.
void InsurrectionWindowController::ShowSide(bool images) {
  engine::World& world = GetWorld();
  engine::Object* have = _haveSidePanel.TryGet();
  engine::Object* none = _noSidePanel.TryGet();
  const engine::Asset<core::Objective>* taken = nullptr;
  const std::string* key = nullptr;
  // The empire's objective is asked first, so it wins if both are earned. The objective and its
  // key are set together, and the key is read only when an objective was found.
  if (Earned(_empireObjective)) {
    taken = &_empireObjective;
    key = &_empireSideValueKey;
  } else if (Earned(_rebelObjective)) {
    taken = &_rebelObjective;
    key = &_rebelSideValueKey;
  }
  // Exactly one of the two conditions is true, so if both panels exist, one is shown and the other
  // hidden.
  if (have != nullptr) have->SetActive(taken != nullptr);
  if (none != nullptr) none->SetActive(taken == nullptr);
  engine::Object* shown = taken != nullptr ? have : none;
  if (shown == nullptr) return;
  // Takes the first label found in the panel, including hidden ones, so that label has to be the
  // one for the side's text.
  if (auto* text = shown->GetComponentInChildren<engine::Label>(/*includeHidden=*/true)) {
    text->Text = core::Translate(world, taken != nullptr ? *key : "InsurrectionSideWindow.NoSelectedSide");
  }
  if (!images) return;
  if (taken != nullptr) {
    auto* icon = shown->GetComponentInChildren<engine::Image>(/*includeHidden=*/true);
    // An objective drawn without an icon leaves the panel's own seal.
    if (icon != nullptr && taken->Get()->Icon()) icon->SetPicture(taken->Get()->Icon());
    return;
  }
  // Here the whole panel is dimmed, image by image, whereas a side taken changes only the first
  // image's picture.
  for (engine::Image* image : shown->GetComponentsInChildren<engine::Image>(/*includeHidden=*/true)) {
    image->Tint = kNoSideImage;
  }
}

// ---- Insurrection

void Insurrection::Describe(engine::TypeBuilder<Insurrection>& type) {
  type.Field("_itsObjective", &Insurrection::_itsObjective)
      .Field("_itsParameter", &Insurrection::_itsParameter)
      .Field("_objective", &Insurrection::_objective)
      .Field("_parameter", &Insurrection::_parameter)
      .Field("_icon", &Insurrection::_icon)
      .Field("_textField", &Insurrection::_textField);
}

// Gives null both when no objective is set on the row and when the story has none registered under
// its name, so a caller has to check.
core::IObjective* Insurrection::GetGameEvent() {
  if (!_objective) return nullptr;
  // The registered copy, which knows whether it has been earned.
  return Story().GetObjectiveByName(_objective.Get()->Name());
}

void Insurrection::Start() {
  engine::World& world = GetWorld();
  // The tint is shared by the objective and the parameter, so either kind of condition looks the
  // same when held or not.
  const auto show = [this](bool held) {
    if (engine::Image* icon = _icon.TryGet()) icon->Tint = held ? kHeld : kUnheldIcon;
    if (engine::Label* text = _textField.TryGet()) text->Tint = held ? kHeldText : kUnheldText;
  };
  // The two parts are independent. If both flags and their data are set, the parameter part runs
  // second and its text and tints replace those written here.
  if (_itsObjective && _objective) {
    // Without an icon of its own the row keeps the mark its template has.
    if (engine::Image* icon = _icon.TryGet(); icon != nullptr && _objective.Get()->Icon()) {
      icon->SetPicture(_objective.Get()->Icon());
    }
    if (engine::Label* text = _textField.TryGet()) text->Text = core::Translate(world, _objective.Get()->TitleTerm());
    show(Story().GetObjectiveStatus(*_objective.Get()));
  }
  if (_itsParameter && _parameter.Value.ParamName) {
    const core::Parameter& parameter = *_parameter.Value.ParamName.Get();
    if (engine::Image* icon = _icon.TryGet(); icon != nullptr && parameter.Icon) icon->SetPicture(parameter.Icon);
    // The three parts are words of their own, so they are set apart by spaces.
    if (engine::Label* text = _textField.TryGet()) {
      // The operation's enumerator name is translated like the parameter's, while SecondValue is
      // printed as a number. With a second value of 3 the text is the parameter's word, the
      // operation's word and "3", with one space between each.
      text->Text = core::Translate(world, engine::EnumName(parameter.ParameterName)) + " " +
                   core::Translate(world, engine::EnumName(_parameter.Value.Operations)) + " " +
                   std::to_string(_parameter.Value.SecondValue);
    }
    show(GetParameterValue());
  }
  ui::ApplyCurrentFont({_textField.TryGet()});
}

// ---- ChapterWindowManager

void ChapterWindowManager::Describe(engine::TypeBuilder<ChapterWindowManager>& type) {
  type.Field("WorkParameters", &ChapterWindowManager::WorkParameters)
      .Field("FamilyParameters", &ChapterWindowManager::FamilyParameters)
      .Field("Post", &ChapterWindowManager::Post);
}

// Puts the hero's current values on the sliders of both row lists, then writes the post's name.
void ChapterWindowManager::Start() {
  const core::ParametersManager& hero = Hero();
  for (const auto* rows : {&WorkParameters, &FamilyParameters}) {
    for (const engine::Handle<engine::Object>& row : *rows) {
      engine::Object* object = row.TryGet();
      if (object == nullptr) continue;
      const auto* holder = object->GetComponent<narrative::ParameterGetSet>();
      auto* slider = object->GetComponentInChildren<engine::Slider>(/*includeHidden=*/true);
      // A row is set only if it carries a parameter on its own object and has a slider somewhere
      // below; otherwise it keeps the slider value it had.
      if (holder == nullptr || !holder->Parameter || slider == nullptr) continue;
      slider->SetValue(static_cast<float>(hero.GetParameterValue(*holder->Parameter.Get())));
    }
  }
  engine::Object* post = Post.TryGet();
  auto* text = post != nullptr ? post->GetComponentInChildren<engine::Label>(/*includeHidden=*/true) : nullptr;
  // The story is asked for the post only when there is a label to write it on.
  if (text != nullptr) text->Text = core::Translate(GetWorld(), PostTerm(Story().KeyChapterParameters.Post()));
  ui::ApplyCurrentFont({text});
}

}  // namespace windows
