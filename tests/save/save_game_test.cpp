/*
 * Saving gathers the state of the managers into one record, stores it as JSON under the slot's id
 * with a short summary beside it, and loading puts the record back into the managers. The tests
 * move the state with Play, save, change or restart the game, load, and compare managers, records
 * and stored texts. They also fix the order of keys in the documents, the limit of three slots,
 * and how a saved list is merged with the authored defaults. The fixture's clock moves only when
 * told to, which makes byte comparisons and slots created at one moment possible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "engine/content/json.h"
#include "save/save_fixture.h"
#include "support/log_capture.h"

namespace save {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The keys come in the order the record holds them, so a test can compare the layout of a document
// as well as its contents.
std::vector<std::string> KeysOf(const engine::Value& record) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.AsRecord()) keys.push_back(key);
  return keys;
}

// Play moves the managers without saving, so a test decides when the state reaches the store.
// Different steps give different states, which shows which of several saves a load brought back.
class SaveGameTest : public testing::SaveTest {
 protected:
  // Plays a little of a game: every part of the state the record keeps moves away from its default.
  void Play(int step) {
    testing::GameRun& s = *run;
    // Will adds up over calls while most other fields are set outright: from the default 3,
    // Play(1) and Play(2) leave Will at 6 but the turn at 4.
    s.hero->Parameters.Will += step;
    s.hero->Parameters.Сontention = 4 + step;
    s.hero->SetAge(8 + step);
    s.characters->Characters[0].Relation = -2 - step;
    s.characters->Characters[2].Status = core::CharacterStatus::Dead;
    s.characters->Characters[2].Name = "Sofia the Brave";
    // An odd step gives "Rebel", an even one "Judge".
    s.story->SetKeyChapterParameterValue("Post", step % 2 == 0 ? "Judge" : "Rebel");
    s.story->AllGameObjectives()[1].SetUnlocked(true);
    s.story->AllGameObjectives()[1].UnlockInfo = {"04.03.2026 17:23:35", 1120 + step};
    s.story->AllGameEvents()[0].Unlocked = true;
    s.story->AllGameEvents()[0].Info = {"05.03.2026 9:00:00", 1121};
    s.game->SetTurn(2 + step);
    s.game->SetSeason(3);
    s.game->SetChapter(2);
    s.game->SetInsurrectionDayStage(step);
    s.game->SetInsurrectionPreviousDayStage(step + 1);
    s.game->CurrentConsequene = "Answer_2";
    s.game->SetSceneInSequence(5 + step);
    s.game->SetLastSelectedOption(1 + step);
    s.game->ShowInsurrectionSide = true;
    s.game->GameManagerSerializer.SetCurrentYear(1126 + step);
    s.game->GameManagerSerializer.SetPreviousYear(1125 + step);
    s.game->SetOpenedSceneName(fmt::format("Scene{}", step));
    // This list grows by one scene with each call, so its length tells whether a load replaced it
    // or added to it.
    s.game->ShowedScenesList().push_back({fmt::format("Scene{}", step), step % 2 == 0});
  }

  // Reads the text in the store, not the record the manager holds, so a test can tell whether a
  // save really wrote something.
  std::string StoredRecord() const { return Store().GetString(Saves().CurrentSlotId()); }
};

TEST_F(SaveGameTest, AGameSavedAndLoadedInANewWorldIsTheSameInEveryField) {
  const std::string slot = NewGame("Lidia", /*ironMan=*/true);
  Play(1);
  // Play has set chapter 2, so the list gets an empty place for chapter 1 and the snapshot, which
  // makes the two entries expected below.
  Saves().SaveChapterState();
  Play(2);
  SaveNow();
  const std::string saved = StoredRecord();
  const SaveLoadHelper record = Saves().CurrentSaveFile();
  ASSERT_EQ(record.ChapterSaves.size(), 2U);

  // The old run is destroyed and another opens the same store file, so what the load finds can
  // come only from the store. Starting also moves the shared clock by one frame, 1/60 second; the
  // byte comparison below holds only while no date in the record shows so small a step.
  Start();
  ASSERT_EQ(Saves().GetAllSaves(true).size(), 1U);
  int announced = 0;
  engine::Connection hearing =
      run->world.GetMessenger().Listen(core::kLoadGameComplete, std::function<void()>([&] { ++announced; }));
  Saves().LoadGame(0);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Saves().CurrentSlotId(), slot);
  EXPECT_TRUE(SameRecord(Saves().CurrentSaveFile(), record));

  // Saving the loaded game again at the same moment writes the same document, byte for byte: every field went into
  // the managers and came back. The scene comes back as the loading screen reopens it.
  EXPECT_EQ(Game().LastOpenScene(), "Scene2");
  // A load puts the saved scene into LastOpenScene, while a save takes it from the opened scene.
  // Without this line the second document would name another scene.
  Game().SetOpenedSceneName(Game().LastOpenScene());
  Saves().SaveGame(Game().Turn(), Game().Chapter(), "", Game().CurrentState);
  EXPECT_EQ(StoredRecord(), saved);
  // 4 + 2 from the second Play; the value of the first one was 5.
  EXPECT_EQ(run->hero->Parameters.Сontention, 6);
  EXPECT_TRUE(run->story->AllGameObjectives()[1].Unlocked());
  EXPECT_TRUE(Game().IronManMode);
}

