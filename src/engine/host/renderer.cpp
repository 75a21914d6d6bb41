#include "engine/host/renderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color color) {
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); };
  return {channel(color.R), channel(color.G), channel(color.B), channel(color.A)};
}

}  // namespace

Renderer::~Renderer() {
  for (auto& [key, uploaded] : _textures) SDL_DestroyTexture(uploaded.Texture);
}

SDL_Texture* Renderer::TextureFor(const std::shared_ptr<const Pixels>& pixels) {
  if (!pixels || pixels->Width <= 0 || pixels->Height <= 0) return nullptr;
  auto found = _textures.find(pixels.get());
  if (found != _textures.end() && found->second.Source.lock() == pixels) return found->second.Texture;
  if (found != _textures.end()) {
    SDL_DestroyTexture(found->second.Texture);
    _textures.erase(found);
  }
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels->Width, pixels->Height);
  if (texture == nullptr) {
    LogError("A texture of {} x {} cannot be made: {}", pixels->Width, pixels->Height, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, pixels->Data.data(), pixels->Width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  _textures[pixels.get()] = {pixels, texture};
  return texture;
}

void Renderer::ForgetDeadTextures() {
  for (auto it = _textures.begin(); it != _textures.end();) {
    if (it->second.Source.expired()) {
      SDL_DestroyTexture(it->second.Texture);
      it = _textures.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::Draw(const DrawList& list) {
  ForgetDeadTextures();
  const SDL_Color background = ToSdl(list.Background);
  SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_RenderClear(_renderer);
  // Plain-colour triangles take the renderer's own blending, which would otherwise replace what lies beneath.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  for (const DrawBatch& batch : list.Batches) {
    if (batch.Indices.empty()) continue;
    if (batch.Clipped) {
      const SDL_Rect clip{static_cast<int>(std::floor(batch.Clip.Min.X)),
                          static_cast<int>(std::floor(batch.Clip.Min.Y)),
                          static_cast<int>(std::ceil(batch.Clip.Max.X - std::floor(batch.Clip.Min.X))),
                          static_cast<int>(std::ceil(batch.Clip.Max.Y - std::floor(batch.Clip.Min.Y)))};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(_renderer, &clip);
    } else {
      SDL_RenderSetClipRect(_renderer, nullptr);
    }
    vertices.clear();
    vertices.reserve(batch.Vertices.size());
    for (const DrawVertex& vertex : batch.Vertices) {
      vertices.push_back({{vertex.Position.X, vertex.Position.Y}, ToSdl(vertex.Tint), {vertex.Uv.X, vertex.Uv.Y}});
    }
    SDL_Texture* texture = TextureFor(batch.Texture);
    if (batch.Texture && texture == nullptr) continue;
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), batch.Indices.data(),
                       static_cast<int>(batch.Indices.size()));
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

Pixels Renderer::ReadBack(int width, int height) const {
  Pixels pixels{width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.Data.data(), width * 4) != 0) {
    LogError("The screen cannot be read back: {}", SDL_GetError());
  }
  return pixels;
}

}  // namespace engine
