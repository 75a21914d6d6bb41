/*
 * Binds the members of a text block, its special effects and its page overlay to the names they
 * are described by. TextBlock holds its effects by value, so their fields nest under the block's
 * SpecialSceneries, while pictures, sounds, characters and parameters are asset references.
 */
#include "core/text_block.h"

namespace core {

void HudVisualEffect::Describe(engine::TypeBuilder<HudVisualEffect>& type) {
  type.Field("VisualEffectSprite", &HudVisualEffect::VisualEffectSprite);
}

void TextBlockSpecialSceneries::Describe(engine::TypeBuilder<TextBlockSpecialSceneries>& type) {
  using T = TextBlockSpecialSceneries;
  // The quoted names are separate from the member names and two of them differ: TextBlock_SFX
  // binds TextBlockSfx and TextBlock_Music binds TextBlockMusic. Renaming a member therefore
  // leaves its described name as it was.
  type.Field("IsDeathTrigger", &T::IsDeathTrigger)
      .Field("IsShowed", &T::IsShowed)
      .Field("TextBlockUseSFX", &T::TextBlockUseSFX)
      .Field("TextBlock_SFX", &T::TextBlockSfx)
      .Field("TextBlockChangeSceneMusic", &T::TextBlockChangeSceneMusic)
      .Field("TextBlock_Music", &T::TextBlockMusic)
      .Field("TextBlockChangePicture", &T::TextBlockChangePicture)
      .Field("ScenePicture", &T::ScenePicture)
      .Field("TextBlockContainAPoem", &T::TextBlockContainAPoem)
      .Field("TextBlockShowChangeHUD", &T::TextBlockShowChangeHUD)
      .Field("HudVisualEffect", &T::HudVisualEffect)
      .Field("TextBlockHideChangeHUD", &T::TextBlockHideChangeHUD)
      .Field("TextBlockShowParameter", &T::TextBlockShowParameter)
      .Field("Parameter", &T::Parameter)
      .Field("TextBlockChangeTitle", &T::TextBlockChangeTitle)
      .Field("Key", &T::Key)
      .Field("TextBlockShowCharacter", &T::TextBlockShowCharacter)
      .Field("Character", &T::Character);
}

void TextBlock::Describe(engine::TypeBuilder<TextBlock>& type) {
  type.Field("Character", &TextBlock::Character)
      .Field("SpeechByKey", &TextBlock::SpeechByKey)
      .Field("UseTextBlockSpecialSceneries", &TextBlock::UseTextBlockSpecialSceneries)
      .Field("SpecialSceneries", &TextBlock::SpecialSceneries)
      .Field("Index", &TextBlock::Index)
      .Field("DidLoadResources", &TextBlock::DidLoadResources);
}

}  // namespace core
