#pragma once

#include <string>
#include <vector>

#include "core/settings.h"
#include "engine/animation/animator.h"
#include "engine/base/geometry.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace windows {

// ---- Rules

// The decimal digits of a year, most significant first; a year below 1 has none.
std::vector<int> DigitsOf(int year);
// The plural form of "year" after an age, as a term. English says "years" after 21 as after 22.
std::string_view AgeFormTerm(int age, core::Languages language);
// The day stage's term, "Insurrection_Morning" to "Insurrection_Night", or empty for a stage outside 1 to 4.
std::string_view DayStagePopupTerm(int stage);
// A slider's next value on its run towards total: it moves by speed times the frame, and is done once it has passed
// total (reached it, when `reach` is set), or once it stands at its maximum and can go no further.
struct SliderRun {
  float Value = 0;
  bool Done = false;
};
SliderRun StepSliderRun(float value, float total, bool reach, float speed, double frameSeconds, float maxValue);

// One flipping digit of the year: the digit before and the digit after, which its animation turns over.
class YearDigitItem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<YearDigitItem>& type);

  void ConfigureItem(const engine::Asset<engine::Picture>& first, const engine::Asset<engine::Picture>& second);
  void StartDigitAnimation();

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Image> _currentImage;
  engine::Handle<engine::Image> _newImage;
  engine::Handle<engine::Animator> _animator;
};

// The popup that shows a year passing as a scene opens: the chapter's picture and name, the year flipping digit by
// digit from the one before, and the hero's age running up on a slider before it is written out. Its end lets the
// scene's show animation go on and remembers the year as shown.
class YearIncrementPopupController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<YearIncrementPopupController>& type);

  // "{age} {form}", as the character window writes it.
  std::string AgeInterpretator(int age) const;
  void ConfigurePopup();
  void SetSliderMinMaxValues();
  void ChangeLanguageEventHandler();
  // Bound to the animator's events.
  void PlayPopupSfx();
  void StarYearAnimation();
  void HideAnimationComplete();

  int PreviousYear() const { return _previousYear; }
  int NewYear() const { return _newYear; }

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Routine RunSlider(float total);
  engine::Asset<engine::Picture> YearWordPicture(core::Languages language) const;
  engine::Asset<engine::Picture> DigitPicture(int digit) const;

  engine::Asset<engine::SoundClip> _popupSfx;
  engine::Handle<engine::Image> _yearImg;
  engine::Asset<engine::Picture> _rusYearImg;
  engine::Asset<engine::Picture> _engYearImg;
  engine::Asset<engine::Picture> _jpYearImg;
  engine::Asset<engine::Picture> _koreanYearImg;
  engine::Asset<engine::Picture> _chineseYearImg;
  engine::Asset<engine::Picture> _brYearImg;
  std::vector<engine::Asset<engine::Picture>> _digits;
  std::vector<engine::Handle<YearDigitItem>> _digitItems;
  engine::Handle<engine::Image> _chapterImage;
  std::vector<engine::Asset<engine::Picture>> _chapterPictures;
  engine::Handle<engine::Label> _chapterName;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Image> _background;
  engine::Asset<engine::Picture> _shortBg;
  engine::Asset<engine::Picture> _longBg;
  engine::Handle<engine::Label> _ageTmp;
  float _speedOfAnimation = 1;
  float _delay = 2;
  engine::Vec2 _childAgeScale;
  engine::Vec2 _teenAgeScale;
  engine::Vec2 _youthAgeScale;
  engine::Vec2 _peaceAgeScale;
  engine::Vec2 _warAgeScale;
  engine::Handle<engine::Button> _nextButton;
  engine::Handle<engine::Animator> _animator;
  int _previousYear = 0;
  int _newYear = 0;
  bool _ended = false;
};

// The popup that shows a part of the insurrection's day passing: the stage's picture and name and a slider that runs
// up to it. Its end lets the scene's show animation go on and remembers the stage as shown.
class DayTimePopupController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DayTimePopupController>& type);

  void ConfigurePopup();
  void PlayPopupSfx();
  void StarYearAnimation();
  void HideAnimationComplete();

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  engine::Routine RunSlider(float total);

  engine::Asset<engine::SoundClip> _popupSfx;
  engine::Handle<engine::Image> _chapterImage;
  // Morning, day, evening, night.
  std::vector<engine::Asset<engine::Picture>> _chapterPictures;
  engine::Handle<engine::Label> _chapterName;
  engine::Handle<engine::Slider> _slider;
  float _speedOfAnimation = 1;
  engine::Handle<engine::Animator> _animator;
  bool _ended = false;
};

// Sets the insurrection's day stage when its scene's object is made, so that the scene's day-stage check sees it.
class InsurrectionDayStageChanger : public engine::Component {
 public:
  int DayStage = 0;

  static void Describe(engine::TypeBuilder<InsurrectionDayStageChanger>& type) {
    type.Field("DayStage", &InsurrectionDayStageChanger::DayStage);
  }

 protected:
  void OnCreate() override;
};

}  // namespace windows
