/*
 * Sends the tooltip handler the messages that a window's elements send, then checks which view
 * opens, what it says, where it stands and when it closes. A sender carries components that say
 * what it stands for, and the view is filled from them, so they must be set before the Enter
 * message. Opened tooltips go on the handler's list, except the simple one; a tap outside closes
 * what is listed, while an Exit closes its own kind. The first release after an opening is
 * ignored, because with a real click it is the one that opened the tooltip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "core/ui/popup_contracts.h"
#include "engine/content/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "narrative/consequences/row_fields.h"
#include "ui/events.h"
#include "ui/hud.h"
#include "ui/notifications.h"
#include "ui/tooltip_views.h"
#include "windows/tooltips/character_tooltips.h"
#include "windows/tooltips/holders.h"
#include "windows/tooltips/objective_tooltip.h"
#include "windows/tooltips/tooltip_fixture.h"

namespace windows::testing {

// An element of a window that stands for an objective or a game event, as a timeline item does.
class StandsFor : public engine::Component, public core::IGameEventComponent {
 public:
  // Empty because no field is described to the engine; the tests set Item in code.
  static void Describe(engine::TypeBuilder<StandsFor>& /*type*/) {}
  // Lends the pointer without owning it: the objective or event must outlive its use here, and
  // null means the element stands for nothing.
  core::IObjective* GetGameEvent() override { return Item; }
  core::IObjective* Item = nullptr;
};

namespace {

using core::CharacterList;
using core::CharacterStatus;
using ::testing::ElementsAre;
using ui::TooltipNotifications;

// The tooltip handler of the game's window manager, with sources on a canvas of their own: a button in the lower
// left of the window and one in the upper right. The hero: Will 5, Kip (Tommas) at +2 and a friend.
class TooltipHandlerTest : public TooltipTest {
 protected:
  TooltipHandlerTest() {
    Open({{"Help.Title", "Help"}, {"Help.Text", "Tap a word to read more."}});
    player.TakeErrors();
    hero->SetParameterValue(*Real<core::Parameter>("Will").Get(), 5);
    Record(CharacterList::Tommas, CharacterStatus::Friendship, 2);
    // The canvas comes before the sources, which look it up by name as their parent.
    engine::Object& canvas = world.CreateObject("Sources");
    canvas.AddComponent<engine::Canvas>();
    low = &Source("Low", {300, 200});
    high = &Source("High", {1600, 900});
    Frames();
  }

  // Positions count from the canvas's lower left corner with y upwards, whereas OnScreen gives
  // window pixels with y downwards. A source at y 150 therefore lies near the bottom.
  engine::Object& Source(const std::string& name, engine::Vec2 at) {
    engine::Object& object = world.CreateObject(name, player.Find("Sources"));
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->AnchorMin = rect->AnchorMax = {0, 0};
    rect->AnchoredPosition = at;
    rect->SizeDelta = {120, 120};
    object.AddComponent<engine::Image>();
    return object;
  }

  // Sends the message as a source would and runs a frame, so a test can look at the result at
  // once. The place stays zero in tests that do not depend on it.
  void Send(TooltipNotifications kind, engine::Object& sender, engine::Vec2 at = {}) {
    ui::SendTooltip(world.GetMessenger(), kind, &sender, at);
    Frames();
  }

  // A tap where nothing answers it, in the window's lower right corner.
  void TapAway() {
    const engine::Vec2 window = engine::UiSystem::Of(world).WindowSize();
    ASSERT_TRUE(player.ClickAt({window.X - 5, window.Y - 5}));
  }

  bool Shown(std::string_view view) const { return View(view).IsActiveInHierarchy(); }

