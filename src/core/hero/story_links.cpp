/*
 * Looks up the world's own link table and answers the story position queries through it, raising
 * an error that names the quantity when its link is empty.
 */
#include "core/hero/story_links.h"

#include "engine/base/error.h"
#include "engine/world/world.h"

namespace core {
namespace {

int Ask(const std::function<int()>& link, std::string_view what) {
  // Calling an empty std::function would throw std::bad_function_call, which does not say which
  // link is unset.
  if (!link) throw engine::NullReferenceError("Nothing tells the story's {}: the game manager is missing", what);
  return link();
}

}  // namespace

StoryLinks& StoryLinks::Of(engine::World& world) { return world.Statics<StoryLinks>(); }

int StoryChapter(engine::World& world) { return Ask(StoryLinks::Of(world).Chapter, "chapter"); }
int StoryTurn(engine::World& world) { return Ask(StoryLinks::Of(world).Turn, "turn"); }
int StoryYear(engine::World& world) { return Ask(StoryLinks::Of(world).CurrentYear, "year"); }

}  // namespace core
