/*
 * Checks the game's tooltips from two sides: the rules that scale a panel and format its text, and
 * the live views in a fixture world. The rule tests call free functions with literal input and
 * need no world. The view tests open a world, fill a tooltip or build a card, run frames where
 * objects have to start, and then read labels, tints and active flags.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/managers/game_manager.h"
#include "engine/ui/image.h"
#include "windows/hud_windows/person_page.h"
#include "windows/tooltips/character_tooltips.h"
#include "windows/tooltips/holders.h"
#include "windows/tooltips/objective_tooltip.h"
#include "windows/tooltips/tooltip_fixture.h"
#include "windows/tooltips/tooltip_rules.h"

namespace windows::testing {
namespace {

using core::CharacterList;
using core::CharacterStatus;
using ::testing::ElementsAre;

TEST(FitRuleTest, ATallPanelShrinksToTheCanvasAndGrowsBackOnceItFits) {
  struct Case {
    float Height;
    float Canvas;
    float Scale;
  };
  // A panel taller than the canvas is scaled to 96% of it: 800 / 1500 * 0.96 = 0.512. A height
  // equal to the canvas still fits and keeps scale 1.
  for (const Case& c : {Case{1500, 800, 0.512F}, Case{2000, 800, 0.384F}, Case{1000, 800, 0.768F}, Case{700, 800, 1},
                        Case{800, 800, 1}}) {
    EXPECT_FLOAT_EQ(FitScale(c.Height, c.Canvas), c.Scale) << c.Height << " on " << c.Canvas;
  }
}

TEST(TooltipRulesTest, RowTextsReadAsTheTooltipsPrintThem) {
  // A positive change gets a plus and zero gets no sign. The bracket follows three blanks for a
  // parameter but one for a relation.
  EXPECT_EQ(ParameterChangeValue(2, "Now", 5), " +2   (Now 5)");
  EXPECT_EQ(ParameterChangeValue(-1, "Now", 5), " -1   (Now 5)");
  EXPECT_EQ(RelationChangeValue(0, "Now", -3), " 0 (Now -3)");
  // The negation word replaces the colon, and the last flag cuts the two trailing blanks to one.
  EXPECT_EQ(StatusConditionName("Kip", true, "not", false), "Kip not  ");
  EXPECT_EQ(StatusConditionName("Kip", false, "not", false), "Kip:  ");
  EXPECT_EQ(StatusConditionName("Kip", false, "not", true), "Kip: ");
  EXPECT_EQ(RangeText(4, 4), "4");
  EXPECT_EQ(RangeText(0, 3), "0 ... 3");
  EXPECT_EQ(RelationValueText(3, "Goodwill"), "+3 (Goodwill)");
  EXPECT_EQ(RelationValueText(-4, "Hatred"), "-4 (Hatred)");
  EXPECT_EQ(RelationValueText(0, "Indifference"), "0 (Indifference)");
  EXPECT_EQ(OperatorText("=", "Friend", true), ":");
  EXPECT_EQ(OperatorText("!=", "Friend", true), "\u2260");
  // An empty second operand drops the operator altogether.
  EXPECT_EQ(OperatorText("!=", "", false), "");
  EXPECT_EQ(OperatorText(">=", "4", false), ">=");
}

TEST(TooltipRulesTest, EastAsianCardNamesBreakIntoTwoLines) {
  // The flag picks the separator, a blank when false and the middle dot when true. The line break
  // replaces it, and a name without one comes back unchanged.
  EXPECT_EQ(TwoLineName("김 하늘", false), "김\n하늘");
  EXPECT_EQ(TwoLineName("李\u00B7明", true), "李\n明");
  EXPECT_EQ(TwoLineName("李 明", true), "李 明") << "Chinese breaks at the middle dot alone";
  EXPECT_EQ(TwoLineName("Kip\nRusk", false), "Kip\nRusk");
  EXPECT_EQ(TwoLineName("Kip", false), "Kip");
}

// The objective and event tooltip of the game's content.
class ObjectiveTooltipTest : public TooltipTest {
 protected:
  ObjectiveTooltipTest() {
    Open({{"Kip", "Kip"}, {"Friend", "friend"}, {"Brave", "brave"}});
    Register({{core::ObjectiveEnum::Friend, true}});
    player.TakeErrors();
    // Will stands at 5, so a condition that asks for 8 fails.
    hero->SetParameterValue(*Real<core::Parameter>("Will").Get(), 5);
    view = View("ObjectiveTooltip").GetComponent<ObjectiveTooltipComponent>();
    View("ObjectiveTooltip").SetActive(true);
    Frames();
  }

  // The operands are what the row prints, while real holds the checks that decide whether it is
  // met. Left empty, there is nothing to fail and the row counts as met.
  static core::ObjectiveCondition Line(std::string operand1, std::string op, std::string operand2, bool translate,
                                       core::ObjectiveConditions real = {}) {
    core::ObjectiveCondition line;
    line.Operand1 = std::move(operand1);
    line.Operator = std::move(op);
    line.Operand2 = std::move(operand2);
    line.NeedOperandTranslate = translate;
    line.RealCondition = std::move(real);
    return line;
  }

  // Joins each row's three labels in child order, so one matcher covers both text and order. Every
  // child of the container must carry an ObjectiveConditionComponent.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (engine::Object* row : view->ConditionContainer->GetObject().Children()) {
      const auto& line = *row->GetComponent<ObjectiveConditionComponent>();
      lines.push_back(line.ParamName->Text + "|" + line.Operator->Text + "|" + line.ParamValue->Text);
    }
    return lines;
  }

  ObjectiveTooltipComponent* view = nullptr;
};

TEST_F(ObjectiveTooltipTest, EachDisplayConditionIsARowFadedWhileItFails) {
  core::ObjectiveConditions strong;
  strong.ByParameters = {{Real<core::Parameter>("Will"), core::Operations::MoreEqual, 8}};
  core::Objective objective;
  objective.SetAssetName("Objective.Savior");
  objective.SetName(core::ObjectiveEnum::Savior);
  // Translated operands print by the terms opened in the constructor, so Friend becomes friend. In
  // the last row the second operand is empty, and the inequality is shown by striking the name
  // through.
  objective.SetCondition({Line("Kip", "=", "Friend", true), Line("Kip", "!=", "Brave", true),
                          Line("Will", ">=", "8", false, strong), Line("Kip", "!=", "", false)});
  view->SetTooltipInfo(objective);
  EXPECT_THAT(Lines(), ElementsAre("Kip|:|friend", "Kip|\u2260|brave", "Will|>=|8", "<s>Kip</s>||"));
  // Looks the row up anew on each call, because a new fill starts the rows afresh and a kept label
  // could belong to the old ones.
  const auto ink = [&](int row) {
    return view->ConditionContainer->GetObject()
        .Child(row)
        .GetComponent<ObjectiveConditionComponent>()
        ->ParamName->Tint;
  };
  EXPECT_EQ(ink(0), (engine::Color{0, 0, 0, 1})) << "no checks: met";
  EXPECT_EQ(ink(2), (engine::Color{0.4F, 0.4F, 0.4F, 1})) << "Will 5 is short of 8";
  EXPECT_TRUE(view->Checks.empty()) << "the checks are those of the last condition, which has none";

  // An objective already earned shows every row met.
  objective.SetUnlocked(true);
  // Will is still 5, so row 2 turns black through the unlocked flag and not through its check.
  view->SetTooltipInfo(objective);
  EXPECT_EQ(ink(2), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(view->RowCount(), 4U) << "each fill starts afresh";
}

TEST_F(ObjectiveTooltipTest, AGameEventShowsItsPictureAndWordsAlone) {
  core::GameEvent flood;
  flood.SetAssetName("Event.SpringFlood");
  flood.Image = Real<engine::Picture>("weir_dawn");
  // Events share this view with objectives, so the condition block and the icon, which an event
  // does not use, have to be switched off.
  view->SetTooltipInfo(flood);
  EXPECT_FALSE(view->ConditionBlock->IsActiveSelf());
  EXPECT_FALSE(view->ObjectiveIcon->GetObject().IsActiveSelf());
  EXPECT_EQ(view->ObjectivePicture->Source.Key(), "weir_dawn");
  EXPECT_FALSE(view->Description->Text.empty());
}

// A card of the family and relations windows, for a dead brother.
class CharacterCardTest : public TooltipTest {
 protected:
  CharacterCardTest() {
    Open();
    player.TakeErrors();
    // The death is recorded before any card or tooltip is asked for, as the skull depends on it.
    Record(CharacterList::StefanElVarnel, CharacterStatus::Dead, -1);
  }

  // The person is set on StatusRelationGetSet, and CharacterIdentification ends up with the same
  // one. Name must be assigned before the frames run, since the card may rewrite that label as it
  // starts.
  RelationCharacterComponent& Card(const std::string& name) {
    engine::Object& card = world.CreateObject("Card");
    engine::Object& label = world.CreateObject("Name", &card);
    label.AddComponent<engine::RectTransform>();
    label.AddComponent<engine::Label>()->Text = name;
    card.AddComponent<StatusRelationGetSet>()->CharacterObject = Real<core::Character>("StefanElVarnel");
    card.AddComponent<CharacterIdentification>();
    auto* component = card.AddComponent<RelationCharacterComponent>();
    component->Name = label.GetComponent<engine::Label>();
    Frames();
    return *component;
  }
};

TEST_F(CharacterCardTest, ACardNamesItsPersonForTheRelationTooltip) {
  RelationCharacterComponent& card = Card("Lorand Ambrel");
  EXPECT_EQ(card.GetObject().GetComponent<CharacterIdentification>()->Character.Key(), "StefanElVarnel");
  card.SelectCharacter();
  EXPECT_EQ(card.Name->Tint, (engine::Color{0.76F, 0.2F, 0, 1}));
  card.DeselectCharacter();
  EXPECT_EQ(card.Name->Tint, (engine::Color{0, 0, 0, 1}));

  // Asked for by the card, the tooltip shows the portrait under a skull.
  ui::SendTooltip(world.GetMessenger(), ui::TooltipNotifications::RelationTooltipEnter, &card.GetObject(), {});
  Frames();
  auto& tooltip = *View("RelationTooltip").GetComponent<RelationTooltipComponent>();
  EXPECT_TRUE(tooltip._portret->GetObject().IsActiveSelf());
  EXPECT_TRUE(tooltip._scullImage->GetObject().IsActiveSelf());
  EXPECT_EQ(tooltip._whoIsValue->Text, "Brother");
}

TEST_F(CharacterCardTest, InKoreanANameOfTwoWordsTakesTwoLines) {
  // The language comes before the card, because the name is written and split during the frames
  // inside Card. The label starts empty, so the text found later must come from the card itself.
  game->SetGameLanguage(core::Languages::Ko);
  // The card names its own person when it starts, before its name is split.
  RelationCharacterComponent& card = Card("");
  EXPECT_EQ(card.Name->Text, "테오도르\n암브렐");
  EXPECT_EQ(card.Name->FontSize, 24);
}

}  // namespace
}  // namespace windows::testing
