/*
 * Runs the popups that show a year or a part of the insurrection's day passing. Both take the same
 * path: Start fills in the pictures, texts and slider, StarYearAnimation starts a routine that
 * moves the slider frame by frame, and after a pause the routine sets the "Hide" trigger.
 * HideAnimationComplete then broadcasts the event, stores the current year or stage as the
 * previous one and destroys the popup. The values come from the game manager, where
 * InsurrectionDayStageChanger puts the day stage that the day's popup reads.
 */
#include "windows/year_popups/year_popups.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/base/error.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/events.h"
#include "windows/loading/loading_rules.h"

namespace windows {

namespace {

// Seconds the day's popup stays after its slider has stopped; the year's popup has its own field,
// _delay, for this.
constexpr double kDayTimeHold = 2;

// For the steps that cannot go on without the game manager. PlayClip and GiveFont below do without
// their managers instead, since a missing sound or font need not stop a popup.
core::GameManager& Game() {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("There is no game manager");
  return *game;
}

// Asked anew at each call rather than kept, so the age text and the slider's target both use the
// age of that moment.
int HeroAge() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager");
  return hero->Age();
}

void PlayClip(const engine::Asset<engine::SoundClip>& clip) {
  if (!clip) return;
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlaySingle(*clip.Get());
}

void GiveFont(engine::Label* label) {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(label);
}

}  // namespace

// ---- Rules

std::vector<int> DigitsOf(int year) {
  std::vector<int> digits;
  // Each round puts the lowest remaining digit in front of those found so far: 1914 gives 4, then
  // 1 4, then 9 1 4, then 1 9 1 4. Zero and negative years never enter the loop.
  for (; year > 0; year /= 10) digits.insert(digits.begin(), year % 10);
  return digits;
}

std::string_view AgeFormTerm(int age, core::Languages language) {
  const std::string_view term = YearVerbalFormTerm(age);
  // Only the first form is replaced, and only for English; the other forms and languages keep the
  // term as the shared rule gives it.
  if (language == core::Languages::Eng && term == "YearVerbalForm_1") return "YearVerbalForm_2";
  return term;
}

std::string_view DayStagePopupTerm(int stage) {
  // The empty view tells ConfigurePopup to leave the popup as it is.
  if (stage < 1 || stage > 4) return {};
  return DayStageTerm(stage);
}

// With a total of 20, a speed of 1 and frames of half a second, a run from 19 goes to 19.5, 20 and
// 20.5. With `reach` it is done at 20; without it 20 is not enough and it ends at 20.5. The value
// may thus end a little past the total. The speed must be above zero, or the run makes no progress
// and is never done.
SliderRun StepSliderRun(float value, float total, bool reach, float speed, double frameSeconds, float maxValue) {
  const auto done = [&](float at) { return reach ? at >= total : at > total; };
  // A value that is already far enough comes back unchanged, without a further step.
  if (done(value)) return {value, true};
  // A run whose end lies beyond the slider stops at its maximum.
  if (value >= maxValue) return {maxValue, true};
  const float next = std::min(maxValue, value + static_cast<float>(frameSeconds) * speed);
  // Standing at the maximum counts as done even short of the total; otherwise a total equal to the
  // maximum could never be passed and the caller would loop for good.
  return {next, done(next) || next >= maxValue};
}

// ---- A flipping digit

void YearDigitItem::Describe(engine::TypeBuilder<YearDigitItem>& type) {
  // The animator is left out because OnCreate looks it up on the item's own object.
  type.Field("_currentImage", &YearDigitItem::_currentImage)
      .Field("_newImage", &YearDigitItem::_newImage)
      .Method("StartDigitAnimation", &YearDigitItem::StartDigitAnimation);
}

void YearDigitItem::OnCreate() { _animator = GetObject().GetComponent<engine::Animator>(); }

void YearDigitItem::ConfigureItem(const engine::Asset<engine::Picture>& first,
                                  const engine::Asset<engine::Picture>& second) {
  // The old digit goes on the current image and the new one on the other. Either image may be
  // missing, and the other is still set.
  if (engine::Image* current = _currentImage.TryGet()) current->SetPicture(first);
  if (engine::Image* next = _newImage.TryGet()) next->SetPicture(second);
}

void YearDigitItem::StartDigitAnimation() {
  // The trigger's name has to match the one in the digit's animator.
  if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("Start");
}

// ---- The year's popup

