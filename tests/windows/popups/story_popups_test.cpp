/*
 * Opens the story's popups over a booted game through the window manager, lets frames pass, and
 * checks the objects on screen and what follows a press. A popup's end shows in the fixture's
 * counters: one that belongs to a step raises stepsEnded, an event shown for a choice raises
 * eventsClosed, and an ordinary objective raises objectivesClosed. Counters are read after Press
 * and Gone, since both let frames pass while the popup comes in and leaves. The rules for the year
 * line and for choosing finals are checked on plain functions, without a popup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/hero/translation.h"
#include "core/story/objective_initializer.h"
#include "core/story/scene_conditions.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "narrative/consequences/row_fields.h"
#include "windows/popups/event_popup.h"
#include "windows/popups/finals_remind_popup.h"
#include "windows/popups/objective_popup.h"
#include "windows/popups/popup_fixture.h"
#include "windows/popups/trigger_scene_popup.h"

namespace windows {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Adds lookups that hand out references into the story's live registry, so a test can read there
// what a popup changed.
class StoryPopupsTest : public testing::StoryPopupTest {
 protected:
  core::GameEvent& Event(std::string_view name) {
    auto& events = Story().AllGameEvents();
    const auto found = std::ranges::find(events, name, &core::GameEvent::AssetName);
    if (found == events.end()) throw std::runtime_error("no such event");
    return *found;
  }
  // The pointer is dereferenced at once, so the objective must be registered. Tests that set
  // conditions first copy the result into a value, which leaves the registry's own objective as it
  // was.
  core::Objective& Registered(core::ObjectiveEnum name) { return *Story().GetObjectiveByName(name); }
};

TEST_F(StoryPopupsTest, AnInformationPopupNamesTheHeroAndEndsItsStepOnceWhenRead) {
  const core::InformationPopupContentKeeper help{.FirstTitleKey = "Interlude.TheLongIce.Title",
                                                 .SubtitleKey = "Popup.Objective.Conditions",
                                                 .MainText = "Interlude.TheLongIce.Text_2"};
  ASSERT_TRUE(Windows().ShowInfoPopupEvent(&help, /*tutorial=*/false));
  player.Frame();
  EXPECT_TRUE(player.Sees("The long ice"));
  EXPECT_TRUE(player.Sees("Remember that, Anselm."));
  // A popup without a picture shows no empty frame.
  EXPECT_FALSE(Shown("InformationPopup", "Content/Card/Content/Body/Picture"));
  // Next waits for the card to have come in.
  EXPECT_FALSE(In("InformationPopup", "Content/Card/Content/Next")->GetComponent<engine::Button>()->IsInteractable());
  ASSERT_TRUE(Press("InformationPopup", "Content/Card/Content/Next"));
  ASSERT_TRUE(Gone("InformationPopup"));
  EXPECT_EQ(stepsEnded, 1);
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(StoryPopupsTest, AnEventIsEarnedByItsNextAndADeathShowsTheOneWhoDied) {
  core::GameEvent& funeral = Event("Event.GrandfathersFuneral");
  ASSERT_FALSE(funeral.Unlocked);
  // Set before the popup opens, because both the stamp on the event and the year line are expected
  // to carry this year.
  Manager().GameManagerSerializer.SetCurrentYear(1126);
  // With choiceEvent true the closing counts in eventsClosed and leaves stepsEnded at 0; the next
  // test opens an event through ShowPopup and gets the reverse.
  const engine::Handle<engine::Object> popup = Windows().ShowEventPopupEvent(funeral, /*choiceEvent=*/true);
  player.Frame(2);
  EXPECT_TRUE(player.Sees("Grandfather's Funeral"));
  EXPECT_TRUE(player.Sees("years old 1126"));
  EXPECT_TRUE(player.Sees("The house"));
  EXPECT_EQ(popup->Find("Content/Card/Content/Picture")->GetComponent<engine::Image>()->Source.Key(),
            "portrait_wendel");
  EXPECT_TRUE(popup->GetComponent<engine::Animator>()->GetBool("IsDeath"));
  // Shown, it is stamped with the year; earned, the registry keeps it.
  EXPECT_EQ(funeral.Info.UnlockYear, 1126);
  ASSERT_TRUE(Press("EventPopup", "Content/Card/Content/Next"));
  ASSERT_TRUE(Gone("EventPopup"));
  // Looked up again by name, so the check reads the registry's entry as it stands after the
  // closing and not through a reference taken before it.
  EXPECT_TRUE(Event("Event.GrandfathersFuneral").Unlocked);
  EXPECT_EQ(eventsClosed, 1);
  EXPECT_EQ(stepsEnded, 0);
}

