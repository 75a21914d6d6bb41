/*
 * Turns content files into object trees for scenes and templates. Scenes are registered as a pair
 * of functions: one reads the file, the other builds objects from the result. Templates are read
 * on first use and kept by path. Both go through Build, which collects faults in a ReadContext
 * that the caller then logs.
 */
#include "engine/world/templates.h"

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/world/object_builder.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr std::string_view kTreeExtensions[] = {".lua", ".json"};

void LogFaults(const ReadContext& context) {
  for (const ReadContext::Fault& fault : context.Faults()) LogError("{}", fault.ToString());
}

}  // namespace

Value::List ContentTrees::TopObjects(const Value& file) {
  if (file.IsList()) return file.AsList();
  if (const Value* objects = file.Find("objects"); objects != nullptr && objects->IsList()) return objects->AsList();
  // A lone object is wrapped in a list, so the builder is given a list in each case.
  if (file.Find("name") != nullptr) return {file};
  throw Error("expected a list of objects, a record with objects, or one object, found {}", file.ToString());
}

std::vector<Object*> ContentTrees::Build(World& world, const Value& tree, Object* parent, Scene* scene,
                                         ReadContext& context) {
  // The context belongs to the caller, so its own Assets service is put back after the build, also
  // when the build throws.
  Assets* previous = context.Service<Assets>();
  context.SetService(&_assets);
  std::vector<Object*> built;
  try {
    built = ObjectBuilder::BuildAll(world, TopObjects(tree), parent, scene, context);
  } catch (const std::exception& error) {
    const ReadContext::Scope scope(context, "", tree.Place());
    context.Report(error.what());
  }
  context.SetService(previous);
  return built;
}

void ContentTrees::RegisterScene(World& world, std::string name, const std::string& file) {
  const ContentFiles* files = &_files;
  // An asynchronous load runs this on another thread, so it captures just the file source and the
  // file name and leaves the template cache alone.
  world.RegisterScene(std::move(name), {.Prepare = [files, file]() -> std::shared_ptr<const void> {
                                          return std::make_shared<const Value>(ReadRecordFile(*files, file));
                                        },
                                        .Build =
                                            [this, file](Scene& scene, const void* prepared) {
                                              // An asynchronous load whose reading threw arrives
                                              // here with null; BuildScene logs this error and
                                              // keeps the scene, empty.
                                              if (prepared == nullptr) throw Error("{} could not be read", file);
                                              ReadContext context;
                                              Build(scene.GetWorld(), *static_cast<const Value*>(prepared), nullptr,
                                                    &scene, context);
                                              LogFaults(context);
                                            }});
}

void ContentTrees::RegisterScenes(World& world, std::string_view folder) {
  for (const std::string& file : _files.List(folder)) {
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/readme" has no extension and is
    // skipped.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) continue;
    const std::string_view extension = std::string_view(file).substr(dot);
    if (std::ranges::find(kTreeExtensions, extension) == std::end(kTreeExtensions)) continue;
    // For "scenes/intro.lua" the slash is at 6 and the dot at 12, so substr(7, 5) gives "intro".
    // Without a slash, npos makes the unsigned subtraction wrap round to dot itself.
    RegisterScene(world, file.substr(slash == std::string::npos ? 0 : slash + 1, dot - slash - 1), file);
  }
}

bool ContentTrees::HasTemplate(std::string_view path) const {
  return std::ranges::any_of(kTreeExtensions, [&](std::string_view extension) {
    return _files.Exists(std::string(path) + std::string(extension));
  });
}

const Value& ContentTrees::Template(const std::string& path) {
  if (const auto found = _templates.find(path); found != _templates.end()) return found->second;
  // The .lua file wins when both exist. A read that throws stores nothing, so the next call tries
  // again.
  for (const std::string_view extension : kTreeExtensions) {
    const std::string file = path + std::string(extension);
    if (_files.Exists(file)) return _templates.emplace(path, ReadRecordFile(_files, file)).first->second;
  }
  throw Error("There is no template {}", path);
}

Object& ContentTrees::Instantiate(World& world, std::string_view path, Object* parent) {
  const Value& tree = Template(std::string(path));
  ReadContext context;
  const std::vector<Object*> built = Build(world, tree, parent, nullptr, context);
  // Logged before the count is checked, so the reason for a missing object precedes the exception.
  LogFaults(context);
  if (built.size() != 1) throw Error("The template {} gives {} objects, not one", path, built.size());
  return *built.front();
}

}  // namespace engine
