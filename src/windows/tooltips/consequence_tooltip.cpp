/*
 * Lists consequences as rows copied from templates, in a large sectioned view and in a small one
 * of plain lines. In the large view both row setters start with AddRow, which opens the category's
 * section and fills a copy; they then settle the marker, record the row and fit the view to the
 * canvas again. The small view has one template and one container and shares no state with the
 * large one. Each keeps handles to its copies, so that clearing can pass them to ClearRows.
 */
#include "windows/tooltips/consequence_tooltip.h"
#include "windows/tooltips/tooltip_sections.h"

#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace windows {

namespace {

using parts::GiveLanguageFont;
using parts::SetText;

// Takes a handle to any type that offers GetObject, and hides the whole object instead of only the
// component. An empty handle is passed over.
template <class T>
void Hide(const engine::Handle<T>& held) {
  if (T* found = held.TryGet()) found->GetObject().SetActive(false);
}

}  // namespace

void BigConsequenceTooltipComponent::Describe(engine::TypeBuilder<BigConsequenceTooltipComponent>& type) {
  type.Field("Title", &BigConsequenceTooltipComponent::Title)
      .Field("Condition", &BigConsequenceTooltipComponent::Condition)
      .Field("OrConditionTitle", &BigConsequenceTooltipComponent::OrConditionTitle)
      .Field("Consequence", &BigConsequenceTooltipComponent::Consequence)
      .Field("Description", &BigConsequenceTooltipComponent::Description)
      .Field("PositiveRow", &BigConsequenceTooltipComponent::PositiveRow)
      .Field("NegativeRow", &BigConsequenceTooltipComponent::NegativeRow)
      .Field("ConditionTitle", &BigConsequenceTooltipComponent::ConditionTitle)
      .Field("ConditionComponent", &BigConsequenceTooltipComponent::ConditionComponent)
      .Field("ConsequenceComponent", &BigConsequenceTooltipComponent::ConsequenceComponent)
      .Field("StatusComponent", &BigConsequenceTooltipComponent::StatusComponent)
      .Field("OrConditionElementsContainer", &BigConsequenceTooltipComponent::OrConditionElementsContainer)
      .Base<ConditionSections>()
      .Base<ConsequenceSections>()
      .Method("ClearTooltipWindow", &BigConsequenceTooltipComponent::ClearTooltipWindow)
      .Method("CloseTooltip", &BigConsequenceTooltipComponent::CloseTooltip);
}

// Only the fixed headings get their font here. Row labels belong to copies made later, so the row
// setters give them theirs.
void BigConsequenceTooltipComponent::Start() {
  GiveLanguageFont(Title);
  GiveLanguageFont(ConditionTitle);
}

void BigConsequenceTooltipComponent::OnEnable() {
  Hide(ConditionComponent);
  Hide(ConsequenceComponent);
  Hide(Description);
  // The sections are settled before the size is fitted, because which of them are visible affects
  // how much room the view takes.
  ConsequenceRefs().ShowFilled();
  AdjustSize();
}

// Makes and fills the copy but does not record it, set its fonts or decide its marker; the calling
// setter must do those. A row left out of _consequenceElements would not be reached by
// ClearTooltipWindow.
windows::ConsequenceComponent& BigConsequenceTooltipComponent::AddRow(bool itsStatus, core::ParameterCategory category,
                                                                      const std::string& text, const std::string& value,
                                                                      const engine::Asset<engine::Picture>& icon) {
  engine::Object& container = SetParameterContainer(category, false);
  // The type is qualified because inside this class the plain name means the template field.
  windows::ConsequenceComponent& row = CopyRow(itsStatus ? StatusComponent : ConsequenceComponent, container);
  // Activated first, since the setters afterwards switch only the image on this object and an
  // inactive object would hide it either way.
  if (engine::Image* marker = row.Row.TryGet()) marker->GetObject().SetActive(true);
  // Drops any offset the copy brought along from the template's own place.
  if (auto* rect = row.GetObject().GetComponent<engine::RectTransform>()) rect->AnchoredPosition = {0, 0};
  SetText(row.ParamName, text);
  SetText(row.Value, value);
  ShowIcon(row, icon);
  return row;
}

