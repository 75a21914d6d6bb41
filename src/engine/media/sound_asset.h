#pragma once

#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"

namespace engine {

// Sounds load by key like every asset. Music and long voices are streamed from their files while they play, so
// that a tune is never decoded whole; short effects are decoded once.
template <>
struct AssetReader<SoundClip> {
  static constexpr std::string_view kExtensions[] = {".ogg"};
  static std::shared_ptr<const SoundClip> Read(Assets& assets, const AssetEntry& entry) {
    const bool longSound = entry.Path.starts_with("sound/music/") || entry.Path.starts_with("sound/voice/");
    return std::make_shared<const SoundClip>(
        SoundClip::Load(assets.Files(), entry.Path, longSound ? SoundClip::Mode::Stream : SoundClip::Mode::Decode));
  }
};

}  // namespace engine
