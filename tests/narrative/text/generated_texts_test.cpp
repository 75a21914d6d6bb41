/*
 * Checks the ways a scene's text blocks come to be without being authored in place: picked by the
 * hero's state, paged by buttons, overwritten from a scene record, or listed from the loaded
 * terms. Most checks compare only the term keys of the blocks, in order, through the small helpers
 * at the top. The hero's parameters and the story's key parameters are set before the text is
 * generated, and changing them calls for generating it again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narrative/text/generated_texts.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/scenes_database.h"
#include "narrative/text/text_controller.h"
#include "narrative/text/text_fixture.h"

namespace narrative {
namespace {

using ::testing::ElementsAre;

// Sets the term key and nothing else, so an effect later found on such a block was put there by
// the code under test.
core::TextBlock Block(std::string key) {
  core::TextBlock block;
  block.SpeechByKey = std::move(key);
  return block;
}

// One variant holds one block for each key, in the order given: {"Middle_1", "Middle_2"} is a
// single variant that shows two blocks, not two variants.
TextBlocks Variant(std::initializer_list<const char*> keys) {
  TextBlocks variant;
  for (const char* key : keys) variant.TextBlock.push_back(Block(key));
  return variant;
}

// Reduces the blocks to their keys, so that one ElementsAre checks their number, choice and order
// together.
std::vector<std::string> Keys(const std::vector<core::TextBlock>& blocks) {
  std::vector<std::string> keys;
  for (const core::TextBlock& block : blocks) keys.push_back(block.SpeechByKey);
  return keys;
}

class GeneratedTextsTest : public testing::TextTest {};

TEST(MorningOfANewDay, EachAnswerHasItsVariantAndTitleAndAnyOtherIsTheFirst) {
  struct Case {
    const char* Value;
    int Variant;
    const char* Title;
  };
  // Variants count from 0 and titles from 1, so the title's number is one more than the variant:
  // "GoAway" gives variant 5 and "Omen_6". An answer such as "GrantForgiveness", which has no
  // variant of its own, falls back to 0 and "Omen_1".
  const Case cases[] = {{"LeaveTheWorldAlone", 1, "Omen_2"},
                        {"TakeCareOfTheWorld", 2, "Omen_3"},
                        {"FreeFromPlots", 3, "Omen_4"},
                        {"DestroyTheWorld", 4, "Omen_5"},
                        {"GoAway", 5, "Omen_6"},
                        {"GrantForgiveness", 0, "Omen_1"},
                        {"", 0, "Omen_1"}};
  for (const Case& example : cases) {
    EXPECT_EQ(MorningOfANewDayVariant(example.Value).Variant, example.Variant) << example.Value;
    EXPECT_EQ(MorningOfANewDayVariant(example.Value).Title, example.Title) << example.Value;
  }
}

TEST_F(GeneratedTextsTest, AProvinceTextTakesTheVariantOfTheHerosStateForEachSegment) {
  auto will = std::make_shared<core::Parameter>();
  will->ParameterName = core::ParametersList::Will;
  // The position of the scale that holds the value is the index of the variant. A Will of 5 lies
  // in 4 to 7, the second scale, and so picks variant 1.
  will->Scales = {{"Low", 0, 3}, {"Middle", 4, 7}, {"High", 8, 10}};
  hero->Parameters.Will = 5;
  story->AllKeyParameters.push_back({"MorningOfANewDay", "GoAway"});
  engine::Object& page = World().CreateObject("Province");
  auto* generator = page.AddComponent<ProvincesTextGenerator>();
  // Three scales, but four variants: the last one serves values that lie past every scale.
  Segments byWill{engine::Asset<core::Parameter>("Will", will),
                  {Variant({"Low"}), Variant({"Middle_1", "Middle_2"}), Variant({"High"}), Variant({"Beyond"})}};
  // This segment names no parameter and follows the answer kept under "MorningOfANewDay" instead.
  // It needs six variants, because "GoAway" leads to index 5, the only one that reads "Away".
  Segments byMorning;
  for (int i = 0; i < 6; ++i) byMorning.TextBlocks.push_back(Variant({i == 5 ? "Away" : "Other"}));
  generator->Segments = {byWill, byMorning};
  // Nothing has been generated yet, so there is no first block to give; GenerateText has to come
  // first.
  EXPECT_THROW(static_cast<void>(generator->GetFirstTextBlock()), engine::Error);

  generator->GenerateText();
  const std::vector<core::TextBlock>& blocks = generator->ParametersBlocks();
  // The chosen variants are laid end to end in the order of the segments: two blocks for Will,
  // then one for the morning.
  EXPECT_THAT(Keys(blocks), ElementsAre("Middle_1", "Middle_2", "Away"));
  EXPECT_TRUE(blocks[0].UseTextBlockSpecialSceneries);
  EXPECT_TRUE(blocks[1].SpecialSceneries.TextBlockShowParameter);
  // Compares pointers: the block must refer to this very parameter, not to an equal one.
  EXPECT_EQ(blocks[1].SpecialSceneries.Parameter.Get(), will.get());
  EXPECT_TRUE(blocks[2].SpecialSceneries.TextBlockChangeTitle);
  EXPECT_EQ(blocks[2].SpecialSceneries.Key, "Omen_6");
  EXPECT_EQ(generator->GetFirstTextBlock().SpeechByKey, "Middle_1");

  // A value beyond every scale takes the variant after the last, which must be authored.
  hero->Parameters.Will = 11;
  generator->Segments = {byWill};
  generator->GenerateText();
  EXPECT_EQ(generator->ParametersBlocks().back().SpeechByKey, "Beyond");
  // With three variants left the last index is 2, while a Will of 11 still asks for index 3. The
  // generator throws instead of falling back to "High".
  generator->Segments.front().TextBlocks.pop_back();
  EXPECT_THROW(generator->GenerateText(), std::out_of_range);
}

TEST_F(GeneratedTextsTest, ASimpleTextPagesItsBlocksWithTheButtonsThatCanBePressed) {
  WriteTexts("en", {{"One", "First."}, {"Two", "Second."}, {"Three", "Third."}});
  Mount();
  engine::Image* previous = PageButton("Previous", {-200, -300});
  engine::Image* next = PageButton("Next", {200, -300});
  engine::Object& page = Place("Simple", {600, 300}, nullptr, {0, 100});
  page.AddComponent<engine::Label>();
  auto* simple = page.AddComponent<SimpleTextController>();
  simple->PreviousButton = &previous->GetObject();
  simple->NextButton = &next->GetObject();
  simple->Text = page.GetComponent<engine::Label>();
  simple->TextBlock = {Block("One"), Block("Two"), Block("Three")};
  Frames();
  // Looks at the button's own state, since a page button stays in place at either end and only
  // stops taking presses.
  const auto pressable = [](engine::Image* button) {
    return button->GetObject().GetComponent<engine::Button>()->Interactable;
  };
  EXPECT_TRUE(Player().Sees("First."));
  EXPECT_FALSE(pressable(previous));
  EXPECT_TRUE(pressable(next));
  // Two turns lead from the first of three blocks to the last, where "Next" has nothing left to
  // show.
  simple->NextPage();
  simple->NextPage();
  Frames();
  EXPECT_TRUE(Player().Sees("Third."));
  EXPECT_TRUE(pressable(previous));
  EXPECT_FALSE(pressable(next));
}

TEST_F(GeneratedTextsTest, ABlockWithoutEffectsGetsItsTermAndSpeakerAndKeepsItsEffects) {
  engine::Object& page = World().CreateObject("Text");
  page.AddComponent<engine::Label>();
  auto* text = page.AddComponent<TextController>();
  core::TextBlock authored = Block("Chapter1.Mill_Text_1");
  // These two flags mark the authored effects. Whether they survive SetData tells an effects
  // record that was kept from one that was replaced.
  authored.SpecialSceneries.TextBlockChangeSceneMusic = true;
  authored.SpecialSceneries.IsShowed = true;
  text->TextBlock = {authored, authored};

  TextBlockData plain;
  plain.TextKey = "Mill_Own";
  // Set while the record does not ask for special effects, so it must not reach the block: only
  // the term changes there.
  plain.TextBlockChangeTitle = true;
  plain.SetData(*text, 0);
  EXPECT_EQ(text->TextBlock[0].SpeechByKey, "Mill_Own");
  EXPECT_TRUE(text->TextBlock[0].SpecialSceneries.TextBlockChangeSceneMusic);
  EXPECT_FALSE(text->TextBlock[0].SpecialSceneries.TextBlockChangeTitle);

  TextBlockData effects = plain;
  // With this switch on, the block's effects are replaced as a whole and not merged, so both
  // authored marks are gone afterwards. The title change copied from the plain record now takes
  // hold.
  effects.UseTextBlockSpecialSceneries = true;
  effects.TitleKey = "Omen_3";
  effects.TextBlockUseSFX = false;
  effects.TextBlockSfxKey = "never_loaded";
  effects.SetData(*text, 1);
  const core::TextBlockSpecialSceneries& made = text->TextBlock[1].SpecialSceneries;
  EXPECT_FALSE(made.IsShowed) << "a new effects record";
  EXPECT_FALSE(made.TextBlockChangeSceneMusic);
  EXPECT_TRUE(made.TextBlockChangeTitle);
  EXPECT_EQ(made.Key, "Omen_3");
  EXPECT_FALSE(made.TextBlockSfx) << "a sound is loaded only for a block that plays it";
  // The controller has two blocks, so index 2 is an error; SetData does not add blocks.
  EXPECT_THROW(effects.SetData(*text, 2), engine::Error);
}

}  // namespace
}  // namespace narrative

namespace narrative {
namespace {

TEST_F(GeneratedTextsTest, TheKeyParserListsTheTextTermsOfTheActiveScene) {
  WriteTexts("en", {{"Chapter1.Mill_Text_1", "a"},
                    {"Chapter1.Mill_Text_2", "b"},
                    {"Chapter1.Mill_Title", "c"},
                    {"Chapter2.Well_Text_1", "d"},
                    {"Chapter1xMill_Text_3", "e"}});
  Mount();
  // The texts are mounted before the parser is made, because its list is read right after it is
  // added, with no frame in between.
  auto* parser = World().CreateObject("Parser").AddComponent<KeyParser>();
  // The scene's name is a pattern as it stands, so its dot stands for any character.
  EXPECT_THAT(parser->TextBlocks, ElementsAre("Chapter1.Mill_Text_1", "Chapter1.Mill_Text_2", "Chapter1xMill_Text_3"));
}

}  // namespace
}  // namespace narrative
