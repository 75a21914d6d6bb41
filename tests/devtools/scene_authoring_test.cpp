/*
 * Builds a small authored scene in code and takes it through the authoring steps. ReadSceneData
 * turns the content on the objects into a record, ClearScene takes that content off the objects,
 * PopulateScene writes a record back, and BakeLoadedScene gives the finished record without
 * changing the scene. RecordAsLua writes the record as a file, which the scenes database must read
 * back as the same entry. Whole records are compared as JSON text. The last test uses the
 * fixture's scenes database instead, to check which scenes are given opening music.
 */
#include "devtools/scene_authoring.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/story/key_chapter_parameters_controller.h"
#include "devtools/authoring_world.h"
#include "engine/content/assets.h"
#include "engine/content/json.h"
#include "engine/ui/image.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/text/text_controller.h"

namespace devtools {
namespace {

// A scene authored with its content on its objects, as the authoring step finds it:
//   Scene/Book/LeftPage/MainText            the main text, its picture on Book/RightPage/Image
//   Scene/Book/ConsequenceImage             a picture on the book
//   Scene/Book2/LeftPage/Consequence        the answer's text, its right page's image not tagged
//   Scene/Window_Answer_Selection/Answer    the answer, its consequence with three key parameter changers
class SceneAuthoringTest : public ::testing::Test {
 protected:
  SceneAuthoringTest() {
    world.RegisterScene("Authored", {});
    world.LoadScene("Authored");
    root = &world.CreateObject("Scene");
    engine::Object& book = Make("Book", root);
    engine::Object& left = Make("LeftPage", &book);
    mainText = Make("MainText", &left).AddComponent<narrative::TextController>();
    // The two blocks differ on purpose: the first has a speaker and no special sceneries of its
    // own, the second has no speaker but a sound. The record must keep them apart.
    mainText->TextBlock = {Block("Fx_Text_1", "Tommas"), Block("Fx_Text_2", "")};
    mainText->TextBlock[1].UseTextBlockSpecialSceneries = true;
    mainText->TextBlock[1].SpecialSceneries.TextBlockUseSFX = true;
    mainText->TextBlock[1].SpecialSceneries.TextBlockSfx = authoring.assets.Load<engine::SoundClip>("eve_Door_Close");
    // The "ScenePicture" tag makes the reader take this image as the picture of the text on the
    // facing page. The second book's image goes without the tag to show that it is then ignored.
    Picture(Make("Image", &Make("RightPage", &book)), "thin_ice", "ScenePicture");
    // Lies on the book itself and has no tag, so plain reading leaves it out; clearing and baking
    // move it into the record.
    consequenceImage = Picture(Make("ConsequenceImage", &book), "lamp_procession", "");

    engine::Object& book2 = Make("Book2", root);
    consequenceText = Make("Consequence", &Make("LeftPage", &book2)).AddComponent<narrative::TextController>();
    consequenceText->TextBlock = {Block("Fx_Consequence_1_1", "LidiaVarnel")};
    Picture(Make("Image", &Make("RightPage", &book2)), "clerks_girl", "");

    engine::Object& window = Make("Window_Answer_Selection", root);
    engine::Object& answer = Make("Answer", &window);
    button = answer.AddComponent<narrative::ParameterButtonChanger>();
    button->ButtonTextKey = "Fx_Button_1";
    button->Parameters = {{authoring.assets.Load<core::Parameter>("Will"), 1}};
    // The second relation has a value but no character, which gives the reader nothing to name;
    // only "Tommas" may come out.
    button->Relations = {{authoring.assets.Load<core::Character>("Tommas"), 2}, {{}, 3}};
    button->Condition = {{authoring.assets.Load<core::Parameter>("Curiosity"), core::Operations::MoreEqual, 2}};
    // A setting of the button and not scene content: it has to outlive the stripping.
    button->Checks = {true};
    engine::Object& consequence = Make("Consequence", &answer);
    // The button points to its consequence object, and the generator and the changers sit on or
    // under that object, so this link ties them to the answer.
    button->Consequence = &consequence;
    auto* generator = consequence.AddComponent<narrative::SceneConsequenceGenerator>();
    generator->ShowObjective = true;
    generator->Objective = authoring.assets.Load<core::Objective>("Objective.Friend");
    // Two changers act when enabled and one on a click. The record keeps them in separate lists,
    // each entry with its object's name.
    Changer<core::KeyChapterParametersOnEnableChanger>(consequence, "SeenWeir", "TommasSavedFromTheRiver", "Yes");
    Changer<core::KeyChapterParametersOnEnableChanger>(consequence, "SeenFord", "MorningOfANewDay", "Yes");
    Changer<core::KeyChapterParametersChanger>(consequence, "Chosen", "Post", "Judge");
  }

