/*
 * Pins down how the story's key parameters, a list of name and value pairs, are read and written,
 * and how a character's shown name is put together from texts and story state. KeyParameters fills
 * the list directly, so each of its tests starts from the same three entries. TrueNames writes and
 * mounts its texts first; its tests then register objectives or record statuses before they ask
 * for a name, because the answer follows the state at the time of the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "core/hero/hero_fixture.h"
#include "support/log_capture.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class KeyParameters : public HeroTest {
 protected:
  // Post stands here twice so that a test can tell the first entry, index 0, from the later one at
  // index 2.
  KeyParameters() { story->AllKeyParameters = {{"Post", "Judge"}, {"GoToFinals", "No"}, {"Post", "Rebel"}}; }
};

TEST_F(KeyParameters, ReadsAndWritesTakeTheFirstEntryOfANameExactlyAsWritten) {
  EXPECT_EQ(story->GetKeyChapterParameterValue("Post"), "Judge");
  story->SetKeyChapterParameterValue("Post", "Inquisitor");
  EXPECT_EQ(story->AllKeyParameters[0].Value, "Inquisitor");
  EXPECT_EQ(story->AllKeyParameters[2].Value, "Rebel");
  // Case counts: "post" matches neither Post entry, and a failed read throws instead of returning
  // an empty text.
  EXPECT_THROW(story->GetKeyChapterParameterValue("post"), engine::NullReferenceError);
}

TEST_F(KeyParameters, AMissingKeyIsAnErrorNamingTheSceneAndTheKeyAndIsNeverAdded) {
  try {
    story->SetKeyChapterParameterValue("PeaceTree", "Noble");
    // FAIL leaves the test at once, so a write that does not throw cannot reach the checks below.
    FAIL() << "no error";
  } catch (const engine::NullReferenceError& error) {
    EXPECT_STREQ(error.what(),
                 "[KeyChapterParametersController] [Chapter1.Mill] Параметр PeaceTree отсутствует в модели!");
  }
  // The setter for this one parameter obeys the same rule: without a PeaceTree entry it throws,
  // and the list keeps its three entries.
  EXPECT_THROW(story->ChangePeaceTree("Noble"), engine::NullReferenceError);
  EXPECT_EQ(story->AllKeyParameters.size(), 3U);
}

TEST_F(KeyParameters, TheWarTreeTakesOnlyItsThreeBranches) {
  story->ChangeWarTree(WarTree::Royalist);
  EXPECT_EQ(story->GetCurrentWarTree(), WarTree::Royalist);
  try {
    // The cast produces a value outside the three branches. It is refused before anything is
    // stored, so Royalist is still in force afterwards.
    story->ChangeWarTree(static_cast<WarTree>(3));
    FAIL() << "no error";
  } catch (const engine::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "[KeyChapterParameters] Ветка 3 отсутсвует в этой главе!");
  }
  EXPECT_EQ(story->GetCurrentWarTree(), WarTree::Royalist);
}

TEST_F(KeyParameters, ThePostAndLucullsJudgementArriveByMessage) {
  world.GetMessenger().Broadcast(kPost, KeyChapterParamsEnum::Post, PostEnum::Inquisitor);
  // The fixture's list has no JudgeLucull entry, yet the message is accepted; its value is read
  // through KeyChapterParameters.
  world.GetMessenger().Broadcast(kJudgeLucull, KeyChapterParamsEnum::JudgeLucull, true);
  EXPECT_EQ(story->GetCurrentPost(), PostEnum::Inquisitor);
  EXPECT_TRUE(story->KeyChapterParameters.JudgeLucull());
}

class TrueNames : public HeroTest {
 protected:
  TrueNames() {
    // The <el> in a name marks where the text of SwordNobleEl goes. Without it the mark goes
    // together with one space, so "Casimir <el> Vostel" becomes "Casimir Vostel", not a name with
    // a double space.
    WriteTexts({{"SwordNobleEl", "el"},
                {"StefanElVarnel", "Casimir <el> Vostel"},
                {"RobertVarnel", "Anselm <el> Vostel"},
                {"GloriaMoretti", "Ilaria Sandri"},
                {"GloriaMorettiInTheHouse", "Ilaria, ward of the Vostels"},
                {"GloriaMorettiWedding", "Ilaria Vostel"}});
    Mount();
  }
};

TEST_F(TrueNames, TheSwordNobilityGivesTheElToTheFatherAndToABrotherWhoStayed) {
  struct Case {
    CharacterList Who;
    bool SwordNobility;
    CharacterStatus Stefan;
    const char* Expected;
  };
  // Stefan needs both the nobility and a fitting status: Good keeps the el, Dead2 and Left lose
  // it. Robert's rows follow the nobility, and he keeps the el even while Stefan is Dead2.
  for (const Case& c : {
           Case{CharacterList::StefanElVarnel, true, CharacterStatus::Good, "Casimir el Vostel"},
           Case{CharacterList::StefanElVarnel, true, CharacterStatus::Dead2, "Casimir Vostel"},
           Case{CharacterList::StefanElVarnel, true, CharacterStatus::Left, "Casimir Vostel"},
           Case{CharacterList::StefanElVarnel, false, CharacterStatus::Good, "Casimir Vostel"},
           Case{CharacterList::RobertVarnel, true, CharacterStatus::Dead2, "Anselm el Vostel"},
           Case{CharacterList::RobertVarnel, false, CharacterStatus::Good, "Anselm Vostel"},
       }) {
    // The world outlives a pass of the loop, so both inputs are set anew for each row.
    Register({{ObjectiveEnum::ДворянствоМеча, c.SwordNobility}});
    Record(CharacterList::StefanElVarnel, c.Stefan);
    EXPECT_EQ(story->GetCharacterTrueName(c.Who), c.Expected) << engine::EnumName(c.Stefan);
  }
}

TEST_F(TrueNames, WithoutTheSwordNobilityRegisteredTheNameIsStillShownAndTheFailureLogged) {
  Register({});
  testing_support::LogCapture log;
  // The name lookup absorbs the error of the unregistered objective, logs it once and goes on
  // without the el; GetNobleSwordStatus, asked directly below, lets the error out.
  EXPECT_EQ(story->GetCharacterTrueName(CharacterList::StefanElVarnel), "Casimir Vostel");
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Отсутствует реплика с таким ключом!")));
  EXPECT_THROW(story->GetNobleSwordStatus(), engine::NullReferenceError);
}

TEST_F(TrueNames, GloriaIsNamedByHerStatus) {
  // Wedding and InTheHouse select the text whose key ends in that word, while Good falls back to
  // the plain GloriaMoretti key.
  Record(CharacterList::GloriaMoretti, CharacterStatus::Wedding);
  EXPECT_EQ(story->GetCharacterTrueName(CharacterList::GloriaMoretti), "Ilaria Vostel");
  Record(CharacterList::GloriaMoretti, CharacterStatus::InTheHouse);
  EXPECT_EQ(story->GetCharacterTrueName(CharacterList::GloriaMoretti), "Ilaria, ward of the Vostels");
  Record(CharacterList::GloriaMoretti, CharacterStatus::Good);
  EXPECT_EQ(story->GetCharacterTrueName(CharacterList::GloriaMoretti), "Ilaria Sandri");
  EXPECT_EQ(story->GetCharacterTrueName(CharacterList::Tommas), "");
}

}  // namespace
}  // namespace core::testing