TEST_F(SaveGameTest, TheStoredDocumentsHaveTheirKeysInOrder) {
  const std::string slot = NewGame("Lidia");
  // This has to be read before SaveNow, which writes the summary again in its compact form.
  EXPECT_THAT(Store().GetString(MetaKey(slot)), HasSubstr("\n    \"_date\"")) << "a new slot's summary is indented";
  Play(1);
  SaveNow();
  const engine::Value record = engine::ParseJson(StoredRecord());
  EXPECT_THAT(
      KeysOf(record),
      ElementsAre("_modelParameters", "_keyChapterParameters", "_saveSlotInfo", "_allGameObjectives", "_allGameEvents",
                  "_heroName", "_year", "_previousYear", "_heroAge", "_turn", "_insurrectionDayStage",
                  "_insurrectionPreviousDayStage", "_season", "_sceneState", "_currentConsequence", "_sceneInSequence",
                  "_lastOpenScene", "_storyMode", "_ironManMode", "_showInsurrectionSide", "_chapter", "_chapterName",
                  "_showedScenesList", "_characterModel", "_lastSelectedOption", "_chapterSaves"));
  EXPECT_THAT(StoredRecord(), ::testing::StartsWith("{\n    \"_modelParameters\": {"));
  // The hero's parameters in the order of their record, which old saves were written in.
  std::string parameters;
  // Joined into one text, the long list is compared in a single check, and a name that moved shows
  // up in the message.
  for (const std::string& key : KeysOf(*record.Find("_modelParameters"))) parameters += key + " ";
  EXPECT_EQ(parameters,
            "Will FamilyReputation RuleDegree Blood Character Death Honor Heir Sister Brother Father Rule Duel "
            "Nobles Tax Support Money Trust Reputation SocialTension Class Profession Confession Employ Work "
            "Pray Love Spirit ConspiracyBrother ConspiracySister Curiosity Activity Discipline Cunning "
            "Spirituality Volition State Church Prosperity Tolerance Order GWrath Unity Carier Justice Authority "
            "Toleration Protest Repression Army Control Weight Cruelty \u0421ontention Diplomacy Manipulation "
            "Theology Valor Sabotage Preaching Insurrection CommonerMans NoblesMans PriestsMans ");
  // The key begins with the Cyrillic letter U+0421, which looks like a Latin C. The field's name
  // in the code has the same letter, and a search with the Latin one finds neither. The value is 4
  // + 1.
  EXPECT_EQ(record.Find("_modelParameters")->Find("\u0421ontention")->AsInteger(), 5);
  // States are stored as numbers; 4 is SceneState_POSTGAME, which SaveNow passes by default.
  EXPECT_EQ(record.Find("_sceneState")->AsInteger(), 4);
  EXPECT_EQ(record.Find("_chapterName")->AsText(), "Chapter2.Teen");
  EXPECT_THAT(KeysOf(*record.Find("_saveSlotInfo")), ElementsAre("Id", "Date"));
  EXPECT_THAT(KeysOf(record.Find("_keyChapterParameters")->AsList().at(0)), ElementsAre("Name", "Value"));
  EXPECT_THAT(KeysOf(*record.Find("_allGameObjectives")), ElementsAre("Objectives"));
  EXPECT_THAT(KeysOf(record.Find("_allGameObjectives")->Find("Objectives")->AsList().at(0)),
              ElementsAre("Name", "Chapter", "Status", "UnlockDate", "UnlockYear"));
  EXPECT_THAT(KeysOf(*record.Find("_allGameEvents")), ElementsAre("GameEventsList"));
  EXPECT_THAT(KeysOf(record.Find("_allGameEvents")->Find("GameEventsList")->AsList().at(0)),
              ElementsAre("Name", "Chapter", "Unlocked", "UnlockDate", "UnlockYear"));
  EXPECT_THAT(KeysOf(record.Find("_showedScenesList")->AsList().at(0)), ElementsAre("SceneName", "IsShowed"));
  EXPECT_THAT(KeysOf(record.Find("_characterModel")->AsList().at(0)),
              ElementsAre("Character", "Relation", "Status", "Name", "Description", "UnlockDate", "IsUnlocked"));
  // With no snapshot taken the key is still written, with an empty list.
  EXPECT_EQ(record.Find("_chapterSaves")->AsList().size(), 0U);

  const std::string meta = Store().GetString(MetaKey(slot));
  EXPECT_THAT(KeysOf(engine::ParseJson(meta)),
              ElementsAre("_heroName", "_date", "_lastOpenScene", "_chapter", "_year"));
  EXPECT_EQ(meta.find('\n'), std::string::npos) << "a game save's summary is compact";
  // Doubled braces are how fmt writes a single one; the text is {"keys":["..."]} with the slot's
  // id inside.
  EXPECT_EQ(Store().GetString("SaveKeys"), fmt::format("{{\"keys\":[\"{}\"]}}", slot));
  EXPECT_EQ(Store().GetString("log.txt"), "{}");
}

