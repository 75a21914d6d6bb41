/*
 * Checks the store of scene records: which files count as scenes, when they are read, how texts
 * and buttons are looked up in them, and how faults are reported. Listing the scenes works from
 * file names alone, and a record is read at its first lookup and kept from then on. Playing stops
 * at a faulty record with an error, while CheckScenes goes through all the files and returns the
 * faults as a list. The last test opens a whole game on a small content folder to show that its
 * scenes come from the same files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/game.h"
#include "engine/base/clock.h"
#include "narrative/text/scenes_database.h"
#include "narrative/text/text_fixture.h"

namespace narrative {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A scene with answers: its main text, the consequence of its one answer, and that answer's button.
constexpr std::string_view kMill = R"(return {
  objects = { Object { name = "Book" } },
  data = {
    windowsData = {
      textControllerDatas = {
        { gameobjectName = "MainText", blocksData = { { textKey = "Mill_Text_1" }, { textKey = "Mill_Own" } } },
        { gameobjectName = "ConsequenceText", blocksData = { { textKey = "Mill_ConsequenceText_1_1" } } },
      },
      parametersDatas = {
        { buttonTextKey = "Mill_Button_1", ObjectiveKey = "Friend", onClickParameterDatas = {
          { gameObjectName = "Consequence", parameterName = "MillBurnt", parameterValue = "Yes" } } },
      },
    },
  },
}
)";

// A scene that is a consequence alone.
constexpr std::string_view kRiver = R"(return {
  objects = {},
  data = {
    windowConsequenceData = {
      textControllerData = { blocksData = { { textKey = "River_Text_1" }, { textKey = "River_Text_2" } } },
      parametersData = { ShowObjective = true, ObjectiveKey = "Ferryman" },
    },
  },
}
)";

class ScenesDatabaseTest : public testing::TextTest {
 protected:
  ScenesDatabase& Database() { return ScenesDatabase::Of(World()); }
};

TEST_F(ScenesDatabaseTest, StartUpListsTheSceneFilesAndReadsOnlyWhatIsAskedFor) {
  Write("story/Chapter1/Mill.lua", std::string(kMill));
  Write("story/Chapter2/River.lua", std::string(kRiver));
  // A file that does not even read: listing the story must not notice it.
  Write("story/Chapter2/Unfinished.lua", "return {");
  Write("story/flow.lua", "return {}");
  Write("story/lib/scene.lua", "return {}");
  Write("story/Loose.lua", "return {}");
  Mount();
  // A scene is a file within a chapter's folder. The flow and the loose file lie directly under
  // story, and lib is no chapter, so none of the three is listed.
  EXPECT_THAT(ScenesDatabase::ScenePaths(*files),
              ElementsAre("story/Chapter1/Mill.lua", "story/Chapter2/River.lua", "story/Chapter2/Unfinished.lua"));
  // Makes the names known without opening a file, as the read count of 0 shows. This is why the
  // unfinished scene does no harm until someone asks for it.
  Database().GenerateKeyIds();
  EXPECT_TRUE(Database().HasScene("Mill"));
  EXPECT_FALSE(Database().HasScene("flow"));
  EXPECT_EQ(Database().ReadCount(), 0U);

  // This first lookup reads the file; the ones that follow on the same scene leave the count at 1.
  EXPECT_EQ(Database().GetTextControllerData("Mill", true, 0).BlocksData.at(1).TextKey, "Mill_Own");
  EXPECT_EQ(Database().ReadCount(), 1U);
  // A record once read is kept: what a lookup hands out lasts.
  TextControllerData& first = Database().GetTextControllerData("Mill", false, 1);
  // Compares addresses, not contents: callers may hold on to the reference, so a second lookup
  // must not build the record anew.
  EXPECT_EQ(&first, &Database().GetTextControllerData("Mill", false, 1));
  EXPECT_EQ(Database().ReadCount(), 1U);
  // Caught by hand because the message matters as well as the error: it has to name the file. FAIL
  // leaves the test by returning, so the handler does not take it for the expected error.
  try {
    Database().GetTextControllerData("Unfinished", true, 0);
    FAIL() << "an unreadable scene file is an error";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), HasSubstr("story/Chapter2/Unfinished.lua"));
  }
}

TEST_F(ScenesDatabaseTest, LooksUpTextsAndButtonsAndNamesWhatIsMissing) {
  Write("story/Chapter1/Mill.lua", std::string(kMill));
  Write("story/Chapter1/River.lua", std::string(kRiver));
  Mount();
  ScenesDatabase& database = Database();
  const ParametersData& button = database.GetParameterButtonData("Mill", true, 0);
  EXPECT_EQ(button.ObjectiveKey, "Friend");
  ASSERT_EQ(button.OnClickParameterDatas.size(), 1U);
  EXPECT_EQ(button.OnClickParameterDatas[0].ParameterName, "MillBurnt");
  // The index plays no part when the main text is asked for: 7 is far beyond the two texts of this
  // scene.
  EXPECT_EQ(database.GetTextControllerData("Mill", true, 7).GameobjectName, "MainText") << "the main text is 0";
  // The same holds for a scene that is a consequence alone. It has a single text, so index 3 still
  // finds it.
  EXPECT_EQ(database.GetConsequenceTextControllerData("River", false, 3).BlocksData.size(), 2U);
  EXPECT_TRUE(database.Entry("River").ConsequenceData->Objectives.ShowObjective);

  struct Case {
    const char* Name;
    std::function<void()> Lookup;
    const char* Message;
  };
  // Mill has texts 0 (the main one) and 1 (the consequence of its answer), so 2 is the first index
  // that fails. Its buttons have no main entry and count from 0, so there 1 is already too far.
  // The last two cases ask each kind of scene for the texts of the other kind.
  const Case cases[] = {
      {"an unknown scene", [&] { database.GetTextControllerData("Well", true, 0); },
       "Scene data not found for scene name Well"},
      {"a consequence beyond the answers", [&] { database.GetTextControllerData("Mill", false, 2); },
       "No text controller data with index 2 main : False"},
      {"a button beyond the answers", [&] { database.GetParameterButtonData("Mill", false, 1); },
       "No text controller data with index 1"},
      {"the consequence of a scene with answers", [&] { database.GetConsequenceTextControllerData("Mill", false, 0); },
       "Mill"},
      {"the texts of a consequence alone", [&] { database.GetTextControllerData("River", true, 0); }, "River"},
  };
  for (const Case& example : cases) {
    try {
      example.Lookup();
      // Notes the failure without ending the test, so the remaining cases still run.
      ADD_FAILURE() << example.Name << " is found";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(example.Message)) << example.Name;
    }
  }
}

// Mill.lua holds four faults on purpose: a number for a key, a misspelt field, and two names
// without an asset. The number expected after the path is the row of the Lua text, counted from
// its "return {" as 1, so adding or removing a row there means changing the checks too.
TEST_F(ScenesDatabaseTest, AFaultInARecordNamesItsFileLineAndEntry) {
  // Records written with their constructors know their lines; the tables within them take the same line.
  Write("story/Chapter1/Mill.lua", R"(return {
  objects = {},
  data = SceneData {
    windowsData = {
      textControllerDatas = {
        { blocksData = {
          TextBlockData { textKey = 5 },
          TextBlockData { textKye = "Mill_Text_2" } } },
        { blocksData = {
          TextBlockData { characterKey = "Lidia", ScenePictureKey = "mill_in_snow" } } },
      },
      parametersDatas = { ParametersData { EventKeys = { "Flood", "Fire" } } },
    },
  },
}
)");
  // Lidia and Flood get files so that they do not count as faults; mill_in_snow and Fire are left
  // without.
  Write("assets/characters/Lidia.lua", "return {}");
  Write("assets/events/Flood.lua", "return {}");
  // The key written in this record, "Spring", is not the name of its file, and that is the fifth
  // fault.
  Write("story/Chapter1/Well.lua", "return { data = { SceneKey = \"Spring\" } }");
  Mount();
  const std::vector<std::string> faults = ScenesDatabase::CheckScenes(*files, assets.get());
  // An assertion that ends the test, because the checks after it index into the list.
  ASSERT_EQ(faults.size(), 5U);
  // The places within a record count from 1, as Lua does: EventKeys[2] is "Fire", the second name
  // in its list.
  EXPECT_THAT(faults[0], AllOf(HasSubstr("story/Chapter1/Mill.lua:7"), HasSubstr("blocksData[1].textKey")));
  EXPECT_THAT(faults[1], AllOf(HasSubstr("story/Chapter1/Mill.lua:8"), HasSubstr("textKye")));
  // A name of an asset that the content lacks is a fault where it is written; one it has is none.
  EXPECT_THAT(faults[2], AllOf(HasSubstr("story/Chapter1/Mill.lua:10"),
                               HasSubstr("textControllerDatas[2].blocksData[1].ScenePictureKey"),
                               HasSubstr("there is no asset mill_in_snow")));
  EXPECT_THAT(faults[3], AllOf(HasSubstr("story/Chapter1/Mill.lua:12"), HasSubstr("parametersDatas[1].EventKeys[2]"),
                               HasSubstr("Fire")));
  EXPECT_THAT(faults[4], AllOf(HasSubstr("story/Chapter1/Well.lua"), HasSubstr("Spring")));
  // Playing meets the same fault as an error, and the scene's record is not kept.
  EXPECT_THROW(Database().GetTextControllerData("Mill", true, 0), engine::Error);
  EXPECT_EQ(Database().ReadCount(), 0U);
}

TEST_F(ScenesDatabaseTest, TwoChaptersCannotHoldScenesOfOneName) {
  Write("story/Chapter1/Mill.lua", std::string(kMill));
  Write("story/Chapter3/Mill.lua", std::string(kMill));
  // The Mill record names this objective. Without the file CheckScenes would report the missing
  // asset too, and the list would no longer hold the one fault expected here.
  Write("assets/objectives/Friend.lua", "return {}");
  Mount();
  EXPECT_THAT(ScenesDatabase::CheckScenes(*files, assets.get()),
              ElementsAre(AllOf(HasSubstr("story/Chapter1/Mill.lua"), HasSubstr("story/Chapter3/Mill.lua"))));
  // Lookups go by the scene's name without its chapter, so two files of one name cannot be told
  // apart. Listing the scenes refuses them instead of picking one.
  EXPECT_THROW(Database().GenerateKeyIds(), engine::Error);
}

// Uses no fixture, because the game makes a world of its own. The folder holds a language, its
// terms, a flow and one scene.
TEST(StoryScenes, EachStoryFileIsASceneTheGameCanOpenByItsName) {
  testing_support::TempFolder content;
  content.Write("text/languages.json", R"([{ "name": "English", "code": "en", "native": "English" }])");
  content.Write("text/en/terms.json", "{}");
  content.Write("story/flow.lua", "return {}");
  content.Write("story/Chapter1/Mill.lua", std::string(kMill));
  testing_support::TempFolder store;
  // Declared before the game, like both folders, so that all three outlive it: locals are
  // destroyed in reverse order.
  engine::ManualClock clock;
  app::Game game({.Content = content.Path(),
                  .Store = store.Path() / "prefs.sqlite",
                  .Host = {.Width = 320, .Height = 180, .Headless = true}},
                 clock);
  // A scene that the world can open has an index of 0 or more; a negative one means that the name
  // is unknown, as it must be for the flow.
  ASSERT_GE(game.World().BuildIndexOf("Mill"), 0);
  EXPECT_LT(game.World().BuildIndexOf("flow"), 0);
  // Opening the game has listed the scenes but read none of them.
  EXPECT_EQ(ScenesDatabase::Of(game.World()).ReadCount(), 0U);
  engine::Scene& scene = game.World().LoadScene("Mill");
  // "Book" comes from the objects list of the record, so finding it shows that loading by name
  // built the scene from its story file.
  EXPECT_NE(game.World().FindObject("Book"), nullptr);
  EXPECT_EQ(scene.Name(), "Mill");
  EXPECT_EQ(ScenesDatabase::Of(game.World()).GetParameterButtonData("Mill", false, 0).ButtonTextKey, "Mill_Button_1");
}

}  // namespace
}  // namespace narrative
