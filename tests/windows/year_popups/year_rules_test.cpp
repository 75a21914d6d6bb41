#include <gtest/gtest.h>

#include <vector>

#include "windows/year_popups/year_popups.h"

namespace windows {
namespace {

TEST(YearDigits, AreTheYearsFiguresMostSignificantFirst) {
  EXPECT_EQ(DigitsOf(1019), (std::vector<int>{1, 0, 1, 9}));
  EXPECT_EQ(DigitsOf(7), (std::vector<int>{7}));
  EXPECT_TRUE(DigitsOf(0).empty());
}

TEST(AgeForms, FollowTheLastFiguresAndEnglishSaysYearsAfterOne) {
  struct Case {
    int Age;
    core::Languages Language;
    std::string_view Term;
  } cases[] = {
      {21, core::Languages::Eng, "YearVerbalForm_2"}, {21, core::Languages::Rus, "YearVerbalForm_1"},
      {11, core::Languages::Rus, "YearVerbalForm_3"}, {14, core::Languages::Eng, "YearVerbalForm_3"},
      {23, core::Languages::Rus, "YearVerbalForm_2"}, {25, core::Languages::Rus, "YearVerbalForm_3"},
      {31, core::Languages::Jap, "YearVerbalForm_1"}, {1, core::Languages::Eng, "YearVerbalForm_2"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(AgeFormTerm(each.Age, each.Language), each.Term) << each.Age << " " << engine::EnumName(each.Language);
  }
}

TEST(SliderRuns, EndOnceTheyPassTheirTotalOrReachTheSlidersMaximum) {
  // The year's run ends past the age; the day's when it reaches the stage.
  const SliderRun atAge = StepSliderRun(5.5F, 6, /*reach=*/false, 1, 0.5, 8);
  EXPECT_FLOAT_EQ(atAge.Value, 6);
  EXPECT_FALSE(atAge.Done);
  EXPECT_TRUE(StepSliderRun(6, 6, /*reach=*/false, 1, 0.1, 8).Value > 6);
  EXPECT_TRUE(StepSliderRun(3.5F, 4, /*reach=*/true, 1, 0.5, 4).Done);
  // An age beyond the slider's end stops the run at the end rather than never ending it.
  const SliderRun capped = StepSliderRun(7.9F, 12, /*reach=*/false, 1, 0.5, 8);
  EXPECT_TRUE(capped.Done);
  EXPECT_FLOAT_EQ(capped.Value, 8);
}

TEST(DayStages, NameTheFourPartsOfTheDayAndNothingElse) {
  EXPECT_EQ(DayStagePopupTerm(1), "Insurrection_Morning");
  EXPECT_EQ(DayStagePopupTerm(4), "Insurrection_Night");
  EXPECT_TRUE(DayStagePopupTerm(0).empty());
  EXPECT_TRUE(DayStagePopupTerm(5).empty());
}

}  // namespace
}  // namespace windows