TEST_F(SaveGameTest, ALoadRestoresWhatWasSavedHoweverTheGameWentOn) {
  NewGame("Lidia");
  Play(1);
  SaveNow();
  const SaveLoadHelper saved = Saves().CurrentSaveFile();
  // The first load puts the managers at the saved state; the loop then leaves it and comes back
  // twice.
  Saves().LoadGame(0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    Play(5 + attempt);
    run->story->AllGameObjectives()[0].SetUnlocked(true);
    // The first round loads without naming a slot, the second by index 0. Both must give the same
    // state, and the second round also shows that playing on after a load does not change what was
    // saved.
    if (attempt == 0) {
      Saves().LoadGame();
    } else {
      Saves().LoadGame(0);
    }
    // 3 + 1: Play(5) had raised it to 9, and the load sets it back rather than adding to it.
    EXPECT_EQ(run->hero->Parameters.Will, testing::Parameters().Will + 1);
    // -2 - 1, as Play(1) left it.
    EXPECT_EQ(run->characters->Characters[0].Relation, -3);
    EXPECT_EQ(Game().ShowedScenesList().size(), 1U);
    EXPECT_EQ(Game().Turn(), 3);
    EXPECT_FALSE(run->story->AllGameObjectives()[0].Unlocked());
    EXPECT_EQ(run->story->GetKeyChapterParameterValue("Post"), "Rebel");
    EXPECT_TRUE(SameRecord(Saves().CurrentSaveFile(), saved));
  }
}

