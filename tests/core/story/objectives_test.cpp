/*
 * Exercises the life of an objective: earning it, waiting for its popup, testing its conditions
 * and drawing its row. The Objectives fixture runs a small Lua flow that counts clicks, so a test
 * can see whether earning opened a popup or merely let the story go on. Reachability sets up hero
 * state instead, and its tests put conditions to it through IsReachable, EvaluateConditions or an
 * ObjectiveInitializer row. Objectives have to be registered before they are earned or asked
 * about, since the registry holds the earned state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/hero_fixture.h"
#include "core/managers/game_manager.h"
#include "core/story/objective_initializer.h"
#include "engine/base/date_text.h"
#include "engine/world/content_access.h"
#include "engine/world/flow.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The story's flow answers "Click" by telling the test.
class Objectives : public HeroTest {
 protected:
  Objectives() {
    Write("story/flow.lua", "function events.Click() Test.Clicked() end");
    Mount();
    // The function is exposed before the flow object is created, so it is there by the time the
    // script can call it.
    engine::FlowOperations::Of(world).Expose("Test.Clicked", [this](std::span<const engine::Value>) {
      ++clicks;
      return engine::Value();
    });
    engine::Object& flow = world.CreateObject("Flow");
    flow.SetTag("DovezuriDariVezevez");
    // The hold lasts to the end of the constructor, past the assignment of Script, so the
    // component has its script path before the hold is released.
    const engine::World::HookHold hold(world);
    flow.AddComponent<engine::FlowScript>()->Script = "story/flow.lua";
  }

  // Formats the test clock with the invariant culture, which makes the text comparable with
  // UnlockDate whatever the machine's locale. Call it before frames move the clock, or it gives a
  // later date than the one stored.
  std::string Now() const {
    return engine::FormatDate(engine::ToLocalDateTime(clock.Date()), engine::InvariantCulture());
  }

  int clicks = 0;
};

TEST_F(Objectives, AnObjectiveIsEarnedOnceWithItsPopupDateAndYearAndLaterOnlyLetsTheStoryGoOn) {
  Register({{ObjectiveEnum::Friend, false}, {ObjectiveEnum::Savior, false}});
  const std::string earnedAt = Now();
  story->EarnObjective(MakeObjective(ObjectiveEnum::Friend));
  EXPECT_THAT(shownObjectives, ElementsAre("Friend"));
  EXPECT_EQ(clicks, 0);
  // This refers to the registry's entry, not to the temporary passed to EarnObjective, so the
  // checks after the second call would see any change made to it.
  const Objective& earned = *story->GetObjectiveByName(ObjectiveEnum::Friend);
  EXPECT_TRUE(earned.Unlocked());
  EXPECT_EQ(earned.UnlockInfo.UnlockDate, earnedAt);
  EXPECT_EQ(earned.UnlockInfo.UnlockYear, 1612);
  EXPECT_FALSE(story->GetObjectiveStatus(ObjectiveEnum::Savior));

  // An hour passes and the year moves on, so unlocking again would leave a different date and
  // 1613. The date and 1612 must survive, no second popup opens, and the flow gets its one Click
  // instead.
  Frames(1, 3600);
  year = 1613;
  story->EarnObjective(MakeObjective(ObjectiveEnum::Friend));
  EXPECT_THAT(shownObjectives, ElementsAre("Friend"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(earned.UnlockInfo.UnlockDate, earnedAt);
  EXPECT_EQ(earned.UnlockInfo.UnlockYear, 1612);
}

TEST_F(Objectives, AnObjectiveOrEventThatIsNotRegisteredIsAnError) {
  Register({{ObjectiveEnum::Friend, false}});
  EXPECT_THROW(story->EarnObjective(MakeObjective(ObjectiveEnum::Savior)), engine::NullReferenceError);
  EXPECT_THROW(story->GetObjectiveStatus(ObjectiveEnum::Savior), engine::NullReferenceError);
  // The lookup reports absence as null, unlike the two calls above, which throw; a caller has to
  // test the pointer before using it.
  EXPECT_EQ(story->GetObjectiveByName(ObjectiveEnum::Savior), nullptr);
  GameEvent unknown;
  unknown.SetAssetName("Event.Nowhere");
  EXPECT_THROW(story->EarnGameEvent(unknown), engine::NullReferenceError);
  EXPECT_THAT(shownObjectives, IsEmpty());
}

TEST_F(Objectives, ObjectivesWithoutAnIdentifierAreToldApartByTheirAssetNames) {
  // Both entries share the identifier None, so matching by identifier alone would unlock MillRace
  // at index 0. Earning BellTower must change index 1 and leave index 0 locked.
  story->SetRegistries({MakeObjective(ObjectiveEnum::None, "Objective.MillRace"),
                        MakeObjective(ObjectiveEnum::None, "Objective.BellTower")},
                       {});
  story->EarnObjective(MakeObjective(ObjectiveEnum::None, "Objective.BellTower"));
  EXPECT_THAT(shownObjectives, ElementsAre("Objective.BellTower"));
  EXPECT_FALSE(story->AllGameObjectives()[0].Unlocked());
  EXPECT_TRUE(story->AllGameObjectives()[1].Unlocked());
  EXPECT_EQ(story->AllGameObjectives()[1].TitleTerm(), "Objective.BellTower.Title");
}

TEST_F(Objectives, AGameEventIsUnlockedOnceAndKeepsItsFirstDate) {
  GameEvent flood;
  flood.SetAssetName("Event.SpringFlood");
  story->SetRegistries({}, {flood});
  const std::string first = Now();
  story->EarnGameEvent(flood);
  Frames(1, 3600);
  year = 1620;
  story->EarnGameEvent(flood);
  // Read from the registry, because the braces copied flood into the list and the local object is
  // a separate one.
  const GameEvent& unlocked = story->AllGameEvents().front();
  EXPECT_TRUE(unlocked.Unlocked);
  EXPECT_EQ(unlocked.Info.UnlockDate, first);
  EXPECT_EQ(unlocked.Info.UnlockYear, 1612);
  // Unlike an objective, a game event opens no popup, and earning it a second time sends no Click.
  EXPECT_THAT(shownObjectives, IsEmpty());
  EXPECT_EQ(clicks, 0);
}

TEST_F(Objectives, WaitingForThePopupSlotChecksEverySecondAndOpensThePopupOnceItIsFree) {
  bool slotEmpty = false;
  // The lambda reads slotEmpty by reference, so the waiting routine sees the change made further
  // down without a new callback.
  StoryLinks::Of(world).SlotEmpty = [&] { return slotEmpty; };
  story->StartRoutine(story->CheckSlot(MakeObjective(ObjectiveEnum::Friend)));
  Frames(5, 1);
  EXPECT_THAT(shownObjectives, IsEmpty());
  slotEmpty = true;
  // Two one-second frames are enough for a check that comes every second. The three frames after
  // them show that the routine has ended and does not open the popup again.
  Frames(2, 1);
  EXPECT_THAT(shownObjectives, ElementsAre("Friend"));
  Frames(3, 1);
  EXPECT_THAT(shownObjectives, ElementsAre("Friend"));
}

class Reachability : public HeroTest {
 protected:
  Reachability() {
    story->AllKeyParameters = {{"TommasSavedFromTheRiver", "No"}};
    // One objective is locked and one earned, so a single test can meet both outcomes.
    Register({{ObjectiveEnum::Friend, false}, {ObjectiveEnum::Savior, true}});
  }

  static Objective With(std::vector<ObjectiveCondition> lines) {
    Objective objective = MakeObjective(ObjectiveEnum::WillObjective);
    objective.SetCondition(std::move(lines));
    return objective;
  }

  // The asset tells a condition which parameter to look at; the number compared is
  // manager->Parameters.Will, which the tests set themselves.
  engine::Asset<Parameter> will = MakeParameter(ParametersList::Will, 0, 10);
};

TEST_F(Reachability, AnObjectiveWithoutConditionsCanBeReached) {
  EXPECT_TRUE(IsReachable(With({})));
  // A line with nothing in it counts as fulfilled, just like having no lines. SceneConditionsHold
  // treats emptiness the other way round and answers false.
  EXPECT_TRUE(IsReachable(With({ObjectiveCondition{}})));
}

TEST_F(Reachability, EveryConditionOfEveryLineMustHoldAlternativesIncluded) {
  manager->Parameters.Will = 6;
  ObjectiveCondition strongWill;
  strongWill.RealCondition.ByParameters = {{.ParamName = will, .Operations = Operations::MoreEqual, .SecondValue = 6}};
  ObjectiveCondition alternative;
  // The flag does not turn the line into a way out. With Will at 6 the first line holds (6 >= 6),
  // but TommasSavedFromTheRiver is "No", so the second fails and the objective as a whole is out
  // of reach.
  alternative.OrCondition = true;
  alternative.RealCondition.ByKeyParameters = {{"TommasSavedFromTheRiver"}};
  EXPECT_TRUE(IsReachable(With({strongWill})));
  EXPECT_FALSE(IsReachable(With({strongWill, alternative})));
}

TEST_F(Reachability, AKeyParameterConditionHoldsForExactlyYes) {
  const ObjectiveConditions conditions{.ByKeyParameters = {{"TommasSavedFromTheRiver"}}};
  for (const auto& [value, holds] : std::vector<std::pair<std::string, bool>>{
           {"Yes", true}, {"yes", false}, {"YES", false}, {"No", false}, {"", false}}) {
    // The write relies on the entry made by the fixture, since setting an unknown name throws.
    story->SetKeyChapterParameterValue("TommasSavedFromTheRiver", value);
    EXPECT_EQ(EvaluateConditions(conditions).AllHold(), holds) << value;
  }
  // An unknown name is an error, not a condition that merely fails.
  EXPECT_THROW(EvaluateConditions({.ByKeyParameters = {{"Missing"}}}), engine::NullReferenceError);
}

TEST_F(Reachability, TheRowKeepsOneResultPerConditionByKind) {
  auto friendAsset = std::make_shared<Objective>(MakeObjective(ObjectiveEnum::Friend));
  // This asset is itself still locked. The earned state is taken from the registry, where the
  // fixture entered Savior as earned, and so the negated condition on it fails.
  auto saviorAsset = std::make_shared<Objective>(MakeObjective(ObjectiveEnum::Savior));
  const auto tommas = MakeCharacter(CharacterList::Tommas);
  Record(CharacterList::Tommas, CharacterStatus::Friendship, 3);
  manager->Parameters.Will = 2;
  const ObjectiveConditions conditions{
      .ByParameters = {{.ParamName = will, .Operations = Operations::Less, .SecondValue = 3},
                       {.ParamName = will, .Operations = Operations::More, .SecondValue = 3}},
      .ByRelations = {{tommas, Operations::Equal, 3}},
      .ByStatuses = {{tommas, true, CharacterStatus::Friendship}},
      .ByObjectives = {{true, {"Objective.Friend", friendAsset}}, {true, {"Objective.Savior", saviorAsset}}},
  };
  engine::Object& row = world.CreateObject("Row");
  auto* initializer = row.AddComponent<ObjectiveInitializer>();
  // Evaluation does not stop at the first failure: three checks fail here and each is recorded, so
  // the row has a result for every condition.
  EXPECT_FALSE(initializer->CheckCondition(conditions));
  // Will is 2, so 2 < 3 holds and 2 > 3 does not; the results keep the order of the conditions.
  EXPECT_THAT(initializer->Results.Checks, ElementsAre(true, false));
  EXPECT_THAT(initializer->Results.ChecksByRelation, ElementsAre(true));
  // The true in the condition negates it. Tommas does have Friendship, so asking that he should
  // not have it fails.
  EXPECT_THAT(initializer->Results.ChecksByStatus, ElementsAre(false));
  // Not earned and asked not to be, then earned and asked not to be.
  EXPECT_THAT(initializer->Results.ChecksByObjective, ElementsAre(true, false));
  EXPECT_THAT(initializer->Results.ChecksByKeyParameters, IsEmpty());
}

TEST_F(Reachability, TheRowIsColouredByWhetherItsObjectiveIsEarnedAndStruckThroughWhenToBeAvoided) {
  WriteTexts({{"Savior.Title", "Out of the River"}, {"Savior.Description", "Pull Tobin out of the flood."}});
  Mount();
  engine::Object& row = world.CreateObject("Row");
  auto* icon = row.AddComponent<engine::Image>();
  auto* name = world.CreateObject("Name", &row).AddComponent<engine::Label>();
  auto* initializer = row.AddComponent<ObjectiveInitializer>();
  initializer->ObjectiveIcon = icon;
  initializer->ObjectiveName = name;
  Objective savior = MakeObjective(ObjectiveEnum::Savior);
  // The last argument controls the strike-through: false leaves the title plain, true wraps it in
  // <s> marks. Upper case is a flag on the label, so Text keeps its own spelling.
  initializer->ConfigureObjective(savior, true, false);
  EXPECT_EQ(name->Text, "Out of the River");
  EXPECT_TRUE(name->UpperCase);
  EXPECT_EQ(initializer->ObjectiveDescription, "Pull Tobin out of the flood.");
  // An objective not yet earned is drawn at half opacity and an earned one at full. Both 0.5 and
  // 1.0 are exact as floats, so plain equality is enough.
  EXPECT_EQ(name->Tint.A, 0.5F);
  EXPECT_EQ(icon->Tint.A, 0.5F);
  savior.SetUnlocked(true);
  initializer->ConfigureObjective(savior, true, true);
  EXPECT_EQ(name->Text, "<s>Out of the River</s>");
  EXPECT_EQ(name->Tint.A, 1.0F);
  EXPECT_EQ(icon->Tint.A, 1.0F);
}

TEST_F(Reachability, TheRowsTitleIsDrawnInTheFontOfTheLanguageInForce) {
  GameManager* game = world.CreateObject("GameManager").AddComponent<GameManager>();
  game->DefaultMaterial = "Gentium Book Plus";
  game->JapaneseMaterial = "Noto Serif CJK JP";
  game->GameSettings.Language = Languages::Jap;
  engine::Object& row = world.CreateObject("Row");
  auto* name = world.CreateObject("Name", &row).AddComponent<engine::Label>();
  auto* initializer = row.AddComponent<ObjectiveInitializer>();
  // ObjectiveIcon stays unset in this test, so configuring a row has to work with a title alone.
  initializer->ObjectiveName = name;
  initializer->ConfigureObjective(MakeObjective(ObjectiveEnum::Savior), false, false);
  EXPECT_EQ(name->Font, "Noto Serif CJK JP");
  game->GameSettings.Language = Languages::Eng;
  // The handler is called directly here, not through an event. It chooses the font again from the
  // language set just before, without the row being configured a second time.
  initializer->ChangeLanguageEventHandler();
  EXPECT_EQ(name->Font, "Gentium Book Plus");
}

}  // namespace
}  // namespace core::testing