TEST_F(StoryPopupsTest, AnEventShownByAStepEndsTheStepAndOneWithoutAPictureHidesIt) {
  // Not taken from the registry: apart from its asset name the event keeps its default values, so
  // the title seen below comes from that name and there is no picture to show.
  core::GameEvent plain;
  plain.SetAssetName("Event.SpringFlood");
  Windows().ShowPopup(core::PopupsEnum::EventPopup, false, &plain);
  player.Frame(2);
  EXPECT_TRUE(player.Sees("The Loosening Flood"));
  EXPECT_FALSE(Shown("EventPopup", "Content/Card/Content/Picture"));
  ASSERT_TRUE(Press("EventPopup", "Content/Card/Content/Next"));
  ASSERT_TRUE(Gone("EventPopup"));
  EXPECT_EQ(stepsEnded, 1);
  EXPECT_EQ(eventsClosed, 0);
}

TEST_F(StoryPopupsTest, TheYearLineIsTheYearWordASpaceAndTheYear) { EXPECT_EQ(YearLine("год", 1130), "год 1130"); }

// ---- The objective popup

core::ObjectiveCondition Line(std::string operand1, std::string op, std::string operand2, bool translate = false,
                              bool alternative = false) {
  // Builds a condition in its written form, as strings to show. No RealCondition is filled, so a
  // test that needs the condition weighed against the hero adds one itself.
  core::ObjectiveCondition condition;
  condition.Operand1 = std::move(operand1);
  condition.Operator = std::move(op);
  condition.Operand2 = std::move(operand2);
  condition.NeedOperandTranslate = translate;
  condition.OrCondition = alternative;
  return condition;
}

TEST_F(StoryPopupsTest, AnObjectiveOfFiveConditionsScrollsAndOneOfFourDoesNot) {
  for (const std::size_t count : {std::size_t{4}, std::size_t{5}}) {
    core::Objective friendship = Registered(core::ObjectiveEnum::Friend);
    friendship.SetCondition(std::vector<core::ObjectiveCondition>(count, Line("Will", ">=", "2")));
    const engine::Handle<engine::Object> popup = Windows().ShowObjectivePopupEvent(friendship);
    player.Frame(2);
    auto* component = popup->GetComponent<ObjectivePopupComponent>();
    EXPECT_EQ(component->Conditions().size(), count);
    const bool scrolls = count == 5;
    EXPECT_EQ(popup->Find("Content/Card/Content/Conditions/Scroll")->IsActiveSelf(), scrolls) << count;
    // A row's parent is its direct container, so the grandparent tells which group it landed in:
    // Scroll for 5 rows, another object for 4.
    EXPECT_EQ(component->Conditions().front()->Parent()->Parent()->Name() == "Scroll", scrolls) << count;
    // No alternative joined the group, so it stays hidden with only its heading.
    EXPECT_FALSE(popup->Find("Content/Card/Content/Conditions/Alternatives")->IsActiveSelf());
    game.World().Destroy(*popup);
    player.Frame();
  }
}

TEST_F(StoryPopupsTest, AnObjectivesRowsReadAsTheyAreWrittenAndChangeLanguageOnce) {
  core::Objective friendship = Registered(core::ObjectiveEnum::Friend);
  friendship.SetCondition({Line("Tommas", "=", "Tommas.Good", /*translate=*/true), Line("Will", "!=", ""),
                           Line("Curiosity", ">=", "3", false, /*alternative=*/true)});
  const engine::Handle<engine::Object> popup = Windows().ShowObjectivePopupEvent(friendship);
  player.Frame(2);
  const auto rows = popup->GetComponent<ObjectivePopupComponent>()->Conditions();
  ASSERT_EQ(rows.size(), 3U);
  const auto texts = [](const engine::Handle<engine::Object>& row) {
    auto* fields = row->GetComponent<ObjectiveConditionComponent>();
    return fields->ParamName->Text + "|" + fields->Operator->Text + "|" + fields->ParamValue->Text;
  };
  EXPECT_EQ(texts(rows[0]), "Kip Rusk|:|" + core::Translate(game.World(), "Tommas.Good"));
  // A "!=" with nothing on its right becomes a struck-out name, with operator and value left
  // empty.
  EXPECT_EQ(texts(rows[1]), "<s>Will</s>||");
  EXPECT_EQ(rows[2]->Parent()->Name(), "Alternatives");
  EXPECT_TRUE(popup->Find("Content/Card/Content/Conditions/Alternatives")->IsActiveSelf());
  SetLanguage(core::Languages::Rus);
  player.Frame();
  EXPECT_EQ(popup->GetComponent<ObjectivePopupComponent>()->Conditions().size(), 3U);
  // Counted in the object tree as well as in the component's list: if the language change added
  // new rows beside the old ones, the list could still hold 3 while the tree held 6.
  EXPECT_EQ(popup->GetComponentsInChildren<ObjectiveConditionComponent>().size(), 3U);
  ASSERT_TRUE(Press("AchievementPopup", "Content/Card/Content/Next"));
  ASSERT_TRUE(Gone("AchievementPopup"));
  EXPECT_EQ(objectivesClosed, 1);
}