TEST_F(SaveGameTest, AnObjectiveOrEventTheRecordDoesNotMentionIsLocked) {
  NewGame("Lidia");
  SaveLoadHelper record = Saves().CurrentSaveFile();
  // The first objective is taken out of the record and the events are emptied, while the running
  // game has both unlocked below. A load that only went through the record's entries would leave
  // them unlocked.
  record.AllGameObjectives.Objectives.erase(record.AllGameObjectives.Objectives.begin());
  record.AllGameEvents.GameEventsList.clear();
  // The reference is read again after the load, so the load has to change the objectives in place,
  // not replace their list.
  core::Objective& lawyer = run->story->AllGameObjectives()[0];
  lawyer.SetUnlocked(true);
  lawyer.UnlockInfo = {"01.01.2026 1:00:00", 1130};
  run->story->AllGameEvents()[1].Unlocked = true;
  Saves().LoadGame(record);
  EXPECT_FALSE(lawyer.Unlocked());
  // The date and year go with the lock; otherwise an objective unlocked in one game would show its
  // date in another.
  EXPECT_EQ(lawyer.UnlockInfo.UnlockDate, "");
  EXPECT_EQ(lawyer.UnlockInfo.UnlockYear, 0);
  EXPECT_FALSE(run->story->AllGameEvents()[1].Unlocked);
}

// Seasons count from one in play, so a stored 0 is raised to 1, while 1 and 3 stay as they are.
TEST_F(SaveGameTest, AStoredSeasonOfZeroOrOneStartsTheFirstSeason) {
  NewGame("Lidia");
  for (const auto& [stored, applied] : {std::pair(0, 1), std::pair(1, 1), std::pair(3, 3)}) {
    SaveLoadHelper record = Saves().CurrentSaveFile();
    record.Season = stored;
    Saves().LoadGame(record);
    EXPECT_EQ(Game().Season(), applied) << stored;
  }
}

TEST_F(SaveGameTest, ANewGameStartsFromTheDefaultsAndIsAnnouncedOnce) {
  int announced = 0;
  engine::Connection hearing =
      run->world.GetMessenger().Listen(core::kLoadGameComplete, std::function<void()>([&] { ++announced; }));
  // Left over from before the new game, to show that creating a slot resets the objectives too.
  run->story->AllGameObjectives()[2].SetUnlocked(true);
  NewGame("Lidia", /*ironMan=*/true);
  EXPECT_EQ(announced, 1);
  // Will is 3 in the fixture's authored defaults, and 1118 below is the start year that GameRun
  // sets.
  EXPECT_EQ(run->hero->Parameters.Will, 3);
  EXPECT_EQ(run->characters->Characters.size(), 3U);
  EXPECT_EQ(Game().Chapter(), 0);
  EXPECT_EQ(Game().Turn(), 1);
  EXPECT_EQ(Game().GameManagerSerializer.CurrentYear(), 1118);
  EXPECT_TRUE(Game().IronManMode);
  EXPECT_FALSE(run->story->AllGameObjectives()[2].Unlocked());
  EXPECT_TRUE(Saves().SavesExist());
}

TEST_F(SaveGameTest, ASaveThatFindsThreeOtherSlotsIsAnError) {
  const std::string mine = NewGame("Lidia");
  const std::string stored = StoredRecord();
  // Meanwhile the game's own slot went from the list, and three others came.
  for (const char* other : {"a", "b", "c"}) Store().SetString(other, stored);
  // The list is written straight to the store, behind the manager's back. The current slot is no
  // longer in it, so saving would have to add a fourth.
  Store().SetString("SaveKeys", R"({"keys":["a","b","c"]})");
  Play(1);
  // The capture starts before the save because the refusal is logged, not thrown. The slot's old
  // record and the list must both stay as they were.
  testing_support::LogCapture errors;
  SaveNow();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("3 games are saved already")));
  EXPECT_EQ(Store().GetString(mine), stored);
  EXPECT_THAT(SaveKeysContainer::Of(run->world).GetKeys(Store()), ElementsAre("a", "b", "c"));
}

TEST_F(SaveGameTest, TwoGamesOfOneHeroInOneSecondKeepSlotsOfTheirOwn) {
  run->hero->SetHeroName("Lidia");
  // Called directly, as NewGame moves the clock on by a second and the two games would no longer
  // share one.
  Saves().CreateSaveLoadSlot(false, false);
  const std::string first = Saves().CurrentSlotId();
  Play(1);
  // Gives the first slot a record unlike that of a new game, so that overwriting it would show.
  SaveNow();
  const std::string firstRecord = Store().GetString(first);
  Saves().CreateSaveLoadSlot(false, false);
  const std::string second = Saves().CurrentSlotId();
  EXPECT_NE(first, second);
  EXPECT_EQ(Store().GetString(first), firstRecord);
  EXPECT_EQ(Saves().GetSavesCount(), 2);
}

