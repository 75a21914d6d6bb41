/*
 * Shows groups of the hero's parameters on pages and has the parameters manager calculate the
 * chapter's values between filling them. Start sets everything up in a fixed order: early rows,
 * calculation, youth rows, buttons, pages, dots, layout. After that the buttons and the keys both
 * go through Turn, which moves _currentPage and keeps the visible page, the marked dot and the
 * page buttons in step with it. Panels and _dots are indexed by the same page number.
 */
#include "windows/popups/parameters_conversion_panel.h"

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input_events.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/world/world.h"
#include "input/input_package.h"
#include "narrative/consequences/row_fields.h"
#include "narrative/consequences/rows.h"
#include "narrative/text/generated_texts.h"
#include "ui/layout_widgets.h"
#include "ui/popups/popup_text.h"

namespace windows {

namespace {

constexpr int kSpaceKey = ' ';

// Gives read-only access and throws when there is no manager, so callers need no null check. Start
// fetches its own mutable pointer for the calculation.
const core::ParametersManager& Hero() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager");
  return *hero;
}

// The button's state is set even when the settings or its image are missing; in that case just the
// picture stays as it was.
void ShowPageButton(engine::Button* button, bool active) {
  if (button == nullptr) return;
  button->SetInteractable(active);
  const narrative::TextManagerSettings* looks = narrative::TextManagerSettings::Initiate();
  auto* image = button->GetObject().GetComponent<engine::Image>();
  if (looks != nullptr && image != nullptr) image->SetPicture(active ? looks->ActiveButton() : looks->InactiveButton());
}

}  // namespace

void ParametersConvertationPanelComponent::Describe(engine::TypeBuilder<ParametersConvertationPanelComponent>& type) {
  using T = ParametersConvertationPanelComponent;
  type.Field("TitleKey", &T::TitleKey)
      .Field("DescriptionKey", &T::DescriptionKey)
      .Field("Title", &T::Title)
      .Field("Description", &T::Description)
      .Field("Panels", &T::Panels)
      .Field("ActiveDotSize", &T::ActiveDotSize)
      .Field("Dot", &T::Dot)
      .Field("DotContainer", &T::DotContainer)
      .Field("NextButton", &T::NextButton)
      .Field("PreviousButton", &T::PreviousButton)
      .Field("ChildhoodParameters", &T::ChildhoodParameters)
      .Field("TeenParameters", &T::TeenParameters)
      .Field("YouthParameters", &T::YouthParameters)
      .Field("_updateGroup", &T::_updateGroup)
      .Field("_arrowSfx", &T::_arrowSfx)
      .Field("_thirdParameterSfx", &T::_thirdParameterSfx)
      .Method("PlayArrowSfx", &T::PlayArrowSfx)
      .Method("PlayParameterSfx", &T::PlayParameterSfx)
      .Method("PreviousButton_Click", &T::PreviousButton_Click)
      .Method("NextButton_Click", &T::NextButton_Click);
}

void ParametersConvertationPanelComponent::OnEnable() { ui::ApplyCurrentFont({Title.TryGet(), Description.TryGet()}); }

void ParametersConvertationPanelComponent::Start() {
  engine::World& world = GetWorld();
  ui::ShowTerm(world, Title, TitleKey);
  ui::ShowTerm(world, Description, DescriptionKey);
  // Childhood and teen rows copy their values before CalculateChapterParams runs, so they show the
  // hero as he was until then. Moving these calls below it would show whatever the calculation
  // leaves behind.
  ConfigureRows(ChildhoodParameters);
  ConfigureRows(TeenParameters);
  // Once, when the panel starts: the pages are its record of the conversion.
  core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager");
  hero->CalculateChapterParams();
  // The youth rows have to come after the calculation, because they read its results.
  ConfigureRows(YouthParameters);
  UpdateButtons();
  // Leaves just the first page active, whatever state the scene gave the others. Turn depends on
  // this, since it hides no page but the one it leaves.
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    if (engine::Object* page = Panels[i].TryGet()) page->SetActive(i == 0);
  }
  MakeDots();
  RecalculateLayout();
  // Set last, so Update ignores the keys until pages and dots exist, and keeps ignoring them if a
  // step above throws.
  _started = true;
}

