/*
 * Opens the load window from the main menu over saves made on the spot, and checks listing,
 * deleting, loading, key handling and closing. OpenWith makes one save for each name, dated a day
 * apart by the fixture, so the last name given ends up in the top slot. The helpers look slots and
 * popup buttons up by path on each call, so they show the window as it is at that moment. What the
 * window shows is then compared with what SaveLoadManager holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/managers/game_manager.h"
#include "engine/text/label.h"
#include "save/save_load_manager.h"
#include "support/log_capture.h"
#include "windows/menus/load_window.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view kSlots = "LoadCanvas/Load/Card/Content/Slots/";

class LoadWindowTest : public MenuTest {
 protected:
  void OpenWith(std::initializer_list<const char*> heroes) {
    ReachMainMenu();
    for (const char* hero : heroes) MakeSave(hero);
    // Loads the menu again so that it starts with the saves in place; without saves its Continue
    // button takes no press.
    game->World().LoadScene("MainMenu");
    ReachMainMenu();
    ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Continue"));
    ASSERT_TRUE(WaitFor("LoadCanvas"));
    player->Frame();
  }
  // The heroes of the slots shown, top to bottom.
  std::vector<std::string> Shown() const {
    std::vector<std::string> heroes;
    for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
      engine::Object* view = player->Find(std::string(kSlots) + slot + "/View");
      // An emptied slot adds no entry, so the list may be shorter than three and still keeps its
      // order.
      if (view == nullptr || view->IsDestroyed()) continue;
      const std::string text = view->GetComponent<SaveSlot>()->SaveName->Text;
      // The name is what stands before the first dot: "Cato. Childhood. " gives "Cato". A hero's
      // name with a dot in it would be cut short.
      heroes.push_back(text.substr(0, text.find('.')));
    }
    return heroes;
  }
  // The slot must hold a view, because the result of Find is dereferenced.
  engine::Object& Slot(std::string_view slot) const {
    return *player->Find(std::string(kSlots) + std::string(slot) + "/View");
  }
  // Works only while the popup is open; its buttons are looked up inside it.
  engine::Object& PopupButton(std::string_view button) const {
    return *player->Find("DeleteSaveSlotConfirmPopup")->Find(std::string("Card/Content/") + std::string(button));
  }
};

TEST_F(LoadWindowTest, ListsTheSavesNewestFirstWithTheirPlaceInTheStory) {
  // Capturing begins before the window opens, so warnings logged while its slots are filled are
  // caught too.
  testing_support::LogCapture warnings(engine::LogLevel::Warning);
  OpenWith({"Ada", "Bran", "Cato"});
  // The games were saved before a scene opened: they have no scene title, which is left out, not asked for.
  EXPECT_THAT(warnings.Lines(), ::testing::Not(::testing::Contains(HasSubstr("has no text"))));
  EXPECT_THAT(Shown(), ElementsAre("Cato", "Bran", "Ada"));
  EXPECT_TRUE(player->Sees("3 / 3"));
  const std::string description = Slot("Slot1").GetComponent<SaveSlot>()->SaveName->Text;
  // The first line holds the hero and the stage of life and keeps its trailing space. The second
  // begins with the year and would end with the scene's title, which is empty here.
  EXPECT_EQ(description.substr(0, description.find('\n')), "Cato. Childhood. ");
  EXPECT_THAT(description, HasSubstr("\nYear 1118. "));
  Shot("load_window_en");
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(LoadWindowTest, WithoutSavesNoSlotRemains) {
  ReachMainMenu();
  // The window is loaded directly on top of the menu, since Continue cannot be pressed when there
  // is nothing to load.
  game->World().LoadScene("LoadWindow", engine::LoadMode::Additive);
  player->Frame(2);
  EXPECT_THAT(Shown(), ::testing::IsEmpty());
  EXPECT_TRUE(player->Sees("0 / 3"));
}

TEST_F(LoadWindowTest, DeletingTheMiddleSlotAsksFirstAndKeepsTheChainOfNavigation) {
  OpenWith({"Ada", "Bran", "Cato"});
  ASSERT_TRUE(player->Click(*Slot("Slot2").Find("Delete")));
  ASSERT_TRUE(WaitFor("DeleteSaveSlotConfirmPopup"));
  Shot("delete_slot_en");
  ASSERT_TRUE(player->Click(PopupButton("Cancel")));
  player->Frame();
  EXPECT_EQ(player->Find("DeleteSaveSlotConfirmPopup"), nullptr);
  // Opening the popup deletes nothing by itself: after Cancel all three saves are still there.
  EXPECT_EQ(save::SaveLoadManager::Instance()->GetCurrentSavesCount(), 3);

  ASSERT_TRUE(player->Click(*Slot("Slot2").Find("Delete")));
  ASSERT_TRUE(WaitFor("DeleteSaveSlotConfirmPopup"));
  ASSERT_TRUE(player->Click(PopupButton("Confirm")));
  player->Frame(2);
  EXPECT_THAT(Shown(), ElementsAre("Cato", "Ada"));
  EXPECT_TRUE(player->Sees("2 / 3"));
  // The top slot's downward link pointed at the slot that is now deleted. It has to lead to the
  // one that follows, or the arrow keys would stop at the top.
  EXPECT_EQ(Slot("Slot1").GetComponent<SaveSlot>()->SelectOnDown.TryGet(), Slot("Slot2").GetComponent<SaveSlot>());
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(LoadWindowTest, ChoosingASlotRestoresItsSaveAndHandsOverToTheLoadingScreen) {
  OpenWith({"Ada", "Bran"});
  ASSERT_TRUE(player->Click(Slot("Slot2")));
  ASSERT_TRUE(WaitForScene("GameLoadingScreen"));
  ASSERT_TRUE(WaitForScene("LoadWindow", /*loaded=*/false));
  // Bran was saved last, so finding Ada as the current file shows that the save came from the
  // chosen slot and is not left over from MakeSave.
  EXPECT_EQ(save::SaveLoadManager::Instance()->CurrentSaveFile().HeroName, "Ada");
}

