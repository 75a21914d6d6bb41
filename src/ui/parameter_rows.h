#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hero/parameter.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/world/object.h"
#include "engine/world/references.h"

// How every window that shows the hero's parameters fills a row: one fill, whose few differences between the
// windows are options, so that a row reads the same wherever it stands.
namespace ui {

// What the one fill reaches of a parameter row. The row's component, a floor above, implements it.
class IParameterRow {
 public:
  virtual ~IParameterRow() = default;
  // The parameter the row was authored for, or nullptr.
  virtual const core::Parameter* RowParameter() const = 0;
  // Chooses the slider that the parameter's range asks for (two-sided for a range symmetric about 0), builds its
  // segment strip and keeps it as the row's active one; nullptr when the row has none.
  virtual engine::Slider* ChooseSlider(const core::Parameter& parameter) = 0;
  // The active slider as the row's template set it; nullptr when it has none.
  virtual engine::Slider* PresetSlider() = 0;
  virtual engine::Image* RowIcon() = 0;
  virtual engine::Label* RowName() = 0;
  virtual engine::Label* RowValue() = 0;
  virtual engine::Label* RowSegment() = 0;
};

// Where a row's slider comes from.
enum class RowSlider { Chosen, Preset };

// The options of the fill.
struct RowFill {
  RowSlider Slider = RowSlider::Chosen;
  // The slider's range is set to the parameter's bounds before the value is shown.
  bool SetRange = false;
  // A row whose own object is hidden is left as it is.
  bool SkipHidden = false;
  // What the segment line says when no segment of the parameter holds the value.
  std::string_view NoSegment;
};

// The windows that show parameter rows, each with its options in RowFillOf.
enum class RowWindow { Character, Work, Soul, War, Empire, Home, Insurrection };

RowFill RowFillOf(RowWindow window);

// The translation of the segment that holds the value ("Will.Segment2"), the empty text when its term has none,
// and noSegment when no segment holds the value.
std::string SegmentText(engine::World& world, const core::Parameter& parameter, int value,
                        std::string_view noSegment = {});

// Fills a row with the hero's present value: slider, icon, the value in figures, the name, and the segment of the
// slider's value (which the slider's range clamps, while the figures show the value itself). Throws when the row
// has no IParameterRow or no parameter, or when there is no parameters manager.
void FillParameterRow(engine::Object& row, const RowFill& fill);
// Fills the rows in order; an empty handle is an error, as a row without its component is.
void FillParameterRows(const std::vector<engine::Handle<engine::Object>>& rows, const RowFill& fill);

}  // namespace ui
