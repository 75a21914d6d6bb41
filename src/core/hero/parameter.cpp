/*
 * Clamps a parameter's value to its authored bounds and names the segment it falls in, SegmentTerm
 * building on SegmentNumber.
 */
#include "core/hero/parameter.h"

#include <cmath>

namespace core {

void Scale::Describe(engine::TypeBuilder<Scale>& type) {
  type.Field("Name", &Scale::Name).Field("MinValue", &Scale::MinValue).Field("MaxValue", &Scale::MaxValue);
}

void Parameter::Describe(engine::TypeBuilder<Parameter>& type) {
  type.Field("ParameterName", &Parameter::ParameterName)
      .Field("ParameterCategory", &Parameter::ParameterCategory)
      .Field("Icon", &Parameter::Icon)
      .Field("Scales", &Parameter::Scales)
      .Field("ScalePrefab", &Parameter::ScalePrefab)
      .Field("MinValue", &Parameter::MinValue)
      .Field("MaxValue", &Parameter::MaxValue);
}

std::string Parameter::DisplayText() const {
  // An asset that was given no file name is shown by its parameter's name.
  return (_assetName.empty() ? engine::EnumName(ParameterName) : _assetName) + " (Parameter)";
}

int ClampToBounds(const Parameter& parameter, int value) {
  const auto compared = static_cast<float>(value);
  // With bounds 0 and 10.5, a value of 11 gives 10, and 10 is returned unchanged.
  if (compared >= parameter.MaxValue) return static_cast<int>(std::trunc(parameter.MaxValue));
  if (compared < parameter.MinValue) return static_cast<int>(std::trunc(parameter.MinValue));
  return value;
}

std::optional<int> SegmentNumber(const std::vector<Scale>& scales, int value) {
  for (std::size_t i = 0; i < scales.size(); ++i) {
    // Segments are tried in order, so a shared bound goes to the earlier one: with 0 to 10 and 10
    // to 20, the value 10 gives 1.
    if (scales[i].MinValue <= value && value <= scales[i].MaxValue) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

std::optional<std::string> SegmentTerm(const Parameter& parameter, int value) {
  const std::optional<int> number = SegmentNumber(parameter.Scales, value);
  if (!number) return std::nullopt;
  // The number comes from the segment's position, so reordering Scales changes the terms.
  return engine::EnumName(parameter.ParameterName) + ".Segment" + std::to_string(*number);
}

}  // namespace core
