#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero/parameter.h"

// The tooltips' rules over plain values. Every tooltip view and popup that keeps itself inside the canvas, and
// every row of the two answer tooltips, is worked out here.
namespace windows {

// The fit rule: the uniform scale of a panel whose unscaled height is `height` on a canvas `canvasHeight` high. A
// panel taller than the canvas shrinks to 0.96 of the canvas; any other stands at its own size. The result depends
// on the heights alone, so a panel shrunk once grows back as soon as its content allows.
float FitScale(float height, float canvasHeight);

// The place of a category's section among the eight sections of the condition and consequence tooltips (Empire,
// War, Work, Family, Soul, Character, Objective, Relations); nothing for the home and the insurrection, which have
// none.
inline constexpr int kSectionCount = 8;
std::optional<int> SectionOf(core::ParameterCategory category);

// "+" for a change of 1 or more, else nothing: a loss carries its own minus.
std::string SignOf(int value);

// ---- The texts of the answer tooltips' rows

// A plain condition on a parameter or a relation: "Will More " and "3 (Now 5)".
std::string ConditionName(std::string_view name, std::string_view operation, bool trailingSpace);
std::string ConditionValue(int value, std::string_view now, int current);
// The alternative condition on a parameter: " 3 ( Now 5 ) ".
std::string OrParameterValue(int value, std::string_view now, int current);
// A status condition's name: "Tommas not  " with `Not`, "Tommas:  " without it; `orCondition` drops the two
// trailing spaces and writes ": " for the colon.
std::string StatusConditionName(std::string_view name, bool isNot, std::string_view notWord, bool orCondition);
// A parameter change: " +2   (Now 5)"; a relation change: " +2 (Now 3)".
std::string ParameterChangeValue(int change, std::string_view now, int current);
std::string RelationChangeValue(int change, std::string_view now, int current);

// ---- The parameter-value and relation tooltips

// The range of a segment of a scale: its minimum alone when both bounds agree, else "0 ... 3".
std::string RangeText(int minValue, int maxValue);
// Whether the value lies in the scale's segment, both bounds included.
bool InScale(const core::Scale& scale, int value);
// "+3 (Friendship)", "-4 (Hatred)", "0 (Indifference)".
std::string RelationValueText(int relation, std::string_view word);
// A card's name as the East Asian languages print it: broken into two lines at its first space (at its first "·"
// for Chinese), the break character dropped; a name that holds a line break already, or no break point, stays.
std::string TwoLineName(std::string_view name, bool chinese);

// ---- The objective tooltip's condition rows

// The operator shown between two operands: for translated operands ":" for "=" and "≠" for anything else; else the
// operator as written, except that "!=" before an empty second operand shows nothing.
std::string OperatorText(std::string_view op, std::string_view operand2, bool translated);
// Whether a row of display checks holds: none of them fails (empty lists pass).
bool AllHold(const std::vector<std::vector<bool>>& checks);

}  // namespace windows
