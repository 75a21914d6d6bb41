#pragma once

#include <string>
#include <vector>

#include "core/ui/popup_contracts.h"
#include "engine/content/assets.h"
#include "engine/media/sound_asset.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace narrative {

// The peace chapter's title picture by the three estates' objectives, looked at in this order, the last one unlocked
// deciding: 0, 1 or 2, or -1 for the authored picture.
int PeacePictureIndex(bool noble, bool cleric, bool bourgeois);

// A title page: a picture with the scene's title that opens a chapter or a part of the story, which the reader
// clicks away, after which the flow chooses the next scene. While a HUD window is open over it, it keeps that
// window's HUD button pressed.
class StartPictureHelper : public engine::Component, public core::IButtonEvents {
 public:
  engine::Asset<engine::SoundClip> ShowPictureSfx;
  engine::Asset<engine::SoundClip> HidePictureSfx;
  engine::Handle<engine::Label> Title;
  // The active scene's name and "_Title".
  std::string PageTitleKey;
  engine::Handle<engine::Object> HudButton;
  // The page opens the peace chapter, whose picture follows the hero's estate.
  bool ItsPeaceChater = false;
  engine::Handle<engine::Image> Picture;
  std::vector<engine::Asset<engine::Picture>> ChapterSprites;

  static void Describe(engine::TypeBuilder<StartPictureHelper>& type);

  void OnPointerClick();
  // At the end of the hide animation: marks the scene as shown and hands over to the flow.
  void LoadNextScene();
  void PlayShowSfx() const;
  void PlayHideSfx() const;
  void OnSelect(engine::Object* button) override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void Start() override;
};

// Keeps a consequence page's title in the current language: the title term of the scene controller.
class SetConsequenceTitle : public engine::Component {
 public:
  engine::Handle<engine::Label> Title;

  static void Describe(engine::TypeBuilder<SetConsequenceTitle>& type);
  void ChangeLanguageEventHandler();

 protected:
  void OnEnable() override;
  void Start() override;
};

}  // namespace narrative