TEST_F(SaveGameTest, AChapterOutsideTheStoryStoresNothing) {
  NewGame("Lidia");
  const SaveLoadHelper before = Saves().CurrentSaveFile();
  const std::string stored = StoredRecord();
  // Chapter 6 is refused before anything changes: neither the stored text nor the record in memory
  // may take part of the failed save.
  EXPECT_THROW(Saves().SaveGame(1, 6, "", core::SceneStates::SceneState_SHOW_ANIMATION), engine::Error);
  EXPECT_EQ(StoredRecord(), stored);
  EXPECT_TRUE(SameRecord(Saves().CurrentSaveFile(), before));
}

// The length alone decides. Three saved characters against three defaults are used as they are,
// even though only Sofia is in both lists.
TEST(CharacterMerge, TakesASavedListOfTheRightLengthAsItIsAndRebuildsAnyOther) {
  const core::RelationsDefault defaults = testing::Relations();
  const std::vector<core::CharacterModel> sameLength = {{.Character = core::CharacterList::Egmond, .Relation = 4},
                                                        {.Character = core::CharacterList::Mark},
                                                        {.Character = core::CharacterList::Sofia, .Relation = -1}};
  const std::vector<core::CharacterModel> merged = MergeCharacters(sameLength, defaults);
  EXPECT_EQ(merged[0].Character, core::CharacterList::Egmond) << "used unchanged";

  const std::vector<core::CharacterModel> shorter = {{.Character = core::CharacterList::Egmond, .Relation = 4},
                                                     {.Character = core::CharacterList::Sofia, .Relation = -1}};
  // Two against three: the result follows the defaults' list and order, and a saved entry replaces
  // the default of the same character. Sofia keeps her -1, and Egmond, whom the defaults do not
  // have, is dropped.
  const std::vector<core::CharacterModel> rebuilt = MergeCharacters(shorter, defaults);
  ASSERT_EQ(rebuilt.size(), 3U);
  EXPECT_EQ(rebuilt[0].Character, core::CharacterList::Tommas);
  EXPECT_EQ(rebuilt[0].Relation, 1);
  EXPECT_EQ(rebuilt[1].Description, "LidiaVarnel.Description");
  EXPECT_EQ(rebuilt[2].Relation, -1) << "the saved record, in the defaults' place";
}

// Two against two is taken unchanged, so "post" stays in lower case and is not turned into "Post".
// One against two is rebuilt from the defaults: "Post" gets its default "None", and "TriggerBlock"
// keeps the saved "true".
TEST(KeyParameterMerge, MatchesByNameOnlyWhenTheLengthsDiffer) {
  const core::KeyChapterParametersDefault defaults = testing::KeyParameters();
  const std::vector<core::KeyChapterParameterModel> renamed = {{"post", "Judge"}, {"Other", "x"}};
  EXPECT_EQ(MergeKeyParameters(renamed, defaults)[0].Name, "post");
  const std::vector<core::KeyChapterParameterModel> shorter = {{"TriggerBlock", "true"}};
  const std::vector<core::KeyChapterParameterModel> rebuilt = MergeKeyParameters(shorter, defaults);
  ASSERT_EQ(rebuilt.size(), 2U);
  EXPECT_EQ(rebuilt[0].Name, "Post");
  EXPECT_EQ(rebuilt[0].Value, "None");
  EXPECT_EQ(rebuilt[1].Value, "true");
}

TEST_F(SaveGameTest, TheChoiceLogIsStoredEmptyAndKeepsTheFirstAnswerOfAScene) {
  run->log->AddAnswerInLog("Mill", 1);
  // A second answer for the same scene is an error, and the first one stays.
  EXPECT_THROW(run->log->AddAnswerInLog("Mill", 2), engine::Error);
  EXPECT_EQ(run->log->SelectedAnswers().at("Mill"), 1);
  NewGame("Lidia");
  SaveNow();
  // The answer logged for "Mill" does not reach the store: the saved log is an empty object.
  EXPECT_EQ(Store().GetString("log.txt"), "{}");
}

}  // namespace
}  // namespace save
