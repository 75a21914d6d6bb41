/*
 * Turns plain numbers, words and flags into the strings, scale factors and yes/no answers that
 * tooltips show. The functions keep no state and can be called in any order; the change texts
 * share one sign rule, SignOf. Words such as the "now" label are passed in by the caller, so only
 * spacing and punctuation are fixed here.
 */
#include "windows/tooltips/tooltip_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace windows {

// A view that fits keeps scale 1; a taller one shrinks to 96% of the canvas. Height 1200 on a
// canvas of 1080 gives 0.864, so it is drawn 1036.8 high. Testing height > 0 keeps the division
// from meeting zero.
float FitScale(float height, float canvasHeight) {
  if (height > canvasHeight && height > 0) return 0.96F * canvasHeight / height;
  return 1;
}

std::optional<int> SectionOf(core::ParameterCategory category) {
  using core::ParameterCategory;
  // The sections in their order: Empire, War, Work, Family, Soul, Character, Objective, Relations.
  static constexpr std::array<std::pair<ParameterCategory, int>, kSectionCount> kSections = {{
      {ParameterCategory::EmpireParameter, 0},
      {ParameterCategory::WarParameter, 1},
      {ParameterCategory::WorkParameter, 2},
      {ParameterCategory::FamilyParameter, 3},
      {ParameterCategory::SoulParameter, 4},
      {ParameterCategory::CharacterParameter, 5},
      {ParameterCategory::Objectives, 6},
      {ParameterCategory::Relations, 7},
  }};
  for (const auto& [owner, section] : kSections) {
    if (owner == category) return section;
  }
  // A category outside the table has no section, so callers must test the result before using it
  // as an index.
  return std::nullopt;
}

// Zero gets no sign, and negatives bring their own minus when formatted.
std::string SignOf(int value) { return value >= 1 ? "+" : ""; }

std::string ConditionName(std::string_view name, std::string_view operation, bool trailingSpace) {
  return fmt::format("{} {}{}", name, operation, trailingSpace ? " " : "");
}

std::string ConditionValue(int value, std::string_view now, int current) {
  return fmt::format("{} ({} {})", value, now, current);
}

std::string OrParameterValue(int value, std::string_view now, int current) {
  return fmt::format(" {} ( {} {} ) ", value, now, current);
}

// The negation word replaces the colon: "X" gives "X:  " plainly.
std::string StatusConditionName(std::string_view name, bool isNot, std::string_view notWord, bool orCondition) {
  const std::string joint = isNot ? fmt::format(" {}", notWord) : std::string(orCondition ? ": " : ":");
  return fmt::format("{}{}{}", name, joint, orCondition ? "" : "  ");
}

std::string ParameterChangeValue(int change, std::string_view now, int current) {
  return fmt::format(" {}{}   ({} {})", SignOf(change), change, now, current);
}

std::string RelationChangeValue(int change, std::string_view now, int current) {
  return fmt::format(" {}{} ({} {})", SignOf(change), change, now, current);
}

std::string RangeText(int minValue, int maxValue) {
  return minValue == maxValue ? std::to_string(minValue) : fmt::format("{} ... {}", minValue, maxValue);
}

bool InScale(const core::Scale& scale, int value) { return value >= scale.MinValue && value <= scale.MaxValue; }

std::string RelationValueText(int relation, std::string_view word) {
  return fmt::format("{}{} ({})", relation > 0 ? "+" : "", relation, word);
}

// Breaks only at the first separator, so "A B C" becomes "A", then "B C". An existing line break
// wins. Skipping split.size() matters because the dot can take several bytes.
std::string TwoLineName(std::string_view name, bool chinese) {
  if (name.find('\n') != std::string_view::npos) return std::string(name);
  const std::string_view split = chinese ? "\u00B7" : " ";
  const std::size_t at = name.find(split);
  if (at == std::string_view::npos) return std::string(name);
  return fmt::format("{}\n{}", name.substr(0, at), name.substr(at + split.size()));
}

std::string OperatorText(std::string_view op, std::string_view operand2, bool translated) {
  if (translated) return op == "=" ? ":" : "\u2260";
  if (op == "!=" && operand2.empty()) return {};
  return std::string(op);
}

// Empty lists count as held, so no checks at all gives true.
bool AllHold(const std::vector<std::vector<bool>>& checks) {
  return std::ranges::all_of(
      checks, [](const std::vector<bool>& list) { return std::ranges::all_of(list, [](bool held) { return held; }); });
}

}  // namespace windows
