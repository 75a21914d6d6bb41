/*
 * Drives the developer console inside a booted game and checks that what its controls do arrives
 * in the game's own managers. SetUp makes a fresh save slot and finds the console, and each test
 * then opens it with F12 and presses controls found by the end of their object path. Results are
 * read back mainly through the parameter and key-parameter singletons and the game manager, so a
 * row that only changed its own display would fail. Parameters, relations and objectives are
 * written as soon as a control moves, while statuses and key parameters are written by their
 * page's Save button.
 */
#include "devtools/develop_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/booted_game.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "narrative/text/scenes_database.h"
#include "save/save_load_manager.h"

namespace devtools {
namespace {

// The console as a developer uses it: a new game, F12, and presses on its pages' controls. A slider or a drop-down
// is moved as a drag or a choice moves it, through its value with notice.
class ConsoleTest : public app::testing::BootedGame {
 protected:
  // The base class has to boot the game first, since the save manager, the player and its world
  // are used right after. The console is looked up with hidden objects included because F12 has
  // not been pressed yet.
  void SetUp() override {
    BootedGame::SetUp();
    save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, false);
    player.Frame();
    console = player.World().FindComponents<DevelopConsoleBehaviour>(/*includeHidden=*/true).front();
  }

  ::testing::AssertionResult Open() { return player.PressKey("F12"); }

  // Matches the end of the path, so the name must start at a direct child of the console:
  // "MainWindow/Parameters" finds the object whose path ends in
  // "DevWindow/Console/MainWindow/Parameters".
  engine::Object* Find(std::string_view below) const {
    const std::string suffix = "DevWindow/Console/" + std::string(below);
    return player.Find([&](const engine::Object& object) { return object.Path().ends_with(suffix); });
  }
  ::testing::AssertionResult Press(std::string_view below) {
    // A missing control becomes a failure that carries its name, so ASSERT_TRUE stops the test
    // with a readable reason instead of a null dereference.
    engine::Object* found = Find(below);
    if (found == nullptr) return ::testing::AssertionFailure() << "There is no " << below;
    return player.Click(*found);
  }
  // The object must exist, since the result of Find is used directly. It asks for the object's own
  // switch, which is what opening and closing a page is expected to change.
  bool Shown(std::string_view below) const { return Find(below)->IsActiveSelf(); }

  // Gathers rows from the whole world, hidden ones included, so rows can be checked while their
  // page is closed. A row directly under "Prefabs" and bearing its own name at the end of the path
  // is dropped; counting it would put a model in front of the real rows for tests that take
  // front().
  template <class Row>
  std::vector<Row*> Rows() const {
    std::vector<Row*> rows;
    for (Row* row : player.World().FindComponents<Row>(/*includeHidden=*/true)) {
      // The hidden models the console copies are no rows of a page.
      if (!row->GetObject().Path().ends_with("Prefabs/" + row->GetObject().Name())) rows.push_back(row);
    }
    return rows;
  }

  static core::ParametersManager& Parameters() { return *core::ParametersManager::Instance(); }
  static core::KeyChapterParametersController& KeyParameters() {
    return *core::KeyChapterParametersController::Initiate();
  }
  // The relation and status getters need this list beside the character they are asked about, so
  // tests pass it on each such call.
  static std::vector<core::CharacterModel>& Characters() {
    return core::CharacterParametersSerializeHelper::Initiate()->Characters;
  }

