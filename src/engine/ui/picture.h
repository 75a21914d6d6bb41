#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/pixels.h"
#include "engine/content/assets.h"

namespace engine {

class ContentFiles;

// A picture of the content. The handle is cheap: its pixels are decoded when first drawn and kept in a cache with
// a budget, which lets the least recently used go when it is full, so that a long game does not grow. A picture
// that cannot be decoded logs one error naming it and draws as nothing.
class Picture {
 public:
  Picture(const ContentFiles& files, std::string path) : _files(&files), _path(std::move(path)) {}
  // A picture made in memory, such as a rendered text or a video frame; it is never evicted.
  explicit Picture(std::shared_ptr<const Pixels> pixels) : _fixed(std::move(pixels)) {}

  const std::string& Path() const { return _path; }
  // nullptr when it cannot be decoded.
  std::shared_ptr<const engine::Pixels> Decoded() const;
  // In pixels; decodes the picture when it has not been.
  Vec2 Size() const;

 private:
  const ContentFiles* _files = nullptr;
  std::string _path;
  std::shared_ptr<const engine::Pixels> _fixed;
};

// Decodes pictures from their bytes (PNG or JPEG); throws an Error naming the file.
engine::Pixels DecodePicture(std::string_view bytes, std::string_view name);

// The decoded pixels of every picture, within a budget in bytes.
class PixelCache {
 public:
  static PixelCache& Instance();
  void SetBudget(std::size_t bytes);
  std::size_t Budget() const;
  std::size_t Used() const;
  std::shared_ptr<const Pixels> Get(const ContentFiles& files, const std::string& path);
  void Clear();

 private:
  struct State;
  PixelCache();
  std::shared_ptr<State> _state;
};

template <>
struct AssetReader<Picture> {
  static constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg"};
  static std::shared_ptr<const Picture> Read(Assets& assets, const AssetEntry& entry) {
    return std::make_shared<Picture>(assets.Files(), entry.Path);
  }
};

}  // namespace engine
