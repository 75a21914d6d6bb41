#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"

// The loading screen's rules, over plain values: where the hero's life stands on the time line of the five chapters,
// and how the hero's age or the hour of the insurrection day is put in words.
namespace windows {

// One chapter's stretch of the time line.
struct ChapterStretch {
  // Slider units per year of age.
  float Ratio = 0;
  // x: where the chapter's item is reached; y: where the stretch ends and the next begins.
  engine::Vec2 Scale;
  // x: the hero's age when the chapter begins.
  engine::Vec2 AgeScale;
};
// Childhood, teen years, youth, peace and war, in order.
using TimeLine = std::array<ChapterStretch, 5>;

// The slider value of the hero's place: the end of the stretch before the chapter plus the years lived in it. In
// the war the stages of the insurrection day count as years. 0 outside chapters 1 to 5.
float SliderValueOf(const TimeLine& line, int chapter, int age, int dayStage);
// Where the slider animation begins: at the item of the chapter before, or of childhood for the first two.
float SliderStartOf(const TimeLine& line, int chapter);
// The plural form of "year" that an age takes, as a term.
std::string_view YearVerbalFormTerm(int age);
// The term of the hour of the insurrection day.
std::string_view DayStageTerm(int dayStage);
// A chapter's start age, as the screen counts it: truncated to whole years.
int StartAgeOf(const ChapterStretch& stretch);

}  // namespace windows
