/*
 * Boots the game, jumps to one story scene through the developer window and checks two tools
 * there: god mode, and taking a scene's answers out as data and putting them back. SetUp gives
 * each test a new save slot, GoTo must then load the scene before Answer can find its buttons, and
 * Choose plays an answer by clicking on it. The round-trip test compares the answers before and
 * after, then plays one to see that its effects still reach the hero's parameters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/booted_game.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "devtools/dev_window.h"
#include "devtools/develop_console.h"
#include "devtools/scene_authoring.h"
#include "engine/content/json.h"
#include "narrative/answers/parameter_button_changer.h"
#include "save/save_load_manager.h"
#include "support/folders.h"

namespace devtools {
namespace {

// The developers' tools on a story scene of the book: a new game, a scene reached from the developer window, and
// its answers read through to the end.
class StoryToolsTest : public app::testing::BootedGame {
 protected:
  static constexpr const char* kScene = "Ch1_ThinIce";

  void SetUp() override {
    // This check comes before the boot: GTEST_SKIP returns from SetUp, so neither the game nor a
    // save slot is set up for a scene that is not there.
    if (!std::filesystem::exists(testing_support::SourceFolder() / "content/story/chapter1" /
                                 (std::string(kScene) + ".lua"))) {
      GTEST_SKIP() << "the book has no scene " << kScene << " yet";
    }
    BootedGame::SetUp();
    save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, false);
    player.Frame();
  }

  void GoTo(const char* scene) {
    // A failed ASSERT in this helper returns only from the helper; the test that called it goes
    // on.
    ASSERT_TRUE(player.PressKey("F12"));
    DevWindow* window = player.World().FindComponents<DevWindow>().front();
    window->SetInputField(scene);
    window->GoToScene();
    ASSERT_TRUE(player.PressKey("F12"));
    // The wait asks for the button and for its text key, because callers dereference Answer as
    // soon as GoTo returns.
    ASSERT_TRUE(player.WaitUntil([this] { return Answer(1) != nullptr && !Answer(1)->ButtonTextKey.empty(); }, 600,
                                 "the scene's answers"));
    player.Wait(3);
  }

  narrative::ParameterButtonChanger* Answer(int number) const {
    const std::string name = "Answer" + std::to_string(number);
    // Hidden buttons count too, so an answer is found before its page is shown. The result is null
    // until a scene with that answer is loaded.
    for (auto* button : player.World().FindComponents<narrative::ParameterButtonChanger>(/*includeHidden=*/true)) {
      if (button->GetObject().Name() == name) return button;
    }
    return nullptr;
  }

  // Pages through the text until the answers show, then chooses one and confirms it.
  void Choose(int number) {
    // Twenty pages at most, so a scene whose answer never comes into view cannot keep the loop
    // running for ever.
    for (int page = 0; page < 20 && !player.InView(Answer(number)->GetObject()); ++page) {
      ASSERT_TRUE(player.Click("StoryScene/Main/LeftPage/NextPage"));
      player.Wait(1);
    }
    engine::Object& answer = Answer(number)->GetObject();
    ASSERT_TRUE(player.WaitUntil([&] { return static_cast<bool>(player.Pressable(answer)); }, 600, "the answers"));
    ASSERT_TRUE(player.Click(answer));
    player.Wait(0.5);
    ASSERT_TRUE(player.Click(answer));
    player.Wait(2);
  }

  static std::string Json(const narrative::ParametersData& data) {
    return engine::WriteJson(engine::DescriptionOf<narrative::ParametersData>().Write(&data), true);
  }

  static core::ParametersManager& Parameters() { return *core::ParametersManager::Instance(); }
  static int Relation(core::CharacterList character) {
    return Parameters().GetCharacterRelation(Parameters().GetCharacterByName(character),
                                             core::CharacterParametersSerializeHelper::Initiate()->Characters);
  }
};

TEST_F(StoryToolsTest, GodModeOpensAnAnswerThatTheHeroCannotYetChoose) {
  ASSERT_TRUE(player.PressKey("F12"));
  ASSERT_TRUE(player.Click(*player.Find(
      [](const engine::Object& object) { return object.Path().ends_with("Console/MainWindow/GodMode"); })));
  ASSERT_TRUE(player.PressKey("F12"));
  GoTo(kScene);
  EXPECT_TRUE(Answer(2)->GetButtonInteractbleStatus());
}

TEST_F(StoryToolsTest, ASceneBakedStrippedAndWrittenBackPlaysAsBefore) {
  GoTo(kScene);
  engine::Object& root = *player.Find("StoryScene");
  EXPECT_FALSE(Answer(2)->GetButtonInteractbleStatus()) << "the rope needs a curious child";
  // Both lists are taken from the untouched scene; answer k lies at index k - 1.
  std::vector<std::string> before;
  std::vector<bool> open;
  for (int k = 1; k <= 3; ++k) {
    before.push_back(Json(ParametersDataOf(*Answer(k))));
    open.push_back(Answer(k)->GetButtonInteractbleStatus());
  }
  narrative::SceneData baked = ReadSceneData(kScene, root);
  ASSERT_TRUE(baked.AnswersData);
  ASSERT_EQ(baked.AnswersData->ParametersDatas.size(), 3U);
  ClearScene(baked, root);
  // Shows that the scene was really emptied; otherwise the comparison below would hold even if
  // PopulateScene wrote nothing.
  EXPECT_TRUE(Answer(1)->Parameters.empty());
  EXPECT_TRUE(Answer(2)->Condition.empty());
  PopulateScene(baked, root);
  for (int k = 1; k <= 3; ++k) {
    Answer(k)->CheckUnlocked();
    EXPECT_EQ(Json(ParametersDataOf(*Answer(k))), before[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(Answer(k)->GetButtonInteractbleStatus(), open[static_cast<std::size_t>(k - 1)]) << k;
  }
  // Walking out onto the ice: a brush with death, and Kip's friendship.
  const int death = Parameters().GetParameterValue(core::ParametersList::Death);
  // Read just before the choice, so the test checks a change of one and not an absolute number.
  const int kip = Relation(core::CharacterList::Tommas);
  Choose(1);
  EXPECT_EQ(Parameters().GetParameterValue(core::ParametersList::Death), death + 1);
  EXPECT_EQ(Relation(core::CharacterList::Tommas), kip + 1);
}

}  // namespace
}  // namespace devtools
