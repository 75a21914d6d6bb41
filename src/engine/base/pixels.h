#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A decoded picture: rows from the top, each pixel 0xAARRGGBB and not premultiplied.
struct Pixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Data;
};

}  // namespace engine