void ParametersConvertationPanelComponent::Update() {
  if (!_started) return;
  engine::World& world = GetWorld();
  // Both directions are checked in the same frame, back first. On the first page, pressing both
  // does nothing for the step back and then moves to the second page. The space key and "NextPage"
  // together still turn one page, as they share one condition.
  if (input::InputPackage::ButtonDown(world, "PrevPage")) PreviousButton_Click();
  if (input::InputPackage::ButtonDown(world, "NextPage") ||
      world.Statics<engine::InputState>().WasKeyPressed(kSpaceKey)) {
    NextButton_Click();
  }
}

std::string ParametersConvertationPanelComponent::CheckSegment(const core::Parameter& parameter, int value) const {
  return Hero().CheckSegment(parameter, value);
}

// An empty handle is skipped, but a row that lacks its view, its holder or its parameter throws
// with its path, so a wrongly built scene shows at once. Values are copied into the labels and
// sliders here and do not follow later changes of the hero.
void ParametersConvertationPanelComponent::ConfigureRows(
    const std::vector<engine::Handle<engine::Object>>& rows) const {
  engine::World& world = GetWorld();
  const core::ParametersManager& hero = Hero();
  for (const engine::Handle<engine::Object>& handle : rows) {
    engine::Object* row = handle.TryGet();
    if (row == nullptr) continue;
    // Hidden children are searched too, because a row may sit on a page that the scene keeps
    // inactive.
    auto* view = row->GetComponentInChildren<narrative::ParameterComponent>(/*includeHidden=*/true);
    auto* holder = row->GetComponentInChildren<narrative::ParameterGetSet>(/*includeHidden=*/true);
    if (view == nullptr || holder == nullptr || !holder->Parameter) {
      throw engine::Error("{} is not a parameter's row", row->Path());
    }
    const core::Parameter& parameter = *holder->Parameter.Get();
    const int value = hero.GetParameterValue(parameter);
    engine::Object* slider = view->GetActiveSlider(parameter);
    // The range is set before the value, so the slider takes the value against this parameter's
    // own bounds.
    view->SetMinMaxValues(slider, parameter.MinValue, parameter.MaxValue);
    if (slider != nullptr) {
      if (auto* control = slider->GetComponent<engine::Slider>())
        control->SetValueWithoutNotify(static_cast<float>(value));
    }
    if (engine::Image* icon = view->Icon.TryGet()) icon->SetPicture(parameter.Icon);
    if (engine::Label* text = view->TextValue.TryGet()) text->Text = std::to_string(value);
    if (engine::Label* name = view->Name.TryGet()) {
      // The parameter's enum name serves as the key for its translated name.
      name->Text = core::Translate(world, engine::EnumName(parameter.ParameterName));
    }
    if (engine::Label* segment = view->Descr.TryGet()) segment->Text = CheckSegment(parameter, value);
    ui::ApplyCurrentFont({view->TextValue.TryGet(), view->Name.TryGet(), view->Descr.TryGet()});
  }
}

void ParametersConvertationPanelComponent::UpdateButtons() const {
  // The size is cast to int before one is subtracted, so no pages give -1 and not a huge unsigned
  // number. With three pages last is 2: page 0 enables just the next button, page 1 both, page 2
  // just the previous one. With one page or none both are disabled.
  const int last = static_cast<int>(Panels.size()) - 1;
  ShowPageButton(PreviousButton.TryGet(), _currentPage > 0);
  ShowPageButton(NextButton.TryGet(), _currentPage < last);
}

