/*
 * Paints a DrawList through an SDL renderer and can read the result back as pixels. Draw clears
 * the target, then takes the batches in list order, so later ones lie on top; for each it sets the
 * clip, fetches the texture through TextureFor and hands both to DrawTriangles. That splits the
 * batch into upright quads, drawn as rectangles, and runs of other triangles, sent as geometry.
 * Textures are cached by the address of their pixels together with a weak reference, which tells
 * whether the pixels still live.
 */
#include "engine/host/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/base/log.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color color) {
  // Values outside 0 to 1 are clamped before scaling, since a Uint8 would wrap: 1.2 gives 255, and
  // 0.5 gives 127.5, which rounds to 128.
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); };
  return {channel(color.R), channel(color.G), channel(color.B), channel(color.A)};
}

}  // namespace

Renderer::~Renderer() {
  // The SDL renderer is borrowed and must still exist here, because destroying it frees its
  // textures as well and these pointers would then dangle.
  for (auto& [key, uploaded] : _textures) SDL_DestroyTexture(uploaded.Texture);
}

// Gives the cached texture or uploads a new one; null when there are no pixels, when they have no
// area, or when SDL fails. The cache keeps ownership, so callers must not destroy the result. A
// change made to the pixels after their upload does not reach the texture.
SDL_Texture* Renderer::TextureFor(const std::shared_ptr<const Pixels>& pixels) {
  if (!pixels || pixels->Width <= 0 || pixels->Height <= 0) return nullptr;
  auto found = _textures.find(pixels.get());
  // An address alone proves nothing: once pixels are freed, new ones may be allocated at the same
  // place. The weak reference then no longer locks to the same object, and the stale texture is
  // replaced below.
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
  // The pitch is in bytes, four to an ARGB8888 pixel: a row of 100 pixels takes 400. Data must
  // therefore hold Width x Height pixels without padding between rows.
  SDL_UpdateTexture(texture, nullptr, pixels->Data.data(), pixels->Width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The entry converts the shared pointer to a weak one, so the cache does not keep the pixels
  // alive.
  _textures[pixels.get()] = {pixels, texture};
  return texture;
}

// Pixels announce nothing when they die, so the cache is swept for expired references. Draw does
// this once a frame, before it uploads anything new.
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
  // One buffer serves all the batches, so that its memory is reused; DrawTriangles clears it
  // first.
  std::vector<SDL_Vertex> vertices;
  for (const DrawBatch& batch : list.Batches) {
    if (batch.Indices.empty()) continue;
    if (batch.Clipped) {
      // The clip grows outwards to whole pixels, so that no partly covered pixel is lost. From
      // 10.4 to 20.2 it starts at 10 and is ceil(20.2 - 10) = 11 wide, which reaches 21.
      const SDL_Rect clip{static_cast<int>(std::floor(batch.Clip.Min.X)),
                          static_cast<int>(std::floor(batch.Clip.Min.Y)),
                          static_cast<int>(std::ceil(batch.Clip.Max.X - std::floor(batch.Clip.Min.X))),
                          static_cast<int>(std::ceil(batch.Clip.Max.Y - std::floor(batch.Clip.Min.Y)))};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(_renderer, &clip);
    } else {
      SDL_RenderSetClipRect(_renderer, nullptr);
    }
    SDL_Texture* texture = TextureFor(batch.Texture);
    // To DrawTriangles a null texture means plain colour, so a batch whose picture failed to
    // upload is skipped rather than painted as solid shapes.
    if (batch.Texture && texture == nullptr) continue;
    DrawTriangles(batch, texture, vertices);
  }
  // The clip is state of the shared renderer; it is lifted so that the last batch's does not limit
  // later drawing.
  SDL_RenderSetClipRect(_renderer, nullptr);
}

