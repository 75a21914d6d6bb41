/*
 * Drives a text controller inside a headless game by pressing its page buttons and broadcasting
 * messenger events, then reads back the label, the block index and the counts of events heard.
 * Texts are written and mounted before the page is built, and a test then calls Open with one
 * record for each block and Turn to go forward. Two counters matter: PageIndex counts blocks from
 * 0, while the label's Page counts from 1 inside the current block. A long block therefore keeps
 * its index while the label's page moves. Key building and name insertion are also called
 * directly, without a press.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/events.h"
#include "narrative/events.h"
#include "narrative/text/text_controller.h"
#include "narrative/text/text_fixture.h"
#include "support/log_capture.h"

namespace narrative {
namespace {

using ::testing::HasSubstr;

std::string ReadFixture(std::string_view name) {
  // Binary mode keeps the bytes as stored, with no line ending translated. A file that can't be
  // opened reads as an empty string and raises no error here.
  std::ifstream file(testing_support::Fixture(std::string("text/") + std::string(name)), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A block's record that shows it as it was keyed, with the effects given.
TextBlockData Record(std::string key, std::function<void(TextBlockData&)> effects = {}) {
  TextBlockData record;
  record.TextKey = std::move(key);
  if (effects) {
    // Without effects the flag keeps its default, and the poem test relies on that for its middle
    // block, which must change nothing.
    record.UseTextBlockSpecialSceneries = true;
    effects(record);
  }
  return record;
}

// The left page of a story scene: the text with its two page buttons and the speaker's portrait, built as content
// builds it, with every reference set before the hooks run.
class TextControllerTest : public testing::TextTest {
 protected:
  TextControllerTest() {
    // The long text is the fixture text twice over, so that it overflows the 600 by 400 label set
    // up below. Chapter1.Mill has texts 1 and 3 but no 2, so a second block can't find words under
    // its built key "Chapter1.Mill_Text_2".
    WriteTexts("en", {{"Chapter1.Mill_Text_1", "The wheel stood still."},
                      {"Chapter1.Long_Text_1", ReadFixture("en.txt") + "\n" + ReadFixture("en.txt")},
                      {"Chapter1.Long_Text_2", "Night fell."},
                      {"Chapter1.Mill_Text_3", "Night fell."},
                      {"Named", "Good night, <username>."},
                      {"Sworded", "Robert <el> Varnel  came."},
                      {"SwordNobleEl", "el"}});
    Mount();
    {
      // The hold lasts until the closing brace, so it covers the click listeners as well and is
      // over before the constructor's frame runs.
      const engine::World::HookHold hold(World());
      previous = PageButton("Previous", {-200, -400});
      next = PageButton("Next", {200, -400});
      portrait = &Place("Portrait", {200, 200}, nullptr, {-600, 100});
      Place("Picture", {200, 200}, portrait).AddComponent<engine::Image>();
      portrait->SetActive(false);
      engine::Object& page = Place("Text", {600, 400}, nullptr, {0, 100});
      label = page.AddComponent<engine::Label>();
      label->PageMode = true;
      text = page.AddComponent<TextController>();
      text->PreviousButton = previous;
      text->NextButton = next;
      text->Portret = portrait;
      // These listeners are what joins the buttons to the paging methods. They capture the
      // fixture, which keeps the connections in a member.
      clicks.push_back(
          previous->GetObject().GetComponent<engine::Button>()->OnClick.AddListener([this] { text->PreviousPage(); }));
      clicks.push_back(
          next->GetObject().GetComponent<engine::Button>()->OnClick.AddListener([this] { text->NextPage(); }));
    }
    // Counting starts before any test calls Open, so events sent during the first setup are
    // counted too; the effects test expects one music event before its first turn.
    for (const auto& message : {kTextBlockChangeSceneMusicEvent, kTextBlockUseSFXEvent}) heard.Count(World(), message);
    heard.Count(World(), kChangeSceneTitleEvent);
    heard.Count(World(), kHideChapterPictureEvent);
    heard.Count(World(), kDeathEvent);
    heard.Count(World(), core::kDisactiveOpenTooltip);
    Frames();
  }

  // Builds the main text of so many blocks with their records, as the key injector does, and sets it up.
  void Open(std::vector<TextBlockData> records, const std::string& key = "Chapter1.Mill") {
    // The number of records is read here, before they are moved into the controller. Each block
    // first gets a built key, but the words shown follow the record's key: a second record keyed
    // "Chapter1.Mill_Text_3" shows "Night fell.", although the built key of that block ends in
    // _Text_2.
    text->GenerateTextBlocks(key, static_cast<int>(records.size()), false, 0);
    text->BlocksData.BlocksData = std::move(records);
    text->Init();
    text->SubscribeToEvents();
    World().GetMessenger().Broadcast(core::kStartGameSetupStateEvent);
    World().GetMessenger().Broadcast(kGameSetupStateEvent);
    Frames(2);
  }

  // The frames run even if the press was refused, and the caller gets the press's own result. It
  // has to be checked, or a refused press would look like a turn that changed nothing.
  [[nodiscard]] ::testing::AssertionResult Turn() {
    auto result = Player().Click(next->GetObject());
    Frames(40);
    return result;
  }
  bool NextPressable() const { return next->GetObject().GetComponent<engine::Button>()->Interactable; }
  bool PreviousPressable() const { return previous->GetObject().GetComponent<engine::Button>()->Interactable; }

  engine::Image* previous = nullptr;
  engine::Image* next = nullptr;
  engine::Object* portrait = nullptr;
  engine::Label* label = nullptr;
  TextController* text = nullptr;
  testing::Heard heard;
  std::vector<engine::Connection> clicks;
};

// With a single block of one page the text is already on its last page when it opens. It still
// takes one press to end it: that press changes no words, sends the closing events and disables
// the next button.
TEST_F(TextControllerTest, AOnePageTextEndsOnTheFirstPress) {
  Open({Record("Chapter1.Mill_Text_1")});
  EXPECT_TRUE(Player().Sees("The wheel stood still."));
  EXPECT_TRUE(NextPressable()) << "the next button starts pressable";
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(Player().Sees("The wheel stood still."));
  EXPECT_FALSE(NextPressable());
  EXPECT_EQ(heard["HideChapterPictureEvent"], 1);
  EXPECT_EQ(heard["DisactiveOpenTooltip"], 1);
}

TEST_F(TextControllerTest, PagesOfABlockComeBeforeTheNextBlockAndBackLandsOnTheLastPage) {
  Open({Record("Chapter1.Long_Text_1"), Record("Chapter1.Long_Text_2")}, "Chapter1.Long");
  // The page count is taken from the label, so the test doesn't depend on the exact length of the
  // text. At least two pages are needed or the loop below would check nothing. With three pages,
  // two turns show pages 2 and 3 at index 0, and the turn after the loop moves to block 1.
  const int pages = label->PageCount();
  ASSERT_GE(pages, 2);
  EXPECT_NE(label->Text.find("<page>"), std::string::npos) << "the long block is broken at sentence ends";
  EXPECT_FALSE(PreviousPressable());
  for (int page = 2; page <= pages; ++page) {
    ASSERT_TRUE(Turn());
    EXPECT_EQ(text->PageIndex(), 0);
    EXPECT_EQ(label->Page, page);
  }
  ASSERT_TRUE(Turn());
  EXPECT_EQ(text->PageIndex(), 1);
  EXPECT_TRUE(Player().Sees("Night fell."));
  // Turning onto the last page ends the text in the same step, so next is already dead here. The
  // one-page text differs, as no turn leads onto its page.
  EXPECT_FALSE(NextPressable());
  EXPECT_EQ(heard["HideChapterPictureEvent"], 1);

  ASSERT_TRUE(Player().Click(previous->GetObject()));
  Frames(40);
  EXPECT_EQ(text->PageIndex(), 0);
  EXPECT_EQ(label->Page, label->PageCount()) << "back from a block's first page shows the last page before it";
  EXPECT_TRUE(NextPressable());
  while (label->Page > 1) {
    ASSERT_TRUE(Player().Click(previous->GetObject()));
    Frames(40);
  }
  EXPECT_FALSE(PreviousPressable()) << "page 1 of block 0";
}

TEST_F(TextControllerTest, EffectsRunOnceUnlessTheBlockAlsoPresentsOrRenames) {
  const auto music = [](TextBlockData& record) { record.TextBlockChangeSceneMusic = true; };
  const auto musicAndTitle = [](TextBlockData& record) {
    record.TextBlockUseSFX = true;
    record.TextBlockChangeTitle = true;
    record.TitleKey = "Omen_2";
  };
  Open({Record("Chapter1.Mill_Text_1", music), Record("Chapter1.Mill_Text_3", musicAndTitle)});
  EXPECT_EQ(heard["TextBlockChangeSceneMusicEvent"], 1) << "block 0's record is applied at the first setup";
  // Each visit turns to block 1 and comes back. Block 1 changes the title, so its whole record
  // runs at both visits and the sound and title events each reach 2. Block 0 only changes the
  // music, so coming back to it twice leaves that count at 1.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(Player().Click(previous->GetObject()));
    Frames(40);
  }
  EXPECT_EQ(heard["TextBlockChangeSceneMusicEvent"], 1);
  EXPECT_EQ(heard["TextBlockUseSFXEvent"], 2);
  EXPECT_EQ(heard["ChangeSceneTitleEvent"], 2);
}

TEST_F(TextControllerTest, APoemSetsNoParagraphSpacingAndPlainBlocksLeaveItAsItWas) {
  const auto poem = [](TextBlockData& record) { record.TextBlockContainAPoem = true; };
  const auto prose = [](TextBlockData& record) { record.TextBlockHideChangeHUD = true; };
  // The poem sets the spacing to 0, the second block has no effects and inherits the 0, and the
  // third has effects but no poem, which brings the spacing back. Its HUD flag serves only to make
  // it a block with effects.
  Open({Record("Chapter1.Mill_Text_1", poem), Record("Chapter1.Mill_Text_3"), Record("Chapter1.Mill_Text_1", prose)});
  EXPECT_EQ(label->ParagraphSpacing, 0);
  ASSERT_TRUE(Turn());
  EXPECT_EQ(label->ParagraphSpacing, 0);
  ASSERT_TRUE(Turn());
  EXPECT_GT(label->ParagraphSpacing, 0);
}

TEST_F(TextControllerTest, TheFirstDeathBlocksThePanelUntilTheDeathWindowCloses) {
  const auto death = [](TextBlockData& record) { record.IsDeathTrigger = true; };
  Open({Record("Chapter1.Mill_Text_1"), Record("Chapter1.Mill_Text_3", death), Record("Chapter1.Mill_Text_1"),
        Record("Chapter1.Mill_Text_3", death)});
  // This turn heads for the death block. The event goes out first and the old words stay until the
  // window reports that it has closed, which then shows the block without another press.
  ASSERT_TRUE(Turn());
  EXPECT_EQ(heard["DeathEvent"], 1);
  EXPECT_TRUE(text->IsTextPanelBlocked());
  EXPECT_FALSE(NextPressable());
  EXPECT_TRUE(Player().Sees("The wheel stood still.")) << "the death block is not shown before the window";

  World().GetMessenger().Broadcast(kOnDeathWindowClosed);
  Frames();
  EXPECT_FALSE(text->IsTextPanelBlocked());
  EXPECT_TRUE(Player().Sees("Night fell."));
  // These turns pass block 2 and reach block 3. That one is marked as a death as well, yet it
  // opens like a plain block.
  ASSERT_TRUE(Turn());
  ASSERT_TRUE(Turn());
  EXPECT_EQ(text->PageIndex(), 3);
  EXPECT_EQ(heard["DeathEvent"], 1) << "a text fires one death at most";
}

TEST_F(TextControllerTest, AfterTheFourthDeathTheClosedWindowLeavesThePanelBlocked) {
  // The closing event is the same one that frees the panel in the test above; only the hero's
  // death count of 4 makes the difference.
  hero->Parameters.Death = 4;
  Open({Record("Chapter1.Mill_Text_1"),
        Record("Chapter1.Mill_Text_3", [](TextBlockData& r) { r.IsDeathTrigger = true; })});
  ASSERT_TRUE(Turn());
  World().GetMessenger().Broadcast(kOnDeathWindowClosed);
  Frames();
  EXPECT_TRUE(text->IsTextPanelBlocked());
}

TEST_F(TextControllerTest, ThePauseWindowBlocksTurningAndFreesTheLastPageAgain) {
  Open({Record("Chapter1.Mill_Text_1")});
  // This press ends the text for the first time. The key pressed while the panel is blocked must
  // not end it again, or the final count would be 3. Unlocking makes next pressable once more
  // although the text had ended, and the last press brings the count to 2.
  ASSERT_TRUE(Turn());
  EXPECT_EQ(heard["HideChapterPictureEvent"], 1);
  World().GetMessenger().Broadcast(kBlockTextPanelEvent);
  ASSERT_TRUE(Player().PressKey("E"));
  World().GetMessenger().Broadcast(kUnlockTextPanelEvent);
  EXPECT_TRUE(NextPressable());
  ASSERT_TRUE(Turn());
  EXPECT_EQ(heard["HideChapterPictureEvent"], 2);
}

TEST_F(TextControllerTest, FastScrollTurnsPagesThatTheButtonsRefuse) {
  Open({Record("Chapter1.Mill_Text_1"), Record("Chapter1.Mill_Text_3")});
  game->SetFastScroll(true);
  // The methods are called directly, so no button state stands in the way. Going back from block 0
  // stays at 0, and the second NextPage stays on the last block, since a single PreviousPage then
  // reaches 0.
  text->PreviousPage();
  EXPECT_EQ(text->PageIndex(), 0);
  text->NextPage();
  EXPECT_EQ(text->PageIndex(), 1);
  text->NextPage();
  text->PreviousPage();
  EXPECT_EQ(text->PageIndex(), 0);
}

TEST_F(TextControllerTest, TheHerosNameIsShownAsTextAndTheSwordParticleOnlyWhenHeld) {
  // The name carries markup on purpose. Each < becomes &lt; and the & becomes &amp;, while > stays
  // as it is, so the label shows the name letter for letter and doesn't turn it bold.
  hero->SetHeroName("<b>Tom</b> & Co");
  EXPECT_EQ(InsertCharacterName(World(), "Named"), "Good night, &lt;b>Tom&lt;/b> &amp; Co.");
  Open({Record("Chapter1.Mill_Text_1"), Record("Named")});
  ASSERT_TRUE(Turn());
  EXPECT_TRUE(Player().Sees("Good night, <b>Tom</b> & Co."));
  // Without the noble sword the marker goes, and the double space it leaves is folded once.
  EXPECT_EQ(InsertCharacterName(World(), "Sworded"), "Robert Varnel came.");
  // Capturing starts only now, so the single error line belongs to the missing key. The caller
  // gets an empty string and the log line names the key.
  testing_support::LogCapture errors(engine::LogLevel::Error);
  EXPECT_EQ(InsertCharacterName(World(), "Missing"), "");
  ASSERT_EQ(errors.Lines().size(), 1U);
  EXPECT_THAT(errors.Lines()[0], HasSubstr("Отсутствует реплика с таким ключом!: Missing"));
}

}  // namespace
}  // namespace narrative

namespace narrative {
namespace {

TEST_F(TextControllerTest, BuiltKeysKeepTheAuthoredBlocksOnlyWhenTheirNumberIsTheSame) {
  core::TextBlock authored;
  authored.UseTextBlockSpecialSceneries = true;
  text->TextBlock = {authored, authored, authored};
  // Three keys for three blocks keep the authored list. The consequence form puts the
  // consequence's number first and then the block's number counted from 1, so index 2 of
  // consequence 2 ends in _2_3.
  text->GenerateTextBlocks("Chapter1.Mill", 3, true, 2);
  ASSERT_EQ(text->TextBlock.size(), 3U);
  EXPECT_EQ(text->TextBlock[2].SpeechByKey, "Chapter1.Mill_ConsequenceText_2_3");
  EXPECT_TRUE(text->TextBlock[2].UseTextBlockSpecialSceneries) << "the authored effects stay";
  // Two keys for three blocks don't match, so the list is made anew and the authored effects are
  // gone.
  text->GenerateTextBlocks("Chapter1.Mill", 2, false, 0);
  ASSERT_EQ(text->TextBlock.size(), 2U);
  EXPECT_EQ(text->TextBlock[1].SpeechByKey, "Chapter1.Mill_Text_2");
  EXPECT_FALSE(text->TextBlock[1].UseTextBlockSpecialSceneries) << "fresh blocks";
  // No count, or no key, leaves the list as it was.
  text->GenerateTextBlocks("", 5, false, 0);
  text->GenerateTextBlocks("Chapter1.Mill", 0, false, 0);
  EXPECT_EQ(text->TextBlock.size(), 2U);
  // The refused calls leave two blocks in the list while the count reads 0, so TextCount can't
  // stand for the size of the list.
  EXPECT_EQ(text->TextCount, 0);
}

}  // namespace
}  // namespace narrative