void YearIncrementPopupController::Describe(engine::TypeBuilder<YearIncrementPopupController>& type) {
  using T = YearIncrementPopupController;
  // The animator, the two years and the end flag are not listed, since they are set while the
  // popup runs. The method strings are the names by which the animator's events reach the popup,
  // so a renamed method must keep its string or have those events changed with it.
  type.Field("_popupSfx", &T::_popupSfx)
      .Field("_yearImg", &T::_yearImg)
      .Field("_rusYearImg", &T::_rusYearImg)
      .Field("_engYearImg", &T::_engYearImg)
      .Field("_jpYearImg", &T::_jpYearImg)
      .Field("_koreanYearImg", &T::_koreanYearImg)
      .Field("_chineseYearImg", &T::_chineseYearImg)
      .Field("_brYearImg", &T::_brYearImg)
      .Field("_digits", &T::_digits)
      .Field("_digitItems", &T::_digitItems)
      .Field("_chapterImage", &T::_chapterImage)
      .Field("_chapterPictures", &T::_chapterPictures)
      .Field("_chapterName", &T::_chapterName)
      .Field("_slider", &T::_slider)
      .Field("_background", &T::_background)
      .Field("_shortBg", &T::_shortBg)
      .Field("_longBg", &T::_longBg)
      .Field("_ageTmp", &T::_ageTmp)
      .Field("_speedOfAnimation", &T::_speedOfAnimation)
      .Field("_delay", &T::_delay)
      .Field("_childAgeScale", &T::_childAgeScale)
      .Field("_teenAgeScale", &T::_teenAgeScale)
      .Field("_youthAgeScale", &T::_youthAgeScale)
      .Field("_peaceAgeScale", &T::_peaceAgeScale)
      .Field("_warAgeScale", &T::_warAgeScale)
      .Field("_nextButton", &T::_nextButton)
      .Method("PlayPopupSfx", &T::PlayPopupSfx)
      .Method("StarYearAnimation", &T::StarYearAnimation)
      .Method("HideAnimationComplete", &T::HideAnimationComplete)
      .Method("ConfigurePopup", &T::ConfigurePopup)
      .Method("SetSliderMinMaxValues", &T::SetSliderMinMaxValues);
}

void YearIncrementPopupController::OnCreate() {
  _animator = GetObject().GetComponent<engine::Animator>();
  GiveFont(_chapterName.TryGet());
  GiveFont(_ageTmp.TryGet());
}

engine::Asset<engine::Picture> YearIncrementPopupController::YearWordPicture(core::Languages language) const {
  switch (language) {
    case core::Languages::Rus:
      return _rusYearImg;
    case core::Languages::Ko:
      return _koreanYearImg;
    case core::Languages::Pt_Br:
      return _brYearImg;
    case core::Languages::Jap:
      return _jpYearImg;
    case core::Languages::Chin:
      return _chineseYearImg;
    // English, and any language without a case above, gets the English picture.
    default:
      return _engYearImg;
  }
}

engine::Asset<engine::Picture> YearIncrementPopupController::DigitPicture(int digit) const {
  // The digit is used as the index, so the pictures must stand in the order of their digits,
  // starting with 0.
  if (digit < 0 || static_cast<std::size_t>(digit) >= _digits.size()) {
    throw engine::Error("{}: there is no picture of the digit {}", Path(), digit);
  }
  return _digits[static_cast<std::size_t>(digit)];
}

void YearIncrementPopupController::Start() {
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  const core::GameManager& game = Game();
  if (engine::Image* word = _yearImg.TryGet()) word->SetPicture(YearWordPicture(game.GameSettings.Language));
  // Both years are copied here, so that StarYearAnimation later compares the same pair that the
  // digits were set up with.
  _previousYear = game.GameManagerSerializer.PreviousYear();
  _newYear = game.GameManagerSerializer.CurrentYear();
  const int age = HeroAge();
  if (engine::Label* ageText = _ageTmp.TryGet()) ageText->Text = AgeInterpretator(age);
  const std::vector<int> before = DigitsOf(_previousYear);
  const std::vector<int> after = DigitsOf(_newYear);
  // Each item needs a digit from both years. With four items a year of 0 is refused, as it has no
  // digits; a year with more digits than there are items passes, and its last digits are not
  // shown.
  if (_digitItems.size() > before.size() || _digitItems.size() > after.size()) {
    throw engine::Error("{}: {} digits cannot show the years {} and {}", Path(), _digitItems.size(), _previousYear,
                        _newYear);
  }
  // Items and digits are matched from the left: from 1913 to 1914 the first three items get the
  // same picture twice and the fourth gets 3 and 4.
  for (std::size_t i = 0; i < _digitItems.size(); ++i) {
    if (YearDigitItem* item = _digitItems[i].TryGet())
      item->ConfigureItem(DigitPicture(before[i]), DigitPicture(after[i]));
  }
  // Must come before the slider's value is set, because it changes the slider's range and puts its
  // value back to 0.
  ConfigurePopup();
  // The run starts one year back: a hero of 20 starts at 19, and the slider then climbs past 20.
  if (engine::Slider* slider = _slider.TryGet()) slider->SetValueWithoutNotify(static_cast<float>(age - 1));
}

