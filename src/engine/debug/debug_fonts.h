#pragma once

#include <imgui.h>

#include <memory>

#include "engine/base/pixels.h"

namespace engine::detail {

// The letters of every debug interface in the program. Making them takes a quarter of a second, for the Chinese and
// Japanese characters, so they are made once, when an interface is first shown, and shared by every World after.
// The atlas keeps only what drawing needs: the font files and ImGui's copy of the picture are let go once built.
struct DebugFonts {
  ImFontAtlas Atlas;
  // The atlas's picture, whose pointer is also the atlas's texture id in ImGui's draw commands.
  std::shared_ptr<const Pixels> Texture;
};

std::shared_ptr<DebugFonts> SharedDebugFonts();

}  // namespace engine::detail