void ParametersConvertationPanelComponent::MakeDots() {
  engine::Object* dot = Dot.TryGet();
  // Without a template _dots stays empty, MarkDot returns at its range check, and paging works
  // without dots.
  if (dot == nullptr) return;
  engine::Object* container = DotContainer ? DotContainer.TryGet() : dot->Parent();
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    engine::Object& copy = GetWorld().Instantiate(*dot, container);
    copy.SetActive(true);
    auto* rect = copy.GetComponent<engine::RectTransform>();
    if (rect != nullptr) rect->Scale = {1, 1};
    // An entry is added even when the copy has no rect, so that a dot's index stays equal to its
    // page's index. MarkDot skips such empty entries.
    _dots.emplace_back(rect);
  }
  // Hidden once the copies are made, otherwise the template would appear as one dot too many.
  dot->SetActive(false);
  StartRoutine(NudgeLayout());
  MarkDot(_currentPage, true);
}

engine::Routine ParametersConvertationPanelComponent::NudgeLayout() {
  // The dots' row lays itself out again once they are all in it.
  if (engine::HorizontalLayoutGroup* group = _updateGroup.TryGet()) group->ChildForceExpandWidth = false;
  // The handle is resolved again after the wait, since the group may have been destroyed in the
  // meantime.
  co_await engine::Seconds(0.05);
  if (engine::HorizontalLayoutGroup* group = _updateGroup.TryGet()) group->ChildForceExpandWidth = true;
}

void ParametersConvertationPanelComponent::MarkDot(int page, bool current) const {
  if (page < 0 || static_cast<std::size_t>(page) >= _dots.size()) return;
  engine::RectTransform* rect = _dots[static_cast<std::size_t>(page)].TryGet();
  if (rect == nullptr) return;
  // A dot that loses the mark goes back to scale 1 and white, not to the look its template had.
  rect->Scale = current ? ActiveDotSize : engine::Vec2{1, 1};
  if (auto* image = rect->GetObject().GetComponent<engine::Image>())
    image->Tint = current ? kCurrentPageDot : engine::kWhite;
}

void ParametersConvertationPanelComponent::Turn(int step) {
  const int next = _currentPage + step;
  // A step beyond either end is dropped before any sound or change: on the last of three pages, 2
  // + 1 gives 3 and nothing happens.
  if (next < 0 || next >= static_cast<int>(Panels.size())) return;
  // Tooltips are closed before the page changes, as one opened over the old page could otherwise
  // stay above the new one.
  if (core::UIManager* windows = core::UIManager::Initiate()) windows->CloseAllTooltips();
  if (core::SoundManager* sound = core::SoundManager::Instance()) {
    if (sound->UIElementsSoundSFX) sound->PlayClickSound(*sound->UIElementsSoundSFX.Get());
  }
  // The old page and its dot are switched off while _currentPage still holds their index; after
  // the assignment the same calls act on the new page.
  if (engine::Object* page = Panels[static_cast<std::size_t>(_currentPage)].TryGet()) page->SetActive(false);
  MarkDot(_currentPage, false);
  _currentPage = next;
  if (engine::Object* page = Panels[static_cast<std::size_t>(_currentPage)].TryGet()) page->SetActive(true);
  MarkDot(_currentPage, true);
  UpdateButtons();
  RecalculateLayout();
}

void ParametersConvertationPanelComponent::NextButton_Click() { Turn(1); }

void ParametersConvertationPanelComponent::PreviousButton_Click() { Turn(-1); }

void ParametersConvertationPanelComponent::RecalculateLayout() {
  auto* recalculator = GetObject().GetComponent<ui::LayoutRecalculator>();
  // The recalculator is added on the first call if the object has none, and later calls find that
  // one.
  if (recalculator == nullptr) recalculator = GetObject().AddComponent<ui::LayoutRecalculator>();
  std::vector<engine::Object*> pages;
  // Hidden pages are handed over as well as the visible one; just the empty handles are left out.
  for (const engine::Handle<engine::Object>& page : Panels) {
    if (engine::Object* object = page.TryGet()) pages.push_back(object);
  }
  recalculator->RecalculateLayout(pages);
}

}  // namespace windows
