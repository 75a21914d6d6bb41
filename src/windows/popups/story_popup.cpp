/*
 * Carries out the steps the story popups have in common: switching a button, playing a sound,
 * starting the hide and opening the consequence panel. These are free functions with no state of
 * their own, so callers pass in the objects they act on. ShowChanges relies on FirstChangesPage
 * for its choice, so the page it reports and the page it opens cannot differ.
 */
#include "windows/popups/story_popup.h"

#include "core/managers/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace windows {

void SetButtonInteractable(const engine::Handle<engine::Object>& holder, bool interactable) {
  engine::Object* object = holder.TryGet();
  if (object == nullptr) return;
  // The search includes hidden children, so a button can be switched before it is shown.
  if (auto* button = object->GetComponentInChildren<engine::Button>(/*includeHidden=*/true)) {
    button->SetInteractable(interactable);
  }
}

void PlayPopupSound(const SoundClipAsset& clip) {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound == nullptr) return;
  if (clip) {
    sound->PlayPopupSound(*clip.Get());
  } else {
    sound->PlayPopupSound();
  }
}

void PlayHide(engine::Object& popup, const std::function<void()>& close) {
  if (auto* animator = popup.GetComponent<engine::Animator>()) {
    animator->SetTrigger("Hide");
    return;
  }
  close();
}

ChangesPage FirstChangesPage(const std::vector<core::ParameterValue>& parameters,
                             const std::vector<core::RelationValue>& relations,
                             const std::vector<core::StatusValue>& statuses) {
  // Relations and statuses outrank parameters: one status and five parameters still give
  // Characters.
  if (!relations.empty() || !statuses.empty()) return ChangesPage::Characters;
  if (!parameters.empty()) return ChangesPage::Parameters;
  return ChangesPage::None;
}

ChangesPage ShowChanges(narrative::IUniversalParametersGenerator& generator,
                        const std::vector<core::ParameterValue>& parameters,
                        const std::vector<core::RelationValue>& relations,
                        const std::vector<core::StatusValue>& statuses) {
  const ChangesPage first = FirstChangesPage(parameters, relations, statuses);
  if (first == ChangesPage::Characters) {
    generator.GenerateNPS_Panel(relations, statuses);
    generator.TurnOnFirstNpsPanel();
  }
  // The parameters are generated whichever page opens, even from an empty list. With one relation
  // and two parameters, the characters' page is turned on and the parameters are generated but not
  // opened.
  generator.GenerateParams(parameters);
  if (first == ChangesPage::Parameters) generator.OpenParamsPanel();
  return first;
}

}  // namespace windows