// For this objective the closing takes another path: the GoToFinals parameter becomes Yes and the
// flow hears one Click, while the event counted in objectivesClosed is not sent.
TEST_F(StoryPopupsTest, TheTrueDeathLeadsIntoTheFinalsInsteadOfTheNextAnnouncement) {
  Windows().ShowObjectivePopupEvent(Registered(core::ObjectiveEnum::ИстиннаяСмерть));
  player.Frame();
  (void)TakeClicks();
  ASSERT_TRUE(Press("AchievementPopup", "Content/Card/Content/Next"));
  ASSERT_TRUE(Gone("AchievementPopup"));
  EXPECT_EQ(Story().GetKeyChapterParameterValue("GoToFinals"), "Yes");
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_EQ(objectivesClosed, 0);
}

// ---- The trigger-scene popup

TEST_F(StoryPopupsTest, AScenesConditionsAreTallRowsUntilThereAreFour) {
  auto* collector = game.World().CreateObject("Conditions").AddComponent<core::SceneConditionsCollector>();
  // The popup is opened without a scene name, so the condition has to carry the name of the active
  // scene to be found.
  const std::string scene = core::ActiveSceneName(game.World());
  for (const std::size_t count : {std::size_t{3}, std::size_t{4}}) {
    core::SceneCondition condition{.SceneName = scene};
    // The objective condition added next makes up the count, so 3 means two parameters and one
    // objective. Both kinds count towards the choice of row: at 4 there are just three parameter
    // rows, and they are already the horizontal ones.
    condition.Condition.assign(count - 1, {core::ParametersList::Will, core::Operations::MoreEqual, 2});
    condition.ConditionsByObjective.push_back({.Not = true, .Objective = core::ObjectiveEnum::Friend});
    collector->SceneConditions = {condition};
    const engine::Handle<engine::Object> popup = Windows().ShowTriggerScenePopupEvent();
    player.Frame();
    auto* component = popup->GetComponent<TriggerScenePopupController>();
    ASSERT_EQ(component->ParameterRows().size(), count - 1);
    const std::string expected = count < kShortRowsFrom ? "ParameterVertical" : "ParameterHorizontal";
    EXPECT_EQ(component->ParameterRows().front()->Name(), expected);
    EXPECT_TRUE(player.Sees("Will"));
    const auto* objective = component->ObjectiveRows().front()->GetComponent<narrative::RelationWithoutSlider>();
    EXPECT_THAT(objective->Name->Text, HasSubstr("<s>"));
    game.World().Destroy(*popup);
    player.Frame();
  }
}

TEST_F(StoryPopupsTest, ASceneWithoutConditionsShowsOnlyItsTitleAndClosesTheStep) {
  // Set to the opposite of what is expected at the end, so that the later check shows the closing
  // changed it.
  Windows().SlotEmpty = false;
  const engine::Handle<engine::Object> popup = Windows().ShowTriggerScenePopupEvent();
  player.Frame();
  EXPECT_TRUE(popup->Find("Content/Card/Content/Rows")->ChildCount() == 0);
  ASSERT_TRUE(Press("TriggerScenePopup", "Content/Card/Content/Next"));
  ASSERT_TRUE(Gone("TriggerScenePopup"));
  EXPECT_EQ(stepsEnded, 1);
  EXPECT_TRUE(Windows().SlotEmpty);
  EXPECT_TRUE(player.NoErrors());
}

// ---- The finals and the restart

core::Objective Final(const std::string& post, int order, int chapter = 3,
                      core::ObjectiveEnum name = core::ObjectiveEnum::None,
                      core::EventCategoryEnum category = core::EventCategoryEnum::Final) {
  core::Objective objective;
  // Post, Order and Category are written by field name through the type's description. The result
  // of each lookup is dereferenced, so renaming one of these fields means changing its string here
  // too.
  const engine::TypeDescription& fields = engine::DescriptionOf<core::Objective>();
  *fields.FindField("Post")->In<std::string>(&objective) = post;
  *fields.FindField("Order")->In<int>(&objective) = order;
  *fields.FindField("Category")->In<core::EventCategoryEnum>(&objective) = category;
  objective.SetChapter(chapter);
  objective.SetName(name);
  // Post and order make the asset name: "Judge" with 2 gives "Judge2", and an empty post with 1
  // gives "1". The chapter is not part of it, so the chapter 4 final is also "Judge2" and would
  // show up as a duplicate if the filter let it in.
  objective.SetAssetName(post + std::to_string(order));
  return objective;
}

