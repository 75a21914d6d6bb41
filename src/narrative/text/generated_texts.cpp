/*
 * Builds and shows texts that depend on the state of the game. ProvincesTextGenerator picks a
 * block set per segment, by a parameter's scale or by the morning answer, and gathers marked
 * copies of the blocks. SimpleTextController pages through its own blocks and takes the button
 * pictures from TextManagerSettings, which is registered per world when created. TextAnim fades a
 * label's characters in with a routine that runs over many frames.
 */
#include "narrative/text/generated_texts.h"

#include <algorithm>
#include <array>

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/error.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace narrative {
namespace {

constexpr std::string_view kMorningOfANewDay = "MorningOfANewDay";

// The answers to the morning of a new day, each with its variant and title; any other answer is the first row.
struct MorningRow {
  // Compared exactly, including upper and lower case.
  std::string_view Value;
  MorningVariant Variant;
};
// The order matters only for the first row, which is the fallback; each Variant is used as an
// index into a segment's TextBlocks.
constexpr std::array<MorningRow, 6> kMorningRows{{
    {"GrantForgiveness", {0, "Omen_1"}},
    {"LeaveTheWorldAlone", {1, "Omen_2"}},
    {"TakeCareOfTheWorld", {2, "Omen_3"}},
    {"FreeFromPlots", {3, "Omen_4"}},
    {"DestroyTheWorld", {4, "Omen_5"}},
    {"GoAway", {5, "Omen_6"}},
}};

constexpr std::string_view kTextAnimation = "TextBlockAnimation";

}  // namespace

// For example, "FreeFromPlots" gives variant 3 with the title "Omen_4", and an unlisted value
// gives variant 0 with "Omen_1".
MorningVariant MorningOfANewDayVariant(std::string_view value) {
  const auto found = std::ranges::find(kMorningRows, value, &MorningRow::Value);
  return found != kMorningRows.end() ? found->Variant : kMorningRows.front().Variant;
}

// Returns the index of the first scale that contains the value, both ends included. With scales 0
// to 3 and 4 to 7, a value of 4 gives 1. When no scale fits, the result is the number of scales,
// here 2, so a caller must check it before using it as an index.
int SegmentVariant(const core::Parameter& parameter, int value) {
  const auto& scales = parameter.Scales;
  const auto found = std::ranges::find_if(
      scales, [value](const core::Scale& scale) { return scale.MinValue <= value && value <= scale.MaxValue; });
  return static_cast<int>(found - scales.begin());
}

// ---- ProvincesTextGenerator

void TextBlocks::Describe(engine::TypeBuilder<TextBlocks>& type) { type.Field("TextBlock", &TextBlocks::TextBlock); }

void Segments::Describe(engine::TypeBuilder<Segments>& type) {
  type.Field("Parameter", &Segments::Parameter).Field("TextBlocks", &Segments::TextBlocks);
}

void ProvincesTextGenerator::Describe(engine::TypeBuilder<ProvincesTextGenerator>& type) {
  type.Field("Segments", &ProvincesTextGenerator::Segments)
      .Method("GenerateText", &ProvincesTextGenerator::GenerateText);
}

// Besides returning the variant it stores the title in _title, which GenerateText then copies into
// the chosen blocks.
int ProvincesTextGenerator::CheckSpecialSegment(std::string_view key) {
  const MorningVariant variant = MorningOfANewDayVariant(key);
  _title = std::string(variant.Title);
  return variant.Variant;
}

// Gathers blocks in segment order, so GetFirstTextBlock returns the first block of the earliest
// segment that supplied one.
void ProvincesTextGenerator::GenerateText() {
  for (narrative::Segments& segment : Segments) {
    // A segment with a parameter is chosen by that parameter's value; one without is chosen by the
    // morning answer.
    if (segment.Parameter) {
      const core::ParametersManager* parameters = core::ParametersManager::Instance();
      if (parameters == nullptr) throw engine::NullReferenceError("There is no parameters manager to compose by");
      const core::Parameter& parameter = *segment.Parameter.Get();
      const int variant = SegmentVariant(parameter, parameters->GetParameterValue(parameter));
      // The checked access throws std::out_of_range when the segment has no block set for the
      // variant, which includes the value fitting no scale. The loop takes references, so the
      // marks are also left on the segment's own blocks.
      for (core::TextBlock& block : segment.TextBlocks.at(static_cast<std::size_t>(variant)).TextBlock) {
        block.UseTextBlockSpecialSceneries = true;
        block.SpecialSceneries.Parameter = segment.Parameter;
        block.SpecialSceneries.TextBlockShowParameter = true;
        // Stores a copy, so the marks above have to be set before this line.
        _parametersBlocks.push_back(block);
      }
      continue;
    }
    const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
    if (story == nullptr) throw engine::NullReferenceError("There are no key chapter parameters to compose by");
    // Must come before the loop, because this call sets the _title used there.
    const int variant = CheckSpecialSegment(story->GetKeyChapterParameterValue(kMorningOfANewDay));
    for (core::TextBlock& block : segment.TextBlocks.at(static_cast<std::size_t>(variant)).TextBlock) {
      block.UseTextBlockSpecialSceneries = true;
      block.SpecialSceneries.Key = _title;
      block.SpecialSceneries.TextBlockChangeTitle = true;
      _parametersBlocks.push_back(block);
    }
  }
}

// The reference points into the vector, so a later GenerateText, which appends to it, can
// invalidate it.
const core::TextBlock& ProvincesTextGenerator::GetFirstTextBlock() const {
  if (_parametersBlocks.empty()) throw engine::Error("The composed text has no blocks");
  return _parametersBlocks.front();
}

// ---- SimpleTextController

void SimpleTextController::Describe(engine::TypeBuilder<SimpleTextController>& type) {
  using T = SimpleTextController;
  type.Field("PreviousButton", &T::PreviousButton)
      .Field("NextButton", &T::NextButton)
      .Field("ClickPanel", &T::ClickPanel)
      .Field("Text", &T::Text)
      .Field("_animator", &T::Animator)
      .Field("TextBlock", &T::TextBlock)
      .Method("NextPage", &T::NextPage)
      .Method("PreviousPage", &T::PreviousPage);
}

void SimpleTextController::Start() {
  // Holds the last page's index, not the number of pages: three blocks give 2 and an empty list
  // gives -1. UpdateButtons depends on it, so it is set first.
  _pageCount = static_cast<int>(TextBlock.size()) - 1;
  UpdateButtons(PreviousButton.TryGet(), NextButton.TryGet());
  ShowCurrent();
}

void SimpleTextController::ShowCurrent() {
  // An index outside the list reads no element.
  const bool inRange = _pageIndex >= 0 && _pageIndex < static_cast<int>(TextBlock.size());
  Text->Text = core::Translate(GetWorld(), inRange ? TextBlock[static_cast<std::size_t>(_pageIndex)].SpeechByKey : "");
}

// Either button may be null. Without settings the buttons still become pressable or not, but their
// pictures stay as they are.
void SimpleTextController::UpdateButtons(engine::Object* previousButton, engine::Object* nextButton) const {
  const TextManagerSettings* settings = TextManagerSettings::Initiate();
  const auto show = [settings](engine::Object* button, bool pressable) {
    if (button == nullptr) return;
    if (auto* control = button->GetComponent<engine::Selectable>()) control->SetInteractable(pressable);
    if (auto* image = button->GetComponent<engine::Image>(); image != nullptr && settings != nullptr) {
      image->SetPicture(pressable ? settings->ActiveButton() : settings->InactiveButton());
    }
  };
  show(previousButton, _pageIndex > 0);
  // With three blocks _pageCount is 2, so the next button is on for pages 0 and 1 and off for page
  // 2. The previous button is off only at page 0 or below.
  show(nextButton, _pageIndex <= _pageCount - 1);
}

// The index moves first because ShowCurrent and UpdateButtons both read it. It is not clamped
// here: UpdateButtons switches off the button at either end, and ShowCurrent tests the index
// before reading.
void SimpleTextController::NextPage() {
  ++_pageIndex;
  ShowCurrent();
  UpdateButtons(PreviousButton.TryGet(), NextButton.TryGet());
  if (Animator) Animator->PlayAt(std::string(kTextAnimation), 0);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayClickSound();
}

void SimpleTextController::PreviousPage() {
  --_pageIndex;
  ShowCurrent();
  UpdateButtons(PreviousButton.TryGet(), NextButton.TryGet());
  if (Animator) Animator->PlayAt(std::string(kTextAnimation), 0);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayClickSound();
}

// ---- TextManagerSettings

namespace {
// Kept in the world's statics, so each world has its own settings. The handle does not own the
// component.
struct TextManagerSettingsSlot {
  engine::Handle<TextManagerSettings> Instance;
};
}  // namespace

void TextManagerSettings::Describe(engine::TypeBuilder<TextManagerSettings>& type) {
  using T = TextManagerSettings;
  type.Field("_activeButton", &T::_activeButton)
      .Field("_inactiveButton", &T::_inactiveButton)
      .Field("_textLinesCount", &T::_textLinesCount)
      .Field("_textLinesCountDialog", &T::_textLinesCountDialog)
      .Field("Sound", &T::_sound);
}

// Null when no world is current or when the slot's handle leads to no settings, so callers have to
// test the result.
TextManagerSettings* TextManagerSettings::Initiate() {
  if (!engine::World::HasCurrent()) return nullptr;
  return engine::World::Current().Statics<TextManagerSettingsSlot>().Instance.TryGet();
}

// The settings created last take the slot.
void TextManagerSettings::OnCreate() { GetWorld().Statics<TextManagerSettingsSlot>().Instance = this; }

// ---- TextAnim

void TextAnim::Describe(engine::TypeBuilder<TextAnim>& type) {
  using T = TextAnim;
  type.Field("FadeSpeed", &T::FadeSpeed)
      .Field("RolloverCharacterSpread", &T::RolloverCharacterSpread)
      .Field("ColorTint", &T::ColorTint)
      .Field("isRangeMax", &T::IsRangeMax)
      .Method("ChangePage", &T::ChangePage);
}

void TextAnim::OnCreate() { _textComponent = GetObject().GetComponent<engine::Label>(); }

void TextAnim::Start() { StartRoutine(AnimateVertexColors()); }

void TextAnim::ChangePage() {
  // The routine's loop runs only while this flag is false and sets it at the end, so it must be
  // cleared before a new fade starts.
  IsRangeMax = false;
  StartRoutine(AnimateVertexColors());
}

// Moves a front along the text by one character per pass and raises the alpha of the characters
// from finished to front, so earlier characters are always further along. A missing label ends it
// at once.
engine::Routine TextAnim::AnimateVertexColors() {
  if (!_textComponent) co_return;
  // The label can disappear during a wait, so this handle is tested again before the label is
  // used.
  const engine::Handle<engine::Label> text = _textComponent;
  text->ClearCharacterColors();
  // Each character's alpha, in 255ths, as the fade has brought it so far.
  std::vector<int> alphas;
  int front = 0;
  int finished = 0;
  while (!IsRangeMax && text) {
    // Integer division, kept at 1 or more so that the fade advances even for a spread above 255. A
    // spread of 10 gives a step of 25, and a character needs 11 passes to reach 255; a spread of 0
    // or less gives a step of 1.
    const int step = std::max(1, RolloverCharacterSpread > 0 ? 255 / RolloverCharacterSpread : 1);
    const int count = static_cast<int>(text->Layout().Styled().Shown.size()) - 1;
    // The count is taken anew each pass because the text may have changed. Resizing keeps the
    // alphas reached so far, and the lower bound of 0 covers an empty text, whose count is -1.
    alphas.resize(static_cast<std::size_t>(std::max(count, 0)), 0);
    for (int i = finished; i <= front && i < count; ++i) {
      int& alpha = alphas[static_cast<std::size_t>(i)];
      const int before = alpha;
      alpha = std::min(255, alpha + step);
      // The tint's own alpha is scaled, not replaced: 0.5 at an alpha of 102 gives 0.2.
      const engine::Color tint{ColorTint.R, ColorTint.G, ColorTint.B, ColorTint.A * static_cast<float>(alpha) / 255};
      text->ColorCharacters(i, i + 1, tint);
      if (before + step < 255) continue;
      ++finished;
      if (finished == count) {
        co_await engine::Seconds(1);
        if (!text) co_return;
        // Laid out again, the text shows its own colours.
        text->ClearCharacterColors();
        std::ranges::fill(alphas, 0);
        // No test is needed after this wait, since the label is not touched again before the
        // loop's condition checks it.
        co_await engine::Seconds(1);
        front = 0;
        finished = 0;
        break;
      }
    }
    // With a count of 5 the front goes from 0 to 4 in four passes; the next pass sets the flag,
    // and the loop ends after that pass's wait.
    if (front + 1 < count) {
      ++front;
    } else {
      IsRangeMax = true;
    }
    // A higher FadeSpeed shortens the pause: 10 gives 0.15 seconds, and at 25 nothing is left of
    // it.
    co_await engine::Seconds(0.25 - FadeSpeed * 0.01);
  }
}

}  // namespace narrative
