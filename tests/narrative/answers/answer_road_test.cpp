/*
 * Follows an answer from its text on the page, through press and confirm, to the changes it makes
 * in the hero, the characters and the story. State and author settings are put in place before
 * BuildPage, since that call sets the answers up; the tests then press through the player and
 * compare messages, tooltips and stored values. A first press selects an open answer and shows its
 * confirm control, and the confirm chooses it. The remaining tests cover the confirm popup, the
 * text marker, hidden answers, the tooltip's place and the family filters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "narrative/answers/answer_page.h"
#include "narrative/answers/text_color_swapper.h"
#include "narrative/events.h"
#include "support/log_capture.h"

namespace narrative::testing {
namespace {

using core::CharacterList;
using core::CharacterStatus;
using core::ParametersList;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AnswerRoadTest : public AnswerPageTest {
 protected:
  AnswerRoadTest() {
    // The double space and the marker in the first answer's text are deliberate: the tests check
    // what becomes of both. Main_Answer2 is the description shown once the second answer is
    // chosen.
    Start({{"Main_Title", "At the Mill"},
           {"Main_Button_1", "Climb  the <el> wheel"},
           {"Main_Button_2", "Call Tommas"},
           {"Main_Answer2", "You call Tommas, <el>son of the miller."},
           {"SwordNobleEl", "el"}});
    will = Parameter(ParametersList::Will, 0, 10);
    tommas = Character(CharacterList::Tommas);
  }

  engine::Asset<core::Parameter> will;
  engine::Asset<core::Character> tommas;
};

// A locked answer can be read but not chosen; the other is chosen once, however often it is pressed, and its
// changes reach the hero's state once.
TEST_F(AnswerRoadTest, OneAnswerIsLockedAndTheOtherIsChosenOnce) {
  // The relation starts at 4 so that the second answer's +3 would reach 7 and has to be held at 5.
  Record(CharacterList::Tommas, CharacterStatus::Good, 4);
  story->AllKeyParameters = {{"Door", "Shut"}};
  BuildPage({[&](ParameterButtonChanger& answer) {
               answer.NeedCheckPossible = true;
               // Will has not been raised and stands at 0, so 0 > 5 fails and the first answer is
               // locked.
               answer.Condition = {{will, core::Operations::More, 5}};
             },
             [&](ParameterButtonChanger& answer) {
               answer.Parameters = {{will, 2}};
               answer.Relations = {{tommas, 3}};
               answer.Statuses = {{tommas, CharacterStatus::Friendship}};
               answer.SetParameterChanges({{"Door", "Open"}});
             }});
  // Listening starts once the page stands, so the heard list covers what the presses cause.
  Hear(kGoToConsequenceEvent);
  EXPECT_TRUE(player.Sees("Climb the wheel")) << "the marker goes, and the double spaces with it";
  EXPECT_FALSE(Answer(1).GetButtonInteractbleStatus());
  EXPECT_EQ(TextOf(1).Tint, AnswerTextColor(false, false));

  // Pressing a locked answer still selects it, with its tooltips and the selected colour; what it
  // does not get is the confirm control. The second press below shows that pressing again does not
  // choose it either.
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  EXPECT_THAT(tooltips, ElementsAre("BigConsequenceEnter Answer1", "FixedDescriptionEnter Answer1"));
  EXPECT_EQ(TextOf(1).Tint, AnswerTextColor(true, false));
  EXPECT_FALSE(Confirm(1).IsActiveSelf()) << "a locked answer offers no confirm";
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  EXPECT_THAT(heard, IsEmpty()) << "a locked answer is never chosen";

  // Cleared so that the next list holds the change of selection alone: both exits of the first
  // answer come before the enters of the second.
  tooltips.clear();
  ASSERT_TRUE(player.Click(Answer(2).GetObject()));
  EXPECT_THAT(tooltips, ElementsAre("BigConsequenceExit Answer1", "FixedDescriptionExit Answer1",
                                    "BigConsequenceEnter Answer2", "FixedDescriptionEnter Answer2"));
  EXPECT_EQ(TextOf(1).Tint, AnswerTextColor(false, false));
  ASSERT_TRUE(Confirm(2).IsActiveSelf());
  ASSERT_TRUE(player.Click(Confirm(2)));
  // Six more presses after the choice. If one of them applied the answer again, Will would be 4
  // instead of 2 and the event would be heard twice.
  for (int press = 0; press < 3; ++press) {
    ASSERT_TRUE(player.Click(Answer(2).GetObject()));
    ASSERT_TRUE(player.Click(Answer(2).GetObject()));
  }
  // Spare frames, so that a repeated or delayed hand-over would show before the checks.
  Frames(5);

  EXPECT_THAT(heard, ElementsAre("GoToConsequenceEvent"));
  EXPECT_EQ(clicks, 1) << "an answer without consequence pages hands over at once";
  EXPECT_EQ(hero->GetParameterValue(ParametersList::Will), 2);
  EXPECT_EQ(hero->GetCharacterRelation(*tommas.Get(), characters->Characters), 5) << "kept within 5";
  EXPECT_EQ(hero->GetCharacterStatus(*tommas.Get(), characters->Characters), CharacterStatus::Friendship);
  // The handler keeps the status from before the change, Good, while the hero already has
  // Friendship.
  EXPECT_EQ(statuses->OldStatuses.at(CharacterList::Tommas), CharacterStatus::Good);
  EXPECT_EQ(story->GetKeyChapterParameterValue("Door"), "Open");
  EXPECT_EQ(game->LastSelectedOption(), 2);
  EXPECT_EQ(game->CurrentConsequene, "Answer2");
  EXPECT_EQ(controller->SelectedButton.TryGet(), &Answer(2));
  EXPECT_EQ(description->Text, "You call Tommas, son of the miller.");
  EXPECT_EQ(game->LastOpenScene(), "Main");
}

// Two changes of one character in one answer: its rows show the change from where it began.
TEST_F(AnswerRoadTest, TheFirstPreviousStatusOfAnAnswerIsKept) {
  Record(CharacterList::Tommas, CharacterStatus::Good, 0);
  BuildPage({[&](ParameterButtonChanger& answer) {
    // The statuses are applied in order, Good to Anger to Dead. OldStatuses has to keep Good; if
    // the second change overwrote it, it would hold Anger.
    answer.Statuses = {{tommas, CharacterStatus::Anger}, {tommas, CharacterStatus::Dead}};
  }});
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  ASSERT_TRUE(player.Click(Confirm(1)));
  EXPECT_EQ(statuses->OldStatuses.at(CharacterList::Tommas), CharacterStatus::Good);
  EXPECT_EQ(hero->GetCharacterStatus(*tommas.Get(), characters->Characters), CharacterStatus::Dead);
}

// A confirm popup applies the selected answer's changes without the book, the advert or the log.
TEST_F(AnswerRoadTest, TheConfirmPopupAppliesTheSelectedAnswerAndHandsOver) {
  Record(CharacterList::Tommas, CharacterStatus::Good, 0);
  BuildPage({[&](ParameterButtonChanger& answer) {
    answer.Parameters = {{will, 1}};
    answer.Statuses = {{tommas, CharacterStatus::Anger}};
  }});
  engine::Object& popup = world.CreateObject("ConfirmationPopup");
  auto* confirm = popup.AddComponent<ConfirmPopupController>();
  Frames();
  // No answer has been pressed in this test, so the selection the popup works from is set by hand.
  controller->SelectedButton = &Answer(1);
  confirm->ConfirmButton_Click();
  EXPECT_EQ(hero->GetParameterValue(ParametersList::Will), 1);
  EXPECT_EQ(hero->GetCharacterStatus(*tommas.Get(), characters->Characters), CharacterStatus::Anger);
  EXPECT_TRUE(statuses->OldStatuses.empty()) << "the popup keeps no previous statuses";
  EXPECT_FALSE(popup.IsActiveSelf());
  EXPECT_EQ(clicks, 1);
}

TEST_F(AnswerRoadTest, WithTheSwordNobilityTheMarkerBecomesItsWordAndOtherSpacesStay) {
  // The objective is registered before the page is built, because the label's text is settled
  // during set-up.
  Register({{core::ObjectiveEnum::ДворянствоМеча, true}});
  BuildPage({[](ParameterButtonChanger&) {}});
  // With the objective earned, the marker gives way to the word of the term SwordNobleEl, and the
  // double space after "Climb" is left alone.
  EXPECT_EQ(TextOf(1).Text, "Climb  the el wheel");
  // Without it the marker is cut out, which leaves "a  b  c", and the double spaces are then
  // reduced to "a b c". The word passed in does not appear.
  EXPECT_EQ(SubstituteEl("a <el> b  c", false, "el"), "a b c");
}

TEST_F(AnswerRoadTest, AnAnswerWithoutATextStaysHiddenAndOneWithoutConditionsIsOpen) {
  BuildPage({[](ParameterButtonChanger&) {}, [](ParameterButtonChanger&) {},
             [](ParameterButtonChanger& answer) { answer.ButtonTextKey.clear(); }});
  EXPECT_TRUE(Answer(1).GetObject().IsActiveSelf());
  EXPECT_TRUE(Answer(1).GetButtonInteractbleStatus());
  EXPECT_EQ(TextOf(1).Tint, AnswerTextColor(false, true));
  EXPECT_FALSE(Answer(3).GetObject().IsActiveSelf());
}

TEST_F(AnswerRoadTest, InStoryModeOrWithoutAPreviewTheConsequenceTooltipStandsAside) {
  std::vector<engine::Vec2> places;
  // The fixture's own listener drops the position, so this one records it. It is declared after
  // the list it writes to and is therefore destroyed before it.
  const engine::Connection listening = world.GetMessenger().Listen(
      ui::kBigConsequenceEnter,
      std::function<void(const ui::TooltipNotifications&, engine::Object* const&, const engine::Vec2&)>(
          [&](const ui::TooltipNotifications&, engine::Object* const&, const engine::Vec2& at) {
            places.push_back(at);
          }));
  BuildPage({[](ParameterButtonChanger&) {}, [](ParameterButtonChanger& answer) { answer.NoConsequence = true; }});
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  ASSERT_TRUE(player.Click(Answer(2).GetObject()));
  // Story mode is switched on after the page is built and still moves the next tooltip, so it is
  // read at the press. Selecting the second answer in between makes the third press a new
  // selection of the first.
  game->StoryMode = true;
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  // In order: an ordinary answer at {0, 0}, one without a preview at {490, 0}, and the ordinary
  // one again, moved to {490, 0} by story mode.
  EXPECT_THAT(places, ElementsAre(engine::Vec2{0, 0}, engine::Vec2{490, 0}, engine::Vec2{490, 0}));
}

TEST_F(AnswerRoadTest, TheFamilyFiltersDropChangesOfCharactersWhoAreGone) {
  Record(CharacterList::Tommas, CharacterStatus::Preacher);
  Record(CharacterList::Mark, CharacterStatus::Good);
  const auto mark = Character(CharacterList::Mark);
  BuildPage({[&](ParameterButtonChanger& answer) {
    // The filters do not agree on who is gone. Tommas, a Preacher, loses his status change but
    // keeps his relation change, and Mark, who is Good, keeps both.
    answer.FamilyExterminatus = true;
    answer.WithFamilyAllOkay = true;
    answer.Statuses = {{tommas, CharacterStatus::Dead}, {mark, CharacterStatus::Dead}};
    answer.Relations = {{tommas, 1}, {mark, 1}};
  }});
  // The filters have already cut the answer's own lists by the end of set-up, with no press
  // needed. The size is asserted because the next line reads the first entry.
  ASSERT_EQ(Answer(1).Statuses.size(), 1U);
  EXPECT_EQ(Answer(1).Statuses[0].Character, mark);
  EXPECT_EQ(Answer(1).Relations.size(), 2U) << "a preacher is not gone for the family's relations";
  EXPECT_TRUE(GoneForProtectedHome(CharacterStatus::Preacher));
  // Left does not count as gone for this function, though a scene's family relations do leave out
  // a character with that status.
  EXPECT_FALSE(GoneForProtectedHome(CharacterStatus::Left));
}

}  // namespace
}  // namespace narrative::testing
