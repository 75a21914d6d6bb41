#pragma once

#include <string>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/media/sound_asset.h"
#include "engine/ui/picture.h"

namespace core {

// A picture laid over the book page as a visual effect, such as blood on the paper.
struct HudVisualEffect {
  engine::Asset<engine::Picture> VisualEffectSprite;

  static void Describe(engine::TypeBuilder<HudVisualEffect>& type);
};

// What showing a block of text does besides showing it: a death, a sound, new music, a new picture, a poem's
// layout, a page effect, a parameter or character to present, a new title.
struct TextBlockSpecialSceneries {
  bool IsDeathTrigger = false;
  // The block's events have run.
  bool IsShowed = false;
  bool TextBlockUseSFX = false;
  engine::Asset<engine::SoundClip> TextBlockSfx;
  bool TextBlockChangeSceneMusic = false;
  engine::Asset<engine::SoundClip> TextBlockMusic;
  bool TextBlockChangePicture = false;
  engine::Asset<engine::Picture> ScenePicture;
  bool TextBlockContainAPoem = false;
  bool TextBlockShowChangeHUD = false;
  engine::Asset<core::HudVisualEffect> HudVisualEffect;
  bool TextBlockHideChangeHUD = false;
  bool TextBlockShowParameter = false;
  engine::Asset<core::Parameter> Parameter;
  bool TextBlockChangeTitle = false;
  // The term of the new title.
  std::string Key;
  bool TextBlockShowCharacter = false;
  engine::Asset<core::Character> Character;

  static void Describe(engine::TypeBuilder<TextBlockSpecialSceneries>& type);
};

// One block of text in a list of pages: its term, its speaker and its effects. Story scenes, cases of the year and
// interludes are lists of them.
struct TextBlock {
  // The speaker; none for narration.
  engine::Asset<core::Character> Character;
  std::string SpeechByKey;
  bool UseTextBlockSpecialSceneries = false;
  TextBlockSpecialSceneries SpecialSceneries;
  // The block's place in its list.
  int Index = 0;
  // The block's record of the scene database has been applied, or none is needed.
  bool DidLoadResources = false;

  static void Describe(engine::TypeBuilder<TextBlock>& type);
};

}  // namespace core
