#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/content/assets.h"

namespace engine {

// A video of the content as the game names it: only where its file lies. Nothing of the file is read until a
// player prepares it, and each player decodes it afresh, so a clip is cheap to hold. The content files must
// outlive whoever plays it.
struct VideoClip {
  const ContentFiles* Files = nullptr;
  std::string Path;

  // A clip by its path below the content, as code names one without the asset index.
  static Asset<VideoClip> At(const ContentFiles& files, std::string path) {
    std::string key = path;
    return {std::move(key), std::make_shared<const VideoClip>(VideoClip{&files, std::move(path)})};
  }
};

// Videos load by key like every asset.
template <>
struct AssetReader<VideoClip> {
  static constexpr std::string_view kExtensions[] = {".webm"};
  static std::shared_ptr<const VideoClip> Read(Assets& assets, const AssetEntry& entry) {
    return std::make_shared<const VideoClip>(VideoClip{&assets.Files(), entry.Path});
  }
};

}  // namespace engine