TEST_F(LoadWindowTest, KeysChooseASlotOnlyOnceTheSelectionHasSettledOnIt) {
  OpenWith({"Ada", "Bran"});
  SaveSlot& top = *Slot("Slot1").GetComponent<SaveSlot>();
  SaveSlot& second = *Slot("Slot2").GetComponent<SaveSlot>();
  // An arrow turns navigation on. Submit in the very frame the selection moves chooses nothing: neither the slot
  // it leaves nor the one it comes to.
  ASSERT_TRUE(player->PressKey("Down"));
  // Puts the selection on a known slot, wherever the arrow took it, and the next frame lets it
  // settle there.
  top.Select();
  player->Frame();
  ASSERT_TRUE(top.IsChosenByKeys());
  second.Select();
  // No frame runs between the selection's move and this key, so both fall into the same frame.
  ASSERT_TRUE(player->KeyDown("Return"));
  player->Frame();
  ASSERT_TRUE(player->KeyUp("Return"));
  // With the key released, these frames let the selection settle on the second slot without a
  // submit waiting.
  player->Frame(3);
  EXPECT_FALSE(top.IsChosenByKeys());
  EXPECT_TRUE(second.IsChosenByKeys());
  EXPECT_EQ(game->World().FindScene("GameLoadingScreen"), nullptr) << "nothing was loaded";

  // Now that the selection has settled, the key reaches the second slot and asks before deleting;
  // Cancel then leaves both saves in place.
  ASSERT_TRUE(player->PressKey("Delete"));
  ASSERT_TRUE(WaitFor("DeleteSaveSlotConfirmPopup", 10)) << "the advanced action asks to delete";
  ASSERT_TRUE(player->Click(PopupButton("Cancel")));
  ASSERT_TRUE(player->WaitUntil([this] { return player->Find("DeleteSaveSlotConfirmPopup") == nullptr; }, 10,
                                "the popup's going"));
  EXPECT_EQ(save::SaveLoadManager::Instance()->GetCurrentSavesCount(), 2);
}

TEST_F(LoadWindowTest, BackAndEscapeBothCloseTheWindowAndGiveTheMenuItsButtonsBack) {
  for (const char* close : {"Back", "Escape"}) {
    SCOPED_TRACE(close);
    OpenWith({"Ada"});
    if (std::string_view(close) == "Back") {
      ASSERT_TRUE(player->Click("LoadCanvas/Load/Card/Content/Back"));
    } else {
      ASSERT_TRUE(player->PressKey("Escape"));
    }
    ASSERT_TRUE(WaitForScene("LoadWindow", /*loaded=*/false));
    player->Frame();
    // A press that succeeds proves that the menu's buttons work again. The window is then closed
    // with Escape, so that the next round starts from the bare menu.
    EXPECT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Continue"));
    ASSERT_TRUE(WaitFor("LoadCanvas"));
    ASSERT_TRUE(player->PressKey("Escape"));
    ASSERT_TRUE(WaitForScene("LoadWindow", /*loaded=*/false));
    // Both rounds run in the same game. Deleting the save lets the second round begin with none,
    // as the first did.
    save::SaveLoadManager::Instance()->DeleteSaveSlot(0);
  }
}

TEST_F(LoadWindowTest, ASceneWithASaveStepSavesTheGameAsItOpens) {
  ReachMainMenu();
  MakeSave("Ada");
  // The turn changes after MakeSave has already saved, so a 4 in the last record must come from
  // the save made by the scene.
  core::GameManager::Instance()->SetTurn(4);
  // The scene holds a single object with the save step and nothing calls it, so loading the scene
  // has to be enough to save.
  game->World().RegisterScene("MillInWinter", {.Build = [](engine::Scene& scene, const void* /*prepared*/) {
                                scene.GetWorld().CreateObject("Save", nullptr, &scene).AddComponent<SaveGame>();
                              }});
  game->World().LoadScene("MillInWinter");
  player->Frame();
  EXPECT_EQ(save::SaveLoadManager::Instance()->CurrentSaveFile().Turn, 4);
  EXPECT_EQ(save::SaveLoadManager::Instance()->LastSavedRecord().Turn, 4);
}

}  // namespace
}  // namespace windows::testing
