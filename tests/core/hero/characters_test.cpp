/*
 * Exercises what the managers keep and answer about a character: relation, status, description,
 * portrait and estate. Most of that state lives in records in the helper's list; Characters()
 * passes this same list to the manager, so what one writes the other reads. The list starts empty,
 * and a record appears through Record or through setting a status. The story's chapter and year
 * are read through the fixture's links at the moment of a call, so a test moves the story by
 * assigning those members.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/hero_fixture.h"
#include "engine/ui/picture.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;

// Gives the manager defaults for two characters only. Tommas and Jeanne can therefore stand for a
// character with a default entry but no record, while Sofia has neither.
class CharacterState : public HeroTest {
 protected:
  // HeroTest's constructor has finished by now, so manager is set and has had its first frame
  // before the defaults arrive.
  CharacterState() {
    auto defaults = std::make_shared<RelationsDefault>();
    defaults->Characters = {{.Character = CharacterList::Tommas,
                             .Relation = 2,
                             .Status = CharacterStatus::Acquaintance,
                             .IsUnlocked = true},
                            {.Character = CharacterList::Jeanne, .Relation = -1, .Status = CharacterStatus::Interest}};
    manager->SetRelationsDefault({"RelationsDefault", defaults});
  }

  const Character& Tommas() { return *tommas.Get(); }

  // Owns the character that Tommas() hands out by reference, so that reference holds for the whole
  // test.
  engine::Asset<Character> tommas = MakeCharacter(CharacterList::Tommas, "Tommas", "Tommas.Description");
};

TEST_F(CharacterState, ARelationChangeAddsWithinMinusFiveAndFive) {
  struct Case {
    int Relation, Change, Expected;
  };
  // The sum is limited, not the change: 4 + 3 = 7 stops at 5, -4 - 9 = -13 stops at -5, and 1 - 3
  // = -2 is kept.
  for (const Case& c : {Case{4, 3, 5}, Case{-4, -9, -5}, Case{0, 0, 0}, Case{1, -3, -2}}) {
    // Record overwrites the character's existing record, so each case starts from its own relation
    // and not from the previous result.
    Record(CharacterList::Tommas, CharacterStatus::Good, c.Relation);
    manager->SetCharacterRelation(Tommas(), c.Change, Characters());
    EXPECT_EQ(manager->GetCharacterRelation(Tommas(), Characters()), c.Expected) << c.Relation << " + " << c.Change;
  }
  // Set outright the relation may leave the range, until the next change brings it back.
  manager->SetCharacterRelationPermanently(Tommas(), 12, Characters());
  EXPECT_EQ(FindRecord(Characters(), CharacterList::Tommas)->Relation, 12);
  manager->SetCharacterRelation(Tommas(), 1, Characters());
  EXPECT_EQ(FindRecord(Characters(), CharacterList::Tommas)->Relation, 5);
}

TEST_F(CharacterState, AnOperationOnACharacterWithoutARecordFailsNamingSceneAndCharacterAndAddsNothing) {
  // EXPECT_THROW checks only the type, so the message needs a catch. The scene in it is the one
  // the fixture loads.
  try {
    manager->SetCharacterRelation(Tommas(), 1, Characters());
    FAIL() << "no error";
  } catch (const engine::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "[ParametersManager] [Chapter1.Mill] Персонажа Tommas не существует!");
  }
  EXPECT_THROW(manager->CompareCharacterStatus(Tommas(), CharacterStatus::Good, false, Characters()),
               engine::NullReferenceError);
  EXPECT_THROW(manager->CompareCharacterRelation(Tommas(), 0, Operations::Equal, Characters()),
               engine::NullReferenceError);
  EXPECT_THROW(manager->SetCharacterDescription(Tommas(), Characters(), "Tommas.Older"), engine::NullReferenceError);
  EXPECT_THROW(helper->UnlockCharacter(Tommas()), engine::NullReferenceError);
  // Checked after all the failing calls, so a call that added a record before it threw would show
  // here.
  EXPECT_TRUE(Characters().empty());
  // Reading a relation is no error: a stranger's is 0.
  EXPECT_EQ(manager->GetCharacterRelation(Tommas(), Characters()), 0);
}

TEST_F(CharacterState, AStatusForACharacterWithoutARecordAddsOneFromTheDefaults) {
  // The given status wins over the default entry's Acquaintance. Relation 2 and the unlocked flag
  // come from that entry, the description from the character asset.
  manager->SetParameterValue(Tommas(), CharacterStatus::Friendship, Characters());
  // Stops the test on an empty list, where front() would be undefined.
  ASSERT_EQ(Characters().size(), 1U);
  const CharacterModel& added = Characters().front();
  EXPECT_EQ(added.Character, CharacterList::Tommas);
  EXPECT_EQ(added.Relation, 2);
  EXPECT_EQ(added.Status, CharacterStatus::Friendship);
  EXPECT_EQ(added.Description, "Tommas.Description");
  EXPECT_TRUE(added.IsUnlocked);
  EXPECT_EQ(added.Name, "");
  EXPECT_EQ(added.UnlockDate, "");

  // The second status changes the existing record, so the size stays 1. If a record were appended,
  // the reference added could dangle, so it is not used from here on.
  manager->SetParameterValue(Tommas(), CharacterStatus::Saved, Characters());
  EXPECT_EQ(Characters().size(), 1U);
  EXPECT_TRUE(manager->CompareCharacterStatus(CharacterList::Tommas, CharacterStatus::Saved, false, Characters()));
}

TEST_F(CharacterState, AStatusIsTheRecordsThenTheDefaultEntrysThenNot) {
  // Tommas also has a default entry with Acquaintance, so reading Good shows that the record comes
  // first.
  Record(CharacterList::Tommas, CharacterStatus::Good);
  EXPECT_EQ(manager->GetCharacterStatus(CharacterList::Tommas, Characters()), CharacterStatus::Good);
  EXPECT_EQ(manager->GetCharacterStatus(CharacterList::Jeanne, Characters()), CharacterStatus::Interest);
  EXPECT_EQ(manager->GetCharacterStatus(CharacterList::Sofia, Characters()), CharacterStatus::Not);
  // The third argument turns the comparison round: with the record at Good, "not Dead" holds and
  // "not Good" does not.
  EXPECT_TRUE(manager->CompareCharacterStatus(Tommas(), CharacterStatus::Dead, true, Characters()));
  EXPECT_FALSE(manager->CompareCharacterStatus(Tommas(), CharacterStatus::Good, true, Characters()));
  EXPECT_EQ(manager->GetCharacterStatusKey(Tommas(), Characters()), "Tommas.Good");
  EXPECT_EQ(ParametersManager::GetCharacterStatusKey(CharacterList::GloriaMoretti, CharacterStatus::Wedding),
            "GloriaMoretti.Wedding");
  // Jeanne's default entry answers GetCharacterStatus, but not this call: the key needs a record.
  EXPECT_THROW(manager->GetCharacterStatusKey(CharacterList::Jeanne, Characters()), engine::NullReferenceError);
}

TEST_F(CharacterState, OfTwoAssetsWithOneIdentifierTheOneWithoutADigitInItsNameIsUsed) {
  const auto plain = MakeCharacter(CharacterList::Luka, "Luka");
  const auto numbered = MakeCharacter(CharacterList::Luka, "Luka2");
  // Both orders are tried, to show that the position in the list does not decide.
  manager->AllCharacters = {numbered, plain};
  // Compared by address, since both assets carry the same identifier.
  EXPECT_EQ(&manager->GetCharacterByName(CharacterList::Luka), plain.Get());
  manager->AllCharacters = {plain, numbered};
  EXPECT_EQ(&manager->GetCharacterByName(CharacterList::Luka), plain.Get());
  // A digit only puts an asset behind one without; alone in the list it is still found.
  manager->AllCharacters = {numbered};
  EXPECT_EQ(&manager->GetCharacterByName(CharacterList::Luka), numbered.Get());
  EXPECT_THROW(manager->GetCharacterByName(CharacterList::Foma), engine::NullReferenceError);
}

TEST_F(CharacterState, APortraitIsTheChaptersAgeOrTheDefaultAndASmallOneFallsBackToTheFullOne) {
  // The pictures hold no image, as only the asset's key is compared.
  const auto picture = [](const char* name) {
    return engine::Asset<engine::Picture>(name, std::make_shared<engine::Picture>(nullptr));
  };
  auto character = std::make_shared<Character>();
  character->SetPortrait(PortraitAge::Default, false, picture("default"));
  character->SetPortrait(PortraitAge::Default, true, picture("default-mini"));
  character->SetPortrait(PortraitAge::Child, false, picture("child"));
  character->SetPortrait(PortraitAge::Peace, false, picture("peace"));
  character->SetPortrait(PortraitAge::Peace, true, picture("peace-mini"));
  struct Case {
    int Chapter;
    bool Mini;
    const char* Expected;
  };
  // Child has no small portrait, so chapter 1 asked for a small one gives the full "child" and not
  // "default-mini". Chapter 7 is back at the child's portrait.
  for (const Case& c : {Case{0, false, "child"}, Case{1, true, "child"}, Case{3, false, "default"},
                        Case{3, true, "default-mini"}, Case{4, true, "peace-mini"}, Case{7, false, "child"}}) {
    chapter = c.Chapter;
    EXPECT_EQ(manager->GetCharacterPortret(*character, c.Mini).Key(), c.Expected) << c.Chapter << " " << c.Mini;
  }
}

TEST_F(CharacterState, TheWordForARelationComesFromItsBand) {
  // The texts have to be written before Mount, which reads the terms from the files.
  WriteTexts({{"Hatred", "Hatred"}, {"Indifference", "Indifference"}, {"Friendship", "Friendship"}});
  Mount();
  EXPECT_EQ(manager->CheckParameterValue(-5), "Hatred");
  EXPECT_EQ(manager->CheckParameterValue(1), "Indifference");
  EXPECT_EQ(manager->CheckParameterValue(5), "Friendship");
  // 1.5 lies in a gap between two bands and 6 lies beyond the last, so both give an empty word,
  // not an error.
  EXPECT_EQ(manager->CheckParameterValue(1.5F), "");
  EXPECT_EQ(manager->CheckParameterValue(6), "");
}

TEST_F(CharacterState, AFewCharactersRiseInEstateFromTheFourthChapter) {
  // These three settings hold for every case below, so the cases differ only in character, own
  // estate and chapter.
  Register({{ObjectiveEnum::ДворянствоМеча, true}});
  story->AllKeyParameters = {{"OctaviaLaTari", "Yes"}};
  Record(CharacterList::StefanElVarnel, CharacterStatus::Dead2);
  // Sets the fixture's chapter as a side effect, which is why every call names its own.
  const auto estate = [&](CharacterList who, Estates own, int inChapter) {
    Character character;
    character.SetName(who);
    character.SetEstates(own);
    chapter = inChapter;
    return helper->GetCharacterEstate(character);
  };
  // With no estate of his own Tommas is a Commoner in chapter 2 and NobleMantle in chapter 4. An
  // estate set on the character is returned as it is, as with Cleric here and CommonerWoman for
  // Sofia below.
  EXPECT_EQ(estate(CharacterList::Tommas, Estates::None, 2), Estates::Commoner);
  EXPECT_EQ(estate(CharacterList::Tommas, Estates::None, 4), Estates::NobleMantle);
  EXPECT_EQ(estate(CharacterList::Tommas, Estates::Cleric, 0), Estates::Cleric);
  EXPECT_EQ(estate(CharacterList::RobertVarnel, Estates::None, 5), Estates::NobleSword);
  EXPECT_EQ(estate(CharacterList::StefanElVarnel, Estates::None, 5), Estates::NobleMantle);
  EXPECT_EQ(estate(CharacterList::OktaviaMilanid, Estates::None, 4), Estates::LaTari);
  EXPECT_EQ(estate(CharacterList::OktaviaMilanid, Estates::None, 3), Estates::Arkn);
  EXPECT_EQ(estate(CharacterList::Sofia, Estates::CommonerWoman, 4), Estates::CommonerWoman);
}

TEST_F(CharacterState, PlacedInASceneTheUnlockerAndTheDescriptionSetterActWhenTheyStart) {
  // Both components need this record: unlocking or describing a character without one is an error.
  Record(CharacterList::Tommas, CharacterStatus::Acquaintance);
  // Set before the frame, because the unlocker writes the year of that moment as the unlock date.
  year = 1614;
  engine::Object& scene = world.CreateObject("Mill");
  {
    // Holds back the components' hooks until their fields are filled. The inner scope ends the
    // hold before Frames() runs.
    const engine::World::HookHold hold(world);
    scene.AddComponent<UnlockCharacter>()->Character = tommas;
    // The setter's fields are authored only, as content gives them.
    auto* setter = scene.AddComponent<CharacterDescriptionSetter>();
    // FindField looks a field up by its name and In points into the given object, so the names
    // below must match the described ones.
    const engine::TypeDescription& type = engine::DescriptionOf<CharacterDescriptionSetter>();
    *type.FindField("Character")->In<engine::Asset<Character>>(setter) = tommas;
    *type.FindField("NewDescriptionKey")->In<std::string>(setter) = "Tommas.Grown";
  }
  Frames();
  const CharacterModel& record = *FindRecord(Characters(), CharacterList::Tommas);
  EXPECT_TRUE(record.IsUnlocked);
  EXPECT_EQ(record.UnlockDate, "1614");
  EXPECT_EQ(record.Description, "Tommas.Grown");
  EXPECT_TRUE(helper->GetCharacterUnlockStatus(Tommas()));
}

}  // namespace
}  // namespace core::testing
