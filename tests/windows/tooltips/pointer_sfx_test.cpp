/*
 * Drives a pointer over three controls and reads which clip the sound manager's own sources play
 * for it. The controls' players hold short named clips, and Playing turns a source into the name
 * of its running clip, or an empty string in silence. Clicks go through one source while entering
 * and leaving have one each, so a single move can be checked for both.
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/ui_fixture.h"
#include "windows/tooltips/pointer_sfx.h"

namespace windows {
namespace {

// Controls that sound through the sound manager's own sources: a button, a toggle and a slider, side by side.
class PointerSfxTest : public ui::testing::UiTest {
 protected:
  PointerSfxTest() {
    engine::Object& canvas = world.CreateObject("Controls");
    canvas.AddComponent<engine::Canvas>();
    {
      // The hold spans this block, so each control has its clips and its button or toggle in place
      // before the held hooks run.
      const engine::World::HookHold hold(world);
      engine::Object& button = Control(canvas, "Button", {400, 540});
      buttonSfx = button.AddComponent<PointerSfxPlayer>();
      Clips(*buttonSfx);
      buttonSfx->_pointerLockedClickSFX = Clip("locked");
      this->button = button.AddComponent<engine::Button>();
      engine::Object& toggle = Control(canvas, "Toggle", {960, 540});
      toggleSfx = toggle.AddComponent<PointerSfxPlayer_Toggle>();
      Clips(*toggleSfx);
      this->toggle = toggle.AddComponent<engine::Toggle>();
      toggleSfx->_button = this->toggle;
      engine::Object& slider = Control(canvas, "Slider", {1500, 540});
      Clips(*slider.AddComponent<SliderSfxPlayer>());
    }
    player.Frame(2);
    // Silences the click source, so that what a test hears there comes from its own action.
    sound->EfxSource->Stop();
  }

  static engine::Object& Control(engine::Object& canvas, const std::string& name, engine::Vec2 at) {
    engine::Object& object = canvas.GetWorld().CreateObject(name, &canvas);
    auto* rect = object.AddComponent<engine::RectTransform>();
    // Anchored to the canvas's lower left corner, so positions count from there. At 200 wide and
    // at least 540 apart, the controls do not overlap.
    rect->AnchorMin = rect->AnchorMax = {0, 0};
    rect->AnchoredPosition = at;
    rect->SizeDelta = {200, 120};
    object.AddComponent<engine::Image>();
    return object;
  }

  // Serves the three player types because they share these field names.
  template <class Player>
  static void Clips(Player& sfx) {
    sfx._pointerEnterSFX = Clip("enter");
    sfx._pointerExitSFX = Clip("exit");
    sfx._pointerClickSFX = Clip("click");
  }

  static engine::Asset<engine::SoundClip> Clip(std::string name) {
    // 4800 mono samples at 48000 a second last 0.1 seconds, so a sound must be looked for soon
    // after it starts.
    return {name, std::make_shared<const engine::SoundClip>(
                      engine::SoundClip::FromSamples(std::vector<float>(4800, 0.1F), 1, 48000, name))};
  }

  static std::string Playing(const engine::Handle<engine::AudioSource>& source) {
    return source->IsPlaying() ? source->Clip().Name() : std::string();
  }
  void Hover(std::string_view name) {
    pointer =
        engine::UiSystem::Of(world).WindowRect(*player.Find(std::string("Controls/") + std::string(name))).Centre();
    // The injected move is handled in the next frame, and it also takes the pointer off the
    // control it was on before.
    host.Inject({.Kind = engine::InputKind::PointerMove, .Position = pointer});
    player.Frame();
  }

  PointerSfxPlayer* buttonSfx = nullptr;
  PointerSfxPlayer_Toggle* toggleSfx = nullptr;
  engine::Button* button = nullptr;
  engine::Toggle* toggle = nullptr;
  engine::Vec2 pointer;
};

TEST_F(PointerSfxTest, AButtonClicksAndALockedOneSaysSo) {
  int clicked = 0;
  const engine::Connection kept = button->OnClick.AddListener([&] { ++clicked; });
  ASSERT_TRUE(player.Click("Controls/Button"));
  EXPECT_EQ(Playing(sound->EfxSource), "click");
  EXPECT_EQ(clicked, 1) << "the button still answers its click";

  button->Interactable = false;
  TapAt(*player.Find("Controls/Button"));
  EXPECT_EQ(Playing(sound->EfxSource), "locked");

  buttonSfx->_pointerLockedClickSFX = {};
  // The clip from the tap before could still be running and would be taken for a new sound.
  sound->EfxSource->Stop();
  TapAt(*player.Find("Controls/Button"));
  EXPECT_EQ(Playing(sound->EfxSource), "") << "no locked clip, no sound";
}

TEST_F(PointerSfxTest, AButtonPressedByNavigationSoundsToo) {
  engine::UiSystem::Of(world).SetSelected(&button->GetObject());
  engine::UiSystem::Of(world).Submit();
  EXPECT_EQ(Playing(sound->EfxSource), "click");
}

TEST_F(PointerSfxTest, ALockedToggleIsSilentUnderThePointerWhileASliderAlwaysSounds) {
  toggle->Interactable = false;
  Hover("Toggle");
  EXPECT_EQ(Playing(sound->SFXPointerEnter), "");
  Hover("Slider");
  EXPECT_EQ(Playing(sound->SFXPointerEnter), "enter");
  // No exit sounds here because the control being left is the locked one; further down the slider
  // is left, and it does sound.
  EXPECT_EQ(Playing(sound->SFXPointerExit), "") << "leaving the locked toggle";
  toggle->Interactable = true;
  Hover("Toggle");
  EXPECT_EQ(Playing(sound->SFXPointerEnter), "enter");
  EXPECT_EQ(Playing(sound->SFXPointerExit), "exit") << "leaving the slider";
}

}  // namespace
}  // namespace windows
