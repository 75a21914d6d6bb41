/*
 * Checks, without opening any window, the rules that turn a hero's or character's state into what
 * the people windows show: terms, skull marks, portraits, relation text, page buttons, names and
 * order. Each test calls free functions with literal values and compares the results. The tests
 * share no state, so they can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "windows/hud_windows/character_window.h"
#include "windows/hud_windows/family_window.h"
#include "windows/hud_windows/person_page.h"
#include "windows/hud_windows/relations_window.h"

namespace windows {
namespace {

using ::testing::ElementsAre;

TEST(PeopleRules, AnOccupationNamesItsTermAndAnUnknownOneIsAChilds) {
  const struct {
    const char* Activity;
    const char* Term;
  } kCases[] = {
      {"Schoolboy", "CharacterActivity_Schoolboy"},
      {"Rebelion", "CharacterActivity_Conspirator"},
      {"Rebel", "InsurrectionSidePopup.SideRebel"},
      {"Defender", "InsurrectionSidePopup.SideEmpire"},
      {"Inquisitor", "Inquisitor"},
      {"", "CharacterActivity_Child"},
      {"judge", "CharacterActivity_Child"},
  };
  // An activity outside the known ones gives the child's term instead of failing. The match minds
  // case, so "judge" in small letters counts as unknown.
  for (const auto& c : kCases) EXPECT_EQ(CharacterPostTerm(c.Activity), c.Term) << c.Activity;
  EXPECT_EQ(HeroEstateTerm("Noble"), "Nobles");
  EXPECT_EQ(HeroEstateTerm("Cleric"), "Cleric");
  EXPECT_EQ(HeroEstateTerm("None"), "Commoner");
}

TEST(PeopleRules, TheSkullsCountTheDeathsAndOnlyTheFourthIsTheTrueDeath) {
  using enum SkullLook;
  EXPECT_THAT(SkullMarks(4, 0), ElementsAre(Inactive, Inactive, Inactive, Untouched));
  EXPECT_THAT(SkullMarks(4, 3), ElementsAre(Active, Active, Active, Untouched));
  EXPECT_THAT(SkullMarks(4, 4), ElementsAre(Active, Active, Active, TrueDeath));
  // The last mark is reserved for the true death: with three marks, four deaths fill only the
  // first two and the third stays Untouched.
  EXPECT_THAT(SkullMarks(3, 4), ElementsAre(Active, Active, Untouched)) << "no fourth mark to show it on";
  EXPECT_THAT(SkullMarks(0, 4), ElementsAre());
}

TEST(PeopleRules, TheHerosPortraitFollowsTheChapterThenThePost) {
  EXPECT_EQ(HeroPortraitIndex(1, ""), 0);
  EXPECT_EQ(HeroPortraitIndex(3, "Judge"), 2) << "the post counts only from the fourth chapter";
  EXPECT_EQ(HeroPortraitIndex(4, "Judge"), 5);
  EXPECT_EQ(HeroPortraitIndex(5, "Inquisitor"), 4);
  EXPECT_EQ(HeroPortraitIndex(5, "Rebel"), 3);
  EXPECT_EQ(HeroPortraitIndex(4, "None"), std::nullopt);
  EXPECT_EQ(HeroPortraitIndex(0, ""), std::nullopt);
}

TEST(PeopleRules, ARelationReadsWithItsSignAndWordAndFillsFromTheMiddle) {
  EXPECT_EQ(RelationText(0, "Indifference"), "0 (Indifference)");
  EXPECT_EQ(RelationText(-5, "Hatred"), "-5 (Hatred)");
  EXPECT_EQ(RelationText(5, "Friendship"), "+5 (Friendship)");
  EXPECT_EQ(RelationFillAnchors(-5, 5), (std::pair<float, float>{0, 0.5F}));
  EXPECT_EQ(RelationFillAnchors(0, 5), (std::pair<float, float>{0.5F, 0.5F}));
  // The bar runs from -5 to 5 with its middle at 0.5, so 2.5 ends at 0.5 + 2.5 / 10 = 0.75. A
  // negative value moves the left anchor instead, and zero leaves a fill of no width.
  EXPECT_EQ(RelationFillAnchors(2.5F, 5), (std::pair<float, float>{0.5F, 0.75F}));
}

TEST(PeopleRules, APageButtonTakesPressesOnlyWhereThereIsAPageToTurnTo) {
  const struct {
    int Page, Count;
    bool Previous, Next;
  } kCases[] = {
      {1, 1, false, false}, {1, 0, false, false}, {1, 3, false, true}, {2, 3, true, true}, {3, 3, true, false}};
  for (const auto& c : kCases) {
    const PageButtonStates states = DescriptionPageButtons(c.Page, c.Count);
    EXPECT_EQ(states.Previous, c.Previous) << c.Page << "/" << c.Count;
    EXPECT_EQ(states.Next, c.Next) << c.Page << "/" << c.Count;
  }
}

TEST(PeopleRules, TheHerosCardPutsTheSurnameOnALineOfItsOwnAndAJudgesParticleBeforeIt) {
  EXPECT_EQ(HeroCardName("Anselm", true, true, "tal", "Ambrel"), "Anselm \ntal Ambrel");
  EXPECT_EQ(HeroCardName("Anselm", true, false, "tal", "Ambrel"), "Anselm \nAmbrel");
  // The particle needs both flags. Without the first one the space also moves from before the line
  // break to after it.
  EXPECT_EQ(HeroCardName("Anselm", false, true, "tal", "Ambrel"), "Anselm\n Ambrel") << "only a judge's";
}

TEST(PeopleRules, ThePeopleMetAreOrderedByTheirYearAndThoseOfOneYearAsSaved) {
  std::vector<core::CharacterModel> records(5);
  const char* dates[] = {"1125", "1123", "1125", "", "1123"};
  const bool unlocked[] = {true, true, true, false, true};
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].UnlockDate = dates[i];
    records[i].IsUnlocked = unlocked[i];
  }
  // The result holds indices into the records: 1 and 4 share 1123, 0 and 2 share 1125, and the
  // locked record 3 is left out.
  EXPECT_THAT(MetInOrder(records), ElementsAre(1, 4, 0, 2));
}

TEST(PeopleRules, ASwitchersArrowsStopAtTheFirstAndTheLastCard) {
  // The card's index counts from zero, so 3 is the last of four.
  EXPECT_FALSE(SwitcherArrowsFor(0, 4).Left);
  EXPECT_TRUE(SwitcherArrowsFor(0, 4).Right);
  EXPECT_TRUE(SwitcherArrowsFor(3, 4).Left);
  EXPECT_FALSE(SwitcherArrowsFor(3, 4).Right);
  EXPECT_FALSE(SwitcherArrowsFor(0, 1).Right);
}

}  // namespace
}  // namespace windows
