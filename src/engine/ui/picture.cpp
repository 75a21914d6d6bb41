/*
 * Decodes picture files into 32-bit pixels and shares them through one cache for the whole
 * process. A Picture either holds fixed pixels or asks the cache by path; the cache answers from
 * memory, or reads and decodes the file, then drops the least recently used entries beyond its
 * budget. One mutex guards the cache's state but is not held while decoding.
 */
#include "engine/ui/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <list>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/content/content_files.h"

namespace engine {

struct PixelCache::State {
  mutable std::mutex Mutex;
  // 384 MiB; a picture of 1920 by 1080 takes 8,294,400 bytes, so 48 of them fit.
  std::size_t Budget = std::size_t{384} << 20;
  std::size_t Used = 0;
  // Most recently used first.
  std::list<std::pair<std::string, std::shared_ptr<const engine::Pixels>>> Order;
  // Holds iterators into Order, so an entry must be added to and removed from both together.
  std::unordered_map<std::string, decltype(Order)::iterator> Index;
  // Pictures that failed are not tried again; their error was logged once.
  std::unordered_map<std::string, bool> Failed;
};

PixelCache::PixelCache() : _state(std::make_shared<State>()) {}

PixelCache& PixelCache::Instance() {
  static PixelCache cache;
  return cache;
}

void PixelCache::SetBudget(std::size_t bytes) {
  const std::scoped_lock lock(_state->Mutex);
  // Nothing is dropped here; a smaller budget takes effect when Get next adds a picture.
  _state->Budget = bytes;
}

std::size_t PixelCache::Budget() const {
  const std::scoped_lock lock(_state->Mutex);
  return _state->Budget;
}

std::size_t PixelCache::Used() const {
  const std::scoped_lock lock(_state->Mutex);
  return _state->Used;
}

void PixelCache::Clear() {
  const std::scoped_lock lock(_state->Mutex);
  _state->Order.clear();
  _state->Index.clear();
  // Also lets pictures that failed be tried again.
  _state->Failed.clear();
  _state->Used = 0;
}

std::shared_ptr<const Pixels> PixelCache::Get(const ContentFiles& files, const std::string& path) {
  State& state = *_state;
  {
    const std::scoped_lock lock(state.Mutex);
    if (const auto found = state.Index.find(path); found != state.Index.end()) {
      // Splicing moves the node without copying it, so the iterator in Index stays valid.
      state.Order.splice(state.Order.begin(), state.Order, found->second);
      return found->second->second;
    }
    if (state.Failed.contains(path)) return nullptr;
  }
  // Decoding runs without the lock, so other threads can use the cache meanwhile.
  std::shared_ptr<const Pixels> pixels;
  try {
    pixels = std::make_shared<const Pixels>(DecodePicture(files.Read(path), path));
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    const std::scoped_lock lock(state.Mutex);
    state.Failed[path] = true;
    return nullptr;
  }
  const std::size_t bytes = pixels->Data.size() * sizeof(std::uint32_t);
  const std::scoped_lock lock(state.Mutex);
  // Another thread may have added the same picture during decoding; its pixels are returned and
  // these are dropped, so Used counts the path once.
  if (const auto found = state.Index.find(path); found != state.Index.end()) return found->second->second;
  state.Order.emplace_front(path, pixels);
  state.Index[path] = state.Order.begin();
  state.Used += bytes;
  // The newest stays even when it alone is over the budget.
  while (state.Used > state.Budget && state.Order.size() > 1) {
    const auto& [oldPath, oldPixels] = state.Order.back();
    state.Used -= oldPixels->Data.size() * sizeof(std::uint32_t);
    // oldPath refers into the list node, so the index entry has to go before the node does.
    // Whoever still holds the pixels keeps them alive.
    state.Index.erase(oldPath);
    state.Order.pop_back();
  }
  return pixels;
}

Pixels DecodePicture(std::string_view bytes, std::string_view name) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = stream != nullptr ? IMG_Load_RW(stream, /*freesrc=*/1) : nullptr;
  if (decoded == nullptr) throw Error("The picture {} cannot be decoded: {}", name, IMG_GetError());
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (converted == nullptr) throw Error("The picture {} cannot be converted: {}", name, SDL_GetError());
  Pixels pixels{converted->w, converted->h, {}};
  pixels.Data.resize(static_cast<std::size_t>(converted->w) * static_cast<std::size_t>(converted->h));
  // Copied row by row, because a surface's pitch can be wider than its pixels, while Data is
  // packed without gaps.
  for (int y = 0; y < converted->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(converted->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * converted->pitch);
    std::copy(row, row + converted->w, pixels.Data.begin() + static_cast<std::ptrdiff_t>(y) * converted->w);
  }
  SDL_FreeSurface(converted);
  return pixels;
}

std::shared_ptr<const Pixels> Picture::Decoded() const {
  if (_fixed) return _fixed;
  if (_files == nullptr) return nullptr;
  return PixelCache::Instance().Get(*_files, _path);
}

Vec2 Picture::Size() const {
  // Goes through the cache, so asking for the size also marks the picture as recently used.
  const auto pixels = Decoded();
  return pixels ? Vec2{static_cast<float>(pixels->Width), static_cast<float>(pixels->Height)} : Vec2{};
}

}  // namespace engine