namespace {

// Whether six indices from `at` are a quad as DrawList::AddQuad makes them, upright in the window and in one colour,
// and how its picture is turned on the texture: such a quad is copied as a rectangle, mirrored where its texture
// runs backwards, which leaves no seam along its diagonal as a software renderer's triangles may.
std::optional<SDL_RendererFlip> UprightQuad(const DrawBatch& batch, std::size_t at) {
  if (at + 6 > batch.Indices.size()) return std::nullopt;
  const int first = batch.Indices[at];
  // Offsets from the first index, two triangles sharing the diagonal from 0 to 2: a quad that
  // starts at vertex 8 reads 8, 9, 10, 8, 10, 11.
  constexpr std::array<int, 6> kPattern{0, 1, 2, 0, 2, 3};
  for (std::size_t i = 0; i < 6; ++i) {
    if (batch.Indices[at + i] != first + kPattern.at(i)) return std::nullopt;
  }
  // The four corners are read straight from the vertex array below, so all of them must lie inside
  // it.
  if (first < 0 || static_cast<std::size_t>(first) + 4 > batch.Vertices.size()) return std::nullopt;
  const DrawVertex* v = &batch.Vertices[static_cast<std::size_t>(first)];
  // Positions and texture coordinates share this tolerance, a thousandth of a pixel or of the
  // texture's size. A quad whose corners all use one texture point fails the test for a Uv extent
  // and is drawn as triangles, which gives the right picture too.
  const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3F; };
  const bool upright = same(v[0].Position.Y, v[1].Position.Y) && same(v[2].Position.Y, v[3].Position.Y) &&
                       same(v[0].Position.X, v[3].Position.X) && same(v[1].Position.X, v[2].Position.X) &&
                       !same(v[0].Position.X, v[1].Position.X) && !same(v[0].Position.Y, v[3].Position.Y) &&
                       same(v[0].Uv.Y, v[1].Uv.Y) && same(v[2].Uv.Y, v[3].Uv.Y) && same(v[0].Uv.X, v[3].Uv.X) &&
                       same(v[1].Uv.X, v[2].Uv.X) && !same(v[0].Uv.X, v[1].Uv.X) && !same(v[0].Uv.Y, v[3].Uv.Y) &&
                       v[0].Tint == v[1].Tint && v[0].Tint == v[2].Tint && v[0].Tint == v[3].Tint;
  if (!upright) return std::nullopt;
  // A picture is mirrored where its place and its texture run in opposite directions.
  int flip = SDL_FLIP_NONE;
  // With X running from 10 to 50 while U runs from 1 to 0, exactly one comparison holds and the
  // picture is mirrored. When both run backwards they cancel out and there is no flip.
  if ((v[1].Position.X < v[0].Position.X) != (v[1].Uv.X < v[0].Uv.X)) flip |= SDL_FLIP_HORIZONTAL;
  if ((v[3].Position.Y < v[0].Position.Y) != (v[3].Uv.Y < v[0].Uv.Y)) flip |= SDL_FLIP_VERTICAL;
  return static_cast<SDL_RendererFlip>(flip);
}

}  // namespace

