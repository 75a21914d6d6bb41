/*
 * Tests how a parameter row is filled for the different windows that show one. FakeRow hands the
 * fill its parameter, sliders and labels through IParameterRow, and the test reads back what was
 * written into them. RowFillOf turns a window into the rules of the fill: whether the slider takes
 * the parameter's range, which slider is used, what stands for a missing segment and whether
 * hidden rows are skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/hero/parameters_manager.h"
#include "engine/base/error.h"
#include "ui/parameter_rows.h"
#include "ui_fixture.h"

namespace ui {
namespace {

// A row with the parts the fill reaches, and a preset slider apart from the one its parameter would choose.
class FakeRow : public engine::Component, public IParameterRow {
 public:
  static void Describe(engine::TypeBuilder<FakeRow>& /*type*/) {}

  const core::Parameter* Shown = nullptr;
  engine::Slider* Chosen = nullptr;
  engine::Slider* Preset = nullptr;
  engine::Label* Name = nullptr;
  engine::Label* Value = nullptr;
  engine::Label* Segment = nullptr;
  // Counts the calls of ChooseSlider, which tells a fill that asks for a slider from one that
  // keeps the preset.
  int Choices = 0;

  const core::Parameter* RowParameter() const override { return Shown; }
  engine::Slider* ChooseSlider(const core::Parameter& /*parameter*/) override {
    ++Choices;
    return Chosen;
  }
  engine::Slider* PresetSlider() override { return Preset; }
  // No test row has an icon, so the fill must cope with null here.
  engine::Image* RowIcon() override { return nullptr; }
  engine::Label* RowName() override { return Name; }
  engine::Label* RowValue() override { return Value; }
  engine::Label* RowSegment() override { return Segment; }
};

class ParameterRowsTest : public testing::UiTest {
 protected:
  ParameterRowsTest() {
    // The static local runs the registration once per process, though the fixture is built anew
    // for every test.
    static const bool registered = [] {
      engine::ComponentTypes::Register<FakeRow>();
      return true;
    }();
    (void)registered;
    hero = world.CreateObject("Hero").AddComponent<core::ParametersManager>();
  }

  // A row of Will (0 to 10; segments 0-3, 4-7, 8-10) whose sliders run from 0 to 5.
  FakeRow& Row(int value) {
    // All rows of a test share this one hero, so a later call changes the value behind earlier
    // rows too. Fill and check a row before making the next.
    hero->SetParameterValuePermanently(Will(), value);
    engine::Object& object = world.CreateObject("Row");
    FakeRow& row = *object.AddComponent<FakeRow>();
    row.Shown = &Will();
    // Walks over the addresses of the pointers, so that each new slider is stored in the row
    // itself.
    for (engine::Slider** slider : {&row.Chosen, &row.Preset}) {
      *slider = world.CreateObject("Slider", &object).AddComponent<engine::Slider>();
      (*slider)->MaxValue = 5;
    }
    for (engine::Label** label : {&row.Name, &row.Value, &row.Segment})
      *label = world.CreateObject("Label", &object).AddComponent<engine::Label>();
    return row;
  }

  const core::Parameter& Will() const { return *hero->GetParameterByName(core::ParametersList::Will); }

  core::ParametersManager* hero = nullptr;
};

TEST_F(ParameterRowsTest, TheCharacterWindowsRowTakesTheParametersRangeAndShowsItsValueAndSegment) {
  FakeRow& row = Row(6);
  FillParameterRow(row.GetObject(), RowFillOf(RowWindow::Character));
  EXPECT_EQ(row.Choices, 1);
  // The maximum of 5 set by Row has given way to Will's own 10, so 6 fits and falls in the segment
  // 4-7, "Steady".
  EXPECT_EQ(row.Chosen->MaxValue, 10);
  EXPECT_EQ(row.Chosen->Value, 6);
  EXPECT_EQ(row.Value->Text, "6");
  EXPECT_EQ(row.Name->Text, "Will");
  EXPECT_EQ(row.Segment->Text, "Steady");
}

TEST_F(ParameterRowsTest, ARowThatKeepsItsRangeShowsTheSegmentOfWhatItsSliderCanShow) {
  FakeRow& row = Row(9);
  FillParameterRow(row.GetObject(), RowFillOf(RowWindow::Home));
  // Here the slider keeps its maximum of 5, so 9 stops at 5. The segment follows the slider: 5
  // lies in 4-7, while 9 would lie in 8-10.
  EXPECT_EQ(row.Chosen->Value, 5);
  EXPECT_EQ(row.Value->Text, "9") << "the figure is the value itself";
  EXPECT_EQ(row.Segment->Text, "Steady") << "the segment of 5, where the slider stops";

  FakeRow& soul = Row(2);
  FillParameterRow(soul.GetObject(), RowFillOf(RowWindow::Soul));
  EXPECT_EQ(soul.Choices, 0) << "the soul's rows keep the slider of their template";
  EXPECT_EQ(soul.Preset->Value, 2);
}

// Without a slider to keep it in range, a value can lie outside every segment.
TEST_F(ParameterRowsTest, AValueOutsideEverySegmentShowsNothingOrTheEmpiresMarkAndTheEmpireSkipsHiddenRows) {
  FakeRow& row = Row(-1);
  row.Chosen = nullptr;
  FillParameterRow(row.GetObject(), RowFillOf(RowWindow::Character));
  EXPECT_EQ(row.Value->Text, "-1");
  EXPECT_EQ(row.Segment->Text, "");

  FakeRow& empire = Row(-1);
  empire.Chosen = nullptr;
  FillParameterRow(empire.GetObject(), RowFillOf(RowWindow::Empire));
  EXPECT_EQ(empire.Segment->Text, "!!!!!");

  FakeRow& hidden = Row(3);
  hidden.GetObject().SetActive(false);
  FillParameterRows({engine::Handle<engine::Object>(&hidden.GetObject())}, RowFillOf(RowWindow::Empire));
  // The label is still empty, which shows that the fill passed the hidden row over.
  EXPECT_EQ(hidden.Value->Text, "");
  FillParameterRows({engine::Handle<engine::Object>(&hidden.GetObject())}, RowFillOf(RowWindow::Work));
  EXPECT_EQ(hidden.Value->Text, "3") << "the other windows fill hidden rows too";
}

TEST_F(ParameterRowsTest, ARowWithoutItsPartsOrItsParameterIsAnError) {
  engine::Object& bare = world.CreateObject("Bare");
  // The object has no component that implements IParameterRow.
  EXPECT_THROW(FillParameterRow(bare, RowFillOf(RowWindow::Work)), engine::Error);
  FakeRow& row = Row(1);
  row.Shown = nullptr;
  EXPECT_THROW(FillParameterRow(row.GetObject(), RowFillOf(RowWindow::Work)), engine::NullReferenceError);
}

}  // namespace
}  // namespace ui
