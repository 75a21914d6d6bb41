/*
 * Tests a localised label, a main menu button with pictures per language, the next button with its
 * hint, and the link to the user agreement. A component is added to objects in the fixture's world
 * and given a frame to start before the test changes language, pointer or time. Results are read
 * from neighbouring parts, such as the Label or Image on the same object, because that is where
 * these components write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/labels.h"
#include "ui_fixture.h"

namespace ui {
namespace {

using LabelsTest = testing::UiTest;

TEST_F(LabelsTest, ALocalisedLabelJoinsItsTwoTermsAndFollowsTheLanguage) {
  engine::Object& object = world.CreateObject("Caption", page);
  auto* label = object.AddComponent<engine::Label>();
  auto* localised = object.AddComponent<TextLabelLocalization>();
  // While this flag is set the label joins the terms of Keys with a space, here "Chapter" and
  // "Childhood"; once it is cleared below, the single Key counts.
  localised->ItsKeysCombination = true;
  localised->Keys = {"Chapter", "Chapter1"};
  player.Frame();
  EXPECT_EQ(label->Text, "Chapter Childhood");
  // No frame runs before the next check, so the label must change within this call.
  game->SetGameLanguage(core::Languages::Rus);
  EXPECT_EQ(label->Text, "Глава Детство");
  localised->ItsKeysCombination = false;
  localised->Key = "Year";
  game->SetGameLanguage(core::Languages::Jap);
  EXPECT_EQ(label->Text, "年");
  EXPECT_EQ(label->Font, game->JapaneseMaterial);
}

TEST_F(LabelsTest, AMainMenuButtonTakesThePicturesOfTheNewLanguageInTheNextFrame) {
  engine::Object& object = world.CreateObject("Start", page);
  object.AddComponent<engine::RectTransform>();
  auto* image = object.AddComponent<engine::Image>();
  auto* menu = object.AddComponent<CustomMainMenuButton>();
  menu->button = object.AddComponent<engine::Button>();
  const auto picture = [&](const char* key) { return assets.Load<engine::Picture>(key); };
  menu->Eng_NormalSprite = picture("hud_ring");
  menu->Pr_NormalSprite = picture("seal");
  menu->Pr_HighlightedSprite = picture("hud_ring_current");
  player.Frame();
  EXPECT_EQ(image->Source.Key(), "hud_ring");
  // Written straight into the settings, not through SetGameLanguage, so the button has to notice
  // the change itself in the next frame.
  game->GameSettings.Language = core::Languages::Pt_Br;
  player.Frame();
  EXPECT_EQ(image->Source.Key(), "seal");
  EXPECT_EQ(menu->button->Pictures.Highlighted.Key(), "hud_ring_current");
  menu->OnPointerEnter({});
  EXPECT_EQ(image->Source.Key(), "hud_ring_current");
  menu->OnPointerExit({});
  EXPECT_EQ(image->Source.Key(), "seal");
  // The value 9 must fall back to the English set; comparing addresses proves that the button's
  // own field is returned.
  EXPECT_EQ(menu->SpritesFor(static_cast<core::Languages>(9)).Normal, &menu->Eng_NormalSprite);
}

TEST_F(LabelsTest, ATapOnTheDisabledNextButtonShowsTheNameLengthHint) {
  engine::Object& hint = world.CreateObject("Hint", page);
  auto* controller = hint.AddComponent<NameLengthTooltipController>();
  hint.SetActive(false);
  engine::Object& next = world.CreateObject("Next", page);
  next.AddComponent<engine::RectTransform>()->SizeDelta = {300, 100};
  next.AddComponent<engine::Image>();
  next.AddComponent<NextButtonClick>()->NameLengthHelpTooltip = controller;
  auto* button = next.AddComponent<engine::Button>();
  int presses = 0;
  connections.push_back(button->OnClick.AddListener([&presses] { ++presses; }));
  player.Frame(2);
  ASSERT_TRUE(player.Click(next));
  EXPECT_FALSE(hint.IsActiveSelf());
  EXPECT_EQ(presses, 1) << "the click is handed on to the button";
  button->Interactable = false;
  // The button is no longer interactable, so the tap goes by position and must reach the hint
  // instead.
  TapAt(next);
  EXPECT_TRUE(hint.IsActiveSelf());
  EXPECT_EQ(presses, 1);
  controller->DisactivePopup();
  EXPECT_FALSE(hint.IsActiveSelf());
}

TEST_F(LabelsTest, TheUserAgreementOpensItsAddressAMomentLaterAndNothingWithoutOne) {
  std::vector<std::string> opened;
  // Replaces the opening of a browser with a record of the addresses asked for.
  Browser::Of(world).Open = [&opened](std::string_view url) { opened.emplace_back(url); };
  auto* agreement = world.CreateObject("Agreement", page).AddComponent<UserAgreement>();
  player.Frame();
  agreement->OnButtonPressed();
  player.Wait(1);
  EXPECT_THAT(opened, ::testing::IsEmpty());

  extra.Write("text/en/agreement.json", R"({"USERAGREEMENT_URL": "https://vostel.example/agreement"})");
  // Read the English texts anew, with the address.
  terms->SetLanguage("Russian");
  terms->SetLanguage("English");
  agreement->OnButtonPressed();
  // Nothing after 0.3 seconds and one address after 0.4 puts the delay between the two.
  player.Wait(0.3);
  EXPECT_THAT(opened, ::testing::IsEmpty());
  player.Wait(0.1);
  EXPECT_THAT(opened, ::testing::ElementsAre("https://vostel.example/agreement"));
}

}  // namespace
}  // namespace ui
