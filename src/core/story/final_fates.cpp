/*
 * Decides which closing fates apply at the end of the story, from a table of rules held in code. A
 * caller gives a selector and a text key; the selector picks a group, the key picks one row of
 * that group, and the row's terms are tested against a FateFacts object. The family's group skips
 * the selector step. FateKey builds the keys both for matching and for listing, so the two cannot
 * drift apart. LiveFateFacts supplies the facts from the running game, whose controllers must
 * exist by then. The tables are built once, on first use, and are constant afterwards.
 */
#include "core/story/final_fates.h"

#include <fmt/format.h>

#include <span>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/story_links.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/error.h"

namespace core {
namespace {

// One test of a fate rule.
struct FateTest {
  // The kind decides which of the fields below are read: Objective uses Expected and Objective,
  // Status uses Expected, Character and Status, Key uses Key and Value, and ChapterBelow uses
  // Chapter. The other fields keep their defaults and have no effect.
  enum class Kind { Objective, Status, Key, ChapterBelow };
  // The order of the fields from here on matters: the helper functions below use designated
  // initializers, which C++ accepts only in declaration order. Moving Expected after Objective,
  // for example, would stop NotGot from compiling.
  Kind What = Kind::Objective;
  // For an objective: whether it must be earned; for a status: whether the character must have it.
  bool Expected = true;
  // None is a filler for tests of another kind; an Objective test gets its real value from Got or
  // NotGot.
  ObjectiveEnum Objective = ObjectiveEnum::None;
  // A filler as well: a test that is not of kind Status never reads the character, so this default
  // does not tie it to anyone.
  CharacterList Character = CharacterList::RobertVarnel;
  CharacterStatus Status = CharacterStatus::Not;
  // Key and Value are views that own no text. The tables live until the program ends, so the text
  // behind them must live as long; the string literals in the rows do, a temporary std::string
  // would not.
  std::string_view Key;
  std::string_view Value;
  // An exclusive upper bound: the chapter with this number no longer passes.
  int Chapter = 0;

  // Asks the facts for exactly one thing, the one its kind needs. An error thrown by that lookup
  // passes through to the caller rather than counting as a failed test.
  bool Holds(const FateFacts& facts) const {
    switch (What) {
      case Kind::Objective:
        // Comparing with Expected covers both directions: an unearned objective gives false ==
        // false for NotGot, which holds, and false == true for Got, which does not.
        return facts.IsEarned(Objective) == Expected;
      case Kind::Status:
        // The inner comparison must be made first, and its result is then matched with Expected.
        // With status Exile, IsNot(c, Dead) computes false == false and holds.
        return (facts.StatusOf(Character) == Status) == Expected;
      case Kind::Key:
        // An exact, case-sensitive text comparison. Expected is not consulted, so a negated key
        // test cannot be made by setting it; the tables write the opposite value instead, such as
        // "No" in place of "Yes".
        return facts.KeyValue(Key) == Value;
      case Kind::ChapterBelow:
        // Strictly less, and Expected plays no part here either.
        return facts.Chapter() < Chapter;
    }
    // Each of the four kinds returns inside the switch, so this line is reached only by a value
    // outside the enumeration. A new kind without a case of its own would end up here and never
    // hold.
    return false;
  }
};

// A term of a rule: its alternatives, one of which must hold. Most terms have one.
using FateTerm = std::vector<FateTest>;

// The rule of one fate: every term must hold.
struct FateRow {
  // The number that goes into the key. It must be unique within its table, because the lookup
  // stops at the first row whose key matches.
  int Fate = 0;
  // The terms are joined by "and", the tests within a term by "or". A row with no terms would hold
  // in every game, while a single empty term would make its row impossible.
  std::vector<FateTerm> AllOf;
};

// The words the table is written in. "Got(x)": objective x is earned; "NotGot(x)": it is not; "Is(c, s)": c's status
// is s; "IsNot(c, s)": it is not; "Key(k, v)": the key chapter parameter k is exactly v; "Any(...)": one of them.
FateTerm Got(ObjectiveEnum objective) { return {{.What = FateTest::Kind::Objective, .Objective = objective}}; }
// Builds a term with one test whose expected answer is false, so the fact asked is the same one
// Got asks.
FateTerm NotGot(ObjectiveEnum objective) {
  return {{.What = FateTest::Kind::Objective, .Expected = false, .Objective = objective}};
}
// Tests for one exact status. Dead and Dead2 are separate values, so Is(c, Dead) does not hold for
// a character whose status is Dead2.
FateTerm Is(CharacterList character, CharacterStatus status) {
  return {{.What = FateTest::Kind::Status, .Character = character, .Status = status}};
}
// Rules out a single status only. A row that must exclude two needs two terms, as Lidia's fate 2
// does with Dead2 and Dead; putting both into one Any would hold for every status, since no status
// equals both.
FateTerm IsNot(CharacterList character, CharacterStatus status) {
  return {{.What = FateTest::Kind::Status, .Expected = false, .Character = character, .Status = status}};
}
// Both arguments are stored as views, so pass literals or other text that outlives the tables.
FateTerm Key(std::string_view key, std::string_view value) {
  return {{.What = FateTest::Kind::Key, .Key = key, .Value = value}};
}
// ChapterBelow(5) holds in chapter 4 and fails in chapter 5. Fate 1 of the Person group is the
// rule that uses it.
FateTerm ChapterBelow(int chapter) { return {{.What = FateTest::Kind::ChapterBelow, .Chapter = chapter}}; }
// Joins the tests of several terms into one term, of which a single test is enough. It is meant
// for arguments of one test each: a nested Any is simply flattened, and there is no way to express
// "both of these" inside an alternative.
template <class... Terms>
FateTerm Any(const Terms&... terms) {
  // The fold below appends the arguments from left to right, so the tests are later tried in the
  // order they are written. Any(Got(a), Got(b)) becomes one term with two tests, and Any() with no
  // arguments would become a term that never holds.
  FateTerm alternatives;
  (alternatives.insert(alternatives.end(), terms.begin(), terms.end()), ...);
  return alternatives;
}

// ---- The fates, group by group, as the finals' flow asks them.
// clang-format off
struct FateTables {
  using enum ObjectiveEnum;
  using enum CharacterList;
  using enum CharacterStatus;