// Walks the indices three or six at a time. With one loose triangle, a quad and another triangle,
// flush(3) draws indices 0 to 2, the quad is copied, runStart becomes 9, and the last flush(12)
// draws 9 to 11.
void Renderer::DrawTriangles(const DrawBatch& batch, SDL_Texture* texture, std::vector<SDL_Vertex>& vertices) {
  vertices.clear();
  vertices.reserve(batch.Vertices.size());
  int textureWidth = 0;
  int textureHeight = 0;
  if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  // The software renderer reads one texel past a coordinate of exactly 1, beyond the end of the last row: the
  // coordinates are kept half a texel inside the texture.
  const float marginU = textureWidth > 0 ? 0.5F / static_cast<float>(textureWidth) : 0;
  // For a texture 64 texels high the margin is 0.5 / 64, about 0.0078, so a V of 1 becomes about
  // 0.9922. Without a texture it is 0 and the coordinates do not matter. The clamp also means that
  // pictures do not repeat beyond their edges.
  const float marginV = textureHeight > 0 ? 0.5F / static_cast<float>(textureHeight) : 0;
  for (const DrawVertex& vertex : batch.Vertices) {
    vertices.push_back(
        {{vertex.Position.X, vertex.Position.Y},
         ToSdl(vertex.Tint),
         {std::clamp(vertex.Uv.X, marginU, 1 - marginU), std::clamp(vertex.Uv.Y, marginV, 1 - marginV)}});
  }
  // Runs of other triangles go together, between the quads that are copied.
  std::size_t runStart = 0;
  // Draws the indices from runStart up to `end`, and nothing when the run is empty. It leaves
  // runStart alone; the loop moves it on after each quad.
  const auto flush = [&](std::size_t end) {
    if (end > runStart) {
      SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                         batch.Indices.data() + runStart, static_cast<int>(end - runStart));
    }
  };
  for (std::size_t at = 0; at < batch.Indices.size();) {
    const std::optional<SDL_RendererFlip> flip = UprightQuad(batch, at);
    if (!flip) {
      at += 3;
      continue;
    }
    // The triangles gathered so far come before this quad in the batch and must be painted first,
    // or overlapping shapes would change places.
    flush(at);
    const DrawVertex* v = &batch.Vertices[static_cast<std::size_t>(batch.Indices[at])];
    // The corners may run in either direction, so the smaller coordinate is the edge and the
    // distance the size; the direction itself is kept in `flip`.
    const SDL_FRect target{std::min(v[0].Position.X, v[1].Position.X), std::min(v[0].Position.Y, v[3].Position.Y),
                           std::abs(v[1].Position.X - v[0].Position.X), std::abs(v[3].Position.Y - v[0].Position.Y)};
    const SDL_Color tint = ToSdl(v[0].Tint);
    if (texture == nullptr) {
      SDL_SetRenderDrawColor(_renderer, tint.r, tint.g, tint.b, tint.a);
      SDL_RenderFillRectF(_renderer, &target);
    } else {
      const float u = std::min(v[0].Uv.X, v[1].Uv.X);
      const float w = std::abs(v[1].Uv.X - v[0].Uv.X);
      const float t = std::min(v[0].Uv.Y, v[3].Uv.Y);
      const float h = std::abs(v[3].Uv.Y - v[0].Uv.Y);
      // The part of the picture in whole texels: U from 0.25 to 0.75 on a texture 64 wide gives x
      // = 16 and w = 32. These are the vertices' own coordinates, without the half-texel margin.
      const SDL_Rect source{static_cast<int>(std::lround(u * static_cast<float>(textureWidth))),
                            static_cast<int>(std::lround(t * static_cast<float>(textureHeight))),
                            static_cast<int>(std::lround(w * static_cast<float>(textureWidth))),
                            static_cast<int>(std::lround(h * static_cast<float>(textureHeight)))};
      SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(texture, tint.a);
      // A part less than half a texel wide or high rounds to 0 and leaves nothing to copy.
      if (source.w > 0 && source.h > 0) {
        SDL_RenderCopyExF(_renderer, texture, &source, &target, 0, nullptr, *flip);
      }
      // Modulation stays on the texture, which the cache keeps for later batches and frames, so it
      // goes back to neutral.
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
    at += 6;
    runStart = at;
  }
  // Draws what follows the last quad, or the whole batch when it has none.
  flush(batch.Indices.size());
}

// The null rectangle reads the whole viewport, so width and height must match it for the rows to
// fit the buffer. When reading fails, the error is logged and a picture of the requested size is
// still returned.
Pixels Renderer::ReadBack(int width, int height) const {
  Pixels pixels{width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.Data.data(), width * 4) != 0) {
    LogError("The screen cannot be read back: {}", SDL_GetError());
  }
  return pixels;
}

}  // namespace engine