std::string YearIncrementPopupController::AgeInterpretator(int age) const {
  return fmt::format("{0} {1}", age, core::Translate(GetWorld(), AgeFormTerm(age, Game().GameSettings.Language)));
}

void YearIncrementPopupController::SetSliderMinMaxValues() {
  engine::Slider* slider = _slider.TryGet();
  if (slider == nullptr) return;
  // Done before the chapter is checked, so an unknown chapter still leaves the slider at 0, with
  // its old range and background.
  slider->SetValueWithoutNotify(0);
  struct Row {
    // X holds the slider's minimum and Y its maximum.
    const engine::Vec2* Range;
    bool Short;
  };
  // The rows stand in chapter order, from 1 for childhood to 5 for war, and the flag picks the
  // short or the long background.
  const Row rows[] = {{&_childAgeScale, false},
                      {&_teenAgeScale, false},
                      {&_youthAgeScale, true},
                      {&_peaceAgeScale, false},
                      {&_warAgeScale, true}};
  const int chapter = Game().Chapter();
  if (chapter < 1 || chapter > 5) return;
  const Row& row = rows[chapter - 1];
  slider->MinValue = row.Range->X;
  slider->MaxValue = row.Range->Y;
  // The age is not put in here; Start does that once this has returned.
  slider->SetValueWithoutNotify(0);
  if (engine::Image* background = _background.TryGet()) background->SetPicture(row.Short ? _shortBg : _longBg);
}

void YearIncrementPopupController::ConfigurePopup() {
  SetSliderMinMaxValues();
  const int chapter = Game().Chapter();
  // Outside chapters 1 to 5 the picture and name stay as they are.
  if (chapter < 1 || chapter > 5) return;
  if (engine::Image* picture = _chapterImage.TryGet();
      picture != nullptr && static_cast<std::size_t>(chapter) <= _chapterPictures.size()) {
    // Chapter 3 takes the picture at index 2; if the list is too short for the chapter, the
    // picture before it stays.
    picture->SetPicture(_chapterPictures[static_cast<std::size_t>(chapter - 1)]);
  }
  if (engine::Label* name = _chapterName.TryGet()) {
    name->Text = core::Translate(GetWorld(), fmt::format("Loading.Chapter{}", chapter));
  }
}

// Texts are translated once, when they are written, so a change of language has to write the age
// and the chapter's name again.
void YearIncrementPopupController::ChangeLanguageEventHandler() {
  const core::Languages language = Game().GameSettings.Language;
  if (engine::Image* word = _yearImg.TryGet()) {
    if (language == core::Languages::Rus) word->SetPicture(_rusYearImg);
    if (language == core::Languages::Eng) word->SetPicture(_engYearImg);
  }
  if (engine::Label* ageText = _ageTmp.TryGet()) ageText->Text = AgeInterpretator(HeroAge());
  ConfigurePopup();
}

void YearIncrementPopupController::PlayPopupSfx() { PlayClip(_popupSfx); }

void YearIncrementPopupController::StarYearAnimation() {
  if (engine::Button* next = _nextButton.TryGet()) next->SetInteractable(true);
  const std::vector<int> before = DigitsOf(_previousYear);
  const std::vector<int> after = DigitsOf(_newYear);
  // The bounds on both digit lists matter when this runs before Start: the years are then still 0
  // and have no digits, so nothing flips.
  for (std::size_t i = 0; i < _digitItems.size() && i < before.size() && i < after.size(); ++i) {
    // Digits that stay the same do not turn: from 1919 to 1920 only the last two flip.
    if (before[i] == after[i]) continue;
    if (YearDigitItem* item = _digitItems[i].TryGet()) item->StartDigitAnimation();
  }
  StartRoutine(RunSlider(static_cast<float>(HeroAge())));
}

engine::Routine YearIncrementPopupController::RunSlider(float total) {
  engine::Slider* slider = _slider.TryGet();
  // Without a slider the routine goes straight on to the age text and the pause.
  while (slider != nullptr) {
    // Without `reach` the slider has to move past the age, or stop at its maximum, before the run
    // ends.
    const SliderRun step = StepSliderRun(slider->Value, total, /*reach=*/false, _speedOfAnimation,
                                         GetWorld().DeltaTime(), slider->MaxValue);
    slider->SetValueWithoutNotify(step.Value);
    if (step.Done) break;
    // Gives the frame back, so that the slider moves one step per frame instead of finishing
    // within one.
    co_await engine::NextFrame();
  }
  // The age is shown only after the slider has stopped, so the text does not give the result away.
  if (engine::Label* ageText = _ageTmp.TryGet()) ageText->GetObject().SetActive(true);
  co_await engine::Seconds(_delay);
  if (engine::Animator* animator = _animator.TryGet()) {
    // From here the hiding animation is expected to call HideAnimationComplete through its event.
    // Without an animator no such event can come, so the routine calls it itself.
    animator->SetTrigger("Hide");
  } else {
    HideAnimationComplete();
  }
}

