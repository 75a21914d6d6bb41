#pragma once

// What the text folder's own sources share of Pango and fontconfig. Only they include this header, so that the
// rest of the game never sees those libraries' types.

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <map>
#include <set>
#include <string>

#include "engine/text/fonts.h"

namespace engine {

struct Fonts::State {
  FcConfig* Config = nullptr;
  PangoFontMap* FontMap = nullptr;
  // One context for every layout: its settings never change after the set-up.
  PangoContext* Context = nullptr;
  // Name asked for -> family given, so that each name is checked, and complained of, once.
  std::map<std::string, std::string, std::less<>> Resolved;
  // Family -> the characters of its regular face.
  std::map<std::string, FcCharSet*, std::less<>> Characters;
};

}  // namespace engine
