#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The families the game sets its text in.
inline constexpr std::string_view kBookFamily = "Gentium Book Plus";
inline constexpr std::string_view kKoreanFamily = "Noto Serif CJK KR";
inline constexpr std::string_view kJapaneseFamily = "Noto Serif CJK JP";
inline constexpr std::string_view kChineseFamily = "Noto Serif CJK SC";

// The font of each language the game is shown in, by the language's name as the content's list of languages
// gives it; the family itself when the name is no language. Latin and Cyrillic share the book face.
std::string_view FontForLanguage(std::string_view language);

struct FontSetup {
  // Where the fonts' index is kept between runs; empty for the user's cache folder.
  std::filesystem::path CacheFolder;
  // Folders of fonts besides the packaged ones, such as the content's fonts folder; missing ones are skipped.
  std::vector<std::filesystem::path> Folders;
};

// The fonts the game may use, and no others: a configuration of fontconfig of our own that knows only the book
// face and the three serif CJK faces from their packages (and any fonts the content brings), so that what the
// player sees does not depend on what else the machine has installed. The index of the fonts is cached in the
// user's cache folder, since reading the CJK collections afresh takes far longer than the first layout should.
// The configuration is made current for the whole process, as fontconfig's users expect one, and handed to Pango.
//
// A misspelt family would silently give some other face; Resolve checks every family it is asked for and logs an
// error, once per name, when the face that answers is not the one asked for.
class Fonts {
 public:
  // The process's fonts, set up on first use with the options last given to Configure (or none).
  static Fonts& Instance();
  // Options for the set-up; effective only before the first use, which is the usual place to call it from.
  static void Configure(FontSetup setup);

  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The family to set text in for a family or language name: the name's own family when it is installed, else the
  // book face, with an error logged once for the name. An empty name gives the book face.
  std::string Resolve(std::string_view familyOrLanguage);
  bool IsInstalled(std::string_view family);
  // Every family that the configuration knows, sorted.
  std::vector<std::string> Families() const;

  // Whether the family's own regular face has a glyph for every character of a UTF-8 text, without falling back
  // on other faces. Line breaks and other controls need none.
  bool HasGlyphs(std::string_view familyOrLanguage, std::string_view text);
  bool HasGlyph(std::string_view familyOrLanguage, char32_t codePoint);

  // What the text layouts share; opaque outside the text folder.
  struct State;
  State& Shared() { return *_state; }

 private:
  explicit Fonts(const FontSetup& setup);
  std::unique_ptr<State> _state;
};

}  // namespace engine
