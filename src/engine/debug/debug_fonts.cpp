#include "engine/debug/debug_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/debug/debug_interface.h"

namespace engine::detail {
namespace {

struct FontFile {
  std::string Path;
  int Index = 0;
  bool SameFamily = false;
};

// The file that fontconfig picks for a family, and whether it is that family or only the nearest it has.
std::optional<FontFile> FindFont(std::string_view family) {
  const std::string name(family);
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (pattern == nullptr) return std::nullopt;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found = FontFile{reinterpret_cast<const char*>(file)};
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found->Index = index;
    FcChar8* matched = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matched) == FcResultMatch; ++i) {
      if (name == reinterpret_cast<const char*>(matched)) found->SameFamily = true;
    }
  }
  FcPatternDestroy(match);
  return found;
}

// Adds a font from a file, read here so that a file that cannot be read is a warning and not ImGui's assertion.
bool AddFont(ImFontAtlas& atlas, const FontFile& font, const ImFontConfig& base, const ImWchar* ranges) {
  std::ifstream in(font.Path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  if (size <= 0) {
    LogWarning("The debug interface cannot read the font {}", font.Path);
    return false;
  }
  // The atlas frees the data with ImGui's allocator.
  void* data = ImGui::MemAlloc(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(static_cast<char*>(data), size)) {
    ImGui::MemFree(data);
    LogWarning("The debug interface cannot read the font {}", font.Path);
    return false;
  }
  ImFontConfig config = base;
  config.FontNo = font.Index;
  return atlas.AddFontFromMemoryTTF(data, static_cast<int>(size), DebugInterface::kFontPixels, &config, ranges) !=
         nullptr;
}

}  // namespace

std::shared_ptr<DebugFonts> SharedDebugFonts() {
  static std::shared_ptr<DebugFonts> shared;
  if (shared) return shared;
  auto fonts = std::make_shared<DebugFonts>();
  ImFontAtlas& atlas = fonts->Atlas;

  // Latin and Cyrillic with the punctuation of Russian text: dashes, quotes, the ellipsis and the number sign.
  ImFontGlyphRangesBuilder textRanges;
  textRanges.AddRanges(atlas.GetGlyphRangesCyrillic());
  static constexpr ImWchar kPunctuation[] = {0x2000, 0x206F, 0x2100, 0x214F, 0};
  textRanges.AddRanges(kPunctuation);
  ImVector<ImWchar> text;
  textRanges.BuildRanges(&text);
  // The common Chinese and Japanese characters with the kana; every Hangul syllable would make the atlas four
  // times as large and five times as slow to make.
  ImFontGlyphRangesBuilder cjkRanges;
  cjkRanges.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
  cjkRanges.AddRanges(atlas.GetGlyphRangesJapanese());
  ImVector<ImWchar> cjk;
  cjkRanges.BuildRanges(&cjk);

  ImFontConfig textConfig;
  textConfig.OversampleH = 2;
  textConfig.OversampleV = 1;
  const std::optional<FontFile> textFont = FindFont("Gentium Book Plus");
  bool haveText = false;
  if (textFont) {
    if (!textFont->SameFamily) LogWarning("Gentium Book Plus is missing; the debug interface uses {}", textFont->Path);
    haveText = AddFont(atlas, *textFont, textConfig, text.Data);
  }
  if (haveText) {
    ImFontConfig cjkConfig;
    cjkConfig.MergeMode = true;
    cjkConfig.OversampleH = 1;
    cjkConfig.OversampleV = 1;
    cjkConfig.PixelSnapH = true;
    const std::optional<FontFile> cjkFont = FindFont("Noto Serif CJK JP");
    if (cjkFont && cjkFont->SameFamily) {
      AddFont(atlas, *cjkFont, cjkConfig, cjk.Data);
    } else {
      LogWarning("Noto Serif CJK is missing; the debug interface shows no Chinese or Japanese");
    }
  } else {
    LogWarning("The debug interface has no font of its own and shows only Latin letters");
    atlas.AddFontDefault();
  }

  unsigned char* rgba = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsRGBA32(&rgba, &width, &height);
  auto pixels = std::make_shared<Pixels>();
  pixels->Width = width;
  pixels->Height = height;
  pixels->Data.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // ImGui's bytes go red, green, blue, alpha; the engine's pixels are 0xAARRGGBB, both with straight alpha.
  for (std::size_t i = 0; i < pixels->Data.size(); ++i) {
    const unsigned char* p = rgba + i * 4;
    pixels->Data[i] = static_cast<std::uint32_t>(p[3]) << 24U | static_cast<std::uint32_t>(p[0]) << 16U |
                      static_cast<std::uint32_t>(p[1]) << 8U | static_cast<std::uint32_t>(p[2]);
  }
  atlas.SetTexID(pixels.get());
  atlas.ClearInputData();
  atlas.ClearTexData();
  fonts->Texture = std::move(pixels);
  shared = std::move(fonts);
  return shared;
}

}  // namespace engine::detail