void YearIncrementPopupController::HideAnimationComplete() {
  // A second call, whether from the animator or the routine, does nothing, so the event is
  // broadcast once and the popup destroyed once.
  if (std::exchange(_ended, true)) return;
  GetWorld().GetMessenger().Broadcast(narrative::kShowAnimationStateEvent);
  core::GameManagerSerializer& years = Game().GameManagerSerializer;
  // With both years equal, a popup started before the year changes again would have no digit to
  // flip.
  years.SetPreviousYear(years.CurrentYear());
  GetWorld().Destroy(GetObject());
}

// ---- The day's popup

void DayTimePopupController::Describe(engine::TypeBuilder<DayTimePopupController>& type) {
  using T = DayTimePopupController;
  // There is no delay field here, because the day's popup pauses for the fixed kDayTimeHold.
  type.Field("_popupSfx", &T::_popupSfx)
      .Field("_chapterImage", &T::_chapterImage)
      .Field("_chapterPictures", &T::_chapterPictures)
      .Field("_chapterName", &T::_chapterName)
      .Field("_slider", &T::_slider)
      .Field("_speedOfAnimation", &T::_speedOfAnimation)
      .Method("PlayPopupSfx", &T::PlayPopupSfx)
      .Method("StarYearAnimation", &T::StarYearAnimation)
      .Method("HideAnimationComplete", &T::HideAnimationComplete)
      .Method("ConfigurePopup", &T::ConfigurePopup);
}

void DayTimePopupController::OnCreate() {
  _animator = GetObject().GetComponent<engine::Animator>();
  GiveFont(_chapterName.TryGet());
}

void DayTimePopupController::Start() {
  ConfigurePopup();
  if (engine::Slider* slider = _slider.TryGet()) {
    // One stage back, as the year's popup starts one year back: stage 2 starts at 1 and runs up to
    // 2. It follows ConfigurePopup, which here leaves the slider alone.
    slider->SetValueWithoutNotify(static_cast<float>(Game().InsurrectionDayStage() - 1));
  }
}

void DayTimePopupController::ConfigurePopup() {
  const int stage = Game().InsurrectionDayStage();
  const std::string_view term = DayStagePopupTerm(stage);
  // A stage outside 1 to 4 has no term, and returning here also keeps the index below from going
  // under zero.
  if (term.empty()) return;
  if (engine::Image* picture = _chapterImage.TryGet();
      picture != nullptr && static_cast<std::size_t>(stage) <= _chapterPictures.size()) {
    picture->SetPicture(_chapterPictures[static_cast<std::size_t>(stage - 1)]);
  }
  if (engine::Label* name = _chapterName.TryGet()) name->Text = core::Translate(GetWorld(), term);
}

void DayTimePopupController::PlayPopupSfx() { PlayClip(_popupSfx); }

void DayTimePopupController::StarYearAnimation() {
  // The target is the stage at the moment the animation starts, not the one Start read.
  StartRoutine(RunSlider(static_cast<float>(Game().InsurrectionDayStage())));
}

engine::Routine DayTimePopupController::RunSlider(float total) {
  engine::Slider* slider = _slider.TryGet();
  while (slider != nullptr) {
    // With `reach` set the run ends as soon as the slider arrives at the stage, where the year's
    // slider has to go beyond the age.
    const SliderRun step = StepSliderRun(slider->Value, total, /*reach=*/true, _speedOfAnimation,
                                         GetWorld().DeltaTime(), slider->MaxValue);
    slider->SetValueWithoutNotify(step.Value);
    if (step.Done) break;
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(kDayTimeHold);
  if (engine::Animator* animator = _animator.TryGet()) {
    animator->SetTrigger("Hide");
  } else {
    // Without an animator there is no hiding animation to wait for, so the popup ends at once.
    HideAnimationComplete();
  }
}

void DayTimePopupController::HideAnimationComplete() {
  // The flag is set by the same step that tests it, so a repeated call returns before it can
  // broadcast or store anything again.
  if (std::exchange(_ended, true)) return;
  GetWorld().GetMessenger().Broadcast(narrative::kShowAnimationStateEvent);
  core::GameManager& game = Game();
  game.SetInsurrectionPreviousDayStage(game.InsurrectionDayStage());
  // Destruction comes last, after the event and the stored stage, which both still need the
  // popup's world or the game manager.
  GetWorld().Destroy(GetObject());
}

// ---- The day stage's setter

void InsurrectionDayStageChanger::OnCreate() { Game().SetInsurrectionDayStage(DayStage); }

}  // namespace windows
