#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/object.h"

namespace engine {

// A loaded scene: a name, the index it was registered under, and the objects at the top of its tree.
class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex)
      : _world(&world), _name(std::move(name)), _buildIndex(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }
  World& GetWorld() const { return *_world; }
  // False once it has begun to unload.
  bool IsLoaded() const { return _loaded; }

  std::vector<Object*> Roots() const;
  std::size_t RootCount() const { return _roots.size(); }

 private:
  friend class World;
  friend class Object;

  World* _world;
  std::string _name;
  int _buildIndex;
  bool _loaded = true;
  std::vector<std::unique_ptr<Object>> _roots;
};

}  // namespace engine
