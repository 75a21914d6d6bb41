/*
 * Checks two story windows, first through the plain functions that hold their rules and then
 * through the windows themselves in a running world. For the insurrection, unlocking a side's
 * objective decides what the popup and its tooltip show, and both are the same controller with one
 * flag apart. For the case of the year, control runs from the book of cases through a confirmation
 * to the case popup and, if the case changes anything, to a panel of consequences. Both fixtures
 * set the chapter before a window opens, and the counters of the story fixture show how often the
 * story was handed on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/managers/resource_loader.h"
#include "core/story/objective_initializer.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/world/content_access.h"
#include "engine/world/templates.h"
#include "ui/popups/popup_events.h"
#include "windows/popups/case_of_year.h"
#include "windows/popups/insurrection_side_popup.h"
#include "windows/popups/popup_fixture.h"

namespace windows {
namespace {

// ---- The insurrection's sides

TEST(SideRangeText, BothSignsFollowTheFirstNumber) {
  // The first number alone decides about plus signs: 2 puts one before both numbers, while 0 and
  // -2 leave the 3 bare.
  EXPECT_EQ(SideRangeText(2, 5), "+2...+5");
  EXPECT_EQ(SideRangeText(0, 3), "0...3");
  EXPECT_EQ(SideRangeText(-2, 3), "-2...3");
}

TEST(SideConditionMet, ARangeRunsDownwardsForTheEmpireOnceItIsTaken) {
  // The fields not named keep their defaults. In a range SecondValue is the end the count starts
  // from and MaxValue the other end, so the downward range has the larger number first.
  core::ConditionsByParameter single{.Operations = core::Operations::MoreEqual, .SecondValue = 3};
  core::ConditionsByParameter range{.SecondValue = 2, .MaxValue = 5, .ItsDiapason = true};
  core::ConditionsByParameter downwards{.SecondValue = 5, .MaxValue = 2, .ItsDiapason = true};
  struct Case {
    // Only a reference is kept, so the conditions above must outlive the list of cases.
    const core::ConditionsByParameter& condition;
    int value;
    bool empire;
    bool met;
  };
  // For the range 2 to 5 the value 2 is already inside and 6 is outside. With the empire flag the
  // same range is read downwards, so 3 fails, as it doesn't lie between 2 and a lower end at 5;
  // written as 5 to 2 it holds for the empire and fails without the flag.
  for (const Case& each : std::vector<Case>{{single, 3, false, true},
                                            {single, 2, true, false},
                                            {range, 2, false, true},
                                            {range, 6, false, false},
                                            {range, 3, true, false},
                                            {downwards, 3, true, true},
                                            {downwards, 3, false, false}}) {
    EXPECT_EQ(SideConditionMet(each.condition, each.value, each.empire), each.met)
        << each.condition.SecondValue << ".." << each.condition.MaxValue << " at " << each.value;
  }
}

class InsurrectionTest : public testing::StoryPopupTest {
 protected:
  // The base set-up comes first, because the manager is used right after it.
  void SetUp() override {
    StoryPopupTest::SetUp();
    Manager().SetChapter(5);
  }
  // Taking a side means no more than unlocking its objective. The lookup is dereferenced
  // unchecked, so the story must know the objective.
  void TakeSide(core::ObjectiveEnum side) { Story().GetObjectiveByName(side)->SetUnlocked(true); }
  // The side's view as the tooltip handler holds it: the popup's card with its tooltip flag.
  InsurrectionSidePopupController& TooltipView() {
    engine::World& world = game.World();
    engine::Object& view =
        engine::ContentAccess::Of(world).Trees->Instantiate(world, "screens/popups/InsurrectionSidePopup");
    // The name of its own lets the tests find this view apart from the popup made from the same
    // template.
    view.SetName("InsurrectionSideTooltip");
    auto* controller = view.GetComponent<InsurrectionSidePopupController>();
    // Set before the first frame runs. The flag makes the side to avoid appear struck through and
    // keeps the view alive when it is told to close.
    controller->_itsTooltip = true;
    player.Frame();
    return *controller;
  }
  static std::vector<std::string> Titles(const InsurrectionSidePopupController& view) {
    std::vector<std::string> titles;
    for (const auto& element : view.Objectives()) {
      titles.push_back(element->GetComponent<core::ObjectiveInitializer>()->ObjectiveName->Text);
    }
    return titles;
  }
};

TEST_F(InsurrectionTest, TheTakenSideIsShownOnceAGameAndClosesOnTheWayToTheMenu) {
  Windows().ShowPopup(core::PopupsEnum::InsurrectionSidePopup, false, {});
  player.Frame();
  // Before a side is taken there is nothing to show, and the scene goes on.
  EXPECT_EQ(In("InsurrectionSidePopup"), nullptr);
  // A show that finds no side taken still has to report that it is finished, or a scene waiting
  // for it would stand still.
  EXPECT_EQ(hideFinished, 1);
  TakeSide(core::ObjectiveEnum::ЗащитникИмперии);
  Windows().ShowPopup(core::PopupsEnum::InsurrectionSidePopup, false, {});
  player.Frame(2);
  EXPECT_TRUE(player.Sees("With the Crown: the toll is paid and the weir is held."));
  const auto& view = *In("InsurrectionSidePopup")->GetComponent<InsurrectionSidePopupController>();
  EXPECT_EQ(view.Objectives().size(), 2U);
  EXPECT_EQ(view.ConditionElements().size(), 5U);
  EXPECT_EQ(Titles(view).back(), "With the Commons");  // the popup strikes nothing through
  game.World().GetMessenger().Broadcast(ui::kClosePopupEvent);
  ASSERT_TRUE(Gone("InsurrectionSidePopup"));
  EXPECT_EQ(stepsEnded, 1);
  // The side is still taken, so only the rule of one showing a game keeps the popup away this
  // time.
  Windows().ShowPopup(core::PopupsEnum::InsurrectionSidePopup, false, {});
  player.Frame();
  EXPECT_EQ(In("InsurrectionSidePopup"), nullptr);
  // Since the count stood at 1, one popup has closed and one show has come to nothing, yet it has
  // grown by just one.
  EXPECT_EQ(hideFinished, 2);
}

TEST_F(InsurrectionTest, TheTooltipShowsTheSideUnderThePointerUntilOneIsTaken) {
  InsurrectionSidePopupController& view = TooltipView();
  // The tooltip tells the sides apart by the names of these objects, which carry nothing else.
  engine::Object& rebel = game.World().CreateObject("Rebel");
  engine::Object& empire = game.World().CreateObject("Empire");
  engine::Object& other = game.World().CreateObject("Other");
  view.ConfigureToolltip(rebel);
  EXPECT_EQ(Titles(view).front(), "With the Commons");
  view.ConfigureToolltip(other);
  EXPECT_EQ(Titles(view).front(), "With the Commons") << "the last build stays";
  view.ConfigureToolltip(empire);
  EXPECT_EQ(Titles(view).front(), "With the Crown");
  // The war column's side to avoid is struck through on the tooltip.
  EXPECT_EQ(Titles(view).back(), "<s>With the Commons</s>");
  // From here the side taken wins over the pointer: the rebel object is passed, yet the Crown's
  // view is built.
  TakeSide(core::ObjectiveEnum::ЗащитникИмперии);
  view.ConfigureToolltip(rebel);
  EXPECT_EQ(Titles(view).front(), "With the Crown");
  // Closing a tooltip must neither remove its object nor end a step of the story, both of which
  // closing the popup does.
  view.DisactivePopup();
  player.Frame();
  EXPECT_NE(In("InsurrectionSideTooltip"), nullptr);
  EXPECT_EQ(stepsEnded, 0);
}

// ---- The case of the year

TEST(CaseRules, ACaseIsListedForItsPostAndShownInTheWarByItsSide) {
  // The fields are written through the type's description. FindField's result is dereferenced at
  // once, so the strings must be the described field names and the template arguments the fields'
  // own types.
  const auto makeCase = [](core::PostEnum post, core::Sides side) {
    core::Case made;
    const engine::TypeDescription& fields = engine::DescriptionOf<core::Case>();
    *fields.FindField("Post")->In<core::PostEnum>(&made) = post;
    *fields.FindField("Sides")->In<core::Sides>(&made) = side;
    return made;
  };
  // One case is bound to a post but to no side, the other to a side but to no post. A post of None
  // fits whatever post is asked for, here the Inquisitor.
  const core::Case judge = makeCase(core::PostEnum::Judge, core::Sides::None);
  const core::Case anyone = makeCase(core::PostEnum::None, core::Sides::Royalist);
  EXPECT_TRUE(CaseFitsPost(judge, "Judge"));
  EXPECT_FALSE(CaseFitsPost(judge, "Inquisitor"));
  EXPECT_TRUE(CaseFitsPost(anyone, "Inquisitor"));
  // The result is an optional bool, so it is compared with a value: an optional holding false
  // counts as true when tested by itself. At 4 the Royalist case is shown and at 5 it is hidden,
  // while the case without a side is shown at 5. At 3 there is no answer at all, which differs
  // from false.
  EXPECT_EQ(CaseContainerShown(anyone, 4, "Judge"), true);
  EXPECT_EQ(CaseContainerShown(anyone, 5, "Judge"), false);
  EXPECT_EQ(CaseContainerShown(judge, 5, "Judge"), true);
  EXPECT_EQ(CaseContainerShown(judge, 3, "Judge"), std::nullopt);
}

class CaseOfYearTest : public testing::StoryPopupTest {
 protected:
  // The post picks the cases the book lists and the turn decides which are in season, so both are
  // set before a test opens the book.
  void SetUp() override {
    StoryPopupTest::SetUp();
    Manager().SetChapter(4);
    Manager().SetTurn(1);
    Story().SetKeyChapterParameterValue("Post", "Judge");
  }
  // The frame lets the book build its entries from its cases, so callers can read them at once.
  // The reference holds only as long as the book is there.
  CaseForYearWindow& OpenBook() {
    const engine::Handle<engine::Object> book = Windows().OpenCaseOfYearWindow();
    auto* window = book->GetComponent<CaseForYearWindow>();
    player.Frame();
    return *window;
  }
  std::vector<std::string> Listed(const CaseForYearWindow& book) {
    std::vector<std::string> titles;
    for (const auto& entry : book.Entries()) titles.push_back(entry->ButtonText->Text);
    return titles;
  }
  // Entries are found by the text on their buttons, so the titles must be spelt as shown. A
  // missing title throws, which fails the test at that point.
  engine::Object& Entry(const CaseForYearWindow& book, std::string_view title) {
    for (const auto& entry : book.Entries()) {
      if (entry->ButtonText->Text == title) return entry->GetObject();
    }
    throw std::runtime_error("no such case");
  }
  // A character missing from the list also gives 0. A test that expects a rise from there to 1
  // then fails, as the second reading is 0 again.
  int Relation(core::CharacterList character) {
    for (const auto& model : core::CharacterParametersSerializeHelper::Initiate()->Characters) {
      if (model.Character == character) return model.Relation;
    }
    return 0;
  }
};

TEST_F(CaseOfYearTest, TheBookListsTheCasesOfThePostAndGreysThoseOutOfReach) {
  CaseForYearWindow& book = OpenBook();
  EXPECT_EQ(Listed(book),
            (std::vector<std::string>{"The miller's debt", "The ferryman's oath", "The Ropewalk lays down its tools"}));
  const auto& entries = book.Entries();
  EXPECT_TRUE(entries[0]->IsButtonInteractable());
  // The Ropewalk wants a reputation the hero has not earned.
  EXPECT_FALSE(entries[2]->IsButtonInteractable());
  EXPECT_EQ(entries[2]->ChecksByObjective.size(), 0U);
  // One check was made and it failed, and it wasn't one tied to an objective, so the list above
  // stays empty.
  EXPECT_EQ(entries[2]->Checks, std::vector<bool>{false});
  EXPECT_EQ(entries[2]->ButtonText->Tint, (engine::Color{0.5F, 0.5F, 0.5F, 1}));
  // Being out of the pointer's reach or not interactable is enough; only both together would let a
  // click through.
  EXPECT_FALSE(player.Pressable(entries[2]->GetObject()) &&
               entries[2]->GetObject().GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(CaseOfYearTest, TheEleventhCaseGoesToTheRightPageAndACaseOutOfSeasonIsHidden) {
  // The book is opened here without the helper, because its cases must be changed before the first
  // frame turns them into entries.
  const engine::Handle<engine::Object> opened = Windows().OpenCaseOfYearWindow();
  auto* book = opened->GetComponent<CaseForYearWindow>();
  engine::World& world = game.World();
  const auto ferry = core::ResourceLoader::Of(world).LoadAsset<core::Case>(world, "Case.TheFerrymansOath");
  book->PeaceCases.assign(11, ferry);
  // A copy is made because the eleven entries share the one loaded case, and a turn condition set
  // on that would hide them all.
  auto late = std::make_shared<core::Case>(*ferry.Get());
  // It is turn 1, and 1 is not more than 3, so this case is out of season.
  late->SetByTurn({core::Operations::More, 3});
  book->PeaceCases.push_back({"late", late});
  player.Frame();
  ASSERT_EQ(book->Entries().size(), 12U);
  // The left page takes ten entries: index 9 is the tenth and still on it, index 10 opens the
  // right page. An entry sits two levels below its page, hence the two parents.
  EXPECT_EQ(book->Entries()[9]->GetObject().Parent()->Parent(), &book->_leftPage->GetObject());
  EXPECT_EQ(book->Entries()[10]->GetObject().Parent()->Parent(), &book->_rightPage->GetObject());
  // A case out of season still has its entry, only switched off, so the indexes of the others
  // don't shift.
  EXPECT_FALSE(book->Entries()[11]->GetObject().IsActiveSelf());
}

TEST_F(CaseOfYearTest, ACaseTakenUpAppliesItsChangeOnceAndHandsTheStoryOnOnce) {
  const int kip = Relation(core::CharacterList::Tommas);
  CaseForYearWindow& book = OpenBook();
  // Cancelling the question leaves the book as it was.
  ASSERT_TRUE(player.Click(Entry(book, "The ferryman's oath")));
  ASSERT_TRUE(Press("ConfirmationPopup", "Card/Content/Cancel"));
  player.Frame();
  EXPECT_NE(In("Window_CaseForYear"), nullptr);
  EXPECT_EQ(Relation(core::CharacterList::Tommas), kip);
  ASSERT_TRUE(player.Click(Entry(book, "The ferryman's oath")));
  EXPECT_TRUE(player.Sees("Take up this case? The year allows only one."));
  ASSERT_TRUE(Press("ConfirmationPopup", "Card/Content/Confirm"));
  player.Frame(2);
  // One page: the close control is there at once, and Next is spent.
  EXPECT_TRUE(Shown("CaseOfYearPopup", "Content/Card/Content/Main/Close"));
  EXPECT_FALSE(
      In("CaseOfYearPopup", "Content/Card/Content/Main/NextPage")->GetComponent<engine::Button>()->Interactable);
  (void)TakeClicks();
  auto* popup = In("CaseOfYearPopup")->GetComponent<CaseOfYearPopupController>();
  // Called twice with no frame between, as a quick double press would do, so the guard can't lean
  // on the popup having gone.
  popup->ClosePopupButton_Click();
  popup->ClosePopupButton_Click();
  // The change is there before another frame runs. Relations stop at 5: from 3 it becomes 4, from
  // 5 it stays 5.
  EXPECT_EQ(Relation(core::CharacterList::Tommas), std::min(kip + 1, 5));
  player.Frame();
  EXPECT_TRUE(player.Sees("Kip Rusk"));
  // The number of consequence pages isn't fixed here, so Next is pressed until the popup is gone,
  // six times at most to keep a stuck panel from looping forever.
  for (int turn = 0; turn < 6 && In("CaseOfYearPopup") != nullptr; ++turn) {
    ASSERT_TRUE(Press("CaseOfYearPopup", "Content/Card/Content/ParamsGenerator/Next"));
    player.Wait(0.5);
  }
  ASSERT_TRUE(Gone("CaseOfYearPopup"));
  ASSERT_TRUE(Gone("Window_CaseForYear"));
  // Clicks made before the closing were taken out above, so this one belongs to the closing,
  // however often the button was called.
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_EQ(Relation(core::CharacterList::Tommas), std::min(kip + 1, 5));
}

TEST_F(CaseOfYearTest, ACaseWithoutChangesHidesAtOnceAndTurnsItsPages) {
  CaseForYearWindow& book = OpenBook();
  // Works on a copy, so that clearing the changes doesn't touch the loaded case.
  core::Case reading =
      *core::ResourceLoader::Of(game.World()).LoadAsset<core::Case>(game.World(), "Case.TheMillersDebt").Get();
  reading.ParameterValue.clear();
  // Choosing the case by hand and showing the popup directly skips the confirmation.
  book.SelectedCase = reading;
  book.ShowCaseOfYearPopup();
  player.Frame(2);
  // This case has more than one page, so the close control has to wait for the last one.
  EXPECT_FALSE(Shown("CaseOfYearPopup", "Content/Card/Content/Main/Close"));
  ASSERT_TRUE(Press("CaseOfYearPopup", "Content/Card/Content/Main/NextPage"));
  EXPECT_EQ(In("CaseOfYearPopup")->GetComponent<CaseOfYearPopupController>()->PageIndex(), 1);
  ASSERT_TRUE(Press("CaseOfYearPopup", "Content/Card/Content/Main/Close"));
  (void)TakeClicks();
  ASSERT_TRUE(Gone("CaseOfYearPopup"));
  // The count was emptied after Close was pressed, so the one click found here came while the
  // popup was going.
  EXPECT_EQ(TakeClicks(), 1);
}

}  // namespace
}  // namespace windows
