#pragma once

#include <cstdint>

#include "engine/content/description.h"

namespace core {

// The languages the game is shown in. Stored in the settings as their numbers, so the numbers never change.
VOSTEL_ENUM(Languages, Eng, Rus, Ko, Pt_Br, Jap, Chin)
VOSTEL_ENUM(WindowMode, MODE_FULLSCREEN, MODE_BORDERLESS, MODE_WINDOW)
VOSTEL_ENUM(ScreenResolutions, RES_960_540, RES_1280_720, RES_1366_768, RES_1600_900, RES_1920_1080, RES_2560_1440,
            RES_3840_2160)

// The player's settings, kept by the game manager and stored as one JSON record. The field order is the order of
// the stored keys.
struct Settings {
  float MusicVolume = 0;
  float SoundVolume = 0;
  Languages Language = Languages::Eng;
  bool UseScenePictureAnimations = true;
  int TargetFramerate = 60;
  int VSync = 1;
  WindowMode ScreenMode = WindowMode::MODE_FULLSCREEN;
  ScreenResolutions Resolution = ScreenResolutions::RES_1920_1080;
  int Width = 1920;
  int Height = 1080;
  bool ShowSubtitlesInCutscenes = false;

  static void Describe(engine::TypeBuilder<Settings>& type) {
    type.Field("MusicVolume", &Settings::MusicVolume)
        .Field("SoundVolume", &Settings::SoundVolume)
        .Field("Language", &Settings::Language)
        .Field("UseScenePictureAnimations", &Settings::UseScenePictureAnimations)
        .Field("TargetFramerate", &Settings::TargetFramerate)
        .Field("VSync", &Settings::VSync)
        .Field("ScreenMode", &Settings::ScreenMode)
        .Field("Resolution", &Settings::Resolution)
        .Field("Width", &Settings::Width)
        .Field("Height", &Settings::Height)
        .Field("ShowSubtitlesInCutscenes", &Settings::ShowSubtitlesInCutscenes);
  }

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace core
