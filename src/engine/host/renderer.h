#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/pixels.h"
#include "engine/ui/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws draw lists with an SDL renderer. Each texture is uploaded once and kept while its pixels live.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw(const DrawList& list);
  // What was last drawn, read back from the renderer.
  Pixels ReadBack(int width, int height) const;

 private:
  SDL_Texture* TextureFor(const std::shared_ptr<const Pixels>& pixels);
  void DrawTriangles(const DrawBatch& batch, SDL_Texture* texture, std::vector<SDL_Vertex>& vertices);
  void ForgetDeadTextures();

  SDL_Renderer* _renderer;
  struct Uploaded {
    std::weak_ptr<const Pixels> Source;
    SDL_Texture* Texture = nullptr;
  };
  std::unordered_map<const Pixels*, Uploaded> _textures;
};

}  // namespace engine
