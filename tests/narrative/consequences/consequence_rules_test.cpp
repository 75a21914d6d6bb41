/*
 * Calls the free functions behind the consequence screens directly, with no world or window
 * running. The first two tests follow an answer's changes into the layout, where category and
 * running number pick a panel and the characters touched are put in page order. The others cover
 * the texts of a change, the queue of announcements and the step of a slider. TakeAnnouncement
 * empties the lists it is given, so its repeated calls share state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "narrative/consequences/consequence_fixture.h"
#include "narrative/consequences/consequence_rules.h"
#include "narrative/consequences/rows.h"

namespace narrative {
namespace {

using core::ParameterCategory;
using ::testing::ElementsAre;

// Item is the place of a change within its category, counted from 1. A full panel sends the rest
// to its Extra one: Empire keeps items 1 and 2 and moves the 3rd on, Character keeps 3 and moves
// the 4th.
TEST(ConsequenceRules, EachCategoryFillsItsContainersAndTheThreeWithoutOneHaveNone) {
  struct Case {
    ParameterCategory Category;
    int Item;
    std::optional<std::string_view> Panel;
  };
  const Case cases[] = {
      {ParameterCategory::EmpireParameter, 2, "ConsequenceEmpire"},
      {ParameterCategory::EmpireParameter, 3, "ConsequenceEmpireExtra"},
      {ParameterCategory::WarParameter, 1, "ConsequenceWar"},
      {ParameterCategory::WarParameter, 5, "ConsequenceWarExtra"},
      {ParameterCategory::WorkParameter, 7, "ConsequenceWork"},
      {ParameterCategory::FamilyParameter, 4, "ConsequenceFamily"},
      {ParameterCategory::SoulParameter, 9, "ConsequenceSoul"},
      {ParameterCategory::CharacterParameter, 3, "ConsequenceCharacter"},
      {ParameterCategory::CharacterParameter, 4, "ConsequenceCharacterExtra"},
      {ParameterCategory::Objectives, 6, "ConsequenceObjective"},
      {ParameterCategory::HomeParameter, 1, std::nullopt},
      {ParameterCategory::Relations, 1, std::nullopt},
      {ParameterCategory::Insurrection, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<std::size_t> container = ContainerFor(c.Category, c.Item);
    // A mismatch has to stop the test here, because the next check dereferences c.Panel, which may
    // be empty.
    ASSERT_EQ(container.has_value(), c.Panel.has_value()) << engine::EnumName(c.Category);
    if (container) {
      EXPECT_EQ(kCategoryPanels.at(*container), *c.Panel) << engine::EnumName(c.Category) << c.Item;
    }
  }
  EXPECT_EQ(MissingCategoryMessage(ParameterCategory::HomeParameter),
            "[BigConsequenceTooltipComponent] Категория HomeParameter отсутсвует!");
}

TEST(ConsequenceRules, ItemsAreNumberedWithinTheirCategoryAndPagesGoToRelationsFirst) {
  EXPECT_THAT(NumbersWithinCategory({ParameterCategory::WarParameter, ParameterCategory::EmpireParameter,
                                     ParameterCategory::WarParameter, ParameterCategory::WarParameter}),
              ElementsAre(1, 1, 2, 3));
  using core::CharacterList;
  // Relations are the first list, statuses the second. Tommas appears three times but gets one
  // page, at his first place; Jeanne, named only by statuses, comes last.
  EXPECT_THAT(PageCharacters({CharacterList::Tommas, CharacterList::Mark, CharacterList::Tommas},
                             {CharacterList::Jeanne, CharacterList::Tommas, CharacterList::Jeanne}),
              ElementsAre(CharacterList::Tommas, CharacterList::Mark, CharacterList::Jeanne));
}

TEST(ConsequenceRules, ChangesCarryAPlusOnlyAboveZero) {
  // Only the change is signed here: the total in brackets stays a bare 7. In CurrentRelationText
  // the total itself takes the plus, so 3 reads +3.
  EXPECT_EQ(ParameterChangeText(2, "becomes", 7), "+2 <#000000>(becomes 7)</color>");
  EXPECT_EQ(ParameterChangeText(0, "becomes", 7), "0 <#000000>(becomes 7)</color>");
  EXPECT_EQ(ParameterChangeText(-3, "becomes", -1), "-3 <#000000>(becomes -1)</color>");
  EXPECT_EQ(RelationChangeText("Relation", 0), "Relation 0");
  EXPECT_EQ(RelationChangeText("Relation", -2), "Relation -2");
  EXPECT_EQ(CurrentRelationText("Now", 3, "fond"), "Now +3 (fond)");
  EXPECT_EQ(CurrentRelationText("Now", 0, "indifferent"), "Now 0 (indifferent)");
}

TEST(ConsequenceRules, TheSingleObjectiveComesFirstEarnedOnesAreDroppedAndEventsFollow) {
  using core::ObjectiveEnum;
  engine::Asset<core::Objective> single = testing::MakeObjective(ObjectiveEnum::Friend);
  std::vector<engine::Asset<core::Objective>> list = {testing::MakeObjective(ObjectiveEnum::Savior),
                                                      testing::MakeObjective(ObjectiveEnum::Lawyer)};
  std::vector<engine::Asset<core::GameEvent>> events = {testing::MakeGameEvent("Flood")};
  const auto earned = [](const core::Objective& objective) { return objective.Name() == ObjectiveEnum::Savior; };
  std::vector<std::string> order;
  // A call removes what it returns, so the loop ends once nothing is left. Savior counts as earned
  // and is discarded on the way without being returned.
  for (Announcement next = TakeAnnouncement(true, single, list, events, earned); !next.Done();
       next = TakeAnnouncement(true, single, list, events, earned)) {
    order.push_back(next.Objective ? next.Objective->TermStem() : next.Event->AssetName());
  }
  EXPECT_THAT(order, ElementsAre("Friend", "Lawyer", "Flood"));

  // Without objectives to show, the objectives stay where they are and only the events are announced.
  single = testing::MakeObjective(ObjectiveEnum::Friend);
  events = {testing::MakeGameEvent("Flood")};
  const Announcement first = TakeAnnouncement(false, single, list, events, earned);
  ASSERT_TRUE(first.Event);
  EXPECT_TRUE(single);
  EXPECT_TRUE(TakeAnnouncement(false, single, list, events, earned).Done());
}

TEST(ConsequenceRules, ASliderArrivesPastItsTotalOrAtTheEndOfItsRange) {
  // Half a second is worth one unit, so 3 becomes 4. Reaching the total does not end a rise: 7
  // still goes on to 8, and only a value beyond it, such as 7.5, or the end of the range at 10
  // gives no next value.
  EXPECT_EQ(NextSliderValue(3, 7, true, 0.5, 0, 10), 4.0F);
  EXPECT_EQ(NextSliderValue(7, 7, true, 0.5, 0, 10), 8.0F);
  EXPECT_FALSE(NextSliderValue(7.5F, 7, true, 0.5, 0, 10));
  EXPECT_FALSE(NextSliderValue(10, 10, true, 0.5, 0, 10));
  EXPECT_EQ(NextSliderValue(3, 1, false, 0.5, 0, 10), 2.0F);
  EXPECT_FALSE(NextSliderValue(0.5F, 1, false, 0.5, 0, 10));
  // Two sides need a range that mirrors around zero: -10 to 10 does, while -10 to 12 and 0 to 10
  // do not.
  EXPECT_TRUE(UsesTwoSidedSlider(*testing::MakeParameter(core::ParametersList::Order, {}, -10, 10).Get()));
  EXPECT_FALSE(UsesTwoSidedSlider(*testing::MakeParameter(core::ParametersList::Order, {}, -10, 12).Get()));
  EXPECT_FALSE(UsesTwoSidedSlider(*testing::MakeParameter(core::ParametersList::Order, {}, 0, 10).Get()));
}

}  // namespace
}  // namespace narrative
