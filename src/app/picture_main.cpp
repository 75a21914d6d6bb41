// Turns a picture drawn from its SVG as a PNG into the file that the game reads: a JPEG when every pixel is opaque,
// because a full-screen JPEG decodes in a ninth of the time a PNG takes, and the PNG itself when any pixel lets the
// page show through. The other kind's file is removed, so that a picture that gains or loses its transparency never
// leaves two files under one key. The build runs it for every SVG of the content's art.
// Usage: vostel-picture DRAWN.png OUTPUT_WITHOUT_EXTENSION
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Whole pixels only: rsvg-convert gives 255 wherever the drawing covers the canvas.
bool IsOpaque(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24U) != 0xFFU) return false;
    }
  }
  return true;
}

// Fine hatching blurs at lower qualities.
constexpr int kJpegQuality = 92;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Usage: vostel-picture DRAWN.png OUTPUT_WITHOUT_EXTENSION\n", stderr);
    return 2;
  }
  const std::filesystem::path drawn = argv[1];
  const std::string output = argv[2];
  SDL_Surface* loaded = IMG_Load(drawn.c_str());
  if (loaded == nullptr) {
    std::fprintf(stderr, "%s cannot be read: %s\n", drawn.c_str(), IMG_GetError());
    return EXIT_FAILURE;
  }
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (pixels == nullptr) {
    std::fprintf(stderr, "%s cannot be converted: %s\n", drawn.c_str(), SDL_GetError());
    return EXIT_FAILURE;
  }
  const bool opaque = IsOpaque(pixels);
  const std::filesystem::path kept = output + (opaque ? ".jpg" : ".png");
  const std::filesystem::path other = output + (opaque ? ".png" : ".jpg");
  std::error_code error;
  std::filesystem::create_directories(kept.parent_path(), error);
  std::filesystem::remove(other, error);
  bool saved = false;
  if (opaque) {
    saved = IMG_SaveJPG(pixels, kept.c_str(), kJpegQuality) == 0;
  } else {
    std::filesystem::copy_file(drawn, kept, std::filesystem::copy_options::overwrite_existing, error);
    saved = !error;
  }
  SDL_FreeSurface(pixels);
  if (!saved) {
    std::fprintf(stderr, "%s cannot be written: %s\n", kept.c_str(), opaque ? IMG_GetError() : error.message().c_str());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
