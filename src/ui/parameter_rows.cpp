/*
 * Fills the rows of the parameter windows from the hero's current values. RowFillOf picks a
 * window's variant from a table, and FillParameterRows applies it to the rows in order. For each
 * row, the parameter and the parts to fill come from its IParameterRow component and the value
 * from the ParametersManager instance, which must exist by then.
 */
#include "ui/parameter_rows.h"

#include <cmath>
#include <optional>

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "engine/base/error.h"
#include "engine/content/description.h"
#include "engine/world/world.h"

namespace ui {

namespace {

// Ties a window to its variant. Character alone sets the slider's range, Empire alone skips hidden
// rows and marks a missing segment, and Soul and War use the preset slider.
struct WindowFill {
  RowWindow Window;
  RowFill Fill;
};

// The windows' variants of the fill, as one table.
constexpr WindowFill kWindowFills[] = {
    {RowWindow::Character, {.Slider = RowSlider::Chosen, .SetRange = true, .SkipHidden = false, .NoSegment = ""}},
    {RowWindow::Work, {.Slider = RowSlider::Chosen, .SetRange = false, .SkipHidden = false, .NoSegment = ""}},
    {RowWindow::Soul, {.Slider = RowSlider::Preset, .SetRange = false, .SkipHidden = false, .NoSegment = ""}},
    {RowWindow::War, {.Slider = RowSlider::Preset, .SetRange = false, .SkipHidden = false, .NoSegment = ""}},
    {RowWindow::Empire, {.Slider = RowSlider::Chosen, .SetRange = false, .SkipHidden = true, .NoSegment = "!!!!!"}},
    {RowWindow::Home, {.Slider = RowSlider::Chosen, .SetRange = false, .SkipHidden = false, .NoSegment = ""}},
    {RowWindow::Insurrection, {.Slider = RowSlider::Chosen, .SetRange = false, .SkipHidden = false, .NoSegment = ""}},
};

// A null label means the row has no such part, so the text is dropped.
void SetText(engine::Label* label, std::string text) {
  if (label != nullptr) label->Text = std::move(text);
}

}  // namespace

RowFill RowFillOf(RowWindow window) {
  for (const WindowFill& entry : kWindowFills) {
    if (entry.Window == window) return entry.Fill;
  }
  // A new RowWindow value needs its own entry in the table, or it ends up here.
  throw engine::Error("There is no fill of parameter rows for window {}", static_cast<int>(window));
}

std::string SegmentText(engine::World& world, const core::Parameter& parameter, int value, std::string_view noSegment) {
  const std::optional<std::string> term = core::SegmentTerm(parameter, value);
  // The substitute is returned as it stands, without translation.
  if (!term) return std::string(noSegment);
  return core::Translate(world, *term);
}

void FillParameterRow(engine::Object& row, const RowFill& fill) {
  // Tested before anything else, so a skipped row may lack even its component or parameter. It
  // looks at the row's own switch, not at its parents.
  if (fill.SkipHidden && !row.IsActiveSelf()) return;
  auto* parts = row.GetComponent<IParameterRow>();
  if (parts == nullptr) throw engine::Error("{} is not a parameter row", row.Path());
  const core::Parameter* parameter = parts->RowParameter();
  if (parameter == nullptr) throw engine::NullReferenceError("{} has no parameter", row.Path());
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager to fill {}", row.Path());
  const int value = hero->GetParameterValue(*parameter);

  engine::Slider* slider = fill.Slider == RowSlider::Chosen ? parts->ChooseSlider(*parameter) : parts->PresetSlider();
  // Stands when the row has no slider: the segment then follows the hero's value directly.
  int segmentValue = value;
  if (slider != nullptr) {
    slider->SetValue(static_cast<float>(value));
    if (fill.SetRange) {
      slider->MinValue = parameter->MinValue;
      slider->MaxValue = parameter->MaxValue;
      // Set again because the first call was limited by the old range. With a slider at 0 to 10
      // and a parameter up to 100, a value of 40 stops at 10 first and reaches 40 only now.
      slider->SetValue(static_cast<float>(value));
    }
    // The slider keeps the value within its range; the segment follows what it shows.
    segmentValue = static_cast<int>(std::trunc(slider->Value));
  }
  if (engine::Image* icon = parts->RowIcon()) icon->SetPicture(parameter->Icon);
  // Shows the hero's value, not the slider's: 120 on a slider that ends at 100 reads 120, while
  // the segment is the one for 100.
  SetText(parts->RowValue(), std::to_string(value));
  engine::World& world = row.GetWorld();
  SetText(parts->RowName(), core::Translate(world, engine::EnumName(parameter->ParameterName)));
  SetText(parts->RowSegment(), SegmentText(world, *parameter, segmentValue, fill.NoSegment));
}

// Every handle must point to a live row. An error in one row ends the loop, leaving the rows after
// it unfilled.
void FillParameterRows(const std::vector<engine::Handle<engine::Object>>& rows, const RowFill& fill) {
  for (const engine::Handle<engine::Object>& row : rows) FillParameterRow(*row.Get(), fill);
}

}  // namespace ui
