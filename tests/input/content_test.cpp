/*
 * Runs input screens built from the authored content on a headless stage. The fixture mounts the
 * content and picture folders, indexes the assets and hands files, assets, trees and texts to the
 * world through its ContentAccess. The tests then load the input map or instantiate screen trees
 * by path, step frames through the player and read the result from the input manager, the panel or
 * the screen text. Frames matter throughout, because components act on a new tree or an unplugged
 * gamepad while frames run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/components.h"
#include "core/managers/game_manager.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/content/terms.h"
#include "engine/input/input_player.h"
#include "engine/ui/selectable.h"
#include "engine/world/content_access.h"
#include "engine/world/templates.h"
#include "input/context_keeper.h"
#include "input/gamepad_disconnected.h"
#include "input/input_action_ids.h"
#include "input/input_package.h"
#include "input/tirel_input_manager.h"
#include "support/folders.h"
#include "support/player.h"

namespace input::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// The game's own content, opened as the game opens it, for a headless stage.
class ContentTest : public ::testing::Test {
 protected:
  // Both folders are mounted before Index is called and before Terms is built over the files.
  // Terms is held by pointer for that reason: a plain member would be constructed before this body
  // runs, and so before the mounts. The language is chosen last.
  ContentTest() {
    app::RegisterComponents();
    engine::InstallLuaContentReader();
    files.Mount(testing_support::SourceFolder() / "content");
    files.Mount(testing_support::DrawnPictures());
    assets.Index();
    texts = std::make_unique<engine::Terms>(files);
    engine::ContentAccess& access = engine::ContentAccess::Of(world);
    access.Files = &files;
    access.AssetStore = &assets;
    access.Trees = &trees;
    access.Texts = texts.get();
    texts->SetLanguage("English");
  }

  // Declaration order matters here: assets is built from files, and trees from both. The stage
  // comes after them and is therefore destroyed first, so the raw pointers put into the
  // ContentAccess stay valid for as long as the stage lives.
  engine::ContentFiles files;
  engine::Assets assets{files};
  engine::ContentTrees trees{files, assets};
  std::unique_ptr<engine::Terms> texts;
  testing_support::Stage stage;
  engine::World& world = stage.World();
  testing_support::Player& player = stage.Player();
};

TEST_F(ContentTest, TheAuthoredMapNamesEveryActionTheGameNumbersOrReadsByName) {
  const engine::Asset<InputMapAsset> asset = assets.Load<InputMapAsset>("input_map");
  ASSERT_TRUE(asset);
  const engine::InputMap& map = asset->Map;
  // These are looked up by number and the next group by name. EXPECT lets the loop go on after a
  // miss, and the streamed id or name tells which entry failed.
  for (const int id : {InputActionIds::UIHorizontal, InputActionIds::UIVertical, InputActionIds::UISubmit,
                       InputActionIds::UICancel, InputActionIds::ScrollVertical, InputActionIds::A_Button,
                       InputActionIds::B_Button, InputActionIds::DPadUp, InputActionIds::MouseY}) {
    EXPECT_GE(map.FindAction(id), 0) << id;
  }
  for (const char* name : {"ControlSwitcher", "SetPointerControl", "SetNavigationControl", "UISubmit", "PrevPage",
                           "NextPage", "UIAdvanced"}) {
    EXPECT_GE(map.FindAction(name), 0) << name;
  }
  for (const char* category : {"Default", "Inventory", "UI"}) EXPECT_GE(map.FindCategory(category), 0) << category;
  EXPECT_TRUE(map.Navigation().IsSet());
}

TEST_F(ContentTest, TheInputSystemSetsUpTheAuthoredContextsAndMapOnceForTheRun) {
  engine::Object& first = trees.Instantiate(world, "screens/input/input_system");
  // Held by handle, not by reference, because this object is expected to be gone after the frame
  // and a handle can still be asked whether it is alive.
  const engine::Handle<engine::Object> second(&trees.Instantiate(world, "screens/input/input_system"));
  player.Frame();
  EXPECT_FALSE(second.IsAlive());
  TirelInputManager* manager = TirelInputManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(&manager->GetObject(), &first);
  for (const char* name : {"GameMainContext", "Game", "Pause", "MouseSpeedSlider"}) {
    EXPECT_NE(manager->FindContext(name), nullptr) << name;
  }
  EXPECT_TRUE(manager->ContextIsButtonControlled("GameMainContext"));
  EXPECT_GE(engine::InputMapping::Of(world).Map().FindAction("SetNavigationControl"), 0);
  // It begins in pointer mode.
  EXPECT_TRUE(manager->IsPointerMode());
  EXPECT_FALSE(InputPackage::Player(world).AreMapsEnabled("UI", engine::ControllerKind::Gamepad));
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(ContentTest, EveryControlOfAPopupJoinsThePopupsOwnContextWhichOpensWithIt) {
  trees.Instantiate(world, "screens/input/input_system");
  player.Frame();
  TirelInputManager* manager = TirelInputManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The manager begins in pointer mode, so this leaves that mode before the first popup opens.
  manager->SetPointerMode(false);
  for (const char* path : {"screens/popups/NameRequestPopup", "screens/popups/DeleteSaveSlotConfirmPopup",
                           "screens/popups/ExitConfirmationPopup", "screens/popups/ConfirmationPopup",
                           "screens/popups/RestartOrContinuePopup", "screens/popups/LoadPreviousChapterConfirmPopup"}) {
    SCOPED_TRACE(path);
    engine::Object& popup = trees.Instantiate(world, path);
    player.Frame(2);
    const auto* screen = popup.GetComponent<ContextActivator>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(manager->GetTopContext(), screen->conName);
    int controls = 0;
    popup.Visit([&](engine::Object& object) {
      // Objects without a Selectable are passed over. A failed ASSERT in this lambda returns from
      // the lambda alone, so the visit still goes on to the remaining objects.
      if (object.GetComponent<engine::Selectable>() == nullptr) return;
      ++controls;
      const auto* item = object.GetComponent<TirelControlItem>();
      ASSERT_NE(item, nullptr) << object.Path();
      EXPECT_EQ(item->targetContext, screen->conName) << object.Path();
      EXPECT_TRUE(manager->FindContext(screen->conName)->HoldsItem(item)) << object.Path();
    });
    // Without this, a popup in which no Selectable was found would pass, since the checks above
    // would never have run.
    EXPECT_GT(controls, 0);
    // The popup is destroyed and frames are run before the next path, so that each popup is
    // checked without the previous one beside it.
    world.Destroy(popup);
    player.Frame(2);
  }
}

TEST_F(ContentTest, TheGamepadLostPanelComesWhenTheGamepadInUseGoesAndLeavesWhenPlayGoesOn) {
  // No input system is instantiated in this test, so the authored map is given to the world
  // directly.
  InputPackage::UseMap(world, assets.Load<InputMapAsset>("input_map")->Map);
  engine::Object& panel = trees.Instantiate(world, "screens/input/gamepad_lost");
  auto* lost = panel.GetComponent<XboxGamepadDisconnected>();
  player.Frame();
  EXPECT_FALSE(panel.IsActiveSelf());

  testing_support::VirtualGamepad& gamepad = player.PlugInGamepad();
  // The press makes this gamepad the one in use before it is pulled out. The second round below
  // does the same with its own gamepad.
  ASSERT_TRUE(player.PressButton("a"));
  player.UnplugGamepad(gamepad);
  player.Frame();
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_TRUE(player.Sees("The gamepad has been disconnected"));
  EXPECT_FALSE(player.Sees("Геймпад"));
  // It stays over every scene.
  world.RegisterScene("Next", {});
  world.LoadScene("Next");
  player.Frame();
  EXPECT_TRUE(panel.IsActiveInHierarchy());

  ASSERT_TRUE(player.PressKey("Space"));
  EXPECT_FALSE(panel.IsActiveSelf()) << "the keyboard goes on";
  testing_support::VirtualGamepad& again = player.PlugInGamepad();
  ASSERT_TRUE(player.PressButton("a"));
  player.UnplugGamepad(again);
  player.Frame();
  // The panel must be up again here, or the check that a returning gamepad hides it would prove
  // nothing.
  ASSERT_TRUE(panel.IsActiveSelf());
  // No separate frame is stepped afterwards: the panel must already be hidden when this call
  // returns.
  player.PlugInGamepad();
  EXPECT_FALSE(panel.IsActiveSelf()) << "a gamepad is back";

  // In Russian it speaks Russian; in a third language it keeps the message it showed last.
  texts->SetLanguage("Russian");
  lost->Show();
  player.Frame();
  EXPECT_TRUE(player.Sees("Геймпад отключён"));
  EXPECT_FALSE(player.Sees("The gamepad"));
  lost->Hide();
  // The message shown last was Russian, so Russian is what stays, not the English the test began
  // with.
  texts->SetLanguage("Korean");
  lost->Show();
  player.Frame();
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_TRUE(player.Sees("Геймпад отключён"));
  EXPECT_TRUE(player.NoErrors());

  // Once there is a game manager, its setting is the player's language.
  lost->Hide();
  core::GameManager* game = nullptr;
  {
    // The hold lives in this block alone, so it has ended before the setting is written and the
    // panel is shown.
    const engine::World::HookHold hold(world);
    game = world.CreateObject("GameManager").AddComponent<core::GameManager>();
  }
  // The texts are still set to Korean and the last message was Russian, so the English card coming
  // up shows that this setting decides.
  game->GameSettings.Language = core::Languages::Eng;
  lost->Show();
  EXPECT_TRUE(panel.Find("Card/Eng")->IsActiveSelf());
  EXPECT_FALSE(panel.Find("Card/Ru")->IsActiveSelf());
}

}  // namespace
}  // namespace input::testing
