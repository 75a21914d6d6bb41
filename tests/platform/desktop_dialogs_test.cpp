/*
 * Plays one scene with no real window and checks the desktop's dialogs from outside, by the pixel
 * in the middle of the screenshot and by the bridge's list of open dialogs. The colour taken
 * before a dialog opens is the baseline: it must change while dialogs lie over the game and come
 * back once both are gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/clock.h"
#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/desktop_java.h"
#include "platform/platform_services.h"
#include "platform/pquorv.h"
#include "support/player.h"

namespace platform {
namespace {

// A native message on the desktop, as the player sees it: over the game, in the middle of the window, until a tap
// beside it cancels it.
TEST(DesktopDialogsTest, AMessageShowsOverTheProfileAndTheGameAndATapBesideItCancelsTheNewest) {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::Host host{world, {.Width = 960, .Height = 540, .Headless = true}};
  world.RegisterScene("Main", {});
  world.LoadScene("Main");
  engine::Object& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::Object& backdrop = world.CreateObject("Backdrop", &canvas);
  backdrop.AddComponent<engine::RectTransform>()->Stretch();
  backdrop.AddComponent<engine::Image>()->Tint = {0.2F, 0.4F, 0.6F, 1};
  auto bridge = std::make_shared<DesktopJavaBridge>();
  DesktopJavaBridge& desktop = *bridge;
  PlatformServices::Of(world).SetBridge(bridge);
  testing_support::Player player(world, host, clock);

  // For 960 by 540 the index is 270 * 960 + 480 = 259680, the middle of the picture. The mask
  // keeps the low 24 bits, so the top byte takes no part in the comparison.
  const auto centre = [&] {
    const engine::Pixels shot = host.Screenshot();
    return shot.Data.at(static_cast<std::size_t>(270 * shot.Width + 480)) & 0xFFFFFFU;
  };
  player.Frame(2);
  const std::uint32_t game = centre();
  PQuorv::GetInstance().ShowProfile();
  PQuorv::GetInstance().MessageShow("Авторизация не удалась, проверьте подключение к интернету.");
  // The dialogs are made on another thread. Without this wait the next frames could be drawn
  // before they exist.
  desktop.WaitForInterfaceThread();
  player.Frame(3);
  EXPECT_NE(centre(), game) << "the dialog lies over the middle of the window";
  // A picture is written only when the variable names a folder.
  if (const char* folder = std::getenv("VOSTEL_SCREENSHOTS")) {
    ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(folder) / "desktop_message.png"));
  }
  ASSERT_EQ(desktop.OpenDialogs().size(), 2U);
  ASSERT_TRUE(player.ClickAt({40, 40}));
  player.Frame(3);
  EXPECT_EQ(desktop.OpenDialogs().size(), 1U) << "the newest goes first";
  ASSERT_TRUE(player.ClickAt({40, 40}));
  player.Frame(3);
  EXPECT_THAT(desktop.OpenDialogs(), ::testing::IsEmpty());
  EXPECT_EQ(centre(), game);
}

}  // namespace
}  // namespace platform