  // "Robert", group 010, "RobertFate"
  const std::vector<FateRow> RobertFates = {
      {1, {NotGot(СемьяРаспалась), Got(ДаЗдравствуетИмперия)}},
      {2, {Got(СемьяРаспалась)}},
      {3, {NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Got(Мятежник), Any(Got(РазгромВосстания), Got(СмутноеВремя))}},
      {4, {IsNot(RobertVarnel, Rebel), NotGot(ПриближённыеНаместника), Got(СемьяСбежала), Any(Got(РезняВАнизотти), Got(СмутноеВремя), Got(ГородУдержан))}},
      {5, {IsNot(RobertVarnel, Rebel), Got(ПриближённыеНаместника), NotGot(СемьяПогибла), NotGot(Мятежник), Got(МятежСдался)}},
      {6, {IsNot(GuyTempest, Dead), IsNot(RobertVarnel, Rebel), Key("TheFamilyDiedInTheMassacre", "No"), Got(ПриближённыеНаместника), NotGot(РезняВАнизотти), NotGot(РазгромЛегиона), NotGot(ДаЗдравствуетИмперия), NotGot(СемьяПогибла), NotGot(Мятежник), NotGot(МятежСдался), NotGot(ГородУдержан), NotGot(МирСНаместником)}},
      {7, {Is(RobertVarnel, Rebel), NotGot(СемьяПогибла), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {8, {IsNot(RobertVarnel, Rebel), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {9, {Is(RobertVarnel, DefenderOfTheEmpire), NotGot(ПриближённыеНаместника), Got(РазгромВосстания), NotGot(СемьяПогибла)}},
      {10, {Is(RobertVarnel, DefenderOfTheEmpire), NotGot(ПриближённыеНаместника), NotGot(СемьяПогибла), Got(МятежСдался)}},
      {11, {Key("TheFamilyDiedInTheMassacre", "Yes")}},
      {12, {Got(СемьяПогибла)}},
      {13, {Is(RobertVarnel, Rebel), Got(РезняВАнизотти), NotGot(СемьяПогибла)}},
      {14, {IsNot(RobertVarnel, DefenderOfTheEmpire), IsNot(RobertVarnel, Rebel), NotGot(ПриближённыеНаместника), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(Мятежник), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {15, {IsNot(RobertVarnel, Rebel), NotGot(ПриближённыеНаместника), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Got(СмутноеВремя)}},
      {16, {Got(ГородУдержан), Got(СемьяВГороде)}},
      {17, {Got(СемьяСбежала), Got(ГородУдержан)}},
  };

  // "Lidia", group 020, "LidiaFate"
  const std::vector<FateRow> LidiaFates = {
      {1, {Is(LidiaVarnel, Dead2)}},
      {2, {IsNot(LidiaVarnel, Dead2), IsNot(LidiaVarnel, Dead), Got(СемьяРаспалась)}},
      {3, {IsNot(LidiaVarnel, Dead), Key("TheFamilyDiedInTheMassacre", "Yes")}},
      {4, {IsNot(LidiaVarnel, Dead), Got(СемьяПогибла)}},
      {5, {IsNot(LidiaVarnel, Dead), Key("TheFamilyDiedInTheMassacre", "No"), NotGot(ПриближённыеНаместника), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Any(Got(РезняВАнизотти), Got(СмутноеВремя), Got(ГородУдержан))}},
      {6, {IsNot(LidiaVarnel, Dead), Is(RobertVarnel, Rebel), NotGot(ПриближённыеНаместника), NotGot(СемьяПогибла), Any(Got(РезняВАнизотти), Got(МятежСдался))}},
      {7, {IsNot(LidiaVarnel, Dead), NotGot(СемьяРаспалась), Got(ДаЗдравствуетИмперия)}},
      {8, {IsNot(LidiaVarnel, Dead), IsNot(RobertVarnel, Rebel), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {9, {IsNot(LidiaVarnel, Dead), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {10, {IsNot(LidiaVarnel, Dead), IsNot(RobertVarnel, Rebel), Key("TheFamilyDiedInTheMassacre", "No"), Got(ПриближённыеНаместника), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Any(Got(РезняВАнизотти), Got(СмутноеВремя))}},
      {11, {IsNot(LidiaVarnel, Dead), Got(СемьяСбежала), Got(ГородУдержан)}},
  };

  // "Stefan", group 030, "StefanFate"
  const std::vector<FateRow> StefanFates = {
      {1, {Is(StefanElVarnel, InTheHouse), Got(СемьяРаспалась)}},
      {2, {Is(StefanElVarnel, FriendshipBreak)}},
      {3, {Is(StefanElVarnel, Left), Any(Key("TheFamilyDiedInTheMassacre", "Yes"), Got(СемьяРаспалась), Got(СемьяПогибла))}},
      {4, {Is(StefanElVarnel, Left), Key("TheFamilyDiedInTheMassacre", "No"), NotGot(СемьяРаспалась), NotGot(СемьяПогибла)}},
      {5, {Is(StefanElVarnel, Dead2)}},
      {6, {Is(StefanElVarnel, InTheHouse), Got(СемьяПогибла)}},
      {7, {Is(StefanElVarnel, InTheHouse), Key("TheFamilyDiedInTheMassacre", "Yes")}},
      {8, {Is(StefanElVarnel, InTheHouse), NotGot(СемьяРаспалась), Got(ДаЗдравствуетИмперия)}},
      {9, {IsNot(RobertVarnel, DefenderOfTheEmpire), Is(StefanElVarnel, InTheHouse), NotGot(ПриближённыеНаместника), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Got(ЗащитникИмперии), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {10, {Is(RobertVarnel, DefenderOfTheEmpire), Is(StefanElVarnel, InTheHouse), NotGot(СемьяПогибла), Got(ЗащитникИмперии), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {11, {Is(StefanElVarnel, InTheHouse), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {12, {IsNot(GuyTempest, Dead), Is(StefanElVarnel, InTheHouse), Key("TheFamilyDiedInTheMassacre", "No"), Got(ПриближённыеНаместника), NotGot(ДаЗдравствуетИмперия), NotGot(СемьяПогибла), NotGot(Мятежник), NotGot(ГородУдержан)}},
      {13, {Is(StefanElVarnel, InTheHouse), NotGot(ПриближённыеНаместника), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Got(СмутноеВремя)}},
      {14, {Is(StefanElVarnel, InTheHouse), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Got(ГородУдержан)}},
      {15, {Is(StefanElVarnel, InTheHouse), NotGot(ПриближённыеНаместника), Got(СемьяСбежала), Got(СмутноеВремя)}},
      {16, {Is(StefanElVarnel, InTheHouse), NotGot(СемьяРаспалась), Got(РазгромВосстания), NotGot(СемьяПогибла), Got(Мятежник)}},
      {17, {Is(StefanElVarnel, InTheHouse), Got(РезняВАнизотти), Got(СемьяСбежала)}},
  };

  // "Gloria", group 040, "GloriaFate"
  const std::vector<FateRow> GloriaFates = {
      {1, {Is(GloriaMoretti, Wedding), Got(СемьяРаспалась)}},
      {2, {Is(GloriaMoretti, Wedding), Key("TheFamilyDiedInTheMassacre", "No"), NotGot(СемьяРаспалась), NotGot(СемьяПогибла)}},
      {3, {Is(GloriaMoretti, Wedding), Any(Key("TheFamilyDiedInTheMassacre", "Yes"), Got(СемьяПогибла))}},
      {4, {Is(GloriaMoretti, FriendshipBreak)}},
      {5, {Is(GloriaMoretti, Exile)}},
      {6, {Is(GloriaMoretti, InTheHouse), Got(СемьяРаспалась)}},
      {7, {Is(GloriaMoretti, InTheHouse), Got(СемьяПогибла)}},
      {8, {Is(GloriaMoretti, InTheHouse), Key("TheFamilyDiedInTheMassacre", "Yes")}},
      {9, {Is(GloriaMoretti, InTheHouse), IsNot(RobertVarnel, Rebel), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Got(СмутноеВремя)}},
      {10, {Is(GloriaMoretti, InTheHouse), Is(RobertVarnel, Rebel), NotGot(СемьяПогибла), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {11, {Is(GloriaMoretti, InTheHouse), IsNot(RobertVarnel, Rebel), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {12, {Is(GloriaMoretti, InTheHouse), Got(РазгромВосстания), NotGot(СемьяПогибла), Got(ЗащитникИмперии)}},
      {13, {Is(GloriaMoretti, InTheHouse), NotGot(СемьяРаспалась), Got(ДаЗдравствуетИмперия)}},
      {14, {Is(GloriaMoretti, InTheHouse), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Got(МятежСдался)}},
      {15, {Is(GloriaMoretti, InTheHouse), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), Got(ГородУдержан)}},
      {16, {Is(GloriaMoretti, InTheHouse), Is(RobertVarnel, Rebel), Key("TheFamilyDiedInTheMassacre", "No"), NotGot(ПриближённыеНаместника), Got(РезняВАнизотти), NotGot(СемьяПогибла), NotGot(СемьяСбежала)}},
      {17, {Is(GloriaMoretti, InTheHouse), NotGot(СемьяРаспалась), Got(РазгромВосстания), NotGot(СемьяПогибла), Got(Мятежник)}},
      {18, {Is(GloriaMoretti, InTheHouse), Is(RobertVarnel, Rebel), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Got(СмутноеВремя)}},
      {19, {Is(GloriaMoretti, InTheHouse), Got(РезняВАнизотти), Got(СемьяСбежала)}},
  };

  // "Natan", group 050, "NatanFate"
  const std::vector<FateRow> NatanFates = {
      {1, {Is(NatanVarnel, Preacher)}},
      {2, {IsNot(NatanVarnel, Preacher), Key("TheFamilyDiedInTheMassacre", "Yes")}},
      {3, {IsNot(NatanVarnel, Preacher), Got(СемьяПогибла)}},
      {4, {Is(NatanVarnel, Despair), Key("TheFamilyDiedInTheMassacre", "No"), NotGot(СемьяПогибла)}},
      {5, {Is(NatanVarnel, Despair), Is(RobertVarnel, Rebel), Got(РезняВАнизотти), NotGot(СемьяПогибла)}},
      {6, {Is(NatanVarnel, Hope), NotGot(СемьяПогибла), Any(Got(РазгромЛегиона), Got(ГородУдержан), Got(МирСНаместником))}},
      {7, {Is(NatanVarnel, Hope), NotGot(СемьяПогибла), Any(Got(РазгромВосстания), Got(МятежСдался), Got(СмутноеВремя))}},
      {8, {Is(NatanVarnel, Hope), NotGot(СемьяРаспалась), Got(ДаЗдравствуетИмперия)}},
      {9, {Is(NatanVarnel, Hope), Got(РезняВАнизотти), NotGot(СемьяПогибла), Any(Is(RobertVarnel, Rebel), Got(СемьяСбежала))}},
  };

  // "Gregor", group 060, "GregorFate"
  const std::vector<FateRow> GregorFates = {
      {1, {Got(ДворянствоМеча), NotGot(РезняВАнизотти), NotGot(СемьяПогибла)}},
      {2, {Is(RobertVarnel, Rebel), Got(ДворянствоМеча), Got(РезняВАнизотти), NotGot(СемьяПогибла)}},
      {3, {NotGot(BourgeoisObjective), NotGot(ДворянствоМеча)}},
      {4, {Got(СемьяПогибла)}},
      {5, {Key("TheFamilyDiedInTheMassacre", "Yes")}},
      {6, {NotGot(ДворянствоМеча), Got(ДаЗдравствуетИмперия)}},
      {7, {Got(BourgeoisObjective), NotGot(ДворянствоМеча), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {8, {Key("TheFamilyDiedInTheMassacre", "No"), Got(BourgeoisObjective), NotGot(ДворянствоМеча), NotGot(ИстиннаяСмерть), NotGot(РазгромВосстания), NotGot(ДаЗдравствуетИмперия), NotGot(МятежСдался)}},
      {9, {Key("TheFamilyDiedInTheMassacre", "No"), NotGot(ДворянствоМеча), Got(ИстиннаяСмерть)}},
  };

  // "Person", group 070, "YourFate"
  const std::vector<FateRow> PersonFates = {
      {1, {ChapterBelow(5), Got(ИстиннаяСмерть)}},
      {2, {Got(Мятежник), Got(БегствоИзГорода)}},
      {3, {NotGot(ПриближённыеНаместника), Got(ЗащитникИмперии), Got(БегствоИзГорода)}},
      {4, {NotGot(ПриближённыеНаместника), NotGot(Мятежник), NotGot(ЗащитникИмперии), Got(БегствоИзГорода)}},
      {5, {Got(ПриближённыеНаместника), NotGot(Мятежник), Got(БегствоИзГорода)}},
      {6, {Got(ДаЗдравствуетИмперия)}},
      {7, {Key("Patriarch", "Hero"), NotGot(ИстиннаяСмерть), Got(ЗащитникИмперии), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {8, {Is(Jeanne, Break), NotGot(ИстиннаяСмерть), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {9, {Got(BourgeoisObjective), NotGot(ИстиннаяСмерть), Got(ЗащитникИмперии), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {10, {Got(NobleObjective), NotGot(ИстиннаяСмерть), Got(ЗащитникИмперии), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {11, {Got(ИстиннаяСмерть), Got(РазгромВосстания), Got(ЗащитникИмперии)}},
      {12, {Got(ИстиннаяСмерть), Got(РазгромВосстания), Got(Мятежник)}},
      {13, {Got(Мятежник), Got(ГородУдержан)}},
      {14, {Got(ClericObjective), NotGot(ИстиннаяСмерть), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {15, {Got(NobleObjective), NotGot(ИстиннаяСмерть), Got(Мятежник), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {16, {Got(BourgeoisObjective), NotGot(ИстиннаяСмерть), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {17, {NotGot(ИстиннаяСмерть), Got(РезняВАнизотти), Got(Мятежник), NotGot(БегствоИзГорода)}},
      {18, {Got(ИстиннаяСмерть), Got(РезняВАнизотти)}},
  };

  // "Felippe", group 150, "FateOfFelippe"
  const std::vector<FateRow> FelippeFates = {
      {1, {Is(Felippe, Fidelity), Got(ДаЗдравствуетИмперия)}},
      {2, {Is(Felippe, Dead)}},
      {3, {Is(Felippe, Escape), NotGot(РазгромВосстания), NotGot(МятежСдался)}},
      {4, {Is(Felippe, Escape), Any(Got(РазгромВосстания), Got(МятежСдался))}},
  };

  // "DoriyOtton", group 160, "FateOfOtton"
  const std::vector<FateRow> DoriyOttonFates = {
      {1, {Is(DoriyOtton, Dead2)}},
      {2, {Is(DoriyOtton, Dead)}},
      {3, {IsNot(DoriyOtton, Dead2), IsNot(DoriyOtton, Dead), Got(РезняВАнизотти)}},
      {4, {IsNot(DoriyOtton, Dead), Any(Got(РазгромЛегиона), Got(СмутноеВремя), Got(ГородУдержан), Got(МирСНаместником))}},
      {5, {IsNot(DoriyOtton, Dead), Any(Got(РазгромВосстания), Got(МятежСдался))}},
  };

  // "Ulrich", group 170, "FateOfUlrich"
  const std::vector<FateRow> UlrichFates = {
      {1, {Is(Ulrikh, Dead2)}},
      {2, {Is(Ulrikh, Dead), Got(ПриговорУльриха)}},
      {3, {Is(Ulrikh, Exile), NotGot(ИстиннаяСмерть), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {4, {Is(Ulrikh, Exile), NotGot(ИстиннаяСмерть), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {5, {Is(Ulrikh, Exile), Any(Got(ИстиннаяСмерть), Got(РезняВАнизотти), Got(СмутноеВремя), Got(ГородУдержан))}},
  };

  // "ElBorn", group 180, "FateOfElBorn"
  const std::vector<FateRow> ElBornFates = {
      {1, {Is(ElBorn, Rebel), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {2, {Is(ElBorn, Rebel), Got(ГородУдержан)}},
      {3, {Is(ElBorn, Dead)}},
      {4, {IsNot(ElBorn, Dead), Is(Sofia, LeaderOfTheRebellion), Any(Got(РезняВАнизотти), Got(СмутноеВремя))}},
      {5, {Is(ElBorn, Rebel), Any(Got(РазгромВосстания), Got(МятежСдался), Got(СмутноеВремя))}},
      {6, {Is(ElBorn, DefenderOfTheEmpire), Any(Got(РазгромВосстания), Got(СмутноеВремя))}},
      {7, {Is(ElBorn, DefenderOfTheEmpire), Got(МятежСдался)}},
  };

  // "Lennart", group 190, "FateOfLennart"
  const std::vector<FateRow> LennartFates = {
      {1, {Is(Lennart, Dead), NotGot(ДаЗдравствуетИмперия)}},
      {2, {Is(Lennart, Preacher), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {3, {Is(Lennart, Preacher), Got(ГородУдержан)}},
      {4, {IsNot(Lennart, Dead), Any(Got(РазгромВосстания), Got(МятежСдался), Got(СмутноеВремя))}},
      {5, {IsNot(Lennart, Dead), Got(РезняВАнизотти)}},
      {6, {Is(Lennart, Lose), Any(Got(РазгромЛегиона), Got(ГородУдержан), Got(МирСНаместником))}},
  };

  // "Tommas", group 200, "FateOfTommas"
  const std::vector<FateRow> TommasFates = {
      {1, {Any(Is(Tommas, Dead), Is(Tommas, FriendshipBreak))}},
      {2, {Is(Tommas, Exile), NotGot(РазгромЛегиона), NotGot(МирСНаместником)}},
      {3, {Is(Tommas, Exile), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {4, {Got(НоваяЖизньТоммаса), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {5, {Got(НоваяЖизньТоммаса), Any(Got(РезняВАнизотти), Got(СмутноеВремя))}},
      {6, {Got(НоваяЖизньТоммаса), Any(Got(РазгромВосстания), Got(ДаЗдравствуетИмперия), Got(МятежСдался), Got(ГородУдержан))}},
  };

  // "Jeanne", group 210, "FateOfJeanne"
  const std::vector<FateRow> JeanneFates = {
      {1, {Is(Jeanne, Dead)}},
      {2, {Is(Jeanne, Recruited), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {3, {Is(Jeanne, Recruited), Got(ГородУдержан)}},
      {4, {Is(Jeanne, Lose), Any(Got(РазгромЛегиона), Got(ГородУдержан), Got(МирСНаместником))}},
      {5, {Is(Jeanne, Preacher), Any(Got(РазгромЛегиона), Got(МятежСдался))}},
      {6, {Is(Jeanne, Break), Any(Got(РазгромВосстания), Got(МятежСдался), Got(СмутноеВремя))}},
      {7, {Is(Jeanne, Lose), Any(Got(РазгромВосстания), Got(МятежСдался), Got(СмутноеВремя))}},
      {8, {Is(Jeanne, Recruited), Any(Got(РазгромВосстания), Got(СмутноеВремя))}},
      {9, {Is(Jeanne, Preacher), Got(СмутноеВремя)}},
      {10, {IsNot(Jeanne, Dead), Got(РезняВАнизотти)}},
  };

  // "Oktavia", group 220, "FateOfOktavia"
  const std::vector<FateRow> OktaviaFates = {
      {1, {Is(OktaviaMilanid, Captivity), Got(РезняВАнизотти)}},
      {2, {Is(OktaviaMilanid, Captivity)}},
      {3, {Is(OktaviaMilanid, InTheHouse)}},
      {4, {Is(OktaviaMilanid, Preacher)}},
      {5, {Is(OktaviaMilanid, Left)}},
      {6, {Any(Is(OktaviaMilanid, Betrayed), Is(OktaviaMilanid, Good), Is(OktaviaMilanid, Intimacy))}},
  };

  // "Sofja", group 230, "FateOfSofia"
  const std::vector<FateRow> SofjaFates = {
      {1, {Is(Sofia, Dead), Got(ДаЗдравствуетИмперия)}},
      {2, {Is(Sofia, Dead2)}},
      {3, {Is(Sofia, Captivity), Got(СмутноеВремя)}},
      {4, {Is(Sofia, Captivity), Got(ГородУдержан)}},
      {5, {Is(Sofia, Captivity), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {6, {Is(Sofia, Hope), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {7, {Is(Sofia, Hope), Got(ГородУдержан)}},
      {8, {Got(РезняВАнизотти)}},
      {9, {IsNot(Sofia, Dead2), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {10, {IsNot(Sofia, Captivity), IsNot(Sofia, Dead), Got(СмутноеВремя)}},
  };

  // the family, group 240, "FateOfTheFamily"
  const std::vector<FateRow> FamilyFates = {
      {1, {NotGot(СемьяРаспалась), Got(ДаЗдравствуетИмперия)}},
      {2, {Got(СемьяРаспалась)}},
      {3, {NotGot(ПриближённыеНаместника), Got(СемьяСбежала), Any(Got(РезняВАнизотти), Got(СмутноеВремя), Got(ГородУдержан))}},
      {4, {IsNot(RobertVarnel, DefenderOfTheEmpire), NotGot(ПриближённыеНаместника), Got(СемьяСбежала), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {5, {Got(СемьяСбежала), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {6, {Got(ПриближённыеНаместника), Got(СемьяСбежала), Got(ЗащитникИмперии), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {7, {Got(ПриближённыеНаместника), Got(СемьяСбежала), NotGot(Мятежник), Any(Got(РезняВАнизотти), Got(СмутноеВремя))}},
      {8, {Got(СемьяПогибла)}},
      {9, {IsNot(RobertVarnel, Rebel), NotGot(СемьяРаспалась), Got(РезняВАнизотти), NotGot(СемьяПогибла), NotGot(СемьяСбежала)}},
      {10, {Is(RobertVarnel, Rebel), Got(РезняВАнизотти), NotGot(СемьяПогибла), NotGot(СемьяСбежала)}},
      {11, {Is(RobertVarnel, DefenderOfTheEmpire), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {12, {Is(RobertVarnel, Rebel), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Got(МятежСдался)}},
      {13, {IsNot(RobertVarnel, DefenderOfTheEmpire), IsNot(RobertVarnel, Rebel), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Any(Got(РазгромВосстания), Got(МятежСдался))}},
      {14, {Is(RobertVarnel, Rebel), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {15, {IsNot(RobertVarnel, Rebel), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Any(Got(РазгромЛегиона), Got(МирСНаместником))}},
      {16, {Is(RobertVarnel, Rebel), NotGot(СемьяПогибла), Got(СмутноеВремя)}},
      {17, {IsNot(RobertVarnel, Rebel), NotGot(ПриближённыеНаместника), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Got(СмутноеВремя)}},
      {18, {IsNot(RobertVarnel, Rebel), Got(ПриближённыеНаместника), NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Got(СмутноеВремя)}},
      {19, {NotGot(СемьяРаспалась), NotGot(СемьяПогибла), NotGot(СемьяСбежала), Got(ГородУдержан)}},
      {20, {Got(ПриближённыеНаместника), Got(СемьяСбежала), Got(ГородУдержан)}},
  };
};
// clang-format on

const FateTables& Tables() {
  // A local static is built on the first call, and C++ guarantees that this happens once even with
  // several threads. Later calls return the same object, so references into its rows stay valid
  // while the program runs.
  static const FateTables tables;
  return tables;
}

// A group of fates: the selector that asks for it, its number and the stem of its keys.
struct FateGroup {
  // The name callers pass in, matched exactly. It can differ from the stem, as "Person" goes with
  // "YourFate" and "Sofja" with "FateOfSofia", so neither can be derived from the other.
  std::string_view Selector;
  // Written into the key with three digits, so 10 appears as "010".
  int Group;
  // The text after the underscore in each key of the group; the fate's number follows it directly.
  std::string_view Stem;
  // A pointer to a member of FateTables, not to a vector. It lets the group list be a compile-time
  // constant although the tables themselves are built at run time; it becomes a real table only
  // when applied to Tables().
  const std::vector<FateRow> FateTables::*Rows;
};

// Links each selector to its table. A new group needs a vector in FateTables and an entry here;
// without the entry, CharacterFateHolds answers false for its selector. Selectors must differ from
// each other, since the first match wins.
constexpr FateGroup kGroups[] = {
    {"Robert", 10, "RobertFate", &FateTables::RobertFates},
    {"Lidia", 20, "LidiaFate", &FateTables::LidiaFates},
    {"Stefan", 30, "StefanFate", &FateTables::StefanFates},
    {"Gloria", 40, "GloriaFate", &FateTables::GloriaFates},
    {"Natan", 50, "NatanFate", &FateTables::NatanFates},
    {"Gregor", 60, "GregorFate", &FateTables::GregorFates},
    {"Person", 70, "YourFate", &FateTables::PersonFates},
    {"Felippe", 150, "FateOfFelippe", &FateTables::FelippeFates},
    {"DoriyOtton", 160, "FateOfOtton", &FateTables::DoriyOttonFates},
    {"Ulrich", 170, "FateOfUlrich", &FateTables::UlrichFates},
    {"ElBorn", 180, "FateOfElBorn", &FateTables::ElBornFates},
    {"Lennart", 190, "FateOfLennart", &FateTables::LennartFates},
    {"Tommas", 200, "FateOfTommas", &FateTables::TommasFates},
    {"Jeanne", 210, "FateOfJeanne", &FateTables::JeanneFates},
    {"Oktavia", 220, "FateOfOktavia", &FateTables::OktaviaFates},
    {"Sofja", 230, "FateOfSofia", &FateTables::SofjaFates},
};
// The family's fates answer a question of their own, with no selector.
constexpr FateGroup kFamilyGroup = {"", 240, "FateOfTheFamily", &FateTables::FamilyFates};

// The pointer leads into the constant array above, so it needs no release and stays valid. Letter
// case counts in the match.
const FateGroup* GroupOf(std::string_view selector) {
  for (const FateGroup& group : kGroups) {
    if (group.Selector == selector) return &group;
  }
  // An unknown selector is an ordinary outcome, not an error; both callers check for null before
  // using the group.
  return nullptr;
}

// Evaluates a rule term by term. Take fate 4 of Felippe, which is Is(Felippe, Escape) and
// Any(Got(РазгромВосстания), Got(МятежСдался)). With status Escape and only МятежСдался earned,
// the first term holds, the second holds through its second test, and so does the row. With status
// Dead the first term already fails.
bool RowHolds(const FateRow& row, const FateFacts& facts) {
  for (const FateTerm& term : row.AllOf) {
    // Stops at the first alternative that holds, so the remaining facts are not looked up. For an
    // empty term any_of gives false.
    const bool holds = std::ranges::any_of(term, [&](const FateTest& test) { return test.Holds(facts); });
    // Leaving at the first failed term means later facts are never asked, nor can their lookups
    // throw. In fate 1 of Person, for example, the objective is not queried once the chapter is 5
    // or higher.
    if (!holds) return false;
  }
  return true;
}

// Finds the row by building the key of each row and comparing, so a key never has to be parsed.
// Only the matching row is tested, and the others are not consulted. Several fates of one group
// can therefore hold together: Oktavia with status Captivity and РезняВАнизотти earned satisfies
// both fate 1 and fate 2. Whoever asks must settle the order between them.
bool GroupFateHolds(const FateGroup& group, std::string_view key, const FateFacts& facts) {
  // The pointer to member is applied to the shared tables here, which yields the group's vector by
  // reference, without a copy.
  for (const FateRow& row : Tables().*group.Rows) {
    if (FateKey(group.Group, group.Stem, row.Fate) == key) return RowHolds(row, facts);
  }
  // A key that belongs to no row of this group counts as a fate that does not hold. That includes
  // a valid key of another group: "070.010.030_RobertFate3" asked with the selector "Lidia" ends
  // here, because her keys carry 020.
  return false;
}

}  // namespace

// Fetches the controller on each call instead of keeping a pointer, so the object holds no state
// that could go stale. A missing controller throws, which keeps it apart from an objective that is
// merely not earned.
bool LiveFateFacts::IsEarned(ObjectiveEnum objective) const {
  const KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no KeyChapterParametersController for the finals");
  return story->GetObjectiveStatus(objective);
}

// Needs two objects, the manager that does the lookup and the holder that owns the character list.
// Both are checked before either is used, and one message serves for whichever is absent.
CharacterStatus LiveFateFacts::StatusOf(CharacterList character) const {
  const ParametersManager* manager = ParametersManager::Instance();
  const CharacterParametersSerializeHelper* holder = CharacterParametersSerializeHelper::Initiate();
  if (manager == nullptr || holder == nullptr) throw engine::NullReferenceError("The finals find no characters");
  return manager->GetCharacterStatus(character, holder->Characters);
}

// Returns the value as a string of its own, so the comparison in FateTest does not depend on
// storage inside the controller.
std::string LiveFateFacts::KeyValue(std::string_view key) const {
  const KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no KeyChapterParametersController for the finals");
  return story->GetKeyChapterParameterValue(key);
}

// Reads the chapter from whichever world is current at the time of the call.
int LiveFateFacts::Chapter() const { return StoryChapter(engine::World::Current()); }

// Builds the text that identifies a fate. Group 10, stem "RobertFate" and fate 3 give
// "070.010.030_RobertFate3": the group is padded to three digits, the fate is multiplied by ten
// and padded likewise, then the stem and the plain number follow. Fate 17 gives "170" in the third
// part. A change to the format alters every key that callers must pass to the lookups.
std::string FateKey(int group, std::string_view stem, int fate) {
  return fmt::format("070.{:03}.{:03}_{}{}", group, fate * 10, stem, fate);
}

// Selector and key must agree, since the key is searched for only in the selector's group. The
// facts are passed in, so the same rules can be run on any implementation of FateFacts.
bool CharacterFateHolds(std::string_view selector, std::string_view key, const FateFacts& facts) {
  const FateGroup* group = GroupOf(selector);
  // The null test must stand first: it keeps the dereference from running for an unknown selector
  // and makes the answer false.
  return group != nullptr && GroupFateHolds(*group, key, facts);
}

// Goes straight to the family's group, so the family's keys are reached here and not through a
// character's selector.
bool FamilyFateHolds(std::string_view key, const FateFacts& facts) { return GroupFateHolds(kFamilyGroup, key, facts); }

// Lists the keys in the order of the rows, without testing any rule, so it needs no facts and no
// running game.
std::vector<std::string> FateKeys(std::string_view selector) {
  // An empty selector asks for the family here. CharacterFateHolds has no such shortcut, so keys
  // listed this way belong with FamilyFateHolds.
  const FateGroup* group = selector.empty() ? &kFamilyGroup : GroupOf(selector);
  std::vector<std::string> keys;
  // An unknown selector yields an empty list, in line with the false that CharacterFateHolds gives
  // for it.
  if (group == nullptr) return keys;
  for (const FateRow& row : Tables().*group->Rows) keys.push_back(FateKey(group->Group, group->Stem, row.Fate));
  return keys;
}

// Registers the two questions under text names. The names are separate from the member pointers,
// so renaming a method in C++ leaves the registered name as it was.
void FinalsScenesConditionsHelper::Describe(engine::TypeBuilder<FinalsScenesConditionsHelper>& type) {
  type.Method("GetCharacterSceneCondition", &FinalsScenesConditionsHelper::GetCharacterSceneCondition)
      .Method("GetFamilySceneCondition", &FinalsScenesConditionsHelper::GetFamilySceneCondition);
}

// The name is used as the selector and must match one in kGroups. The temporary LiveFateFacts
// lives until the call has returned, which suffices because the evaluation keeps no reference to
// it.
bool FinalsScenesConditionsHelper::GetCharacterSceneCondition(const std::string& name, const std::string& key) const {
  return CharacterFateHolds(name, key, LiveFateFacts());
}

// Takes no name, since the family has a single group. Like the method above, it reads the game's
// state anew on each call, so the answer can change between two calls.
bool FinalsScenesConditionsHelper::GetFamilySceneCondition(const std::string& key) const {
  return FamilyFateHolds(key, LiveFateFacts());
}

}  // namespace core
