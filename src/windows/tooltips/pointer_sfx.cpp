/*
 * Plays the clips of pointer events on buttons, dropdowns, toggles and sliders. Enter and exit
 * clips go through the sound manager's dedicated calls, clicks through its single-clip call, and a
 * missing manager or clip means silence. Controls that may be locked choose their click clip by
 * whether they are interactable. Each click handler ends by handing the event to the other click
 * handlers, so the control still reacts.
 */
#include "windows/tooltips/pointer_sfx.h"

#include "core/managers/sound_manager.h"
#include "engine/world/object.h"
#include "ui/pointer_relay.h"

namespace windows {

namespace {

// Checks the clip as well as the manager, so callers may pass a clip that was left unset.
void PlaySingle(const SfxClip& clip) {
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && clip)
    sound->PlaySingle(*clip.Get());
}

// A click belongs to the control beside the player too, so the player hands it on.
void HandOnClick(const engine::Component& self, const engine::PointerEvent& event) {
  ui::HandOnToOthers<engine::IPointerClickHandler>(
      self, [&event](engine::IPointerClickHandler& handler) { handler.OnPointerClick(event); });
}

// A template because the players share field names but no base class that holds the clips.
template <class T>
void DescribeClips(engine::TypeBuilder<T>& type) {
  type.Field("_pointerEnterSFX", &T::_pointerEnterSFX)
      .Field("_pointerExitSFX", &T::_pointerExitSFX)
      .Field("_pointerClickSFX", &T::_pointerClickSFX);
}

template <class T>
void DescribeLockedControl(engine::TypeBuilder<T>& type) {
  DescribeClips(type);
  type.Field("_pointerLockedClickSFX", &T::_pointerLockedClickSFX).Field("_button", &T::_button);
}

}  // namespace

// ---- PointerSfxPlayer

void PointerSfxPlayer::Describe(engine::TypeBuilder<PointerSfxPlayer>& type) {
  DescribeLockedControl(type);
  type.Method("PlayClickSound", &PointerSfxPlayer::PlayClickSound);
}

void PointerSfxPlayer::Start() {
  // Replaces whatever the field held with the button on the same object, or with none.
  _button = GetObject().GetComponent<engine::Button>();
  // A button pressed by keys or a gamepad sounds too.
  if (engine::Button* button = _button.TryGet()) Keep(button->OnClick.AddListener([this] { PlayClickSound(); }));
}

void PointerSfxPlayer::PlayClickSound() const { PlaySingle(_pointerClickSFX); }

void PointerSfxPlayer::OnPointerClick(const engine::PointerEvent& event) {
  // Without a button nothing sounds, but the click is still handed on below.
  if (const engine::Button* button = _button.TryGet()) {
    if (button->IsInteractable()) {
      PlayClickSound();
    } else {
      PlaySingle(_pointerLockedClickSFX);
    }
  }
  HandOnClick(*this, event);
}

// ---- The players of controls that may be locked

template <class Control>
bool InteractableSfxPlayer<Control>::Interactable() const {
  // A missing control counts as locked: enter and exit stay silent, and a click plays the locked
  // clip.
  const Control* control = _button.TryGet();
  return control != nullptr && control->IsInteractable();
}

template <class Control>
void InteractableSfxPlayer<Control>::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  core::SoundManager* sound = core::SoundManager::Instance();
  // Locked controls give no hover sound.
  if (sound != nullptr && Interactable() && _pointerEnterSFX) sound->PlayPointerEnterClip(*_pointerEnterSFX.Get());
}

template <class Control>
void InteractableSfxPlayer<Control>::OnPointerExit(const engine::PointerEvent& /*event*/) {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound != nullptr && Interactable() && _pointerExitSFX) sound->PlayPointerExitClip(*_pointerExitSFX.Get());
}

template <class Control>
void InteractableSfxPlayer<Control>::OnPointerClick(const engine::PointerEvent& event) {
  // One of the two clips is chosen on each click; if the chosen one is unset there is no sound,
  // with no fallback to the other.
  PlaySingle(Interactable() ? _pointerClickSFX : _pointerLockedClickSFX);
  HandOnClick(*this, event);
}

// The member bodies live in this source file, so a further control type needs its own
// instantiation here or it will not link.
template class InteractableSfxPlayer<engine::Dropdown>;
template class InteractableSfxPlayer<engine::Toggle>;

void PointerSfxPlayer_Any::Describe(engine::TypeBuilder<PointerSfxPlayer_Any>& type) { DescribeLockedControl(type); }

void PointerSfxPlayer_Toggle::Describe(engine::TypeBuilder<PointerSfxPlayer_Toggle>& type) {
  DescribeLockedControl(type);
}

// ---- SliderSfxPlayer

void SliderSfxPlayer::Describe(engine::TypeBuilder<SliderSfxPlayer>& type) { DescribeClips(type); }

void SliderSfxPlayer::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  // Unlike the players above, no interactable check is made.
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && _pointerEnterSFX) {
    sound->PlayPointerEnterClip(*_pointerEnterSFX.Get());
  }
}

void SliderSfxPlayer::OnPointerExit(const engine::PointerEvent& /*event*/) {
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && _pointerExitSFX) {
    sound->PlayPointerExitClip(*_pointerExitSFX.Get());
  }
}

void SliderSfxPlayer::OnPointerClick(const engine::PointerEvent& event) {
  PlaySingle(_pointerClickSFX);
  HandOnClick(*this, event);
}

}  // namespace windows