  // Set in SetUp and owned by the world; the fixture only borrows it.
  DevelopConsoleBehaviour* console = nullptr;
};

// The console is opened, closed and opened again, because rows built on each opening would double
// the count on the second one.
TEST_F(ConsoleTest, BuildsItsRowsOnceFromTheManagersWithoutChangingThem) {
  const core::Parameter& will = *Parameters().GetParameterByName(core::ParametersList::Will);
  // A value outside the slider's range is shown as it is.
  const int beyond = static_cast<int>(will.MaxValue) + 3;
  // With a maximum of 10 this stores 13. It must be set before the console opens, since the rows
  // take their values when they are built.
  Parameters().SetParameterValuePermanently(will, beyond);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(console->IsLoaded());
  EXPECT_EQ(console->ParameterRows().size(), Parameters().AllParameters.size());
  // Relations and statuses have one row per character, counted from the save manager's default
  // relations and not from the console itself.
  const std::size_t characters = save::SaveLoadManager::Instance()->RelationsDefault->Characters.size();
  EXPECT_EQ(console->RelationRows().size(), characters);
  EXPECT_EQ(console->StatusRows().size(), characters);
  EXPECT_EQ(console->ObjectiveRows().size(), KeyParameters().AllGameObjectives().size());
  // The comparison looks at the chapter alone, so objectives of one chapter may stand in any order
  // among themselves.
  EXPECT_TRUE(std::is_sorted(console->AllObjectives.begin(), console->AllObjectives.end(),
                             [](const auto& a, const auto& b) { return a.Chapter() < b.Chapter(); }));
  // Building a row must not write. A slider that limited the value to its range and passed it on
  // with notice would pull the parameter down to its maximum here.
  EXPECT_EQ(Parameters().GetParameterValue(will), beyond);
  for (DevParameterItemBehaviour* row : Rows<DevParameterItemBehaviour>()) {
    if (row->Parameter()->ParameterName != core::ParametersList::Will) continue;
    EXPECT_EQ(row->Value->Value, static_cast<float>(beyond));
    EXPECT_EQ(row->TextValue->Text, std::to_string(beyond));
  }
  // The first F12 closes the console and the next opens it again.
  ASSERT_TRUE(player.PressKey("F12"));
  ASSERT_TRUE(Open());
  EXPECT_EQ(console->ParameterRows().size(), Parameters().AllParameters.size());
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(ConsoleTest, WithoutTheManagersFlagItBuildsNoRows) {
  // Cleared before the first opening, as that is when the rows would be built.
  console->GameManagerLoaded = false;
  // Two rounds, so that neither the first opening nor a later one builds rows while the flag is
  // off.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(player.PressKey("F12"));
  }
  EXPECT_FALSE(console->IsLoaded());
  EXPECT_TRUE(console->ParameterRows().empty());
  EXPECT_TRUE(Rows<DevRelationItemBehaviour>().empty());
}

// The value is rounded up, not to the nearest: with a minimum of 0 the slider is put at 1.2 and
// the parameter becomes 2, where rounding to the nearest would give 1.
TEST_F(ConsoleTest, AParameterSliderSetsTheWholeNumberAtOrAboveIt) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("MainWindow/Parameters"));
  DevParameterItemBehaviour* row = Rows<DevParameterItemBehaviour>().front();
  const core::Parameter& parameter = *row->Parameter().Get();
  const int low = static_cast<int>(parameter.MinValue);
  row->Value->SetValue(static_cast<float>(low) + 1.2F);
  EXPECT_EQ(Parameters().GetParameterValue(parameter), low + 2);
  // The slider itself jumps to the stored whole number, so slider, label and parameter agree after
  // a drag.
  EXPECT_EQ(row->Value->Value, static_cast<float>(low + 2));
  EXPECT_EQ(row->TextValue->Text, std::to_string(low + 2));
}

// Relations round up as parameters do, within a fixed range of -5 to 5; rounding 2.3 to the
// nearest would give 2.
TEST_F(ConsoleTest, ARelationDraggedToTwoPointThreeBecomesThree) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("MainWindow/Relations"));
  DevRelationItemBehaviour* row = Rows<DevRelationItemBehaviour>().front();
  EXPECT_EQ(row->Value->MinValue, -5);
  EXPECT_EQ(row->Value->MaxValue, 5);
  row->Value->SetValue(2.3F);
  EXPECT_EQ(Parameters().GetCharacterRelation(*row->Character(), Characters()), 3);
  EXPECT_EQ(row->TextValue->Text, "3");
  EXPECT_EQ(row->Value->Value, 3);
}

TEST_F(ConsoleTest, StatusesAreTakenWhenSaved) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("MainWindow/Statuses"));
  DevStatusItemBehaviour* row = Rows<DevStatusItemBehaviour>().front();
  // One option per member of the enum. The number of the option chosen below is compared with the
  // status read back, so an option's index has to equal its member's value.
  EXPECT_EQ(row->Values->Options.size(), engine::EnumOf<core::CharacterStatus>().Members().size());
  const core::CharacterStatus before = Parameters().GetCharacterStatus(*row->Character(), Characters());
  // Picks a status that differs from the present one, otherwise the save could not be told from no
  // change: Dead, or Good if the character is dead already.
  const auto chosen = static_cast<int>(before == core::CharacterStatus::Dead ? core::CharacterStatus::Good
                                                                             : core::CharacterStatus::Dead);
  row->Values->SetValue(chosen);
  EXPECT_EQ(Parameters().GetCharacterStatus(*row->Character(), Characters()), before) << "the row writes nothing";
  ASSERT_TRUE(Press("StatusWidnow/Save"));
  EXPECT_EQ(static_cast<int>(Parameters().GetCharacterStatus(*row->Character(), Characters())), chosen);
  // Saving writes to the game's store as well as to the characters in memory.
  EXPECT_TRUE(game.Store().HasKey("DevCharacterStatuses.txt"));
}

TEST_F(ConsoleTest, AnObjectiveSwitchEarnsAndUnearnsIt) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("MainWindow/Objectives"));
  // The first row is taken to stand for the first objective of the console's sorted list, so the
  // rows must keep that list's order.
  const core::Objective& first = console->AllObjectives.front();
  // The objective must start unearned for the first click to earn it and the second to take it
  // back.
  ASSERT_FALSE(KeyParameters().GetObjectiveStatus(first.Name()));
  DevObjectivesItemBehaviour* row = Rows<DevObjectivesItemBehaviour>().front();
  ASSERT_TRUE(player.Click(row->Value->GetObject()));
  EXPECT_TRUE(KeyParameters().GetObjectiveStatus(first.Name()));
  ASSERT_TRUE(player.Click(row->Value->GetObject()));
  EXPECT_FALSE(KeyParameters().GetObjectiveStatus(first.Name()));
}

