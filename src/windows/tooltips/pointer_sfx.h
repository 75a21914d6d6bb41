#pragma once

#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/pointer.h"
#include "engine/ui/toggle.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

// Controls that sound when the pointer enters, leaves or clicks them, through the sound manager's own sources.
namespace windows {

using SfxClip = engine::Asset<engine::SoundClip>;

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields

// A button's click sound, also when navigation presses it; a locked button plays its own click.
class PointerSfxPlayer : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerClickHandler {
 public:
  SfxClip _pointerEnterSFX;
  SfxClip _pointerExitSFX;
  SfxClip _pointerClickSFX;
  SfxClip _pointerLockedClickSFX;
  engine::Handle<engine::Button> _button;

  static void Describe(engine::TypeBuilder<PointerSfxPlayer>& type);

  void PlayClickSound() const;
  void OnPointerEnter(const engine::PointerEvent& /*event*/) override {}
  void OnPointerExit(const engine::PointerEvent& /*event*/) override {}
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void Start() override;
};

// The sounds of a control that may be locked: enter and exit while it can be used, and a click or a locked click.
template <class Control>
class InteractableSfxPlayer : public engine::Component,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IPointerClickHandler {
 public:
  SfxClip _pointerEnterSFX;
  SfxClip _pointerExitSFX;
  SfxClip _pointerClickSFX;
  SfxClip _pointerLockedClickSFX;
  engine::Handle<Control> _button;

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  bool Interactable() const;
};

class PointerSfxPlayer_Any : public InteractableSfxPlayer<engine::Dropdown> {
 public:
  static void Describe(engine::TypeBuilder<PointerSfxPlayer_Any>& type);
};

class PointerSfxPlayer_Toggle : public InteractableSfxPlayer<engine::Toggle> {
 public:
  static void Describe(engine::TypeBuilder<PointerSfxPlayer_Toggle>& type);
};

// A slider's sounds, whatever its state.
class SliderSfxPlayer : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerClickHandler {
 public:
  SfxClip _pointerEnterSFX;
  SfxClip _pointerExitSFX;
  SfxClip _pointerClickSFX;

  static void Describe(engine::TypeBuilder<SliderSfxPlayer>& type);

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;
};

// The parameters-conversion panel plays its own two sounds: windows/popups/parameters_conversion_panel.h.

// NOLINTEND(readability-identifier-naming)

}  // namespace windows
