/*
 * These tests drive the save system through the fixture's store: they make slots with NewGame,
 * often change the stored texts by hand, and then check what listing, loading and deleting make of
 * them. The text under "SaveKeys" lists the slot ids; an id is itself the key of the slot's
 * record, and MetaKey(id) is the key of its short summary. LoadGame and DeleteSaveSlot take a row
 * of the list, newest first, and not an id. The tests therefore list the slots before they use a
 * row, and the listing itself may repair or drop entries in the store.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/save_fixture.h"
#include "support/log_capture.h"

namespace save {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SaveSlotsTest : public testing::SaveTest {
 protected:
  // Has the container read the store at each call, so a list that a test has just written by hand
  // is what comes back.
  std::vector<std::string> Listed() { return SaveKeysContainer::Of(run->world).GetKeys(Store()); }
  // Goes through LoadMetaSaves, which also rebuilds summaries and sets damaged records aside. In
  // several tests this call is the action under test and not only a way to look at the result.
  std::vector<std::string> HeroesListed() {
    std::vector<std::string> heroes;
    for (const SaveMetaData& summary : Saves().LoadMetaSaves()) heroes.push_back(summary.HeroName);
    return heroes;
  }
};

// The read is what stores the empty list, so Listed() has to come before the look at the stored
// text.
TEST_F(SaveSlotsTest, AStoreWithoutAListGetsAnEmptyOne) {
  Store().DeleteKey("SaveKeys");
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_EQ(Store().GetString("SaveKeys"), R"({"keys":[]})");
  EXPECT_FALSE(Saves().SavesExist());
}

TEST_F(SaveSlotsTest, ThreeSlotsAreTheMostAndAFourthIdIsNotListed) {
  for (const char* hero : {"Anna", "Mark", "Egmond"}) NewGame(hero);
  EXPECT_FALSE(Saves().CanAddSave());
  EXPECT_EQ(SaveLoadManager::GetMaxSavesCount(), 3);
  const std::string before = Store().GetString("SaveKeys");
  // AddKey is called past CanAddSave, which shows that the container keeps the limit of three by
  // itself. Comparing the whole stored text also rules out that a listed id was pushed out to make
  // room.
  SaveKeysContainer::Of(run->world).AddKey(Store(), "Felippe_1");
  EXPECT_EQ(Store().GetString("SaveKeys"), before);
}

TEST_F(SaveSlotsTest, SlotsListNewestFirstAndOneMomentKeepsTheOrderOfAdding) {
  NewGame("Anna");
  NewGame("Mark");
  // Row 1 is deleted next, so the test stops here if that row is not Anna's; otherwise the wrong
  // slot would go and the orders below would mean nothing.
  ASSERT_EQ(Saves().GetAllSaves(true).back().HeroName, "Anna");
  Saves().DeleteSaveSlot(1);
  // Egmond's and Tommas's games begin within one second.
  run->hero->SetHeroName("Egmond");
  // The slots are made directly because NewGame leaves the clock a second further on, which would
  // give the two games different dates and no tie to settle.
  Saves().CreateSaveLoadSlot(false, false);
  run->hero->SetHeroName("Tommas");
  Saves().CreateSaveLoadSlot(false, false);
  EXPECT_THAT(HeroesListed(), ElementsAre("Egmond", "Tommas", "Mark"));
  std::vector<std::string> records;
  for (const SaveLoadHelper& record : Saves().GetAllSaves(true)) records.push_back(record.HeroName);
  EXPECT_THAT(records, ElementsAre("Egmond", "Tommas", "Mark")) << "row i of the summaries is record i";
}

TEST_F(SaveSlotsTest, AMonthFirstDateIsReadInTheInvariantCultureAndShownInTheSavesOwnForm) {
  const std::string slot = NewGame("Anna");
  SaveMetaData summary = Saves().LoadMetaSaves().front();
  // There is no month 14, so this text can only be read with the month first; a day-first reader
  // would fail on it.
  summary.Date = "03/14/2026 17:05:09";
  Store().SetString(MetaKey(slot), WriteRecord(summary, false));
  EXPECT_EQ(Saves().LoadMetaSaves().front().Date, "14.03.2026 17:05:09");
  EXPECT_EQ(engine::ParseJson(Store().GetString(MetaKey(slot))).Find("_date")->AsText(), "03/14/2026 17:05:09")
      << "the stored text stays as it was";
}

TEST_F(SaveSlotsTest, ASlotsFirstDateReadsBackAsTheMomentItWasMade) {
  // On a device of the United States the culture writes "3/4/2026 5:23:35 PM", which no reader takes.
  run->world.Statics<core::GameServices>().Culture = engine::FindCulture("en-US");
  clock.SetDate(std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(17) +
                std::chrono::minutes(23) + std::chrono::seconds(35));
  const std::string slot = NewGame("Anna");
  // The id is the hero's name, an underscore and the date as the culture writes it, without its
  // spaces and colons: "3/4/2026 5:23:35 PM" becomes "3/4/202652335PM". The slashes stay.
  EXPECT_EQ(slot,
            "Anna_3/4/2026523"
            "35PM");
  const std::optional<engine::LocalDateTime> date = ReadSlotDate(Saves().LoadMetaSaves().front().Date);
  ASSERT_TRUE(date.has_value());
  // NewGame has moved the clock on by one second since the slot took its date, so that second is
  // taken off again.
  EXPECT_EQ(*date, engine::ToLocalDateTime(clock.Date() - std::chrono::seconds(1)));
}

TEST_F(SaveSlotsTest, DeletingASlotLeavesNoKeyOfIt) {
  const std::string anna = NewGame("Anna");
  const std::string mark = NewGame("Mark");
  // The texts are mere markers: the test asks whether the keys go with the slot, not what they
  // hold.
  for (int chapter = 1; chapter <= 5; ++chapter) Store().SetString(ChapterKey(mark, chapter), "x");
  Saves().GetAllSaves(true);
  // Row 0 is Mark's, as the newer game comes first.
  Saves().DeleteSaveSlot(0);
  EXPECT_FALSE(Store().HasKey(mark));
  EXPECT_FALSE(Store().HasKey(MetaKey(mark)));
  for (int chapter = 1; chapter <= 5; ++chapter) EXPECT_FALSE(Store().HasKey(ChapterKey(mark, chapter)));
  EXPECT_THAT(Listed(), ElementsAre(anna));
  // One slot is left, so row 3 is out of range; the call must throw before it changes the list.
  EXPECT_THROW(Saves().DeleteSaveSlot(3), engine::Error);
  EXPECT_THAT(Listed(), ElementsAre(anna));
}

// GetCurrentSavesCount answers from memory, while GetSavesCount reads the store and refreshes that
// memory. After the list is emptied by hand, the first still says 1 until the second has been
// called.
TEST_F(SaveSlotsTest, TheCurrentCountIsTheListAsLastRead) {
  NewGame("Anna");
  EXPECT_EQ(Saves().GetCurrentSavesCount(), 1);
  Store().SetString("SaveKeys", R"({"keys":[]})");
  EXPECT_EQ(Saves().GetCurrentSavesCount(), 1);
  EXPECT_EQ(Saves().GetSavesCount(), 0);
  EXPECT_EQ(Saves().GetCurrentSavesCount(), 0);
}

TEST_F(SaveSlotsTest, AMissingOrUnreadableSummaryIsMadeAgainFromItsRecord) {
  const std::string slot = NewGame("Anna");
  for (const char* summary : {"", "{\"_heroName\": ", "[1, 2]", "{\"_chapter\": \"two\"}"}) {
    if (summary[0] == '\0') {
      Store().DeleteKey(MetaKey(slot));
    } else {
      Store().SetString(MetaKey(slot), summary);
    }
    EXPECT_THAT(HeroesListed(), ElementsAre("Anna")) << summary;
    EXPECT_TRUE(Store().HasKey(slot)) << "the record stays";
    // Reading the summary back from the store shows that it was written again and not just worked
    // out for the caller.
    EXPECT_TRUE(ReadRecord<SaveMetaData>(Store().GetString(MetaKey(slot))).Record.has_value());
  }
}

// Texts that are not a well-formed record: cut short, of the wrong kinds, nested beyond reason, or no record at all.
const char* const kDamaged[] = {
    R"({"_modelParameters": {"Will": 3}, "_heroName": "An)",
    R"({"_turn": "three"})",
    R"({"_characterModel": [{"Character": 4, "Relation": {"a": 1}}]})",
    R"({"_turn": 99999999999})",
    R"([1, 2, 3])",
    "\"just text\"",
    "\xff\xfe{}",
};

// The 100,000 brackets are never closed. A reader that calls itself once per bracket with no limit
// would run out of stack here instead of reporting an error.
std::string DeeplyNested() {
  std::string text = R"({"_showedScenesList": )";
  for (int i = 0; i < 100'000; ++i) text += '[';
  return text;
}

TEST_F(SaveSlotsTest, ADamagedRecordIsKeptAsideAndTheOtherSlotsListAndLoad) {
  std::vector<std::string> damaged(std::begin(kDamaged), std::end(kDamaged));
  damaged.push_back(DeeplyNested());
  for (const std::string& text : damaged) {
    Saves().ClearSaves();
    const std::string anna = NewGame("Anna");
    const std::string mark = NewGame("Mark");
    Store().SetString(anna, text);
    // Made only after the slots are set up, so it holds just the errors that the listing logs.
    testing_support::LogCapture errors;
    EXPECT_THAT(HeroesListed(), ElementsAre("Mark")) << text.substr(0, 60);
    EXPECT_THAT(errors.Take(), ::testing::Contains(HasSubstr("cannot be read")));
    EXPECT_EQ(Store().GetString("Damaged:" + anna), text) << "kept, never deleted";
    EXPECT_THAT(Listed(), ElementsAre(mark));
    ASSERT_EQ(Saves().GetAllSaves(true).size(), 1U);
    // Anna's slot has left the list, so Mark's game has moved to row 0.
    Saves().LoadGame(0);
    EXPECT_EQ(run->hero->HeroName(), "Mark");
    Store().DeleteKey("Damaged:" + anna);
  }
}

TEST_F(SaveSlotsTest, ADamagedListIsKeptAsideAndTheGameGoesOnWithoutSlots) {
  NewGame("Anna");
  for (const char* text : {R"({"keys": [1, 2]})", R"({"keys": )", "[]"}) {
    Store().SetString("SaveKeys", text);
    EXPECT_THAT(Listed(), IsEmpty()) << text;
    EXPECT_TRUE(Store().HasKey("Damaged:SaveKeys"));
    // Removed in each round, so that the check for the kept copy cannot pass on one from the round
    // before.
    Store().DeleteKey("Damaged:SaveKeys");
  }
  EXPECT_TRUE(Saves().CanAddSave());
}

TEST_F(SaveSlotsTest, ADamagedTextUnderAnyKeyCostsNoOtherSlot) {
  const std::string deep = std::string(50'000, '[');
  for (const std::string& text :
       {std::string(R"({"keys": ["a")"),
        std::string(R"({"_year": [true], "MusicVolume": [true], "KeyParameters": [true]})"), deep}) {
    Saves().ClearSaves();
    const std::string anna = NewGame("Anna");
    const std::string mark = NewGame("Mark");
    for (const std::string& key : {MetaKey(anna), std::string("GameSettings"), std::string(kDevKeyChapterParameters)}) {
      Store().SetString(key, text);
    }
    EXPECT_THAT(HeroesListed(), ElementsAre("Mark", "Anna")) << text.substr(0, 20);
    Saves().LoadDevKeyChapterParameters();
    EXPECT_FLOAT_EQ(Saves().LoadSettings().MusicVolume, 0.3F);
    // Anna's record was never touched, only her summary, so her game still stands in row 1 and
    // loads.
    Saves().LoadGame(1);
    EXPECT_EQ(run->hero->HeroName(), "Anna");
  }
}

TEST_F(SaveSlotsTest, AListedSlotWithoutARecordIsDropped) {
  const std::string anna = NewGame("Anna");
  NewGame("Mark");
  Store().DeleteKey(anna);
  EXPECT_THAT(HeroesListed(), ElementsAre("Mark"));
  EXPECT_FALSE(Store().HasKey(MetaKey(anna)));
}

TEST_F(SaveSlotsTest, ARecordThatNamesAnotherSlotAnswersToTheKeyItIsListedUnder) {
  const std::string anna = NewGame("Anna");
  const std::string mark = NewGame("Mark");
  const std::string markRecord = Store().GetString(mark);
  Store().SetString(anna, markRecord);
  // Both records now carry Mark's date, so the test does not assume an order but looks the row up
  // by id. It lists afresh at each call, and an id that is not listed gives the row past the end.
  const auto rowOf = [&](const std::string& id) {
    const std::vector<SaveLoadHelper>& saves = Saves().GetAllSaves(true);
    const auto found = std::ranges::find(saves, id, [](const SaveLoadHelper& r) { return r.SlotInfo.Id; });
    return static_cast<int>(found - saves.begin());
  };
  Saves().LoadGame(rowOf(anna));
  EXPECT_EQ(Saves().CurrentSlotId(), anna);
  SaveNow();
  // Had the loaded game taken its id from inside the record, SaveNow would have written to Mark's
  // key.
  EXPECT_EQ(Store().GetString(mark), markRecord) << "the other slot is not saved over";
  Saves().DeleteSaveSlot(rowOf(anna));
  EXPECT_FALSE(Store().HasKey(anna));
  EXPECT_THAT(Listed(), ElementsAre(mark));
}

}  // namespace
}  // namespace save
