#pragma once

namespace engine {

class Assets;
class ContentFiles;
class ContentTrees;
class Terms;
class World;

// What of the content the running game has opened, for the components that reach it: the files, the assets, the
// scene and template trees and the texts. Whoever opens the content sets it on the World.
struct ContentAccess {
  const ContentFiles* Files = nullptr;
  Assets* AssetStore = nullptr;
  ContentTrees* Trees = nullptr;
  Terms* Texts = nullptr;

  static ContentAccess& Of(World& world);
};

}  // namespace engine