  engine::Object& Make(const char* name, engine::Object* parent) { return world.CreateObject(name, parent); }

  engine::Image* Picture(engine::Object& object, const char* picture, const char* tag) {
    object.SetTag(tag);
    auto* image = object.AddComponent<engine::Image>();
    image->SetPicture(authoring.assets.Load<engine::Picture>(picture));
    return image;
  }

  // An empty speaker leaves the block's Character unset, as for a text nobody speaks.
  core::TextBlock Block(const char* term, const char* speaker) {
    core::TextBlock block;
    block.SpeechByKey = term;
    if (*speaker != '\0') block.Character = authoring.assets.Load<core::Character>(speaker);
    return block;
  }

  // Each changer gets an object of its own, because the record stores that object's name beside
  // the parameter and its value.
  template <class T>
  static void Changer(engine::Object& parent, const char* name, const char* parameter, const char* value) {
    parent.GetWorld().CreateObject(name, &parent).AddComponent<T>()->Parameter = {parameter, value};
  }

  // Goes through the type's description, so the comparison covers the fields the description
  // writes without naming them here, and a failure shows both records as text.
  static std::string Json(const narrative::SceneData& data) {
    return engine::WriteJson(engine::DescriptionOf<narrative::SceneData>().Write(&data), true);
  }

  // Must stay the first member: the reference below is bound to its world, and members are
  // initialised in the order they are declared.
  testing::AuthoringWorld authoring;
  engine::World& world = authoring.world;
  engine::Object* root = nullptr;
  narrative::TextController* mainText = nullptr;
  narrative::TextController* consequenceText = nullptr;
  engine::Image* consequenceImage = nullptr;
  narrative::ParameterButtonChanger* button = nullptr;
};

TEST_F(SceneAuthoringTest, ReadsTextsPicturesAndAnswersIntoTheRecord) {
  const narrative::SceneData data = ReadSceneData("Fx_Scene", *root);
  EXPECT_EQ(data.SceneKey, "Fx_Scene");
  ASSERT_TRUE(data.AnswersData);
  EXPECT_FALSE(data.ConsequenceData);
  const auto& texts = data.AnswersData->TextControllerDatas;
  // Both books' texts belong to an answer scene, the main text first and the answer's consequence
  // text second.
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[0].GameobjectName, "MainText");
  const narrative::TextBlockData& first = texts[0].BlocksData[0];
  EXPECT_EQ(first.TextKey, "Fx_Text_1");
  EXPECT_EQ(first.SpeakerKey, "Tommas");
  // The fixture did not set this flag on the first block; the reader turned it on because the
  // block now carries a picture.
  EXPECT_TRUE(first.UseTextBlockSpecialSceneries);
  EXPECT_TRUE(first.TextBlockChangePicture);
  EXPECT_EQ(first.ScenePictureKey, "thin_ice");
  EXPECT_EQ(texts[0].BlocksData[1].TextBlockSfxKey, "eve_Door_Close");
  // The second book's picture is not tagged as the scene's.
  EXPECT_FALSE(texts[1].BlocksData[0].TextBlockChangePicture);
  EXPECT_EQ(texts[1].BlocksData[0].ScenePictureKey, "");

