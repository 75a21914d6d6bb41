#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value.h"

namespace engine {

class Assets;
class ContentFiles;
class Object;
class ReadContext;
class Scene;
class World;

// Scenes and templates written as content: files that give a tree of objects (see ObjectBuilder), a scene as a
// list of top objects or a record with `objects`, a template as one object. A scene file is read when the scene
// is loaded, on the loading thread, so start-up does not grow with the story; a template's file is read once and
// kept. A fault met while playing is a logged error naming its file, line and entry, and the rest is built.
class ContentTrees {
 public:
  ContentTrees(const ContentFiles& files, Assets& assets) : _files(files), _assets(assets) {}

  // Registers a scene of the world to be built from a content file.
  void RegisterScene(World& world, std::string name, const std::string& file);
  // Registers every file below a folder as a scene named after the file, in the order of their paths.
  void RegisterScenes(World& world, std::string_view folder);

  // Makes a copy of the template at a content path without its extension ("screens/popups/confirm"), under the
  // parent or at the top of the active scene. Throws an Error when there is no such template.
  Object& Instantiate(World& world, std::string_view path, Object* parent = nullptr);
  bool HasTemplate(std::string_view path) const;

  // Reads a tree's file into objects, reporting faults through the context; for the content check.
  std::vector<Object*> Build(World& world, const Value& tree, Object* parent, Scene* scene, ReadContext& context);
  // The top objects a scene or template file gives.
  static Value::List TopObjects(const Value& file);

 private:
  const Value& Template(const std::string& path);

  const ContentFiles& _files;
  Assets& _assets;
  std::map<std::string, Value, std::less<>> _templates;
};

}  // namespace engine
