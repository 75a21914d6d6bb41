/*
 * Gives the title screens shared helpers for sounds, tooltips, selection and scene loading. The
 * four plain clip players go through one template that turns a missing manager or clip into
 * silence, while the click falls back to the manager's own sound. The helpers keep no state here.
 */
#include "windows/menus/menu_shell.h"

#include "core/managers/sound_manager.h"
#include "core/ui/popup_contracts.h"
#include "engine/base/error.h"
#include "engine/ui/ui_system.h"

namespace windows {
namespace {

template <class Play>
void WithSound(const SoundClipAsset& clip, Play play) {
  core::SoundManager* sound = core::SoundManager::Instance();
  // The clip is tested before Get is dereferenced, so an unset asset ends here.
  if (sound != nullptr && clip) play(*sound, *clip.Get());
}

}  // namespace

void PlaySingle(const SoundClipAsset& clip) {
  WithSound(clip, [](core::SoundManager& sound, const engine::SoundClip& c) { sound.PlaySingle(c); });
}
void PlaySceneSfx(const SoundClipAsset& clip) {
  WithSound(clip, [](core::SoundManager& sound, const engine::SoundClip& c) { sound.PlaySceneSFX(c); });
}
void PlayPointerEnter(const SoundClipAsset& clip) {
  WithSound(clip, [](core::SoundManager& sound, const engine::SoundClip& c) { sound.PlayPointerEnterClip(c); });
}
void PlayPointerExit(const SoundClipAsset& clip) {
  WithSound(clip, [](core::SoundManager& sound, const engine::SoundClip& c) { sound.PlayPointerExitClip(c); });
}
void PlayClick(const SoundClipAsset& clip) {
  // WithSound does not fit here, because an empty clip must still click.
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound == nullptr) return;
  if (clip) {
    sound->PlayClickSound(*clip.Get());
  } else {
    sound->PlayClickSound();
  }
}

void CloseEveryTooltip(engine::World& world) {
  for (core::ITooltip* tooltip : world.FindComponents<core::ITooltip>()) {
    // The cast crosses from the interface to the component behind it; a tooltip that has none, or
    // is not active and enabled, is left alone.
    const auto* component = dynamic_cast<const engine::Component*>(tooltip);
    if (component != nullptr && component->IsActiveAndEnabled()) tooltip->CloseTooltip();
  }
}

void ClearSelection(engine::World& world) { engine::UiSystem::Of(world).SetSelected(nullptr); }

void LoadInPlaceOfAll(engine::World& world, std::string_view scene) {
  world.LoadSceneAsync(scene, engine::LoadMode::Single);
}

}  // namespace windows