  ASSERT_EQ(data.AnswersData->ParametersDatas.size(), 1U);
  const narrative::ParametersData& answer = data.AnswersData->ParametersDatas[0];
  EXPECT_EQ(answer.ButtonTextKey, "Fx_Button_1");
  EXPECT_EQ(answer.ParameterKeys, std::vector<std::string>{"Will"});
  EXPECT_EQ(answer.RelationsKeys, std::vector<std::string>{"Tommas"}) << "a relation without its character is left out";
  EXPECT_EQ(answer.ConditionsKeys, std::vector<std::string>{"Curiosity"});
  EXPECT_TRUE(answer.ShowObjective);
  EXPECT_EQ(answer.ObjectiveKey, "Objective.Friend");
  // Expected in the order the changers were created, SeenWeir before SeenFord.
  ASSERT_EQ(answer.OnEnableParameterDatas.size(), 2U);
  EXPECT_EQ(answer.OnEnableParameterDatas[0].GameObjectName, "SeenWeir");
  EXPECT_EQ(answer.OnEnableParameterDatas[1].ParameterName, "MorningOfANewDay");
  ASSERT_EQ(answer.OnClickParameterDatas.size(), 1U);
  EXPECT_EQ(answer.OnClickParameterDatas[0].GameObjectName, "Chosen");
  EXPECT_EQ(answer.OnClickParameterDatas[0].ParameterValue, "Judge");
}

TEST_F(SceneAuthoringTest, AConsequenceSceneKeepsItsFirstTextAndNothingIsStripped) {
  // The kind of scene is told by its window. With the answer window renamed, the button gone and
  // Window_Consequence added, the same books have to be read as a consequence scene.
  root->FindInChildren("Window_Answer_Selection")->SetName("Elsewhere");
  world.Destroy(*button);
  world.CreateObject("Window_Consequence", root);
  narrative::SceneData data = ReadSceneData("Fx_Read", *root);
  ASSERT_TRUE(data.ConsequenceData);
  EXPECT_FALSE(data.AnswersData);
  // A consequence scene holds a single text, and the one kept is the main text of the first book,
  // with the tagged picture beside it.
  EXPECT_EQ(data.ConsequenceData->ConsequenceText.BlocksData[0].ScenePictureKey, "thin_ice");
  ClearScene(data, *root);
  EXPECT_EQ(mainText->TextBlock[0].SpeechByKey, "Fx_Text_1");
}

TEST_F(SceneAuthoringTest, StrippingLeavesNoContentAndMovesTheBooksPictureIntoTheRecord) {
  // The book's picture goes to the text whose first term is the controller's own, and the image is emptied.
  narrative::SceneData data = ReadSceneData("Fx_Scene", *root);
  // Emptied so that the key found after clearing can only be one that ClearScene put there.
  data.AnswersData->TextControllerDatas[0].BlocksData[0].ScenePictureKey.clear();
  ClearScene(data, *root);
  EXPECT_EQ(data.AnswersData->TextControllerDatas[0].BlocksData[0].ScenePictureKey, "lamp_procession");
  // The picture now lives in the record, so the image must no longer hold it.
  EXPECT_FALSE(consequenceImage->Source);
  // Both blocks are checked for every field, since the speaker was on the first and the sound on
  // the second. The blocks themselves stay; only their content goes.
  for (const core::TextBlock& block : mainText->TextBlock) {
    EXPECT_EQ(block.SpeechByKey, "");
    EXPECT_FALSE(block.Character);
    EXPECT_FALSE(block.UseTextBlockSpecialSceneries);
    EXPECT_FALSE(block.SpecialSceneries.TextBlockSfx);
  }
  EXPECT_TRUE(button->Parameters.empty());
  EXPECT_TRUE(button->Relations.empty());
  EXPECT_TRUE(button->Condition.empty());
  // The checks describe how the button behaves and are not taken into the record, so stripping
  // them would lose them.
  EXPECT_EQ(button->Checks, std::vector<bool>{true});
}

TEST_F(SceneAuthoringTest, WritingBackGivesTheSceneItsContentAgainAndDropsTheChangers) {
  const narrative::SceneData baked = ReadSceneData("Fx_Scene", *root);
  // ClearScene writes into the record it is given, so it gets a copy and the baked one stays as
  // the thing to write back and compare with.
  narrative::SceneData stripped = baked;
  ClearScene(stripped, *root);
  PopulateScene(baked, *root);
  narrative::SceneData again = ReadSceneData("Fx_Scene", *root);
  // The changer objects are gone after writing back, so a second reading finds no changers to
  // list.
  EXPECT_TRUE(again.AnswersData->ParametersDatas[0].OnEnableParameterDatas.empty());
  EXPECT_TRUE(root->GetComponentsInChildren<core::KeyChapterParametersChanger>(true).empty());
  // The button carries the changes the changers made.
  EXPECT_EQ(button->ParameterChanges().size(), 3U);
  // The second reading cannot find these two lists any more, so they are copied over from the
  // baked record. All the rest must then match field by field.
  for (auto& answer : again.AnswersData->ParametersDatas) {
    answer.OnEnableParameterDatas = baked.AnswersData->ParametersDatas[0].OnEnableParameterDatas;
    answer.OnClickParameterDatas = baked.AnswersData->ParametersDatas[0].OnClickParameterDatas;
  }
  EXPECT_EQ(Json(again), Json(baked));
}

TEST_F(SceneAuthoringTest, BakingGivesTheRecordAndLeavesTheSceneAsItWas) {
  narrative::SceneData read = ReadSceneData("Fx_Scene", *root);
  // The book's picture goes into the record of the text it lies beside.
  read.AnswersData->TextControllerDatas[0].BlocksData[0].ScenePictureKey = "lamp_procession";
  // Only the picture key differs from a plain reading: the book's "lamp_procession" takes the
  // place of "thin_ice".
  EXPECT_EQ(Json(BakeLoadedScene("Fx_Scene", *root)), Json(read));
  // Baking must leave texts and buttons on the objects, unlike ClearScene, which empties them.
  EXPECT_EQ(mainText->TextBlock[0].SpeechByKey, "Fx_Text_1");
  EXPECT_EQ(button->Parameters.size(), 1U);
  // A scene with nothing on its objects has nothing to bake.
  engine::Object& bare = world.CreateObject("Bare");
  // The answer window and a button are there, but with no texts or values, so the error comes from
  // the lack of content and not from a missing window.
  Make("Answer", &Make("Window_Answer_Selection", &bare)).AddComponent<narrative::ParameterButtonChanger>();
  EXPECT_THROW(BakeLoadedScene("Fx_Bare", bare), engine::Error);
}

TEST_F(SceneAuthoringTest, TheBakedRecordReadsBackAsTheSameEntry) {
  const narrative::SceneData baked = ReadSceneData("Fx_Scene", *root);
  const testing_support::TempFolder folder;
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before it is mounted and read.
  std::ofstream(folder.Path() / "baked.lua") << RecordAsLua(baked);
  authoring.files.Mount(folder.Path());
  // A scene file's `data` is what the baked file gives.
  const engine::Value file(engine::Value::Record{{"data", engine::ReadRecordFile(authoring.files, "baked.lua")}});
  engine::ReadContext context;
  // The context needs the asset store before the record is read, as the record names its content
  // by asset keys.
  context.SetService(&authoring.assets);
  const narrative::SceneData read = narrative::ScenesDatabase::ReadSceneData(file, "Fx_Scene", context);
  // Checked before the comparison, since a fault in reading explains a difference better than two
  // long texts do.
  EXPECT_TRUE(context.Faults().empty());
  EXPECT_EQ(Json(read), Json(baked));
}

TEST(FistStartMusicTest, EveryAnswerSceneOpensWithMusicAndTheOthersAreLeft) {
  testing::AuthoringWorld authoring;
  narrative::ScenesDatabase& db = narrative::ScenesDatabase::Of(authoring.world);
  // Of the fixture's scenes, one is given a text; the others have none, or no answer window.
  narrative::SceneData& weir = db.Entry("Fx_Weir");
  // Two blocks are made so that the test can tell the first one, which gets the music, from the
  // one after it.
  weir.AnswersData->TextControllerDatas.resize(1);
  weir.AnswersData->TextControllerDatas[0].BlocksData.resize(2);
  // The book's own scenes are counted too.
  EXPECT_GE(FistStartMusic(db, authoring.files), 1);
  EXPECT_TRUE(weir.AnswersData->TextControllerDatas[0].BlocksData[0].TextBlockChangeSceneMusic);
  EXPECT_TRUE(weir.AnswersData->TextControllerDatas[0].BlocksData[0].UseTextBlockSpecialSceneries);
  EXPECT_FALSE(weir.AnswersData->TextControllerDatas[0].BlocksData[1].TextBlockChangeSceneMusic);
  // An answer scene without texts is passed over and must not be given an empty text to carry the
  // music.
  EXPECT_TRUE(db.Entry("Fx_Ford").AnswersData->TextControllerDatas.empty());
  // A consequence scene is left alone although it has a block that could take the music.
  EXPECT_FALSE(db.Entry("Fx_Reading").ConsequenceData->ConsequenceText.BlocksData[0].TextBlockChangeSceneMusic);
}

}  // namespace
}  // namespace devtools
