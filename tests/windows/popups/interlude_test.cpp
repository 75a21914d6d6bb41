/*
 * Reads interludes page by page as a player would and checks what closing them sets off. A text is
 * split into blocks and the blocks into pages; the close control appears on the last page, and
 * closing applies the changes. After that the popup goes at once, shows a panel of consequences,
 * or shows the conversion of childhood skills into those of youth. The step of the story may end
 * only when the popup has gone, and only once, which the tests follow through the fixture's
 * counter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/managers/game_manager.h"
#include "core/managers/resource_loader.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "windows/popups/interlude_popup.h"
#include "windows/popups/parameters_conversion_panel.h"
#include "windows/popups/popup_fixture.h"

namespace windows {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view kPopup = "InterludePopup";
constexpr std::string_view kMain = "Content/Card/Content/Main/";

class InterludeTest : public testing::StoryPopupTest {
 protected:
  core::Interlude& Open(std::string_view key) {
    engine::World& world = game.World();
    // The popup is given the address of this member, which lives as long as the test; a local
    // would be gone when Open returns. Opening another interlude overwrites it, so the popup
    // before must have closed.
    interlude = *core::ResourceLoader::Of(world).LoadAsset<core::Interlude>(world, key).Get();
    Windows().ShowPopup(core::PopupsEnum::InterludePopup, false, &interlude);
    player.Frame(2);
    return interlude;
  }
  int Value(core::ParametersList parameter) { return Hero().GetParameterValue(parameter); }
  void SetValue(core::ParametersList parameter, int value) {
    // The parameter lookup is dereferenced unchecked, so the hero must have the parameter.
    Hero().SetParameterValuePermanently(*Hero().GetParameterByName(parameter), value);
  }
  int Relation(core::CharacterList character) {
    for (const auto& model : core::CharacterParametersSerializeHelper::Initiate()->Characters) {
      if (model.Character == character) return model.Relation;
    }
    return 0;
  }
  // Turns the pages forward until the condition holds.
  ::testing::AssertionResult ReadUntil(const std::function<bool()>& condition, int maxTurns = 20) {
    // The condition is tested once more than the page is turned: with maxTurns at 1 it is tested,
    // Next is pressed, it is tested again, and the loop gives up.
    for (int turn = 0; turn <= maxTurns; ++turn) {
      if (condition()) return ::testing::AssertionSuccess();
      if (turn == maxTurns) break;
      // A press that fails is handed back as it is, so the test reports the missing or closed
      // button and not just a page that never came.
      if (auto pressed = Press(kPopup, std::string(kMain) + "NextPage"); !pressed) return pressed;
      player.Wait(0.6);
    }
    return ::testing::AssertionFailure() << "the page never came";
  }
  ::testing::AssertionResult ReadToTheEnd(int maxTurns = 20) {
    // The close control is the sign of the last page, so this works for texts of whatever length
    // within the limit.
    return ReadUntil([this] { return Shown(kPopup, std::string(kMain) + "Close"); }, maxTurns);
  }
  int Block() { return In(kPopup)->GetComponent<InterludePopupController>()->PageIndex(); }
  // Presses the consequence panel's Next until the popup has gone.
  ::testing::AssertionResult ReadThePanel(int maxTurns = 10) {
    // Next on the last page closes the popup, so the loop looks for it before each press. When the
    // limit is reached first, the final check reports that it is still there.
    for (int turn = 0; turn < maxTurns && In(kPopup) != nullptr; ++turn) {
      if (auto pressed = Press(kPopup, "Content/Card/Content/ParamsGenerator/Next"); !pressed) return pressed;
      player.Wait(0.5);
    }
    return Gone(kPopup);
  }

  core::Interlude interlude;
};

TEST_F(InterludeTest, ReadingToTheLastPageShowsCloseAndTurningBackHidesIt) {
  Open("Interlude.TheLongIce");
  EXPECT_TRUE(player.Sees("The long ice"));
  EXPECT_FALSE(Shown(kPopup, std::string(kMain) + "Close"));
  // There is no page before the first, so the control stays in place but can't be used.
  EXPECT_FALSE(In(kPopup, std::string(kMain) + "PreviousPage")->GetComponent<engine::Button>()->Interactable);
  // The second block is Grandfather's: his row shows, and the text names the hero.
  ASSERT_TRUE(ReadUntil([this] { return Block() == 1; }));
  EXPECT_TRUE(Shown(kPopup, std::string(kMain) + "Speaker"));
  EXPECT_TRUE(player.Sees("Wendel Ambrel"));
  EXPECT_TRUE(player.Sees("Remember that, Anselm."));
  // Back from the first page of a block comes the last page of the block before, not its first.
  ASSERT_TRUE(Press(kPopup, std::string(kMain) + "PreviousPage"));
  player.Wait(0.6);
  EXPECT_EQ(Block(), 0);
  EXPECT_FALSE(Shown(kPopup, std::string(kMain) + "Speaker"));
  EXPECT_TRUE(player.Sees("The barges stood in the ice"));
  ASSERT_TRUE(ReadToTheEnd());
  EXPECT_FALSE(In(kPopup, std::string(kMain) + "NextPage")->GetComponent<engine::Button>()->Interactable);
  // One page back from the end the close control must go again, or the reader could close from the
  // middle.
  ASSERT_TRUE(Press(kPopup, std::string(kMain) + "PreviousPage"));
  player.Frame();
  EXPECT_FALSE(Shown(kPopup, std::string(kMain) + "Close"));
}

TEST_F(InterludeTest, ClosingAppliesTheChangesOnceAndTheStoryGoesOnAfterThePanel) {
  const int will = Value(core::ParametersList::Will);
  const int kip = Relation(core::CharacterList::Tommas);
  Open("Interlude.TheLongIce");
  ASSERT_TRUE(ReadToTheEnd());
  // However fast it is pressed, the changes apply once.
  auto* popup = In(kPopup)->GetComponent<InterludePopupController>();
  // Both calls come in the same frame, while the popup is still there, so the popup itself has to
  // remember that it has applied the changes.
  popup->ClosePopupButton_Click();
  popup->ClosePopupButton_Click();
  EXPECT_EQ(Value(core::ParametersList::Will), will + 1);
  // A relation stops at 5, so one that stood at 5 doesn't move, while one at 2 becomes 3.
  EXPECT_EQ(Relation(core::CharacterList::Tommas), std::min(kip + 1, 5));
  player.Frame();
  // A relation changed, so the panel opens on the person first.
  EXPECT_FALSE(Shown(kPopup, "Content/Card/Content/Main"));
  EXPECT_TRUE(Shown(kPopup, "Content/Card/Content/ParamsGenerator"));
  EXPECT_TRUE(player.Sees("Kip Rusk"));
  ASSERT_TRUE(ReadThePanel());
  // The step ends with the panel and not with the first close, and the value checked next shows
  // that reading the panel applied nothing again.
  EXPECT_EQ(stepsEnded, 1);
  EXPECT_EQ(Value(core::ParametersList::Will), will + 1);
  EXPECT_FALSE(Windows().IsPopupOpened());
}

TEST_F(InterludeTest, AClosedPopupNoLongerHearsTheEndOfALaterPanel) {
  core::GameManager& manager = Manager();
  // Measured and not taken as zero, since others may listen to this event too. The popup adds one
  // listener while it is open and must take it away when it goes.
  const std::size_t before = manager.OnParametersChangePanelCloseEvent.ListenerCount();
  Open("Interlude.ALetterFromCalvenne");
  EXPECT_EQ(manager.OnParametersChangePanelCloseEvent.ListenerCount(), before + 1);
  // A single page of a single block: the close control shows once Next finds it is the last.
  EXPECT_FALSE(Shown(kPopup, std::string(kMain) + "Close"));
  // One turn is the limit: the press of Next finds no further page and brings up the close
  // control.
  ASSERT_TRUE(ReadToTheEnd(1));
  ASSERT_TRUE(Press(kPopup, std::string(kMain) + "Close"));
  // Without changes it hides at once.
  ASSERT_TRUE(Gone(kPopup));
  EXPECT_EQ(stepsEnded, 1);
  EXPECT_EQ(manager.OnParametersChangePanelCloseEvent.ListenerCount(), before);
  // Stands for the end of a later panel. A popup still listening would end the step a second time
  // and make the count 2.
  manager.OnParametersChangePanelCloseEvent.Invoke();
  player.Frame();
  EXPECT_EQ(stepsEnded, 1);
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(InterludeTest, AChangeThatFailsIsLoggedAndThePopupStillCloses) {
  Open("Interlude.TheLongIce");
  // Changed after opening, through the same object whose address the popup was given. front()
  // needs the interlude to have at least one relation change.
  interlude.RelationValue.front().Character =
      core::ResourceLoader::Of(game.World()).LoadAsset<core::Character>(game.World(), "Jeanne");
  // With no characters left the change can't find its person, which makes it fail.
  core::CharacterParametersSerializeHelper::Initiate()->Characters.clear();
  ASSERT_TRUE(ReadToTheEnd());
  ASSERT_TRUE(Press(kPopup, std::string(kMain) + "Close"));
  // No panel is read here: after the failed change the popup goes by itself, so the story isn't
  // held up.
  ASSERT_TRUE(Gone(kPopup));
  EXPECT_EQ(stepsEnded, 1);
  // An error is expected in this test, so the log is searched for it and not required to be empty.
  EXPECT_THAT(player.TakeErrors(), ::testing::Contains(HasSubstr("не существует")));
}

// ---- The conversion into the youth's skills

TEST_F(InterludeTest, TheConversionShowsTheSkillsBeforeAndAfterAndRunsOnce) {
  SetValue(core::ParametersList::Curiosity, 2);
  SetValue(core::ParametersList::Discipline, 1);
  Open("Interlude.TheApprenticeYears");
  ASSERT_TRUE(ReadToTheEnd());
  ASSERT_TRUE(Press(kPopup, std::string(kMain) + "Close"));
  player.Frame(2);
  ASSERT_TRUE(Shown(kPopup, "Content/Card/Content/Conversion"));
  // The conversion has already run when its panel opens; the panel only shows the result.
  EXPECT_EQ(Value(core::ParametersList::Diplomacy), 3);
  const auto shownValue = [this](std::string_view page, std::string_view parameter) {
    return In(kPopup,
              "Content/Card/Content/Conversion/" + std::string(page) + "/Rows/" + std::string(parameter) + "/TextValue")
        ->GetComponent<engine::Label>()
        ->Text;
  };
  // The childhood page keeps the 2 from before the conversion, beside the 3 on the page of youth.
  EXPECT_EQ(shownValue("Childhood", "Curiosity"), "2");
  EXPECT_EQ(shownValue("Youth", "Diplomacy"), "3");
  auto* panel = In(kPopup, "Content/Card/Content/Conversion")->GetComponent<ParametersConvertationPanelComponent>();
  const std::string conversion = "Content/Card/Content/Conversion/";
  EXPECT_FALSE(In(kPopup, conversion + "PreviousPage")->GetComponent<engine::Button>()->Interactable);
  // The panel has pages 0, 1 and 2, so two presses reach the last.
  for (int page = 1; page < 3; ++page) {
    ASSERT_TRUE(Press(kPopup, conversion + "NextPage"));
    EXPECT_EQ(panel->CurrentPage(), page);
  }
  // Past the last page nothing turns.
  panel->NextButton_Click();
  EXPECT_EQ(panel->CurrentPage(), 2);
  ASSERT_TRUE(Press(kPopup, conversion + "Youth/Close"));
  ASSERT_TRUE(Gone(kPopup));
  EXPECT_EQ(stepsEnded, 1);
  // Once converted, a second such interlude closes at once.
  Open("Interlude.TheApprenticeYears");
  ASSERT_TRUE(ReadToTheEnd());
  ASSERT_TRUE(Press(kPopup, std::string(kMain) + "Close"));
  ASSERT_TRUE(Gone(kPopup));
  // Still 3, so the second closing converted nothing, but it did end its own step, the second in
  // this test.
  EXPECT_EQ(Value(core::ParametersList::Diplomacy), 3);
  EXPECT_EQ(stepsEnded, 2);
}

TEST(ChangesPage, TheCharactersComeFirstThenTheParameters) {
  // Only whether a list is empty matters, so one default element in each is enough. Parameters
  // with a relation give the characters' page, and a status alone does so too; the parameters come
  // first only when they stand alone.
  const std::vector<core::ParameterValue> parameters(1);
  const std::vector<core::RelationValue> relations(1);
  const std::vector<core::StatusValue> statuses(1);
  EXPECT_EQ(FirstChangesPage({}, {}, {}), ChangesPage::None);
  EXPECT_EQ(FirstChangesPage(parameters, {}, {}), ChangesPage::Parameters);
  EXPECT_EQ(FirstChangesPage(parameters, relations, {}), ChangesPage::Characters);
  EXPECT_EQ(FirstChangesPage({}, {}, statuses), ChangesPage::Characters);
}

}  // namespace
}  // namespace windows
