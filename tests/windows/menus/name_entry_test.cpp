/*
 * Types names into the popup for a new game and checks what the field keeps, when Next may be
 * pressed and what a finished entry leaves in the managers. OpenNameEntry comes first in each
 * test: it opens the popup, fills window and field, and clicks the field so that typing reaches
 * it. Pressing Next closes the popup, so from then on the tests ask the managers and no longer use
 * those two pointers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "save/save_load_manager.h"
#include "windows/menus/menu_fixture.h"
#include "windows/menus/name_request_window.h"

namespace windows::testing {
namespace {

class NameEntryTest : public MenuTest {
 protected:
  void OpenNameEntry() {
    ReachMainMenu();
    ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/NewGame"));
    ASSERT_TRUE(WaitFor("NameRequestPopup"));
    window = game->World().FindComponent<NameRequestWindow>();
    field = window->_name.TryGet();
    ASSERT_TRUE(player->Click(field->GetObject()));
  }
  engine::Button& Next() const { return *window->_nextButton; }
  std::string Typed() const { return field->Text; }

  NameRequestWindow* window = nullptr;
  engine::TextField* field = nullptr;
};

TEST_F(NameEntryTest, NextTakesTwoCharactersAndStartsTheGameWithTheChosenModes) {
  OpenNameEntry();
  // One character is too few: the button stays off and its label is drawn at half strength.
  player->Type("A");
  player->Frame();
  EXPECT_FALSE(Next().IsInteractable());
  EXPECT_FLOAT_EQ(Next().GetObject().GetComponentInChildren<engine::Label>()->Tint.A, 0.5F);
  player->Type("da");
  player->Frame();
  EXPECT_TRUE(Next().IsInteractable());
  EXPECT_FLOAT_EQ(Next().GetObject().GetComponentInChildren<engine::Label>()->Tint.A, 1);
  Shot("name_entry_en");
  // Forgets the clicks heard so far, so the count at the end covers only this entry.
  TakeClicks();

  // Only one of the two modes is switched on, so the checks below would notice if they were mixed
  // up or both set.
  ASSERT_TRUE(player->Click(*window->GetObject().Find("Card/Content/IronMan/On")));
  ASSERT_TRUE(player->Click(Next().GetObject()));
  player->Frame();
  EXPECT_EQ(player->Find("NameRequestPopup"), nullptr);
  EXPECT_EQ(core::ParametersManager::Instance()->HeroName(), "Ada");
  EXPECT_EQ(core::GameManager::Instance()->OpenedSceneName(), "Disclaimer") << "the flow begins the story";
  EXPECT_FALSE(core::GameManager::Instance()->StoryMode);
  EXPECT_TRUE(core::GameManager::Instance()->IronManMode);
  EXPECT_EQ(save::SaveLoadManager::Instance()->GetCurrentSavesCount(), 1);
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(NameEntryTest, ANameKeepsOnlyWhatTheTitleFontCanDrawAndStaysPlainText) {
  OpenNameEntry();
  // The book face has Latin and Cyrillic but no Hangul; markup characters are letters like any other.
  player->Type("<b>Ан한</b>");
  player->Frame();
  // Only the Hangul letter is dropped, from the middle of the text; the letters around it and the
  // tags stay as typed.
  EXPECT_EQ(Typed(), "<b>Ан</b>");
  ASSERT_TRUE(player->Click(Next().GetObject()));
  player->Frame();
  EXPECT_EQ(core::ParametersManager::Instance()->HeroName(), "<b>Ан</b>");
  // The name is checked in the save's listing too, so it must get through saving unchanged, with
  // its tags as plain text.
  EXPECT_EQ(save::SaveLoadManager::Instance()->LoadMetaSaves().front().HeroName, "<b>Ан</b>");
}

TEST_F(NameEntryTest, ANameOfCharactersTheFontLacksLeavesNothingToAccept) {
  OpenNameEntry();
  player->Type("한국");
  player->Frame();
  EXPECT_EQ(Typed(), "");
  // What counts is what remains in the field: two characters were typed, which would be enough,
  // but none was kept.
  EXPECT_FALSE(Next().IsInteractable());
}

TEST_F(NameEntryTest, ALongNameShrinksFromThirtyTwoToTwentyFourAndNoFurther) {
  OpenNameEntry();
  engine::Label& shown = *window->_name->TextLabel;
  std::vector<float> sizes;
  // A wide letter is used so that the text outgrows the field soon; the size is noted after each
  // one.
  for (int letter = 0; letter < 24; ++letter) {
    player->Type("W");
    sizes.push_back(shown.FontSize);
  }
  EXPECT_EQ(sizes.front(), 32);
  EXPECT_LT(sizes.back(), 32) << "the field's own limit leaves room to shrink";
  EXPECT_GE(sizes.back(), 24);
  // Sorted with greater means that the size never grows as the name gets longer; equal neighbours
  // are allowed.
  EXPECT_TRUE(std::ranges::is_sorted(sizes, std::greater<>()));

  // In a field too narrow for even the smallest size, the size stays what it was before.
  shown.Transform().SizeDelta.X = -600;
  player->Frame();
  // 31 is neither the largest nor the smallest size, so finding it again shows that the handler
  // left the size alone and did not fall back to 32 or 24.
  shown.FontSize = 31;
  // The text has not changed, so the handler is called directly to make it measure again at the
  // new width.
  window->OnNameInputChanged(field->Text);
  EXPECT_EQ(shown.FontSize, 31);
}

}  // namespace
}  // namespace windows::testing
