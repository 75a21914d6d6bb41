/*
 * Writes a fontconfig configuration of its own as XML in memory, hands it to Pango, and answers
 * questions about families and glyphs from it. Configure only stores options; the first call of
 * Instance reads them and sets up the configuration, the font map and the context, in that order,
 * since each needs the one before. A language or family name goes through Resolve to a family, and
 * from there to that family's set of characters. Both results are kept in the shared State.
 */
#include "engine/text/fonts.h"

#include <fmt/format.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/text/pango_state.h"
#include "engine/text/utf.h"

namespace engine {
namespace {

// The faces as Debian's packages install them: only these files of their folders are taken, since the same folders
// hold the sans-serif CJK faces and the other cut of Gentium.
constexpr std::string_view kPackagedFolders[] = {"/usr/share/fonts/truetype/gentiumplus",
                                                 "/usr/share/fonts/opentype/noto"};
// The list serves twice, as the accept patterns of the configuration and as the files whose
// absence the constructor logs. The folder of a face added here has to be among the scanned ones
// as well.
constexpr std::string_view kPackagedFiles[] = {
    "/usr/share/fonts/truetype/gentiumplus/GentiumBookPlus-Regular.ttf",
    "/usr/share/fonts/truetype/gentiumplus/GentiumBookPlus-Bold.ttf",
    "/usr/share/fonts/truetype/gentiumplus/GentiumBookPlus-Italic.ttf",
    "/usr/share/fonts/truetype/gentiumplus/GentiumBookPlus-BoldItalic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
};

// The language names are those of the content's list of languages.
constexpr std::pair<std::string_view, std::string_view> kLanguageFonts[] = {
    {"English", kBookFamily},  {"Russian", kBookFamily},      {"Portuguese - Brazil", kBookFamily},
    {"Korean", kKoreanFamily}, {"Japanese", kJapaneseFamily}, {"Simplified Chinese", kChineseFamily},
};

// A static inside a function is made on its first call, so Configure works even during static
// initialisation.
FontSetup& PendingSetup() {
  static FontSetup setup;
  return setup;
}

// A relative XDG_CACHE_HOME is passed over, as the XDG rules ask.
std::filesystem::path UserCacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') return cache;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".cache";
  }
  return std::filesystem::temp_directory_path();
}

// Quotes are left alone because the results go only between elements, not into attributes.
std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped.push_back(c);
    }
  }
  return escaped;
}

// In fontconfig an accept pattern wins over a reject pattern, so the globs shut out everything in
// the packaged folders except the accepted files. A font in one of setup.Folders matches neither
// list and is taken, unless its folder lies inside a packaged one.
std::string ConfigurationText(const FontSetup& setup, const std::filesystem::path& cache) {
  std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  for (const std::string_view folder : kPackagedFolders) xml += "  <dir>" + XmlEscaped(folder) + "</dir>\n";
  for (const std::filesystem::path& folder : setup.Folders) {
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) {
      xml += "  <dir>" + XmlEscaped(std::filesystem::absolute(folder).string()) + "</dir>\n";
    }
  }
  xml += "  <cachedir>" + XmlEscaped(cache.string()) + "</cachedir>\n  <selectfont>\n    <acceptfont>\n";
  for (const std::string_view file : kPackagedFiles) xml += "      <glob>" + XmlEscaped(file) + "</glob>\n";
  xml += "    </acceptfont>\n    <rejectfont>\n";
  for (const std::string_view folder : kPackagedFolders) xml += "      <glob>" + XmlEscaped(folder) + "/*</glob>\n";
  xml += "    </rejectfont>\n  </selectfont>\n</fontconfig>\n";
  return xml;
}

// The face that fontconfig gives for a family, regular and upright; the caller destroys it.
FcPattern* MatchFamily(FcConfig* config, std::string_view family) {
  FcPattern* pattern = FcPatternCreate();
  const std::string name(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  // Fontconfig expects both substitutions before a match. The second fills in what the pattern
  // leaves open, such as weight and slant, which makes the answer a regular upright face.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The match is the nearest face, not necessarily one of the family, so IsInstalled compares the
  // names afterwards. It can be null, for instance when no font is known.
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

// A face can carry several family names, for instance in different languages, so they are tried by
// index until fontconfig reports no more.
bool HasFamily(FcPattern* face, std::string_view family) {
  const std::string name(family);
  FcChar8* found = nullptr;
  for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(found, reinterpret_cast<const FcChar8*>(name.c_str())) == 0) return true;
  }
  return false;
}

}  // namespace

// The comparison is exact: "Korean" gives "Noto Serif CJK KR", while "korean" comes back unchanged
// and is then treated as a family. An unchanged name still views the caller's characters and must
// not outlive them.
std::string_view FontForLanguage(std::string_view language) {
  for (const auto& [name, family] : kLanguageFonts) {
    if (name == language) return family;
  }
  return language;
}

void Fonts::Configure(FontSetup setup) { PendingSetup() = std::move(setup); }

Fonts& Fonts::Instance() {
  // Lives as long as the process: fontconfig and Pango keep their own caches of it until the end anyway.
  static Fonts* fonts = new Fonts(PendingSetup());
  return *fonts;
}

