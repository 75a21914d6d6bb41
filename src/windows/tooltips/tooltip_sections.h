#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hero/parameter.h"
#include "engine/base/geometry.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/references.h"
#include "windows/tooltips/tooltip_rules.h"

// What the condition and consequence tooltips share: their row, their category sections, their colours and the fit
// rule that keeps them inside the dialog canvas.
namespace windows {

// One row of the condition and big-consequence tooltips: an icon, a name, a value, and on a consequence a plus or
// minus marker.
class ConsequenceComponent : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> RectTransform;
  // The marker of a gain or a loss; condition rows hide it. May be missing.
  engine::Handle<engine::Image> Row;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> ParamName;
  // Laid over the name to strike an objective through.
  engine::Handle<engine::Label> ParamNameStrikethrough;
  engine::Handle<engine::Label> Value;

  static void Describe(engine::TypeBuilder<ConsequenceComponent>& type);
};

// The eight category sections of a tooltip, each an object that is shown while it holds rows and the container its
// rows go in, in the order of SectionOf.
struct SectionRefs {
  std::array<engine::Handle<engine::Object>*, kSectionCount> Sections{};
  std::array<engine::Handle<engine::Object>*, kSectionCount> Containers{};

  // Shows the category's section and gives its container; for a category without one, a null-reference error
  // that names it.
  engine::Object& Open(core::ParameterCategory category) const;
  // Shows the sections whose container holds more than its header, and hides the others.
  void ShowFilled() const;
};

// The condition sections, as the condition tooltip and the big-consequence tooltip's condition half name them.
struct ConditionSections {
  engine::Handle<engine::Object> ConditionEmpire;
  engine::Handle<engine::Object> ConditionWar;
  engine::Handle<engine::Object> ConditionWork;
  engine::Handle<engine::Object> ConditionFamily;
  engine::Handle<engine::Object> ConditionSoul;
  engine::Handle<engine::Object> ConditionCharacter;
  engine::Handle<engine::Object> ConditionObjective;
  engine::Handle<engine::Object> ConditionRelations;
  engine::Handle<engine::Object> ConditionEmpireElementsContainer;
  engine::Handle<engine::Object> ConditionWarElementsContainer;
  engine::Handle<engine::Object> ConditionWorkElementsContainer;
  engine::Handle<engine::Object> ConditionFamilyElementsContainer;
  engine::Handle<engine::Object> ConditionSoulElementsContainer;
  engine::Handle<engine::Object> ConditionCharacterElementsContainer;
  engine::Handle<engine::Object> ConditionObjectiveElementsContainer;
  engine::Handle<engine::Object> ConditionRelationsElementsContainer;

  static void Describe(engine::TypeBuilder<ConditionSections>& type);
  SectionRefs ConditionRefs();
};

// The consequence sections of the big-consequence tooltip.
struct ConsequenceSections {
  engine::Handle<engine::Object> ConsequenceEmpire;
  engine::Handle<engine::Object> ConsequenceWar;
  engine::Handle<engine::Object> ConsequenceWork;
  engine::Handle<engine::Object> ConsequenceFamily;
  engine::Handle<engine::Object> ConsequenceSoul;
  engine::Handle<engine::Object> ConsequenceCharacter;
  engine::Handle<engine::Object> ConsequenceObjective;
  engine::Handle<engine::Object> ConsequenceRelations;
  engine::Handle<engine::Object> ConsequenceEmpireElementsContainer;
  engine::Handle<engine::Object> ConsequenceWarElementsContainer;
  engine::Handle<engine::Object> ConsequenceWorkElementsContainer;
  engine::Handle<engine::Object> ConsequenceFamilyElementsContainer;
  engine::Handle<engine::Object> ConsequenceSoulElementsContainer;
  engine::Handle<engine::Object> ConsequenceCharacterElementsContainer;
  engine::Handle<engine::Object> ConsequenceObjectiveElementsContainer;
  engine::Handle<engine::Object> ConsequenceRelationsElementsContainer;

  static void Describe(engine::TypeBuilder<ConsequenceSections>& type);
  SectionRefs ConsequenceRefs();
};

// A copy of a row template as the last child of the container, shown at scale 1; an error naming the tooltip when
// the template has no row component.
ConsequenceComponent& CopyRow(const engine::Handle<ConsequenceComponent>& rowTemplate, engine::Object& container);
// Shows the row's icon, or no icon at all (nor the disc it may stand on) for a row without a picture.
void ShowIcon(ConsequenceComponent& row, const engine::Asset<engine::Picture>& icon);
// Detaches every row at once, so that the sections' child counts drop now, and destroys it.
void ClearRows(std::vector<engine::Handle<engine::RectTransform>>& rows);
// Applies the fit rule to a panel under the dialog canvas: its height against the canvas's.
void FitToCanvas(engine::RectTransform& panel);

// What every tooltip view does to the parts of its template, each doing nothing where the template lacks the part.
namespace parts {
void GiveLanguageFont(engine::Label* label);
inline void GiveLanguageFont(const engine::Handle<engine::Label>& label) { GiveLanguageFont(label.TryGet()); }
void SetText(const engine::Handle<engine::Label>& label, const std::string& text);
void Show(const engine::Handle<engine::Object>& held, bool shown);
template <class T>
void Show(const engine::Handle<T>& held, bool shown) {
  if (T* found = held.TryGet()) found->GetObject().SetActive(shown);
}
}  // namespace parts

}  // namespace windows
