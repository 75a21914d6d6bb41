/*
 * Runs the content check over a fixture folder with known mistakes and compares the complete list
 * of faults, which covers scenes, a typed record and translated texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/content_check.h"
#include "engine/world/object_builder.h"
#include "support/folders.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

struct Person {
  std::string Name;
  int Relation = 0;
  // The described types are what records are checked against: Relation is an int, so the text
  // "friendly" is a fault.
  static void Describe(TypeBuilder<Person>& type) {
    type.Field("Name", &Person::Name).Field("Relation", &Person::Relation);
  }
};

TEST(ContentCheck, ReportsEveryFaultOfTheContentInOnePassWithItsPlace) {
  // Component types and the Lua reader are set up before the check runs, so that only Sprite is
  // unknown and scenes can be read.
  ComponentTypes::Register<RectTransform>();
  ComponentTypes::Register<Image>();
  InstallLuaContentReader();
  ContentFiles files;
  files.Mount(testing_support::Fixture("faulty_content"));
  ContentCheck check(files);
  check.AddRecordKind<Person>("assets/people");
  // Order is free, but the list must match in full: a seventh fault would fail the test too.
  EXPECT_THAT(check.Run(),
              UnorderedElementsAre("screens/scenes/Menu.lua:5: Menu/(Image).Glow: Image has no field Glow",
                                   "screens/scenes/Menu.lua:7: Broken/(Sprite): there is no component Sprite",
                                   HasSubstr("screens/scenes/Unreadable.lua:2:"),
                                   "assets/people/Tommas.json: .Relation: expected a whole number, found \"friendly\"",
                                   "text/ru: the term Menu.Start is missing",
                                   "text/ru: the term Menu.Title has other markup than in en"));
}

}  // namespace
}  // namespace engine
