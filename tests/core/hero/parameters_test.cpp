/*
 * Pins down the arithmetic of the hero's parameters: how a change is added and limited, how values
 * are compared, saved and reset, and how they turn into words and names. The first tests need no
 * world and call static functions or plain models. Those on Parameters use the fixture's manager,
 * set its model directly and read it back after each call. Type descriptions tie the enum, the
 * model and the defaults together by field name, so a field that is missing or crossed over shows
 * up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/hero_fixture.h"
#include "core/hero/model_parameters.h"
#include "engine/content/json.h"
#include "support/log_capture.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The maximum is tested before the minimum, which matters only when the bounds are the wrong way
// round.
TEST(ClampToBounds, KeepsAChangeWithinTheAssetsBoundsTestingTheMaximumFirst) {
  struct Case {
    float Min, Max;
    int Value, Change, Expected;
  };
  // 8 + 5 = 13 stops at 10 and 2 - 5 = -3 stops at 0. Fractional bounds lose their fraction
  // towards zero: 10.7 gives 10 and -2.5 gives -2. With minimum 8 and maximum 2, the value 5 has
  // reached the maximum and gives 2, while 1 has not and is raised to 8.
  const Case cases[] = {
      {0, 10, 8, 5, 10},
      {0, 10, 2, -5, 0},
      {0, 10, 3, 4, 7},
      {0, 10, 10, 0, 10},
      {-5, 5, -3, -4, -5},
      {0, 10.7F, 9, 5, 10},
      {-2.5F, 5, 0, -9, -2},
      // Bounds the wrong way round give the maximum as soon as it is reached.
      {8, 2, 5, 0, 2},
      {8, 2, 1, 0, 8},
  };
  for (const Case& c : cases) {
    // Will is only a label here: the value goes in as an argument and no model is touched. The
    // local asset keeps the parameter alive for the call.
    const auto parameter = MakeParameter(ParametersList::Will, c.Min, c.Max);
    EXPECT_EQ(ParametersManager::SetParameter(*parameter.Get(), c.Value, c.Change), c.Expected)
        << c.Value << " + " << c.Change << " within " << c.Min << " .. " << c.Max;
  }
}

TEST(Compare, HoldsWhenTheCurrentValueComparesSoWithTheAuthoredOne) {
  // The current value is the second argument and the authored one the third, so this reads 5 > 4.
  EXPECT_TRUE(ParametersManager::Compare(Operations::More, 5, 4));
  EXPECT_FALSE(ParametersManager::Compare(Operations::More, 4, 4));
  EXPECT_TRUE(ParametersManager::Compare(Operations::Less, 3, 4));
  EXPECT_TRUE(ParametersManager::Compare(Operations::Equal, 4, 4));
  EXPECT_TRUE(ParametersManager::Compare(Operations::MoreEqual, 4, 4));
  EXPECT_TRUE(ParametersManager::Compare(Operations::LessEqual, 4, 4));
  EXPECT_FALSE(ParametersManager::Compare(Operations::LessEqual, 5, 4));
  EXPECT_FALSE(ParametersManager::Compare(Operations::Not, 4, 4));
  EXPECT_TRUE(ParametersManager::Compare(Operations::Not, 3, 4));
  // A number that names no operation is an error, not a comparison that fails.
  EXPECT_THROW(ParametersManager::Compare(static_cast<Operations>(6), 1, 1), engine::NullReferenceError);
}

TEST(ModelParameters, EveryListedParameterIsTheFieldOfItsName) {
  ModelParameters model;
  const engine::TypeDescription& description = engine::DescriptionOf<ModelParameters>();
  for (const auto& member : engine::EnumOf<ParametersList>().Members()) {
    const auto parameter = static_cast<ParametersList>(member.Value);
    const engine::FieldDescription* field = description.FindField(member.Name);
    // Ends the test on a missing field, since field is dereferenced next.
    ASSERT_NE(field, nullptr) << member.Name;
    // Compares addresses, so Find has to return the very field of that name and not one with an
    // equal value.
    EXPECT_EQ(model.Find(parameter), field->In<int>(&model)) << member.Name;
  }
  // Outside the list Find gives null and does not throw; the manager's reading call is what turns
  // this into an error.
  EXPECT_EQ(model.Find(static_cast<ParametersList>(45)), nullptr);
  EXPECT_EQ(model.Find(static_cast<ParametersList>(-1)), nullptr);
}

TEST(ModelParameters, IsSavedWithItsSixtyFourKeysInOrderAndTheCyrillicLetterOfContention) {
  ModelParameters model;
  // The first letter of this identifier is the Cyrillic U+0421. Typed with a Latin C it is another
  // name and does not compile.
  model.Сontention = 7;
  model.PriestsMans = 3;
  // Goes through text and back, so the order and the spelling of the keys are checked as they
  // would be saved.
  const std::string text = engine::WriteJson(engine::DescriptionOf<ModelParameters>().Write(&model), false);
  const engine::Value written = engine::ParseJson(text);
  // Ends the test on another size, since the indices below rely on it.
  ASSERT_EQ(written.AsRecord().size(), 64U);
  EXPECT_EQ(written.AsRecord().front().first, "Will");
  EXPECT_EQ(written.AsRecord()[2].first, "RuleDegree");
  EXPECT_EQ(written.AsRecord()[53].first, "\u0421ontention");
  EXPECT_EQ(written.AsRecord().back().first, "PriestsMans");

  ModelParameters read;
  engine::ReadContext context;
  engine::DescriptionOf<ModelParameters>().Read(written, &read, context);
  EXPECT_FALSE(context.HasFaults());
  EXPECT_EQ(read.Сontention, 7);
  EXPECT_EQ(read.PriestsMans, 3);

  // Spelt with a Latin C, the key names no field and the parameter stays at 0.
  ModelParameters latin;
  engine::DescriptionOf<ModelParameters>().Read(engine::ParseJson(R"({"Contention": 7})"), &latin, context);
  EXPECT_EQ(latin.Сontention, 0);
}

TEST(ParametersDefault, ANewGameTakesEveryDefaultIncludingTheFiveOpenOnesAndZeroElsewhere) {
  ParametersDefault defaults;
  const engine::TypeDescription& description = engine::DescriptionOf<ParametersDefault>();
  int next = 1;
  // Each default gets its own number, 1 to 44, so two fields that are mixed up cannot cancel out.
  // After the last one next stands at 45.
  for (const engine::FieldDescription& field : description.Fields()) *field.In<int>(&defaults) = next++;
  ASSERT_EQ(next, 45);

  ModelParameters model = defaults.ResetToDefault();
  const engine::TypeDescription& modelDescription = engine::DescriptionOf<ModelParameters>();
  int fed = 0;
  for (const engine::FieldDescription& field : modelDescription.Fields()) {
    const engine::FieldDescription* source = description.FindField(field.Name);
    // A model field without a default of the same name has to be 0: of 64 fields 44 are fed and 20
    // stay empty.
    const int expected = source != nullptr ? *source->In<int>(&defaults) : 0;
    EXPECT_EQ(*field.In<int>(&model), expected) << field.Name;
    if (source != nullptr) ++fed;
  }
  // The loop alone would miss a default whose name matches no model field; the count catches it.
  EXPECT_EQ(fed, 44);
  EXPECT_EQ(model.Rule, *description.FindField("Rule")->In<int>(&defaults));
  EXPECT_EQ(model.Volition, *description.FindField("Volition")->In<int>(&defaults));
}

// Adds nothing to HeroTest but a suite name for the tests that need the manager.
class Parameters : public HeroTest {};

TEST_F(Parameters, AChangeAddsAndClampsExceptWhereTheParameterSaysOtherwise) {
  const auto familyReputation = MakeParameter(ParametersList::FamilyReputation, -10, 10);
  const auto profession = MakeParameter(ParametersList::Profession, 0, 10);
  const auto heir = MakeParameter(ParametersList::Heir, 0, 3);
  const auto conspiracy = MakeParameter(ParametersList::ConspiracySister, 0, 1);
  const auto will = MakeParameter(ParametersList::Will, 0, 10);
  // FamilyReputation adds without a limit: 3 + 1000 = 1003, far over its maximum of 10. Profession
  // and ConspiracySister also end above their maxima, at 25 and 5. Will is the ordinary case,
  // where 8 + 5 = 13 stops at 10.
  manager->Parameters.FamilyReputation = 3;
  manager->Parameters.Heir = 1;
  manager->Parameters.Will = 8;

  manager->SetParameterValue(*familyReputation.Get(), 1000);
  manager->SetParameterValue(*profession.Get(), 25);
  manager->SetParameterValue(*heir.Get(), 3);
  manager->SetParameterValue(*conspiracy.Get(), 5);
  manager->SetParameterValue(*will.Get(), 5);
  EXPECT_EQ(manager->Parameters.FamilyReputation, 1003);
  EXPECT_EQ(manager->Parameters.Profession, 25);
  EXPECT_EQ(manager->Parameters.Heir, 3);
  EXPECT_EQ(manager->Parameters.ConspiracySister, 5);
  EXPECT_EQ(manager->Parameters.Will, 10);

  // Counts from the limited value, 10 - 4 = 6; the 3 points cut off before are lost.
  manager->SetParameterValue(*will.Get(), -4);
  EXPECT_EQ(manager->Parameters.Will, 6);
}

TEST_F(Parameters, AParameterOutsideTheListIsAnErrorToReadAndChangesNothingWhenSet) {
  const auto stray = MakeParameter(static_cast<ParametersList>(57), 0, 10);
  // A copy, because the calls below work on the manager's own model.
  const ModelParameters before = manager->Parameters;
  manager->SetParameterValue(*stray.Get(), 3);
  manager->SetParameterValuePermanently(*stray.Get(), 3);
  // Comparing the written text covers every described field at once.
  EXPECT_EQ(engine::WriteJson(engine::DescriptionOf<ModelParameters>().Write(&manager->Parameters), false),
            engine::WriteJson(engine::DescriptionOf<ModelParameters>().Write(&before), false));
  try {
    manager->GetParameterValue(static_cast<ParametersList>(57));
    FAIL() << "no error";
  } catch (const engine::NullReferenceError& error) {
    // The parameter appears as its number, and the space before the first closing bracket belongs
    // to the message.
    EXPECT_STREQ(error.what(), "[ParametersManager ] [Chapter1.Mill] Параметр 57 отсутсвует в модели");
  }
  EXPECT_THROW(manager->CompareParametersValue(static_cast<ParametersList>(57), 1, Operations::Equal, 1),
               engine::NullReferenceError);
}

TEST_F(Parameters, EveryListedParameterCanBeSetOutrightWithoutBounds) {
  // Mixes parameters that a change limits with some that it does not. Here all take 42, although
  // the assets' maximum is 1.
  for (const ParametersList name : {ParametersList::FamilyReputation, ParametersList::Profession, ParametersList::Heir,
                                    ParametersList::Will, ParametersList::Сontention}) {
    const auto parameter = MakeParameter(name, 0, 1);
    manager->SetParameterValuePermanently(*parameter.Get(), 42);
    EXPECT_EQ(manager->GetParameterValue(name), 42) << engine::EnumName(name);
  }
}

TEST_F(Parameters, ReadingAnAssetLogsTheRequestAndTheValueOfReputation) {
  testing_support::LogCapture log(engine::LogLevel::Debug);
  // The request and the value are expected as log lines, so the level is lowered before the read.
  engine::SetLogLevel(engine::LogLevel::Debug);
  manager->Parameters.Reputation = -2;
  EXPECT_EQ(manager->GetParameterValue(*MakeParameter(ParametersList::Reputation, -10, 10).Get()), -2);
  // Sets the level to Info again, as it outlives this test.
  engine::SetLogLevel(engine::LogLevel::Info);
  // ElementsAre asks for exactly these two lines in this order, so one more line logged by the
  // read fails the test.
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Get parameter value Reputation (Parameter)"), HasSubstr("-2")));
}

TEST_F(Parameters, TheYouthSkillsAreDerivedFromTheChildhoodAndTeenSkillsWithinTheirBounds) {
  for (const auto& [name, max] : std::vector<std::pair<ParametersList, float>>{{ParametersList::Curiosity, 5},
                                                                               {ParametersList::Activity, 5},
                                                                               {ParametersList::Discipline, 5},
                                                                               {ParametersList::Cunning, 5},
                                                                               {ParametersList::Spirituality, 5},
                                                                               {ParametersList::Diplomacy, 10},
                                                                               {ParametersList::Manipulation, 10},
                                                                               {ParametersList::Theology, 10},
                                                                               {ParametersList::Valor, 10},
                                                                               {ParametersList::Sabotage, 10},
                                                                               {ParametersList::Preaching, 6}}) {
    // Puts the limits in place before the calculation. Preaching gets 6, low enough for the second
    // run to reach it.
    manager->AllParameters.push_back(MakeParameter(name, 0, max));
  }
  manager->Parameters.Curiosity = 2;
  manager->Parameters.Activity = 1;
  manager->Parameters.Discipline = 3;
  manager->Parameters.Cunning = 0;
  manager->Parameters.Spirituality = 4;

  manager->CalculateChapterParams();
  // A reference to the live model and not a copy: after the second run it would show the new
  // values.
  const ModelParameters& once = manager->Parameters;
  EXPECT_EQ(once.Diplomacy, 5);
  EXPECT_EQ(once.Valor, 4);
  EXPECT_EQ(once.Manipulation, 2);
  EXPECT_EQ(once.Sabotage, 1);
  EXPECT_EQ(once.Theology, 6);
  EXPECT_EQ(once.Preaching, 5);

  // A second run adds the sums again.
  manager->CalculateChapterParams();
  // 5 + 5 = 10 just reaches Diplomacy's maximum, while the same sum for Preaching stops at 6.
  EXPECT_EQ(manager->Parameters.Diplomacy, 10);
  EXPECT_EQ(manager->Parameters.Preaching, 6);
}

TEST_F(Parameters, TheSegmentOfAValueIsTheFirstThatHoldsItAndNothingOutsideThem) {
  // The term is the parameter's name and the segment's position counted from 1; the segment's own
  // label, such as "Low", is not used.
  WriteTexts({{"Will.Segment1", "Yielding"}, {"Will.Segment2", "Steady"}});
  Mount();
  // The first two segments share the value 3, which therefore goes to the first.
  const auto will = MakeParameter(ParametersList::Will, 0, 10, {{"Low", 0, 3}, {"Mid", 3, 6}, {"High", 7, 10}});
  EXPECT_EQ(manager->CheckSegment(*will.Get(), 3), "Yielding");
  EXPECT_EQ(manager->CheckSegment(*will.Get(), 5), "Steady");
  // The third segment has no translation, and no segment holds 11.
  EXPECT_EQ(manager->CheckSegment(*will.Get(), 8), "");
  // 11 lies above the last segment, so the result is empty as well.
  EXPECT_EQ(manager->CheckSegment(*will.Get(), 11), "");
}

TEST_F(Parameters, TheHeirIsNamedByTheValueOfTheParameterHeir) {
  // The angle brackets mark the particle within a full name. While the objective is locked it is
  // dropped: "Casimir <el> Vostel" becomes "Casimir Vostel".
  WriteTexts({{"Surname", "Vostel"},
              {"SwordNobleEl", "el"},
              {"StefanElVarnel", "Casimir <el> Vostel"},
              {"GloriaMoretti", "Ilaria Sandri"},
              {"NatanVarnel", "Emeric Vostel"}});
  Mount();
  // Heir 0 is the hero, whose name is set here and joined with the term Surname; the others come
  // from their characters' terms.
  manager->SetHeroName("Aurel");
  Register({{ObjectiveEnum::ДворянствоМеча, false}});
  Record(CharacterList::StefanElVarnel);
  EXPECT_EQ(manager->GetHeir(0), "Aurel Vostel");
  EXPECT_EQ(manager->GetHeir(1), "Casimir Vostel");
  EXPECT_EQ(manager->GetHeir(2), "Ilaria Sandri");
  EXPECT_EQ(manager->GetHeir(3), "Emeric Vostel");
  // A value that names no heir is an error, not an empty name.
  EXPECT_THROW(manager->GetHeir(4), engine::NullReferenceError);
  // With the objective unlocked, the particle from SwordNobleEl goes between the hero's name and
  // surname.
  Register({{ObjectiveEnum::ДворянствоМеча, true}});
  EXPECT_EQ(manager->GetHeir(0), "Aurel el Vostel");
}

TEST_F(Parameters, TheTurnConditionComparesTheGameManagersTurn) {
  turn = 4;
  EXPECT_TRUE(manager->GetConditionByTurn(Operations::More, 3));
  turn = 3;
  EXPECT_FALSE(manager->GetConditionByTurn(Operations::More, 3));
  // With the link emptied the call raises the engine's own error and does not fall back to a turn.
  StoryLinks::Of(world).Turn = nullptr;
  EXPECT_THROW(manager->GetConditionByTurn(Operations::More, 3), engine::NullReferenceError);
}

}  // namespace
}  // namespace core::testing