  engine::Object* low = nullptr;
  engine::Object* high = nullptr;
};

// Each kind shows its own view, lists it when it closes on a tap elsewhere, and hides it on its Exit.
TEST_F(TooltipHandlerTest, EachKindShowsItsViewAndHidesItOnItsExit) {
  // A local copy that the source will point at; declared outside the loop, it outlives each
  // opening.
  core::Objective objective = *story->GetObjectiveByName(core::ObjectiveEnum::ДворянствоМеча);
  core::GameEvent flood;
  flood.SetAssetName("Event.SpringFlood");
  // One sender carries the components that the kinds in the table need, and each view picks its
  // own.
  low->AddComponent<ui::TooltipWithTitleBehavior>()->TitleKey = "Help.Title";
  low->AddComponent<narrative::ParameterGetSet>()->Parameter = Real<core::Parameter>("Will");
  low->AddComponent<CharacterIdentification>()->Character = Real<core::Character>("Tommas");
  auto* item = low->AddComponent<StandsFor>();
  struct Kind {
    TooltipNotifications Enter;
    const char* View;
    core::IObjective* Item;
    // False for the simple tooltip alone: it opens without joining the list that a tap elsewhere
    // closes.
    bool Listed;
  };
  for (const Kind& kind : {Kind{TooltipNotifications::SimpleNotificationEnter, "Simple_tooltip", nullptr, false},
                           Kind{TooltipNotifications::AchievementEnter, "ObjectiveTooltip", &objective, true},
                           Kind{TooltipNotifications::EventEnter, "EventTooltip", &flood, true},
                           Kind{TooltipNotifications::TooltipWithTitleEnter, "TooltipWithTitle", nullptr, true},
                           Kind{TooltipNotifications::ParameterValueEnter, "ParameterValueTooltip", nullptr, true},
                           Kind{TooltipNotifications::RelationTooltipEnter, "RelationTooltip", nullptr, true}}) {
    SCOPED_TRACE(kind.View);
    // Set before the message because the view needs it on opening; null for the kinds that show no
    // objective or event.
    item->Item = kind.Item;
    Send(kind.Enter, *low);
    player.Wait(0.2);
    EXPECT_TRUE(Shown(kind.View));
    EXPECT_EQ(handler->openTooltips.size(), kind.Listed ? 1U : 0U);
    // Each Exit value must directly follow its Enter in the enumeration. This cast, and the same
    // one in the last test, breaks if a value is put between them.
    Send(static_cast<TooltipNotifications>(static_cast<int>(kind.Enter) + 1), *low);
    EXPECT_FALSE(Shown(kind.View));
    EXPECT_TRUE(handler->openTooltips.empty());
  }
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(TooltipHandlerTest, ATapOutsideClosesEveryListedTooltipButNotTheTapThatOpenedOne) {
  low->AddComponent<CharacterIdentification>()->Character = Real<core::Character>("Tommas");
  // With this component a real click opens the tooltip, so the click's release reaches the handler
  // too, unlike with Send.
  auto* source = low->AddComponent<ui::Notification>();
  source->Parent = low;
  source->EnterNotification = TooltipNotifications::RelationTooltipEnter;
  source->ExitNotification = TooltipNotifications::RelationTooltipExit;
  ASSERT_TRUE(player.Click(*low));
  EXPECT_TRUE(Shown("RelationTooltip")) << "the release that opened it closes nothing";
  // The source keeps its own note that its tooltip is open, so when the handler closes the tooltip
  // that note must be cleared as well, as checked below.
  EXPECT_TRUE(source->isShowingNotification);

  ASSERT_TRUE(player.ClickAt(OnScreen(View("RelationTooltip")).Centre()));
  EXPECT_TRUE(Shown("RelationTooltip")) << "a tap inside keeps it";

  TapAway();
  EXPECT_FALSE(Shown("RelationTooltip"));
  EXPECT_FALSE(source->isShowingNotification) << "the source opens it again on its next click";
  ASSERT_TRUE(player.Click(*low));
  EXPECT_TRUE(Shown("RelationTooltip"));
}

TEST_F(TooltipHandlerTest, SomeKindsCloseTheOthersFirst) {
  low->AddComponent<narrative::ParameterGetSet>()->Parameter = Real<core::Parameter>("Will");
  low->AddComponent<CharacterIdentification>()->Character = Real<core::Character>("Tommas");
  Send(TooltipNotifications::ParameterValueEnter, *low);
  Send(TooltipNotifications::RelationTooltipEnter, *low);
  EXPECT_FALSE(Shown("ParameterValueTooltip"));
  EXPECT_TRUE(Shown("RelationTooltip"));
  // One entry, not two: the parameter tooltip was taken off the list as well as hidden.
  EXPECT_EQ(handler->openTooltips.size(), 1U);

  // The simple tooltip closes nothing and is not listed, so a tap elsewhere leaves it.
  Send(TooltipNotifications::SimpleNotificationEnter, *high, {1500, 700});
  // The first release after a tooltip opened is taken to be the one that opened it.
  TapAway();
  EXPECT_TRUE(Shown("RelationTooltip"));
  // Three messages opened tooltips before the first tap, yet one ignored release is enough: this
  // second tap closes the listed one.
  TapAway();
  EXPECT_FALSE(Shown("RelationTooltip"));
  EXPECT_TRUE(Shown("Simple_tooltip"));
  // Before a story scene loads, whatever is open goes.
  world.GetMessenger().Broadcast(core::kDisactiveOpenTooltip);
  // The broadcast reaches the simple tooltip too, though it is not on the list.
  EXPECT_FALSE(Shown("Simple_tooltip"));
}

TEST_F(TooltipHandlerTest, AKindNobodyAnswersOrAViewThatIsNotThereDoesNothing) {
  // One of these is an Exit without an Enter before it, which must also pass without effect.
  for (const TooltipNotifications kind :
       {TooltipNotifications::CheckIconEnter, TooltipNotifications::CaseOfYearConsequenceExit,
        TooltipNotifications::SimpleNotificationWithTitleEnter, TooltipNotifications::MainMenuUITooltipEnter}) {
    Send(kind, *low);
  }
  EXPECT_TRUE(handler->openTooltips.empty());
  EXPECT_TRUE(player.NoErrors()) << "the story has no main-menu tooltip, and asking for it is no fault";
}

TEST_F(TooltipHandlerTest, ALockedHudButtonSaysWhenItOpens) {
  engine::Object& family = Source("FamilyButton", {300, 400});
  auto* behavior = family.AddComponent<ui::HudButtonBehavior>();
  Frames();
  // Writes the chapter through the type's description, so the string must match the field's name
  // exactly, and then sets the button to locked.
  const auto setChapter = [&](int chapter) {
    *engine::DescriptionOf<ui::HudButtonBehavior>().FindField("_chapterToUnlock")->In<int>(behavior) = chapter;
    behavior->SetUnlocked(false);
  };
  const auto text = [&] { return View("Simple_tooltip").GetComponent<ui::SimpleTooltip>()->Text->Text; };
  setChapter(3);
  Send(TooltipNotifications::SimpleNotificationEnter, family, {300, 500});
  EXPECT_EQ(text(), "Opens in Youth");
  setChapter(6);
  Send(TooltipNotifications::SimpleNotificationEnter, family, {300, 500});
  EXPECT_EQ(text(), "Family") << "without a term for its chapter, the button's own name";
  // No Exit followed the last message, so the view may still be up; with this set, the next Enter
  // must leave it hidden.
  behavior->SetDontShowTooltip(true);
  Send(TooltipNotifications::SimpleNotificationEnter, family, {300, 500});
  EXPECT_FALSE(Shown("Simple_tooltip"));
}

// A help button's tooltip opens above it in the lower half of the window and below it in the upper half; both
// stay whole inside the window.
TEST_F(TooltipHandlerTest, AHelpButtonsTooltipStandsAboveOrBelowIt) {
  engine::Object& lowHelp = Source("LowHelp", {960, 150});
  engine::Object& highHelp = Source("HighHelp", {960, 930});
  for (engine::Object* help : {&lowHelp, &highHelp}) {
    auto* titled = help->AddComponent<ui::TooltipWithTitleBehavior>();
    titled->TitleKey = "Help.Title";
    titled->TitleMainText = "Help.Text";
  }
  Frames();
  Send(TooltipNotifications::TooltipWithTitleEnter, lowHelp);
  Frames(2);
  EXPECT_LT(OnScreen(View("TooltipWithTitle")).Max.Y, OnScreen(lowHelp).Centre().Y) << "above the button, y down";
  // The same view moves from one button to the other with no Exit between.
  Send(TooltipNotifications::TooltipWithTitleEnter, highHelp);
  Frames(2);
  EXPECT_GT(OnScreen(View("TooltipWithTitle")).Min.Y, OnScreen(highHelp).Centre().Y) << "below the button";
  const engine::Rect tooltip = OnScreen(View("TooltipWithTitle"));
  const engine::Vec2 window = engine::UiSystem::Of(world).WindowSize();
  EXPECT_TRUE(tooltip.Min.X >= 0 && tooltip.Min.Y >= 0 && tooltip.Max.X <= window.X && tooltip.Max.Y <= window.Y);
  EXPECT_EQ(View("TooltipWithTitle").GetComponent<ui::TooltipWithTitleComponent>()->MainText->Text,
            "Tap a word to read more.");
}

// Will runs 0 ... 3, 4 ... 7 and 8 ... 10; the hero's 5 lies in the second segment, which stands out.
TEST_F(TooltipHandlerTest, AParameterShowsItsScaleWithTheHerosSegmentMarked) {
  low->AddComponent<narrative::ParameterGetSet>()->Parameter = Real<core::Parameter>("Will");
  Send(TooltipNotifications::ParameterValueEnter, *low);
  auto& tooltip = *View("ParameterValueTooltip").GetComponent<ParameterValueTooltipComponent>();
  std::vector<std::string> rows;
  std::vector<float> sizes;
  // This container has no header, unlike the sections of the answer tooltips: each child must
  // carry a ScaleComponent.
  for (engine::Object* row : tooltip.Parent->GetObject().Children()) {
    const auto& scale = *row->GetComponent<ScaleComponent>();
    rows.push_back(scale.Value->Text + "|" + scale.Description->Text);
    sizes.push_back(scale.Value->FontSize);
  }
  // 5 lies between 4 and 7, so the second label gets the bold tags, which stay part of its Text.
  EXPECT_THAT(rows, ElementsAre("0 ... 3|Yielding", "<b>4 ... 7</b>|Steady", "8 ... 10|Unbending"));
  // Sizes are measured against the template row: at a template size of 30 they would be 28, 34 and
  // 28.
  const float plain = tooltip.Row->Value->FontSize;
  EXPECT_THAT(sizes, ElementsAre(plain - 2, plain + 4, plain - 2));
  EXPECT_EQ(tooltip.Title->Text, "Will");
  Send(TooltipNotifications::ParameterValueExit, *low);
  // Exit removes the rows, so the next opening does not add to them.
  EXPECT_EQ(tooltip.RowCount(), 0U);
}

TEST_F(TooltipHandlerTest, ACharacterShowsTheirRelationAndStatus) {
  auto* identity = low->AddComponent<CharacterIdentification>();
  identity->Character = Real<core::Character>("Tommas");
  Send(TooltipNotifications::RelationTooltipEnter, *low);
  auto& tooltip = *View("RelationTooltip").GetComponent<RelationTooltipComponent>();
  EXPECT_EQ(tooltip._name->Text, "Kip Rusk");
  EXPECT_EQ(tooltip._relationValue->Text, "+2 (Goodwill)");
  EXPECT_EQ(tooltip._statusValue->Text, "Your friend");
  EXPECT_TRUE(tooltip._infoPanel->IsActiveInHierarchy());

  // Someone the hero has never met has no relation to show, only who they are.
  identity->Character = Real<core::Character>("Jeanne");
  Send(TooltipNotifications::RelationTooltipEnter, *low);
  // The same view showed Kip's panel just before, so an opening must be able to hide the panel as
  // well as show it.
  EXPECT_FALSE(tooltip._infoPanel->IsActiveInHierarchy());
  EXPECT_FALSE(tooltip._characterDescription->Text.empty());
}

// Every tooltip the handler opens lies wholly in the window at every shape, in English, Russian and Japanese.
TEST_F(TooltipHandlerTest, EveryTooltipStaysInTheWindowInEveryLanguage) {
  core::Objective friendship = *Real<core::Objective>("Objective.Friend").Get();
  core::GameEvent flood;
  flood.SetAssetName("Event.SpringFlood");
  flood.Image = Real<engine::Picture>("weir_dawn");
  // In a window 1920 wide, this source and those below stand near the left or right side, where a
  // tooltip has the least room beside its source.
  engine::Object& card = Source("Card", {1700, 500});
  card.AddComponent<CharacterIdentification>()->Character = Real<core::Character>("Tommas");
  engine::Object& row = Source("Row", {200, 500});
  row.AddComponent<narrative::ParameterGetSet>()->Parameter = Real<core::Parameter>("Will");
  engine::Object& help = Source("HelpButton", {1750, 200});
  auto* titled = help.AddComponent<ui::TooltipWithTitleBehavior>();
  // Both keys are terms of the game's content rather than of this test, so the text changes with
  // the language.
  titled->TitleKey = "Will";
  titled->TitleMainText = "Will.Description";
  engine::Object& goal = Source("Goal", {1700, 800});
  goal.AddComponent<StandsFor>()->Item = &friendship;
  engine::Object& moment = Source("Moment", {200, 800});
  moment.AddComponent<StandsFor>()->Item = &flood;
  // This local type hides the fixture's Open method within the test.
  struct Open {
    TooltipNotifications Enter;
    engine::Object* Sender;
    const char* View;
  };
  const std::vector<Open> opens{{TooltipNotifications::AchievementEnter, &goal, "ObjectiveTooltip"},
                                {TooltipNotifications::EventEnter, &moment, "EventTooltip"},
                                {TooltipNotifications::RelationTooltipEnter, &card, "RelationTooltip"},
                                {TooltipNotifications::ParameterValueEnter, &row, "ParameterValueTooltip"},
                                {TooltipNotifications::TooltipWithTitleEnter, &help, "TooltipWithTitle"}};
  // Three languages, three shapes and five tooltips make 45 openings. Language and window are set
  // before a tooltip opens, so each one is laid out afresh for them.
  for (const core::Languages language : {core::Languages::Eng, core::Languages::Rus, core::Languages::Jap}) {
    game->SetGameLanguage(language);
    for (const engine::Vec2 shape : {engine::Vec2{1440, 1080}, engine::Vec2{1920, 1080}, engine::Vec2{2520, 1080}}) {
      player.Host().SetWindowMode(engine::WindowMode::Windowed, static_cast<int>(shape.X), static_cast<int>(shape.Y));
      Frames(2);
      for (const Open& open : opens) {
        SCOPED_TRACE(std::string(open.View) + " " + engine::EnumName(language) + " " + std::to_string(shape.X));
        Send(open.Enter, *open.Sender);
        player.Wait(0.2);
        const engine::Rect shown = OnScreen(View(open.View));
        EXPECT_TRUE(Shown(open.View));
        // Edges may touch the window's border: at 1440 wide, a right edge of exactly 1440 passes.
        EXPECT_TRUE(shown.Min.X >= 0 && shown.Min.Y >= 0 && shown.Max.X <= shape.X && shown.Max.Y <= shape.Y)
            << shown.Min.X << "," << shown.Min.Y << " " << shown.Max.X << "," << shown.Max.Y;
        // One picture per tooltip and language, 15 in all. A float holds 1920 exactly, so the
        // plain comparison works.
        if (shape.X == 1920) Keep(std::string(open.View) + "_" + engine::EnumName(language));
        // Closes the tooltip before the next one opens, so each is measured alone.
        Send(static_cast<TooltipNotifications>(static_cast<int>(open.Enter) + 1), *open.Sender);
      }
    }
  }
}

}  // namespace
}  // namespace windows::testing
