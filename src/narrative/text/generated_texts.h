#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hero/parameter.h"
#include "core/text_block.h"
#include "engine/animation/animator.h"
#include "engine/base/geometry.h"
#include "engine/content/assets.h"
#include "engine/media/sound_asset.h"
#include "engine/text/label.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/routine.h"

namespace narrative {

// The blocks of one variant of a segment.
struct TextBlocks {
  std::vector<core::TextBlock> TextBlock;

  static void Describe(engine::TypeBuilder<TextBlocks>& type);
};

// One stretch of a composed text: a variant per scale of its parameter, or, without a parameter, a variant per
// answer to the question the morning of a new day asks.
struct Segments {
  engine::Asset<core::Parameter> Parameter;
  std::vector<narrative::TextBlocks> TextBlocks;

  static void Describe(engine::TypeBuilder<Segments>& type);
};

// The variant and title of the morning of a new day, by the value of the key chapter parameter "MorningOfANewDay".
struct MorningVariant {
  int Variant = 0;
  std::string_view Title;
};
MorningVariant MorningOfANewDayVariant(std::string_view value);
// The index of the first scale whose range holds the value, or the number of scales when none does.
int SegmentVariant(const core::Parameter& parameter, int value);

// Composes the text of a consequence-only scene from authored segments, taking for each segment the variant that
// matches the hero's state; the consequence-only scene uses it when the database holds no text for the scene.
class ProvincesTextGenerator : public engine::Component {
 public:
  std::vector<narrative::Segments> Segments;

  static void Describe(engine::TypeBuilder<ProvincesTextGenerator>& type);

  // Appends every segment's chosen variant. The authored blocks are changed and shared with the composed list.
  void GenerateText();
  // Throws when nothing was composed.
  const core::TextBlock& GetFirstTextBlock() const;
  std::vector<core::TextBlock>& ParametersBlocks() { return _parametersBlocks; }
  const std::string& Title() const { return _title; }

 private:
  int CheckSpecialSegment(std::string_view key);

  std::vector<core::TextBlock> _parametersBlocks;
  std::string _title;
};

// A short list of translated blocks with previous and next buttons, without page breaking or effects.
class SimpleTextController : public engine::Component {
 public:
  engine::Handle<engine::Object> PreviousButton;
  engine::Handle<engine::Object> NextButton;
  engine::Handle<engine::Object> ClickPanel;
  engine::Handle<engine::Label> Text;
  engine::Handle<engine::Animator> Animator;
  std::vector<core::TextBlock> TextBlock;

  static void Describe(engine::TypeBuilder<SimpleTextController>& type);

  void NextPage();
  void PreviousPage();
  void UpdateButtons(engine::Object* previousButton, engine::Object* nextButton) const;
  int PageIndex() const { return _pageIndex; }

 protected:
  void Start() override;

 private:
  void ShowCurrent();

  int _pageIndex = 0;
  int _pageCount = 0;
};

// The scene's pictures of a page button that can and cannot be pressed, for the simple and the paged views.
class TextManagerSettings : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TextManagerSettings>& type);

  // The newest one made.
  static TextManagerSettings* Initiate();
  const engine::Asset<engine::Picture>& ActiveButton() const { return _activeButton; }
  void SetActiveButton(engine::Asset<engine::Picture> picture) { _activeButton = std::move(picture); }
  const engine::Asset<engine::Picture>& InactiveButton() const { return _inactiveButton; }
  void SetInactiveButton(engine::Asset<engine::Picture> picture) { _inactiveButton = std::move(picture); }
  int TextLinesCount() const { return _textLinesCount; }
  void SetTextLinesCount(int count) { _textLinesCount = count; }
  int TextLinesCountDialog() const { return _textLinesCountDialog; }
  void SetTextLinesCountDialog(int count) { _textLinesCountDialog = count; }

 protected:
  void OnCreate() override;

 private:
  engine::Asset<engine::Picture> _activeButton;
  engine::Asset<engine::Picture> _inactiveButton;
  int _textLinesCount = 0;
  int _textLinesCountDialog = 0;
  engine::Asset<engine::SoundClip> _sound;
};

// Brings a text in character by character: each pass fades the characters up to a moving front by one step
// towards full opacity, tinted; once all are opaque the text rests and begins again.
class TextAnim : public engine::Component {
 public:
  float FadeSpeed = 1;
  int RolloverCharacterSpread = 10;
  engine::Color ColorTint = engine::kWhite;
  bool IsRangeMax = false;

  static void Describe(engine::TypeBuilder<TextAnim>& type);

  // Starts the animation again, beside any run that is still going.
  void ChangePage();
  engine::Routine AnimateVertexColors();

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Handle<engine::Label> _textComponent;
};

}  // namespace narrative