TEST(FinalsToRemind, KeepsTheChaptersFinalsOfThePostInOrderWithoutTheTrueDeath) {
  const std::vector<core::Objective> registry = {
      Final("Judge", 2),                                                                 // listed second
      Final("", 1),                                                                      // every post: first
      Final("Inquisitor", 0),                                                            // another post
      Final("Judge", 2, 4),                                                              // another chapter
      Final("Judge", 1, 3, core::ObjectiveEnum::None, core::EventCategoryEnum::Person),  // not a final
      Final("Judge,Rebel", 2),                                                           // same order: after the first
      Final("", 0, 3, core::ObjectiveEnum::ИстиннаяСмерть),                              // never listed
  };
  std::vector<std::string> listed;
  for (const core::Objective* objective : FinalsToRemind(registry, 3, "Judge"))
    listed.push_back(objective->AssetName());
  // "1" leads by its order, and its empty post matches Judge. The two finals of order 2 tie and
  // keep their registry order, so the sorting has to be stable. "Judge,Rebel" matches by one of
  // its parts.
  EXPECT_EQ(listed, (std::vector<std::string>{"1", "Judge2", "Judge,Rebel2"}));
  EXPECT_TRUE(FinalsToRemind(registry, 5, "Judge").empty());
}

TEST_F(StoryPopupsTest, TheFinalsReminderGreysWhatCannotBeReachedAndEndsTheStep) {
  Manager().SetChapter(1);
  // Two finals of every post beside the true death: one the hero could reach now, and one out of reach although
  // it was earned.
  core::Objective reachable = Final("", 1, 1, core::ObjectiveEnum::Friend);
  core::Objective beyond = Final("", 2, 1, core::ObjectiveEnum::Savior);
  // Line fills in the text alone. The typed condition added after it asks for the hero's first
  // parameter to be at least 9, which the hero of a new game does not reach.
  core::ObjectiveCondition strong = Line("Will", ">=", "9");
  strong.RealCondition.ByParameters.push_back(
      {.ParamName = Hero().AllParameters.front(), .Operations = core::Operations::MoreEqual, .SecondValue = 9});
  beyond.SetCondition({strong});
  // Earned and yet out of reach, so a popup that looked at Unlocked alone would draw it black.
  beyond.SetUnlocked(true);
  // Added against their order, 2 before 1, so that finding the reachable one first below also
  // checks the sorting.
  Story().AllGameObjectives().push_back(beyond);
  Story().AllGameObjectives().push_back(reachable);
  Windows().ShowPopup(core::PopupsEnum::GameFinalsRemindPopup, false, {});
  player.Frame(2);
  EXPECT_TRUE(player.Sees("How this life may end"));
  const auto& listed = In("GameFinalsRemindPopup")->GetComponent<GameFinalsRemindPopupController>()->Listed();
  ASSERT_EQ(listed.size(), 2U);
  const auto ink = [](const engine::Handle<engine::Object>& element) {
    return element->GetComponent<core::ObjectiveInitializer>()->ObjectiveName->Tint;
  };
  EXPECT_EQ(ink(listed[0]), engine::kBlack);
  EXPECT_EQ(ink(listed[1]), (engine::Color{0.5F, 0.5F, 0.5F, 1}));
  // The true death stands apart, below the list.
  EXPECT_TRUE(player.Sees("True Death"));
  ASSERT_TRUE(Press("GameFinalsRemindPopup", "Content/Card/Content/Continue"));
  ASSERT_TRUE(Gone("GameFinalsRemindPopup"));
  EXPECT_EQ(stepsEnded, 1);
  EXPECT_FALSE(Windows().IsPopupOpened());
}

TEST_F(StoryPopupsTest, CancellingTheRestartChangesNothingAndConfirmingLoadsTheRestart) {
  Windows().ShowGameRestartPopup();
  player.Frame();
  EXPECT_TRUE(player.Sees("Begin the book again?"));
  ASSERT_TRUE(Press("GameOverGameRestartPopup", "Card/Content/Cancel"));
  player.Frame();
  EXPECT_EQ(In("GameOverGameRestartPopup"), nullptr);
  // The counters start at 0 and are just counted up, so a sum of 0 means that none of the three
  // moved.
  EXPECT_EQ(stepsEnded + eventsClosed + objectivesClosed, 0);
  EXPECT_NE(game.World().FindScene("MainMenu"), nullptr);
  Windows().ShowGameRestartPopup();
  player.Frame();
  ASSERT_TRUE(Press("GameOverGameRestartPopup", "Card/Content/Confirm"));
  ASSERT_TRUE(player.WaitUntil([&] { return game.World().FindScene("GameLoadingScreenGameOver") != nullptr; }, 100'000,
                               "the restart"));
}

}  // namespace
}  // namespace windows