Fonts::Fonts(const FontSetup& setup) : _state(std::make_unique<State>()) {
  // A missing face does not stop the set-up.
  for (const std::string_view file : kPackagedFiles) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) LogError("The font {} is not installed", file);
  }
  const std::filesystem::path cache =
      setup.CacheFolder.empty() ? UserCacheFolder() / "vostel" / "fontconfig" : setup.CacheFolder;
  std::error_code failed;
  std::filesystem::create_directories(cache, failed);
  if (failed) LogWarning("The fonts' index cannot be kept in {}: {}", cache.string(), failed.message());

  State& state = *_state;
  state.Config = FcConfigCreate();
  const std::string xml = ConfigurationText(setup, cache);
  if (FcConfigParseAndLoadFromMemory(state.Config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue) == FcFalse) {
    throw Error("The configuration of the fonts cannot be read");
  }
  if (FcConfigBuildFonts(state.Config) == FcFalse) throw Error("The fonts cannot be gathered");
  FcConfigSetCurrent(state.Config);

  state.FontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (state.FontMap == nullptr) throw Error("Pango has no font map for FreeType");
  // The cast holds because a font map of the FreeType type is one of Pango's fontconfig maps.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(state.FontMap), state.Config);
  state.Context = pango_font_map_create_context(state.FontMap);
  // Unhinted metrics and unrounded positions make a layout the same at every size of the window, so that it is
  // worked out once in canvas units and only rasterised again when the window changes.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(state.Context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(state.Context, FALSE);
  // Not the machine's locale, which would change the forms that the CJK faces choose.
  pango_context_set_language(state.Context, pango_language_from_string("en"));
  LogDebug("Fonts ready: {}", fmt::join(Families(), ", "));
}

// The context refers to the font map and the map to the configuration, so they are released in the
// reverse order of their making.
Fonts::~Fonts() {
  for (auto& [family, characters] : _state->Characters) FcCharSetDestroy(characters);
  if (_state->Context != nullptr) g_object_unref(_state->Context);
  if (_state->FontMap != nullptr) g_object_unref(_state->FontMap);
  if (_state->Config != nullptr) FcConfigDestroy(_state->Config);
}

bool Fonts::IsInstalled(std::string_view family) {
  if (family.empty()) return false;
  FcPattern* face = MatchFamily(_state->Config, family);
  const bool installed = face != nullptr && HasFamily(face, family);
  if (face != nullptr) FcPatternDestroy(face);
  return installed;
}

std::string Fonts::Resolve(std::string_view familyOrLanguage) {
  if (const auto found = _state->Resolved.find(familyOrLanguage); found != _state->Resolved.end()) {
    return found->second;
  }
  const std::string_view family = familyOrLanguage.empty() ? kBookFamily : FontForLanguage(familyOrLanguage);
  std::string resolved(family);
  if (!IsInstalled(family)) {
    LogError("The font \"{}\" is not one of the game's; {} is shown instead", family, kBookFamily);
    resolved = kBookFamily;
  }
  // The answer is stored under the name as asked, fallbacks included, which is what limits the
  // error to one. After "Gentum" the map holds "Gentium Book Plus" for it, and later calls return
  // at the first lookup.
  _state->Resolved.emplace(familyOrLanguage, resolved);
  return resolved;
}

std::vector<std::string> Fonts::Families() const {
  std::vector<std::string> families;
  for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
    FcFontSet* fonts = FcConfigGetFonts(_state->Config, set);
    if (fonts == nullptr) continue;
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
        families.emplace_back(reinterpret_cast<const char*>(family));
      }
    }
  }
  std::ranges::sort(families);
  // Regular and bold faces share a family name, and unique drops only neighbours, hence the sort
  // before it.
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

bool Fonts::HasGlyph(std::string_view familyOrLanguage, char32_t codePoint) {
  const std::string family = Resolve(familyOrLanguage);
  // The key is the resolved family, so "Korean" and "Noto Serif CJK KR" share one set.
  auto found = _state->Characters.find(family);
  if (found == _state->Characters.end()) {
    FcCharSet* characters = nullptr;
    if (FcPattern* face = MatchFamily(_state->Config, family)) {
      FcCharSet* own = nullptr;
      // The set found belongs to the pattern, which is destroyed next; the copy is a reference of
      // our own, given back in the destructor.
      if (FcPatternGetCharSet(face, FC_CHARSET, 0, &own) == FcResultMatch) characters = FcCharSetCopy(own);
      FcPatternDestroy(face);
    }
    // An empty set stands for a family without a usable face, so that there is a set to ask below
    // and the match is not repeated.
    if (characters == nullptr) characters = FcCharSetCreate();
    found = _state->Characters.emplace(family, characters).first;
  }
  return FcCharSetHasChar(found->second, codePoint) == FcTrue;
}

// An empty text passes, and the first missing character ends the check. A U+FFFD that the text
// really spells out in its three bytes is looked up like any other character.
bool Fonts::HasGlyphs(std::string_view familyOrLanguage, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t code = NextCodePoint(text, at);
    // A malformed byte is no character that a face could have.
    if (code == kReplacementCharacter && text.substr(start, at - start) != "\xEF\xBF\xBD") return false;
    if (code < 0x20 || code == 0x7F || code == 0x2028 || code == 0x2029) continue;
    if (!HasGlyph(familyOrLanguage, code)) return false;
  }
  return true;
}

}  // namespace engine
