/*
 * Checks the rules that choose the closing scenes for each character and for the family. A fate is
 * named by a selector and a scene key, and the rules read the state of the game through the
 * FateFacts interface. Most of the tests answer that interface with plain values in an Ending,
 * collect every fate that holds and compare the whole result with a table. The last test goes
 * through the helper component and the live managers, where a missing record, objective or key
 * behaves differently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/hero/hero_fixture.h"
#include "core/story/final_fates.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;

// A hero's state at the end of a game, as plain values.
struct Ending : FateFacts {
  // An objective that is not listed counts as not earned, so an ending names only those that
  // matter.
  std::set<ObjectiveEnum> Earned;
  std::map<CharacterList, CharacterStatus> Statuses;
  // The defaults describe a game in chapter 5 with no massacre and the patriarch "Kassiy"; each
  // ending changes only what it needs.
  std::string Massacre = "No";
  std::string Patriarch = "Kassiy";
  int CurrentChapter = 5;

  bool IsEarned(ObjectiveEnum objective) const override { return Earned.contains(objective); }
  CharacterStatus StatusOf(CharacterList character) const override {
    const auto found = Statuses.find(character);
    // A character without an entry has the status Not, and no lookup fails.
    return found != Statuses.end() ? found->second : CharacterStatus::Not;
  }
  std::string KeyValue(std::string_view key) const override {
    if (key == "TheFamilyDiedInTheMassacre") return Massacre;
    if (key == "Patriarch") return Patriarch;
    // A rule that reads any other key stops the test with an error, where a made-up value could
    // pass unnoticed.
    throw engine::NullReferenceError("no key {}", key);
  }
  int Chapter() const override { return CurrentChapter; }
};

// The selectors are names of their own and do not always match the enum or the keys: "Sofja" goes
// with Sofia, "Ulrich" with Ulrikh. The family has no entry here, because it is asked through a
// separate function.
const char* const kSelectors[] = {"Robert",     "Lidia",  "Stefan", "Gloria",  "Natan",  "Gregor", "Person",  "Felippe",
                                  "DoriyOtton", "Ulrich", "ElBorn", "Lennart", "Tommas", "Jeanne", "Oktavia", "Sofja"};

// The fates that apply, by selector ("" for the family's), as fate numbers.
std::map<std::string, std::vector<int>> FatesOf(const Ending& ending) {
  std::map<std::string, std::vector<int>> fates;
  const auto collect = [&](const std::string& selector, bool holds, int fate) {
    // A selector without a fate gets no entry at all, so the expected tables leave it out and do
    // not list it as empty.
    if (holds) fates[selector].push_back(fate);
  };
  for (const char* selector : kSelectors) {
    // The number is the key's place in its group, raised for every key whether or not its fate
    // holds. It equals the number at the end of the key only while FateKeys returns the keys in
    // order.
    int fate = 0;
    for (const std::string& key : FateKeys(selector))
      collect(selector, CharacterFateHolds(selector, key, ending), ++fate);
  }
  int fate = 0;
  for (const std::string& key : FateKeys("")) collect("", FamilyFateHolds(key, ending), ++fate);
  return fates;
}

TEST(FinalFates, EveryGroupHasItsKeysInTheFormOfTheStorysSceneNames) {
  struct Case {
    const char* Selector;
    std::size_t Count;
    const char* First;
    const char* Last;
  };
  // The last part of a key is ten times the fate's number, so Robert's seventeenth ends in 170.
  // The name inside the key can differ from the selector: "Person" has YourFate and "DoriyOtton"
  // has FateOfOtton.
  const Case cases[] = {
      {"Robert", 17, "070.010.010_RobertFate1", "070.010.170_RobertFate17"},
      {"Lidia", 11, "070.020.010_LidiaFate1", "070.020.110_LidiaFate11"},
      {"Stefan", 17, "070.030.010_StefanFate1", "070.030.170_StefanFate17"},
      {"Gloria", 19, "070.040.010_GloriaFate1", "070.040.190_GloriaFate19"},
      {"Natan", 9, "070.050.010_NatanFate1", "070.050.090_NatanFate9"},
      {"Gregor", 9, "070.060.010_GregorFate1", "070.060.090_GregorFate9"},
      {"Person", 18, "070.070.010_YourFate1", "070.070.180_YourFate18"},
      {"Felippe", 4, "070.150.010_FateOfFelippe1", "070.150.040_FateOfFelippe4"},
      {"DoriyOtton", 5, "070.160.010_FateOfOtton1", "070.160.050_FateOfOtton5"},
      {"Ulrich", 5, "070.170.010_FateOfUlrich1", "070.170.050_FateOfUlrich5"},
      {"ElBorn", 7, "070.180.010_FateOfElBorn1", "070.180.070_FateOfElBorn7"},
      {"Lennart", 6, "070.190.010_FateOfLennart1", "070.190.060_FateOfLennart6"},
      {"Tommas", 6, "070.200.010_FateOfTommas1", "070.200.060_FateOfTommas6"},
      {"Jeanne", 10, "070.210.010_FateOfJeanne1", "070.210.100_FateOfJeanne10"},
      {"Oktavia", 6, "070.220.010_FateOfOktavia1", "070.220.060_FateOfOktavia6"},
      {"Sofja", 10, "070.230.010_FateOfSofia1", "070.230.100_FateOfSofia10"},
      {"", 20, "070.240.010_FateOfTheFamily1", "070.240.200_FateOfTheFamily20"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> keys = FateKeys(c.Selector);
    // Stops the test on a wrong count, since front() and back() must not be called on an empty
    // list.
    ASSERT_EQ(keys.size(), c.Count) << c.Selector;
    EXPECT_EQ(keys.front(), c.First);
    EXPECT_EQ(keys.back(), c.Last);
  }
}

TEST(FinalFates, AKeyAnswersOnlyWithinTheGroupOfItsSelector) {
  Ending ending;
  // This one objective makes the first fate of both Robert and the family hold, so each false
  // below comes from the selector or the key and not from the state.
  ending.Earned = {ObjectiveEnum::ДаЗдравствуетИмперия};
  EXPECT_TRUE(CharacterFateHolds("Robert", "070.010.010_RobertFate1", ending));
  EXPECT_FALSE(CharacterFateHolds("Lidia", "070.010.010_RobertFate1", ending));
  // Selectors are matched exactly: neither another case nor the full enum name is accepted.
  EXPECT_FALSE(CharacterFateHolds("robert", "070.010.010_RobertFate1", ending));
  EXPECT_FALSE(CharacterFateHolds("RobertVarnel", "070.010.010_RobertFate1", ending));
  EXPECT_FALSE(CharacterFateHolds("", "070.240.010_FateOfTheFamily1", ending));
  EXPECT_TRUE(FamilyFateHolds("070.240.010_FateOfTheFamily1", ending));
  EXPECT_FALSE(FamilyFateHolds("070.010.010_RobertFate1", ending));
  // Robert's group ends at 17; a number past the end is simply false and raises no error.
  EXPECT_FALSE(CharacterFateHolds("Robert", "070.010.180_RobertFate18", ending));
}

// Whole endings, each with every fate that applies to it, worked out by hand from the rules.
TEST(FinalFates, EachEndingSelectsItsFates) {
  using enum ObjectiveEnum;
  using enum CharacterList;
  using enum CharacterStatus;
  struct Case {
    const char* Name;
    Ending State;
    // Fates stand in rising order, as FatesOf collects them; the order of the selectors does not
    // matter in a map.
    std::map<std::string, std::vector<int>> Fates;
  };
  Ending empire;
  empire.Earned = {ДаЗдравствуетИмперия};

  Ending crushed;
  crushed.Earned = {BourgeoisObjective, ИстиннаяСмерть, РазгромВосстания, СемьяСбежала, Мятежник};
  crushed.Statuses = {{RobertVarnel, Rebel},
                      {StefanElVarnel, InTheHouse},
                      {GloriaMoretti, InTheHouse},
                      {NatanVarnel, Hope},
                      {Felippe, Escape},
                      {DoriyOtton, Dead},
                      {Ulrikh, Exile},
                      {ElBorn, Rebel},
                      {Lennart, Preacher},
                      {Tommas, Exile},
                      {Jeanne, Break},
                      {OktaviaMilanid, Captivity},
                      {Sofia, Hope}};
  // Replaces the default patriarch; the same value is used again for the ending in which the
  // rising surrenders.
  crushed.Patriarch = "Hero";

  Ending broken;
  broken.Earned = {СемьяРаспалась, СемьяПогибла};

  Ending trueDeath;
  trueDeath.Earned = {ИстиннаяСмерть};
  trueDeath.CurrentChapter = 4;
  // Differs from the ending it copies only in the chapter. In chapter 4 the first fate of "Person"
  // holds, in chapter 5 it does not, and Gregor's two fates are the same in both.
  Ending trueDeathAtWar = trueDeath;
  trueDeathAtWar.CurrentChapter = 5;

  Ending bourgeois;
  bourgeois.Earned = {BourgeoisObjective};
  Ending bourgeoisUnknownMassacre = bourgeois;
  // Only the massacre differs from the ending above, yet Gregor's fate 8 is lost and nothing
  // remains.
  bourgeoisUnknownMassacre.Massacre = "Perhaps";

  // The rising surrenders to a hero who leads the church; Guy Tempest's death takes Stefan's place at court away.
  Ending surrender;
  surrender.Earned = {NobleObjective, ПриближённыеНаместника, МятежСдался, ЗащитникИмперии};
  surrender.Statuses = {{RobertVarnel, DefenderOfTheEmpire},
                        {StefanElVarnel, InTheHouse},
                        {NatanVarnel, Despair},
                        {Felippe, Fidelity},
                        {Ulrikh, Exile},
                        {ElBorn, DefenderOfTheEmpire},
                        {Tommas, FriendshipBreak},
                        {Jeanne, Preacher},
                        {OktaviaMilanid, Intimacy},
                        {Sofia, Captivity},
                        {GuyTempest, Dead}};
  surrender.Patriarch = "Hero";

  // The family died in the massacre of the city it had fled.
  Ending fledMassacre;
  fledMassacre.Earned = {ClericObjective, РезняВАнизотти, СемьяСбежала};
  fledMassacre.Statuses = {
      {LidiaVarnel, Dead}, {GloriaMoretti, Wedding},   {NatanVarnel, Hope},          {ElBorn, Good},
      {Jeanne, Recruited}, {OktaviaMilanid, Betrayed}, {Sofia, LeaderOfTheRebellion}};
  // The massacre is stated twice, as an earned objective and as this key value, because the facts
  // interface offers them through separate calls.
  fledMassacre.Massacre = "Yes";

  const Case cases[] = {
      {"the empire stands", empire, {{"Robert", {1}}, {"Lidia", {7}}, {"Gregor", {3, 6}}, {"Person", {6}}, {"", {1}}}},
      {"the rising crushed",
       crushed,
       {{"Robert", {3}},
        {"Stefan", {16}},
        {"Gloria", {17}},
        {"Natan", {7}},
        {"Gregor", {7, 9}},
        {"Person", {12}},
        {"Felippe", {4}},
        {"DoriyOtton", {2}},
        {"Ulrich", {5}},
        {"ElBorn", {5}},
        {"Lennart", {4}},
        {"Tommas", {2}},
        {"Jeanne", {6}},
        {"Oktavia", {2}},
        {"Sofja", {9}},
        {"", {4}}}},
      // The rules do not exclude each other: a broken family that also perished has both fates.
      {"the family broken and perished",
       broken,
       {{"Robert", {2, 12}}, {"Lidia", {2, 4}}, {"Gregor", {3, 4}}, {"Natan", {3}}, {"", {2, 8}}}},
      {"a true death before the war", trueDeath, {{"Gregor", {3, 9}}, {"Person", {1}}}},
      {"a true death in the war", trueDeathAtWar, {{"Gregor", {3, 9}}}},
      {"a bourgeois hero", bourgeois, {{"Gregor", {8}}}},
      // A massacre neither known nor denied fails both its tests.
      {"a bourgeois hero, the massacre unknown", bourgeoisUnknownMassacre, {}},
      {"the rising surrenders",
       surrender,
       {{"Robert", {5}},
        {"Lidia", {8}},
        {"Stefan", {10}},
        {"Natan", {4}},
        {"Gregor", {3}},
        {"Person", {7, 10}},
        {"DoriyOtton", {5}},
        {"Ulrich", {3}},
        {"ElBorn", {7}},
        {"Lennart", {4}},
        {"Tommas", {1}},
        {"Jeanne", {5}},
        {"Oktavia", {6}},
        {"Sofja", {9}},
        {"", {11}}}},
      {"the massacre of the family that fled",
       fledMassacre,
       {{"Robert", {4, 11}},
        {"Gloria", {3}},
        {"Natan", {2, 9}},
        {"Gregor", {3, 5}},
        {"DoriyOtton", {3}},
        {"ElBorn", {4}},
        {"Lennart", {5}},
        {"Jeanne", {10}},
        {"Oktavia", {6}},
        {"Sofja", {8}},
        {"", {3}}}},
  };
  // Whole maps are compared, so a fate that holds unexpectedly fails the case just as a missing
  // one does.
  for (const Case& c : cases) EXPECT_EQ(FatesOf(c.State), c.Fates) << c.Name;
}

class LiveFinals : public HeroTest {};

TEST_F(LiveFinals, TheHelperReadsTheManagersAndACharacterWithoutARecordByItsDefaultStatus) {
  auto defaults = std::make_shared<RelationsDefault>();
  // Felippe's status exists only in these defaults, as no record is made for him; the first check
  // below passes through them.
  defaults->Characters = {{.Character = CharacterList::Felippe, .Status = CharacterStatus::Dead}};
  manager->SetRelationsDefault({"RelationsDefault", defaults});
  // Both objectives are registered as not earned. Being registered is what allows a rule to read
  // them at all.
  Register({{ObjectiveEnum::РазгромЛегиона, false}, {ObjectiveEnum::МирСНаместником, false}});
  // Tommas gets a record of his own, so his status does not depend on the defaults.
  Record(CharacterList::Tommas, CharacterStatus::Exile);
  engine::Object& finals = world.CreateObject("Finals");
  const auto* helper = finals.AddComponent<FinalsScenesConditionsHelper>();
  EXPECT_TRUE(helper->GetCharacterSceneCondition("Felippe", "070.150.020_FateOfFelippe2"));
  EXPECT_TRUE(helper->GetCharacterSceneCondition("Tommas", "070.200.020_FateOfTommas2"));
  // A fate that reads an objective or key the state lacks fails with the lookup's error.
  EXPECT_THROW(helper->GetCharacterSceneCondition("Tommas", "070.200.040_FateOfTommas4"), engine::NullReferenceError);
  // The live state does not treat a missing objective as not earned, as Ending does: the lookup
  // throws, and the helper passes the error on to its caller.
  EXPECT_THROW(helper->GetFamilySceneCondition("070.240.010_FateOfTheFamily1"), engine::NullReferenceError);
}

}  // namespace
}  // namespace core::testing
