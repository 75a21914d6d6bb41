/*
 * Checks that one press opens the profile through the facade's plugin and that the button then
 * stays unusable for about a second, counted in frames, before it works again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "platform/platform_fixture.h"
#include "platform/pquorv_main_menu.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class PQuorvMainMenuTest : public testing::PlatformTest {};

TEST_F(PQuorvMainMenuTest, APressOpensTheProfileAndTheButtonRestsForASecond) {
  testing::RecordingPlugin& plugin = RecordedFacade();
  engine::Object& object = world.CreateObject("Profile");
  object.AddComponent<engine::RectTransform>();
  auto* button = object.AddComponent<engine::Button>();
  auto* menu = world.CreateObject("Menu").AddComponent<PQuorvMainMenu>();
  menu->ProfileButton = button;
  engine::Connection pressing = button->OnClick.AddListener([menu] { menu->PressProfileButton(); });
  button->Press();
  // This press lands while the button rests and must leave no second ShowProfile.
  button->Press();
  EXPECT_THAT(plugin.Take(), ElementsAre("ShowProfile"));
  EXPECT_FALSE(button->IsInteractable());
  // At 60 frames a second, 59 frames stop just short of the second; three more make 62 and carry
  // it past with a small margin.
  for (int frame = 0; frame < 59; ++frame) Frame();
  EXPECT_FALSE(button->IsInteractable());
  for (int frame = 0; frame < 3; ++frame) Frame();
  EXPECT_TRUE(button->IsInteractable());
  button->Press();
  EXPECT_THAT(plugin.Take(), ElementsAre("ShowProfile"));
}

}  // namespace
}  // namespace platform
