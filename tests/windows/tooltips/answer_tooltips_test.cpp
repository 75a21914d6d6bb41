/*
 * Clicks answers on a built story page and reads the two tooltips that open: one with what the
 * answer needs, one with what it changes. A test writes the answer's conditions and changes
 * through a function given to Page, selects the answer, and can then compare the rows as
 * "name|value" text. Rows are built at selection, so hero values, names, language and story mode
 * must be set before the click, and an answer already selected is let go first. Letting go by a
 * tap and the tooltips' place at several window shapes are checked on the same page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/managers/game_manager.h"
#include "engine/host/host.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "support/log_capture.h"
#include "windows/tooltips/tooltip_fixture.h"

namespace windows::testing {
namespace {

using core::CharacterList;
using core::CharacterStatus;
using core::ObjectiveEnum;
using core::Operations;
using narrative::ParameterButtonChanger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The hero: Curiosity 5, Will 2, Kip (Tommas) a friend at +2; the objective Friend not yet earned.
class AnswerTooltipsTest : public TooltipTest {
 protected:
  AnswerTooltipsTest() {
    // Open comes first: it starts the managers and indexes the game's content, from which Real
    // loads the assets below.
    Open({{"Main_Button_1", "Follow Kip onto the ice"}, {"Main_Button_2", "Stay on the bank"}});
    Register({{ObjectiveEnum::Friend, false}});
    // The story's managers start without the sound manager, which these tests do not need.
    player.TakeErrors();
    curiosity = Real<core::Parameter>("Curiosity");
    will = Real<core::Parameter>("Will");
    tommas = Real<core::Character>("Tommas");
    friendship = Real<core::Objective>("Objective.Friend");
    hero->SetParameterValue(*curiosity.Get(), 5);
    hero->SetParameterValue(*will.Get(), 2);
    Record(CharacterList::Tommas, CharacterStatus::Friendship, 2);
  }

  // An answer that asks for every kind of condition and makes every kind of change.
  void EveryKind(ParameterButtonChanger& a, int willNeeded = 4) {
    a.NeedCheckPossible = true;
    // Curiosity 5 meets "at least 3", but Will 2 is not above the default 4, so the answer is
    // locked. A test passes 1 to unlock it, since 2 is above 1.
    a.Condition = {{curiosity, Operations::MoreEqual, 3}, {will, Operations::More, willNeeded}};
    a.ConditionByRelations = {{tommas, Operations::MoreEqual, 1}};
    // The flag negates: the second entry asks that Kip's status is not FriendshipBreak, and its
    // row reads "is not".
    a.ConditionsByStatus = {{tommas, false, CharacterStatus::Friendship},
                            {tommas, true, CharacterStatus::FriendshipBreak}};
    a.ConditionByObjectives = {{true, friendship}};
    a.UseConsequence = true;
    // Changes are differences, not new values; their rows show the difference beside the present
    // value, such as +2 with Curiosity now 5.
    a.Parameters = {{curiosity, 2}, {will, -1}};
    a.Relations = {{tommas, 2}};
    a.Statuses = {{tommas, CharacterStatus::Friendship}};
  }

  // Paths are relative to the named view. Rows reads a null container as an empty list, but a test
  // that uses the result directly needs the section to exist.
  engine::Object* Section(std::string_view path) const { return View("BigConsequenceTooltip").Find(path); }
  engine::Object* ConditionSection(std::string_view path) const { return View("ConditionTooltip").Find(path); }

  engine::Asset<core::Parameter> curiosity, will;
  engine::Asset<core::Character> tommas;
  engine::Asset<core::Objective> friendship;
};

TEST_F(AnswerTooltipsTest, ASelectedAnswerShowsWhatItNeedsAndWhatItWillChange) {
  // One function per answer, in page order; the second answer is left as built. Answer counts from
  // 1.
  Page({[&](auto& a) { EveryKind(a); }, [](auto&) {}});
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  Frames(2);
  Keep("answer_tooltips_en");

  // Spaces belong to the expected text: "Curiosity at least " ends with one, while the relation
  // row's "at least" does not.
  EXPECT_THAT(Rows(ConditionSection("ConditionCharacter/Rows")),
              ElementsAre("Curiosity at least |3 (now 5)", "Will above |4 (now 2)"));
  EXPECT_THAT(
      Rows(ConditionSection("ConditionRelations/Rows")),
      ElementsAre("Kip Rusk at least|1 (now 2)", "Kip Rusk:  |Your friend", "Kip Rusk is not  |No longer your friend"));
  EXPECT_THAT(Rows(ConditionSection("ConditionObjective/Rows")), ElementsAre("A Friend for Life|"));
  EXPECT_EQ(Conditions().ConditionTitle->Text, "You cannot choose this yet") << "Will is too low";

  EXPECT_THAT(Rows(Section("Consequence/ConsequenceCharacter/Rows")),
              ElementsAre("Curiosity| +2   (now 5)", "Will| -1   (now 2)"));
  EXPECT_THAT(Rows(Section("Consequence/ConsequenceRelations/Rows")),
              ElementsAre("Kip Rusk:|Your friend", "Kip Rusk| +2 (now 2)"));
  EXPECT_EQ(Consequences().Title->Text, "Follow Kip onto the ice");
  EXPECT_TRUE(player.NoErrors());
}

// The alternatives go into a group of their own under their title, each in its own words; a row whose category the
// tooltip has no section for is a fault that names the category, and the rows before it stay.
TEST_F(AnswerTooltipsTest, AlternativesHaveTheirOwnGroup) {
  Page({[&](ParameterButtonChanger& a) {
    a.NeedCheckPossible = true;
    a.DifficultConditions = true;
    // Each alternative has a letter, and Expression below refers to them by those letters, so a
    // key changed here must be changed there too.
    a.OR_Condition.ByParameter = {{"A", {curiosity, Operations::More, 6}}};
    a.OR_Condition.ByRelation = {{"B", {tommas, Operations::MoreEqual, 2}}};
    a.OR_Condition.ByStatus = {{"C", {tommas, false, CharacterStatus::Friendship}}};
    a.OR_Condition.ByObjective = {{"D", {true, friendship}}};
    a.OR_Condition.Expression = "A B C D";
    // This plain condition on the heir goes to the family section, which is why the character
    // section stays hidden below.
    a.Condition = {{Real<core::Parameter>("Heir"), Operations::Equal, 0}};
  }});
  hero->SetHeroName("Ivo");
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  EXPECT_TRUE(Conditions().OrConditionTitle->IsActiveInHierarchy());
  EXPECT_THAT(Rows(ConditionSection("AlternativesList")),
              ElementsAre("Curiosity above| 6 ( now 5 ) ", "Kip Rusk at least |2 (now 2)", "Kip Rusk: |Your friend",
                          "A Friend for Life|"));
  EXPECT_FALSE(ConditionSection("ConditionCharacter")->IsActiveInHierarchy()) << "no such condition, no section";
  // A condition on the heir names who it must be, in capitals and without a marker.
  EXPECT_THAT(Rows(ConditionSection("ConditionFamily/Rows")), ElementsAre("Heir exactly|Ivo Ambrel"));
  // Child 0 is the section's header, so the first row is child 1.
  const auto& heir = *ConditionSection("ConditionFamily/Rows")->Child(1).GetComponent<ConsequenceComponent>();
  EXPECT_TRUE(heir.Value->UpperCase);
  EXPECT_FALSE(heir.Row->GetObject().IsActiveSelf());

  testing_support::LogCapture lines;
  // Called directly, a row for a category without a section throws to the caller. The selection
  // further down runs inside Guard instead, and the test goes on to read the log.
  EXPECT_THROW(Conditions().SetConditionRow("Hearth", "1", {}, core::ParameterCategory::HomeParameter, false, false,
                                            true, false),
               engine::NullReferenceError);
  Answer(1).DeselectButton();
  // Curiosity stands before Insurrection, so its row is already built when the second one fails.
  Answer(1).Condition = {{curiosity, Operations::More, 1},
                         {Real<core::Parameter>("Insurrection"), Operations::More, 1}};
  world.Guard("the test", "selecting", [&] { panel->SetCurrentSelected(&Answer(1)); });
  // The message is Russian for "Category Insurrection is missing!"; a substring match allows for
  // other text on the line.
  EXPECT_THAT(lines.Lines(), ::testing::Contains(::testing::HasSubstr("Категория Insurrection отсутсвует!")));
  EXPECT_THAT(Rows(ConditionSection("ConditionCharacter/Rows")), ElementsAre("Curiosity above |1 (now 5)"));
  player.TakeErrors();
}

TEST_F(AnswerTooltipsTest, AnAnswerWithoutConditionsOrPreviewKeepsItsTooltipsHidden) {
  Page({[&](ParameterButtonChanger& a) {
          a.UseConsequence = true;
          // NoConsequence hides the view without stopping its rows from being built, hence one row
          // in a hidden tooltip.
          a.NoConsequence = true;
          a.Parameters = {{will, 1}};
        },
        [&](ParameterButtonChanger& a) { EveryKind(a); }});
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  EXPECT_FALSE(View("ConditionTooltip").IsActiveInHierarchy()) << "nothing to check";
  EXPECT_FALSE(View("BigConsequenceTooltip").IsActiveInHierarchy()) << "no consequence to preview";
  EXPECT_EQ(Consequences().RowCount(), 1U) << "the rows are built all the same";
  EXPECT_EQ(handler->openTooltips.size(), 2U) << "both stay listed until a tap elsewhere";
  // The condition tooltip took the consequences' place, and comes back for the next answer.
  EXPECT_EQ(Conditions().offset, (engine::Vec2{490, 0}));
  // Measured while the shift of 490 is on. The second answer has a preview, so the shift goes back
  // to 0 and X falls by 490.
  const float aside = View("ConditionTooltip").GetComponent<engine::RectTransform>()->AnchoredPosition.X;
  ASSERT_TRUE(player.Click(Answer(2).GetObject()));
  EXPECT_FLOAT_EQ(View("ConditionTooltip").GetComponent<engine::RectTransform>()->AnchoredPosition.X, aside - 490);
  EXPECT_FALSE(Consequences().ConsequenceObjective->IsActiveSelf()) << "the answer reaches no objective";

  // In story mode what an answer will change stays a surprise.
  game->StoryMode = true;
  // Selecting the same answer afresh lets story mode take effect: its consequences are hidden and
  // the condition tooltip shifts by 490 again.
  Answer(2).DeselectButton();
  ASSERT_TRUE(player.Click(Answer(2).GetObject()));
  EXPECT_FALSE(View("BigConsequenceTooltip").IsActiveInHierarchy());
  EXPECT_TRUE(View("ConditionTooltip").IsActiveInHierarchy());
  EXPECT_EQ(Conditions().offset, (engine::Vec2{490, 0}));
}

TEST_F(AnswerTooltipsTest, ATapElsewhereLetsTheAnswerGo) {
  Page({[&](auto& a) { EveryKind(a, 1); }, [](auto&) {}});
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  ASSERT_TRUE(player.ClickAt(OnScreen(View("ConditionTooltip")).Centre()));
  EXPECT_EQ(panel->CurrentSelected(), &Answer(1)) << "reading the tooltip keeps the answer";
  const engine::Vec2 window = engine::UiSystem::Of(world).WindowSize();
  // Here y runs down the window, so this is a point 5 pixels from the top edge at mid-width. It
  // must lie clear of both tooltips and the answer.
  ASSERT_TRUE(player.ClickAt({window.X / 2, 5}));
  EXPECT_EQ(panel->CurrentSelected(), nullptr);
  EXPECT_FALSE(View("ConditionTooltip").IsActiveInHierarchy());
  EXPECT_FALSE(View("BigConsequenceTooltip").IsActiveInHierarchy());
  EXPECT_TRUE(handler->openTooltips.empty());
  // The rows are removed as well as hidden, so the next answer starts from an empty tooltip.
  EXPECT_EQ(Conditions().RowCount(), 0U);
}

TEST_F(AnswerTooltipsTest, TheHeirAndTheObjectivesToBeReached) {
  Page({[&](ParameterButtonChanger& a) {
    a.UseConsequence = true;
    a.Parameters = {{Real<core::Parameter>("Heir"), 0}};
  }});
  hero->SetHeroName("Ivo");
  // The answer's consequence screen names the objective it will reach.
  engine::Object& screen = world.CreateObject("Consequence", &Answer(1).GetObject());
  screen.SetActive(false);
  auto* generator = screen.AddComponent<narrative::SceneConsequenceGenerator>();
  Answer(1).Consequence = &screen;
  // The same objective goes to the answer and to its screen's generator, while the screen itself
  // is switched off.
  Answer(1).SetObjectives(true, friendship, {});
  generator->SetObjective(friendship, {});
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  EXPECT_THAT(Rows(Section("Consequence/ConsequenceFamily/Rows")), ElementsAre("Heir|Ivo Ambrel"));
  // UpperCase is a flag on the label: Text keeps its mixed case, which is why the row above still
  // reads "Ivo Ambrel".
  EXPECT_TRUE(
      Section("Consequence/ConsequenceFamily/Rows")->Child(1).GetComponent<ConsequenceComponent>()->Value->UpperCase);
  EXPECT_THAT(Rows(Section("Consequence/ConsequenceObjective/Rows")), ElementsAre("A Friend for Life|"));
  EXPECT_TRUE(Consequences().ConsequenceObjective->IsActiveSelf());
}

// At every shape of window the two tooltips lie wholly in the window and away from the selected answer and its
// confirm seal, in the languages whose words run longest and whose letters are widest.
TEST_F(AnswerTooltipsTest, TheTooltipsStayInTheWindowAndLeaveTheAnswerFree) {
  Page({[&](auto& a) { EveryKind(a, 1); }, [](auto&) {}});
  ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  struct Shape {
    const char* Name;
    int Width;
    int Height;
  };
  for (const core::Languages language : {core::Languages::Eng, core::Languages::Rus, core::Languages::Jap}) {
    game->SetGameLanguage(language);
    // A new language is read when the answer is selected again.
    Answer(1).DeselectButton();
    ASSERT_TRUE(player.Click(Answer(1).GetObject()));
    for (const Shape shape : {Shape{"4x3", 1440, 1080}, Shape{"16x9", 1920, 1080}, Shape{"21x9", 2520, 1080}}) {
      // The answer is selected once per language, not once per shape, so the open tooltips must
      // follow the resize by themselves within three frames.
      player.Host().SetWindowMode(engine::WindowMode::Windowed, shape.Width, shape.Height);
      Frames(3);
      SCOPED_TRACE(std::string(shape.Name) + " " + engine::EnumName(language));
      const engine::Rect window{{0, 0}, {static_cast<float>(shape.Width), static_cast<float>(shape.Height)}};
      for (const char* name : {"ConditionTooltip", "BigConsequenceTooltip"}) {
        const engine::Rect tooltip = OnScreen(View(name));
        EXPECT_TRUE(View(name).IsActiveInHierarchy()) << name;
        EXPECT_GE(tooltip.Min.X, window.Min.X) << name;
        EXPECT_GE(tooltip.Min.Y, window.Min.Y) << name;
        EXPECT_LE(tooltip.Max.X, window.Max.X) << name;
        EXPECT_LE(tooltip.Max.Y, window.Max.Y) << name;
        for (engine::Object* control : {&Answer(1).GetObject(), &Confirm(1)}) {
          const engine::Rect free = OnScreen(*control);
          // Two rectangles are apart when one ends before the other begins on either axis, and
          // touching edges pass: a tooltip ending at X 700 is clear of an answer starting at X
          // 700.
          EXPECT_TRUE(tooltip.Max.X <= free.Min.X || free.Max.X <= tooltip.Min.X || tooltip.Max.Y <= free.Min.Y ||
                      free.Max.Y <= tooltip.Min.Y)
              << name << " covers " << control->Path();
        }
      }
      // Will 2 is above the 1 asked for here, so the answer is unlocked and its seal must still
      // take a press.
      EXPECT_TRUE(player.Pressable(Confirm(1)));
      Keep(std::string("answer_tooltips_") + shape.Name + "_" + engine::EnumName(language));
    }
  }
}

}  // namespace
}  // namespace windows::testing
