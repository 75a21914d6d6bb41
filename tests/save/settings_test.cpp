/*
 * These tests check how the settings go between the running game and the JSON text under
 * "GameSettings". They delete or spoil that text, or change the settings in force, then start,
 * load or save, and compare the stored record with the game's own copy. Missing and unreadable
 * settings both lead to the first-run values, which are written back to the store.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/save_fixture.h"
#include "support/log_capture.h"

namespace save {
namespace {

using ::testing::HasSubstr;

class SettingsTest : public testing::SaveTest {
 protected:
  // Takes the record without checking for it, so it may be called only once readable settings are
  // stored.
  core::Settings Stored() const { return *ReadRecord<core::Settings>(Store().GetString("GameSettings")).Record; }
};

TEST_F(SettingsTest, TheFirstStartOnARussianDeviceStoresTheFirstRunSettings) {
  Store().DeleteKey("GameSettings");
  Start(engine::DeviceLanguage::Russian);
  const core::Settings stored = Stored();
  EXPECT_EQ(stored.Language, core::Languages::Rus);
  EXPECT_EQ(stored.VSync, 0);
  EXPECT_FLOAT_EQ(stored.MusicVolume, 0.3F);
  EXPECT_FLOAT_EQ(stored.SoundVolume, 1.0F);
  EXPECT_EQ(stored.Resolution, core::ScreenResolutions::RES_1920_1080);
  EXPECT_EQ(stored.TargetFramerate, 60);
  EXPECT_EQ(stored.Width, 1920);
  EXPECT_EQ(Game().GameSettings, stored);
  EXPECT_EQ(Store().GetInt("SystemLanguage"), 30);
}

TEST_F(SettingsTest, TheFirstRunTakesTheNativeSizeOfTheDisplay) {
  Store().DeleteKey("GameSettings");
  run->screen.Display = {2048, 1536};
  const core::Settings settings = Saves().LoadSettings();
  EXPECT_EQ(settings.Width, 2048);
  // The display is 4:3, but the height follows from the width at 16:9: 2048 * 9 / 16 = 1152, not
  // 1536.
  EXPECT_EQ(settings.Height, 1152);
  EXPECT_EQ(settings.Language, core::Languages::Eng);
}

TEST_F(SettingsTest, StoredSettingsComeBackAsTheyWere) {
  Game().GameSettings.MusicVolume = 0.1F;
  Game().GameSettings.ScreenMode = core::WindowMode::MODE_WINDOW;
  Game().GameSettings.ShowSubtitlesInCutscenes = true;
  Saves().SaveSettings();
  // Starting again makes the game take its settings from the store, so the values below have been
  // through a save and a load.
  Start();
  EXPECT_FLOAT_EQ(Game().GameSettings.MusicVolume, 0.1F);
  EXPECT_EQ(Game().GameSettings.ScreenMode, core::WindowMode::MODE_WINDOW);
  EXPECT_TRUE(Game().GameSettings.ShowSubtitlesInCutscenes);
}

TEST_F(SettingsTest, UnreadableSettingsGiveTheFirstRunOnes) {
  for (const char* text : {R"({"MusicVolume": "loud"})", R"({"VSync": )", "[]"}) {
    Store().SetString("GameSettings", text);
    testing_support::LogCapture errors;
    const core::Settings settings = Saves().LoadSettings();
    EXPECT_THAT(errors.Take(), ::testing::ElementsAre(HasSubstr("The settings cannot be read"),
                                                      HasSubstr("kept under Damaged:GameSettings")))
        << text;
    EXPECT_FLOAT_EQ(settings.MusicVolume, 0.3F);
    // The first-run settings replace the unreadable text in the store, so the next load finds a
    // good record.
    EXPECT_EQ(Stored(), settings);
    EXPECT_EQ(Store().GetString("Damaged:GameSettings"), text) << "kept, not overwritten";
    Store().DeleteKey("Damaged:GameSettings");
  }
}

TEST_F(SettingsTest, TheFiveArgumentSaveStoresTheConstructorsValuesBesideThem) {
  // These two values differ from the constructor's, so the test can tell where the unnamed fields
  // come from: the stored record gets VSync 1 and width 1920, not the game's 0 and 640.
  Game().GameSettings.VSync = 0;
  Game().GameSettings.Width = 640;
  Saves().SaveSettings(0.4F, 0.6F, core::Languages::Jap, false, true);
  const core::Settings stored = Stored();
  EXPECT_EQ(stored.Language, core::Languages::Jap);
  EXPECT_FLOAT_EQ(stored.SoundVolume, 0.6F);
  EXPECT_FALSE(stored.UseScenePictureAnimations);
  EXPECT_EQ(stored.VSync, 1);
  EXPECT_EQ(stored.ScreenMode, core::WindowMode::MODE_FULLSCREEN);
  EXPECT_EQ(stored.TargetFramerate, 60);
  EXPECT_EQ(stored.Width, 1920);
  EXPECT_EQ(stored.Height, 1080);
  EXPECT_EQ(Game().GameSettings.Width, 640) << "the settings in force stay";
}

TEST_F(SettingsTest, WithoutAGameManagerNothingIsStored) {
  Store().DeleteKey("GameSettings");
  run->world.Destroy(Game().GetObject());
  // The frames run between Destroy and the save so that the manager is gone by the time
  // SaveSettings looks for it.
  run->Frames();
  Saves().SaveSettings();
  EXPECT_FALSE(Store().HasKey("GameSettings"));
}

TEST_F(SettingsTest, AStoreWithoutTheDeviceLanguageReadsZero) {
  Store().DeleteKey("SystemLanguage");
  EXPECT_EQ(static_cast<int>(Saves().GetSystemLanguage()), 0);
}

}  // namespace
}  // namespace save