TEST_F(ConsoleTest, KeyParametersAreTakenFromTheRowsWhenSaved) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("MainWindow/KeyParameters"));
  for (DevKeyParameterItemBehaviour* row : Rows<DevKeyParameterItemBehaviour>()) {
    // Only the row for "Post" is moved; option 1 of its drop-down is "Judge", as the value read
    // after the save shows.
    if (row->Key == "Post") row->TextValue->SetValue(1);
  }
  ASSERT_TRUE(Press("KeyParametersWindow/Save"));
  EXPECT_EQ(KeyParameters().GetKeyChapterParameterValue("Post"), "Judge");
  // A row nobody touched is saved too and gives "No", so saving must not switch on the way to the
  // finals.
  EXPECT_EQ(KeyParameters().GetKeyChapterParameterValue("GoToFinals"), "No");
  EXPECT_TRUE(game.Store().HasKey("DevKeyChapterParameters.txt"));
}

// Which objects each page's way back shows: the main page always, the options strip only for some.
struct PageCase {
  // The button's name under MainWindow, which is not always the name of the panel it opens.
  const char* Open;
  const char* Panel;
  // Whether the options strip is shown while the page is open, starting from a hidden strip.
  bool OptionsWhileOpen;
  bool OptionsAfterClose;
};

TEST_F(ConsoleTest, EachPageOpensAlone) {
  const PageCase cases[] = {
      {"Parameters", "ParametersWindow", false, false}, {"Relations", "RelationsWindow", false, true},
      {"Statuses", "StatusWidnow", false, true},        {"Objectives", "ObjectiveWidnow", false, true},
      {"Cutscenes", "CutscenesWindow", false, false},   {"KeyParameters", "KeyParametersWindow", false, false},
  };
  ASSERT_TRUE(Open());
  for (const PageCase& page : cases) {
    SCOPED_TRACE(page.Panel);
    // Hidden anew for each page so that its state after Back is that page's doing. Relations
    // leaves the strip shown, and without this line it would still be shown when Statuses opens.
    Find("Options")->SetActive(false);
    ASSERT_TRUE(Press(std::string("MainWindow/") + page.Open));
    EXPECT_TRUE(Shown(page.Panel));
    EXPECT_FALSE(Shown("MainWindow"));
    EXPECT_EQ(Shown("Options"), page.OptionsWhileOpen);
    ASSERT_TRUE(Press(std::string(page.Panel) + "/Back"));
    EXPECT_FALSE(Shown(page.Panel));
    EXPECT_TRUE(Shown("MainWindow"));
    EXPECT_EQ(Shown("Options"), page.OptionsAfterClose);
  }
}

// The flag and the label are checked after both presses, since a label written only when the mode
// goes on would pass the first half.
TEST_F(ConsoleTest, GodModeSwitchesAndSaysSo) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("MainWindow/GodMode"));
  EXPECT_TRUE(Manager().GodMode);
  EXPECT_TRUE(player.Sees("Режим Бога: Вкл"));
  ASSERT_TRUE(Press("MainWindow/GodMode"));
  EXPECT_FALSE(Manager().GodMode);
  EXPECT_TRUE(player.Sees("Режим Бога: Выкл"));
}

TEST_F(ConsoleTest, ChapterJumpsStartAtTheFirstTurnAndOnlyTheSecondSetsTheYear) {
  ASSERT_TRUE(Open());
  for (int chapter = 1; chapter <= 5; ++chapter) {
    SCOPED_TRACE(chapter);
    // Year and turn are put back in every round: chapter 2 leaves 1125 behind, which would
    // otherwise show up as the year of chapter 3. Turn 9 makes sure that turn 1 comes from the
    // jump.
    Manager().GameManagerSerializer.SetCurrentYear(1100);
    Manager().SetTurn(9);
    Manager().UpdateGameState(core::GameState::PAUSE);
    ASSERT_TRUE(Press("Options/Chapter" + std::to_string(chapter)));
    EXPECT_EQ(Manager().Chapter(), chapter);
    EXPECT_EQ(Manager().Turn(), 1);
    EXPECT_EQ(Manager().GameManagerSerializer.CurrentYear(), chapter == 2 ? 1125 : 1100);
  }
}

TEST_F(ConsoleTest, TheStoryFollowsAChapterJump) {
  // Without scenes the flow has nothing to open, and the wait below could only run out.
  if (narrative::ScenesDatabase::ScenePaths(game.Files()).empty()) GTEST_SKIP() << "the book has no scenes yet";
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("Options/Chapter1"));
  // The flow heard "Click" and opened the first scene of the road that has not been read.
  ASSERT_TRUE(player.WaitUntil([this] { return player.World().ActiveScene()->Name() != "MainMenu"; }, 120,
                               "the flow's next scene"));
}

// The button takes effect at once, without a press on the key parameters page's Save.
TEST_F(ConsoleTest, TheFinalsButtonSendsTheStoryToTheFinals) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Press("MainWindow/Finals"));
  EXPECT_EQ(KeyParameters().GetKeyChapterParameterValue("GoToFinals"), "Yes");
}

}  // namespace
}  // namespace devtools
