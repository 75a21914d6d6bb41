/*
 * Checks the export of chosen scenes to a semicolon-separated table. The printer takes scene keys
 * from ScenesList, runs only when outbup is set, and writes export.csv into the given folder. The
 * tests compare the bytes written with an expected text, then check the quoting of single fields
 * and the signs of conditions on their own.
 */
#include "devtools/scenes_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "devtools/authoring_world.h"
#include "narrative/text/scenes_database.h"
#include "support/log_capture.h"

namespace devtools {
namespace {

// Opened as binary so that line ends are compared exactly as they were written.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class ScenesExportTest : public ::testing::Test {
 protected:
  // Declared before the database reference, which is taken from this world when the fixture is
  // built.
  testing::AuthoringWorld authoring;
  narrative::ScenesDatabase& db = narrative::ScenesDatabase::Of(authoring.world);
  testing_support::TempFolder folder;
};

// The file written by hand from the rules: a line per answer with a text, the scene's key on its first, the
// conditions and the effects in their order, names in the current language.
TEST_F(ScenesExportTest, TheExportOfTheFixtureIsTheTableWrittenByHand) {
  ScenesDatabasePrinter printer;
  printer.ScenesList = "Fx_Weir Fx_Ford";
  printer.outbup = true;
  const std::filesystem::path written = printer.OnValidate(authoring.world, db, folder.Path());
  // The printer clears its own tick after a run, so calling it again does not export twice.
  EXPECT_FALSE(printer.outbup);
  EXPECT_EQ(written, folder.Path() / "export.csv");
  EXPECT_EQ(ReadFile(written), ReadFile(testing::AuthoringWorld::Fixture() / "export.csv"));
}

TEST_F(ScenesExportTest, RunsOnlyWhenTickedAndSkipsScenesItDoesNotHold) {
  ScenesDatabasePrinter printer;
  // Splits into "Fx_Ford", an empty key and "Nowhere": one row is written, and the other two keys
  // log an error each.
  printer.ScenesList = "Fx_Ford  Nowhere";
  EXPECT_TRUE(printer.OnValidate(authoring.world, db, folder.Path()).empty());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "export.csv"));
  printer.outbup = true;
  const testing_support::LogCapture errors;
  const std::filesystem::path written = printer.OnValidate(authoring.world, db, folder.Path());
  EXPECT_EQ(ReadFile(written), "Fx_Ford;Ivena Ambrel = In good health ИЛИ Out of the River != true;Ivena Ambrel -2;\n");
  // The double space names an empty scene.
  EXPECT_EQ(errors.Lines().size(), 2U);
}

// The trailing ", " of the list is dropped first. Quotes are added only around a semicolon or a
// line break, and only then are inner quotes doubled; a field with quotes alone stays as it is.
TEST(ExportFieldTest, QuotesOnlyAFieldThatWouldShiftTheColumns) {
  const struct {
    const char* Items;
    const char* Field;
  } cases[] = {
      {"Will > 1, Money +2, ", "Will > 1, Money +2"},
      {"\"A\"\"B\"", "\"A\"\"B\""},
      {"Semi;colon, ", "\"Semi;colon\""},
      {"Two\nlines \"quoted\", ", "\"Two\nlines \"\"quoted\"\"\""},
  };
  for (const auto& entry : cases) EXPECT_EQ(ExportField(entry.Items), entry.Field) << entry.Items;
}

TEST(SignTest, EachOperationHasItsSign) {
  EXPECT_EQ(GetSignString(core::Operations::More), " > ");
  EXPECT_EQ(GetSignString(core::Operations::Less), " < ");
  EXPECT_EQ(GetSignString(core::Operations::Equal), " = ");
  EXPECT_EQ(GetSignString(core::Operations::MoreEqual), " >= ");
  EXPECT_EQ(GetSignString(core::Operations::LessEqual), " <= ");
  EXPECT_EQ(GetSignString(core::Operations::Not), " != ");
  // A value outside the enum gives an empty sign.
  EXPECT_EQ(GetSignString(static_cast<core::Operations>(17)), "");
}

}  // namespace
}  // namespace devtools
