/*
 * Fills and tidies the category sections of the condition and consequence tooltips. SectionOf
 * turns a category into an index, and SectionRefs uses that one index for both the section and its
 * row container, so its two arrays must keep the same order. Rows are copied from a template into
 * the container that Open gives, and ClearRows takes them out again. ShowFilled judges by child
 * counts, so it has to run after rows have been added or cleared. FitToCanvas likewise reads the
 * panel's height at the time of the call.
 */
#include "windows/tooltips/tooltip_sections.h"

#include "core/managers/game_manager.h"

#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/ui/canvas.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/consequences/consequence_rules.h"

namespace windows {

// A handle added to the row class needs its own entry here to be part of the type description.
void ConsequenceComponent::Describe(engine::TypeBuilder<ConsequenceComponent>& type) {
  type.Field("RectTransform", &ConsequenceComponent::RectTransform)
      .Field("Row", &ConsequenceComponent::Row)
      .Field("Icon", &ConsequenceComponent::Icon)
      .Field("ParamName", &ConsequenceComponent::ParamName)
      .Field("ParamNameStrikethrough", &ConsequenceComponent::ParamNameStrikethrough)
      .Field("Value", &ConsequenceComponent::Value);
}

engine::Object& SectionRefs::Open(core::ParameterCategory category) const {
  const std::optional<int> section = SectionOf(category);
  // A category without a section and a section whose container is missing both end as null here,
  // so one check covers the two cases.
  engine::Object* container = section ? Containers.at(*section)->TryGet() : nullptr;
  // Thrown before anything is switched on, so a failed call leaves the sections as they were.
  if (container == nullptr) throw engine::NullReferenceError("{}", narrative::MissingCategoryMessage(category));
  // The index has a value here, since the container would be null without one. The section object
  // itself is optional: rows can still go into the container when it is missing.
  if (engine::Object* shown = Sections.at(*section)->TryGet()) shown->SetActive(true);
  return *container;
}

void SectionRefs::ShowFilled() const {
  for (int i = 0; i < kSectionCount; ++i) {
    engine::Object* section = Sections.at(i)->TryGet();
    const engine::Object* container = Containers.at(i)->TryGet();
    // The header counts as one child: a count of 1 is a header alone and hides the section, 2 is a
    // header with one row and shows it. A missing container hides its section too.
    if (section != nullptr) section->SetActive(container != nullptr && container->ChildCount() > 1);
  }
}

void ConditionSections::Describe(engine::TypeBuilder<ConditionSections>& type) {
  type.Field("ConditionEmpire", &ConditionSections::ConditionEmpire)
      .Field("ConditionWar", &ConditionSections::ConditionWar)
      .Field("ConditionWork", &ConditionSections::ConditionWork)
      .Field("ConditionFamily", &ConditionSections::ConditionFamily)
      .Field("ConditionSoul", &ConditionSections::ConditionSoul)
      .Field("ConditionCharacter", &ConditionSections::ConditionCharacter)
      .Field("ConditionObjective", &ConditionSections::ConditionObjective)
      .Field("ConditionRelations", &ConditionSections::ConditionRelations)
      .Field("ConditionEmpireElementsContainer", &ConditionSections::ConditionEmpireElementsContainer)
      .Field("ConditionWarElementsContainer", &ConditionSections::ConditionWarElementsContainer)
      .Field("ConditionWorkElementsContainer", &ConditionSections::ConditionWorkElementsContainer)
      .Field("ConditionFamilyElementsContainer", &ConditionSections::ConditionFamilyElementsContainer)
      .Field("ConditionSoulElementsContainer", &ConditionSections::ConditionSoulElementsContainer)
      .Field("ConditionCharacterElementsContainer", &ConditionSections::ConditionCharacterElementsContainer)
      .Field("ConditionObjectiveElementsContainer", &ConditionSections::ConditionObjectiveElementsContainer)
      .Field("ConditionRelationsElementsContainer", &ConditionSections::ConditionRelationsElementsContainer);
}

// The order must follow SectionOf, from Empire at 0 to Relations at 7, in both lists. The result
// points at this object's own handles, so it must not be used after the object is gone.
SectionRefs ConditionSections::ConditionRefs() {
  return {{&ConditionEmpire, &ConditionWar, &ConditionWork, &ConditionFamily, &ConditionSoul, &ConditionCharacter,
           &ConditionObjective, &ConditionRelations},
          {&ConditionEmpireElementsContainer, &ConditionWarElementsContainer, &ConditionWorkElementsContainer,
           &ConditionFamilyElementsContainer, &ConditionSoulElementsContainer, &ConditionCharacterElementsContainer,
           &ConditionObjectiveElementsContainer, &ConditionRelationsElementsContainer}};
}

void ConsequenceSections::Describe(engine::TypeBuilder<ConsequenceSections>& type) {
  type.Field("ConsequenceEmpire", &ConsequenceSections::ConsequenceEmpire)
      .Field("ConsequenceWar", &ConsequenceSections::ConsequenceWar)
      .Field("ConsequenceWork", &ConsequenceSections::ConsequenceWork)
      .Field("ConsequenceFamily", &ConsequenceSections::ConsequenceFamily)
      .Field("ConsequenceSoul", &ConsequenceSections::ConsequenceSoul)
      .Field("ConsequenceCharacter", &ConsequenceSections::ConsequenceCharacter)
      .Field("ConsequenceObjective", &ConsequenceSections::ConsequenceObjective)
      .Field("ConsequenceRelations", &ConsequenceSections::ConsequenceRelations)
      .Field("ConsequenceEmpireElementsContainer", &ConsequenceSections::ConsequenceEmpireElementsContainer)
      .Field("ConsequenceWarElementsContainer", &ConsequenceSections::ConsequenceWarElementsContainer)
      .Field("ConsequenceWorkElementsContainer", &ConsequenceSections::ConsequenceWorkElementsContainer)
      .Field("ConsequenceFamilyElementsContainer", &ConsequenceSections::ConsequenceFamilyElementsContainer)
      .Field("ConsequenceSoulElementsContainer", &ConsequenceSections::ConsequenceSoulElementsContainer)
      .Field("ConsequenceCharacterElementsContainer", &ConsequenceSections::ConsequenceCharacterElementsContainer)
      .Field("ConsequenceObjectiveElementsContainer", &ConsequenceSections::ConsequenceObjectiveElementsContainer)
      .Field("ConsequenceRelationsElementsContainer", &ConsequenceSections::ConsequenceRelationsElementsContainer);
}

// Position decides the pairing here as well: index 6 joins ConsequenceObjective to
// ConsequenceObjectiveElementsContainer, and swapping entries in one list alone would show one
// section while filling another.
SectionRefs ConsequenceSections::ConsequenceRefs() {
  return {
      {&ConsequenceEmpire, &ConsequenceWar, &ConsequenceWork, &ConsequenceFamily, &ConsequenceSoul,
       &ConsequenceCharacter, &ConsequenceObjective, &ConsequenceRelations},
      {&ConsequenceEmpireElementsContainer, &ConsequenceWarElementsContainer, &ConsequenceWorkElementsContainer,
       &ConsequenceFamilyElementsContainer, &ConsequenceSoulElementsContainer, &ConsequenceCharacterElementsContainer,
       &ConsequenceObjectiveElementsContainer, &ConsequenceRelationsElementsContainer}};
}

ConsequenceComponent& CopyRow(const engine::Handle<ConsequenceComponent>& rowTemplate, engine::Object& container) {
  // The handle is dereferenced without a check, so the template must exist when this is called.
  const ConsequenceComponent& original = *rowTemplate;
  engine::Object& copy = container.GetWorld().Instantiate(original.GetObject(), &container);
  // Switched on explicitly, so that a template kept inactive still gives a visible row.
  copy.SetActive(true);
  if (auto* rect = copy.GetComponent<engine::RectTransform>()) rect->Scale = {1, 1};
  auto* row = copy.GetComponent<ConsequenceComponent>();
  // The copy already hangs under the container, which is why its path can tell which tooltip has
  // the faulty template.
  if (row == nullptr) throw engine::Error("{}: the row template has no ConsequenceComponent", copy.Path());
  return *row;
}

void ShowIcon(ConsequenceComponent& row, const engine::Asset<engine::Picture>& icon) {
  if (engine::Image* image = row.Icon.TryGet()) {
    image->SetPicture(icon);
    // An empty picture disables the image, and a later call with a picture enables it again, so a
    // row can be reused either way.
    image->SetEnabled(static_cast<bool>(icon));
    engine::Object* holder = image->GetObject().Parent();
    // The parent is taken for the icon's backing only when it is not the row itself; switching the
    // row off would hide its name and value along with the icon.
    if (holder != nullptr && holder != &row.GetObject()) holder->SetActive(static_cast<bool>(icon));
  }
}

void ClearRows(std::vector<engine::Handle<engine::RectTransform>>& rows) {
  for (const engine::Handle<engine::RectTransform>& row : rows) {
    // Rows that no longer exist are skipped; their handles go with the rest when the list is
    // cleared.
    if (engine::RectTransform* rect = row.TryGet()) {
      engine::Object& object = rect->GetObject();
      // Detaching comes first so that ShowFilled can follow directly: a container with a header
      // and three rows drops from 4 children to 1, and its section hides.
      object.SetParent(nullptr);
      object.GetWorld().Destroy(object);
    }
  }
  // An empty list makes a second call harmless and lets the next filling start afresh.
  rows.clear();
}

void FitToCanvas(engine::RectTransform& panel) {
  const core::UIManager* windows = core::UIManager::Initiate();
  const engine::Canvas* canvas = windows != nullptr ? windows->DialogCanvas.TryGet() : nullptr;
  // Without a UI manager or its dialog canvas, the canvas above the panel stands in; if there is
  // none either, the scale stays as it is.
  if (canvas == nullptr) canvas = panel.GetObject().GetComponentInParent<engine::Canvas>();
  if (canvas == nullptr) return;
  // By the fit rule, a panel 1200 high on a canvas 1000 high has to come down to 960, which gives
  // a scale of 0.8 on both axes.
  const float scale = FitScale(panel.Size().Y, canvas->Size().Y);
  panel.Scale = {scale, scale};
}

namespace parts {

// Without a game manager the label keeps the font it has.
void GiveLanguageFont(engine::Label* label) {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(label);
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (engine::Label* shown = label.TryGet()) shown->Text = text;
}

// Chosen over the template for object handles, because an object is switched directly while a
// component has to go through GetObject.
void Show(const engine::Handle<engine::Object>& held, bool shown) {
  if (engine::Object* found = held.TryGet()) found->SetActive(shown);
}

}  // namespace parts

}  // namespace windows
