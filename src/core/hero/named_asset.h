#pragma once

#include <memory>
#include <string>

#include "engine/content/assets.h"

namespace core {

// A few kinds of asset are told apart by the name of their file as well as by what they hold: game events are
// saved by it, an objective without an identifier is titled from it, and of two characters with one identifier
// the numbered copy gives way. Their reader hands them that name.
template <class T>
std::shared_ptr<const T> ReadNamedAsset(engine::Assets& assets, const engine::AssetEntry& entry) {
  auto asset = std::make_shared<T>();
  engine::ReadRecordAsset(assets, entry, engine::DescriptionOf<T>(), asset.get());
  asset->SetAssetName(entry.Key);
  return asset;
}

}  // namespace core

// Declares the reader of a named asset kind; written once after the kind's class.
#define VOSTEL_NAMED_ASSET(Type)                                                                       \
  template <>                                                                                          \
  struct engine::AssetReader<Type> {                                                                   \
    static constexpr std::string_view kExtensions[] = {".lua", ".json"};                               \
    static std::shared_ptr<const Type> Read(engine::Assets& assets, const engine::AssetEntry& entry) { \
      return ::core::ReadNamedAsset<Type>(assets, entry);                                              \
    }                                                                                                  \
  };
