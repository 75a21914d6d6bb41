/*
 * Turns a chapter, an age and a day stage into slider values and term names, with pure functions
 * that keep no state.
 */
#include "windows/loading/loading_rules.h"

namespace windows {

int StartAgeOf(const ChapterStretch& stretch) { return static_cast<int>(stretch.AgeScale.X); }

float SliderValueOf(const TimeLine& line, int chapter, int age, int dayStage) {
  if (chapter < 1 || chapter > 5) return 0;
  const ChapterStretch& stretch = line[static_cast<std::size_t>(chapter - 1)];
  const float before = chapter == 1 ? 0.0F : line[static_cast<std::size_t>(chapter - 2)].Scale.Y;
  const int lived = (chapter == 5 ? age + dayStage : age) - StartAgeOf(stretch);
  // With a start age of 7, a ratio of 0.05 and a previous end of 0.2, age 9 gives 0.2 + 0.05 * 2 =
  // 0.3. The result isn't clamped to the stretch.
  return before + stretch.Ratio * static_cast<float>(lived);
}

float SliderStartOf(const TimeLine& line, int chapter) {
  if (chapter < 1 || chapter > 5) return 0;
  return line[static_cast<std::size_t>(chapter <= 2 ? 0 : chapter - 2)].Scale.X;
}

std::string_view YearVerbalFormTerm(int age) {
  // This check must come before the last digit is read: 11 takes form 3 here, while 21 goes on to
  // 21 % 10 = 1 and form 1.
  if (age >= 10 && age <= 19) return "YearVerbalForm_3";
  switch (age % 10) {
    case 1:
      return "YearVerbalForm_1";
    case 2:
    case 3:
    case 4:
      return "YearVerbalForm_2";
    default:
      return "YearVerbalForm_3";
  }
}

std::string_view DayStageTerm(int dayStage) {
  switch (dayStage) {
    case 2:
      return "Insurrection_Day";
    case 3:
      return "Insurrection_Evening";
    case 4:
      return "Insurrection_Night";
    default:
      return "Insurrection_Morning";
  }
}

}  // namespace windows