void BigConsequenceTooltipComponent::SetConsequenceRow(const std::string& text, const std::string& value,
                                                       const engine::Asset<engine::Picture>& icon,
                                                       core::ParameterCategory category, bool positive,
                                                       bool itsStatus) {
  windows::ConsequenceComponent& row = AddRow(itsStatus, category, text, value, icon);
  if (engine::Image* marker = row.Row.TryGet()) {
    // The marker tells gain from loss, so it needs a value to judge. A non-status row with "+5"
    // gets PositiveRow or NegativeRow by the positive flag; the same row with an empty value, or
    // any status row, gets no marker and its holder is hidden.
    if (!itsStatus && !value.empty()) {
      marker->SetEnabled(true);
      marker->SetPicture(positive ? PositiveRow : NegativeRow);
    } else {
      marker->SetEnabled(false);
      if (engine::Object* holder = marker->GetObject().Parent()) holder->SetActive(false);
    }
  }
  // Repeated here so that the template stays out of the list even if a row is added before
  // OnEnable has run.
  Hide(ConsequenceComponent);
  _consequenceElements.emplace_back(row.GetObject().GetComponent<engine::RectTransform>());
  GiveLanguageFont(row.ParamName);
  GiveLanguageFont(row.Value);
  // Comes last because text and font can both change the room a row needs.
  AdjustSize();
}

// Works like SetConsequenceRow with two differences: a non-status row gets its marker even when
// the value is empty, and a status row loses only the marker's image while the holder stays
// active.
void BigConsequenceTooltipComponent::SetConsequenceHeirRow(const std::string& text, const std::string& value,
                                                           const engine::Asset<engine::Picture>& icon,
                                                           core::ParameterCategory category, bool positive,
                                                           bool itsStatus) {
  windows::ConsequenceComponent& row = AddRow(itsStatus, category, text, value, icon);
  // The capitals come from the label's flag, so the passed name is not altered.
  if (engine::Label* shown = row.Value.TryGet()) shown->UpperCase = true;
  if (engine::Image* marker = row.Row.TryGet()) {
    if (!itsStatus) {
      marker->SetEnabled(true);
      marker->SetPicture(positive ? PositiveRow : NegativeRow);
    } else {
      marker->SetEnabled(false);
    }
  }
  Hide(ConsequenceComponent);
  _consequenceElements.emplace_back(row.GetObject().GetComponent<engine::RectTransform>());
  GiveLanguageFont(row.ParamName);
  GiveLanguageFont(row.Value);
  AdjustSize();
}

// The positive flag plays no part, so gains and losses of one category share a section.
engine::Object& BigConsequenceTooltipComponent::SetParameterContainer(core::ParameterCategory category,
                                                                      bool /*positive*/) {
  return ConsequenceRefs().Open(category);
}

// Condition and consequence rows are dropped together, while the view itself stays open.
void BigConsequenceTooltipComponent::ClearTooltipWindow() {
  ClearRows(_conditionElements);
  ClearRows(_consequenceElements);
}

// Hides without clearing, so the old rows are still listed when the view is next enabled unless
// ClearTooltipWindow is called.
void BigConsequenceTooltipComponent::CloseTooltip() { GetObject().SetActive(false); }

void BigConsequenceTooltipComponent::AdjustSize() {
  if (auto* rect = GetObject().GetComponent<engine::RectTransform>()) FitToCanvas(*rect);
}

// ---- ConsequenceTooltip

void ConsequenceTooltip::Describe(engine::TypeBuilder<ConsequenceTooltip>& type) {
  type.Field("Row", &ConsequenceTooltip::Row)
      .Field("Container", &ConsequenceTooltip::Container)
      .Field("Offset", &ConsequenceTooltip::Offset)
      .Method("SetRow", &ConsequenceTooltip::SetRow)
      .Method("ClearTooltip", &ConsequenceTooltip::ClearTooltip);
}

void ConsequenceTooltip::OnCreate() { core::RegisterGO::Register(GetWorld(), &GetObject()); }

// Hides the template line; this is also why SetRow activates its copy explicitly.
void ConsequenceTooltip::Start() { Hide(Row); }

// Adds one line of text. Row and Container must be set, while the copy's RectTransform and
// ConsequenceTooltipRow are each optional.
void ConsequenceTooltip::SetRow(const std::string& text) {
  engine::Object& container = Container->GetObject();
  engine::Object& copy = GetWorld().Instantiate(Row->GetObject(), &container);
  copy.SetActive(true);
  auto* line = copy.GetComponent<ConsequenceTooltipRow>();
  if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
    // Scale and position are reset so that the copy does not carry over the template's own
    // placement within its new parent.
    rect->Scale = {1, 1};
    rect->AnchoredPosition = {0, 0};
    _elements.emplace_back(rect);
  }
  if (line != nullptr) SetText(line->Text, text);
}

// Drops the lines and shrinks the container back to its empty height, which is Offset. With Offset
// at 30, a box of 400 by 250 becomes 400 by 30: the width is read back and kept. The box also
// returns to its anchor, undoing any shift made while it was filled.
void ConsequenceTooltip::ClearTooltip() {
  _curY = static_cast<float>(Offset);
  ClearRows(_elements);
  if (engine::RectTransform* box = Container.TryGet()) {
    box->SetSize({box->Size().X, _curY});
    box->AnchoredPosition = {0, 0};
  }
}

}  // namespace windows
