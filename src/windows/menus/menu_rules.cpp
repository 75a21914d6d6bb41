/*
 * Works out the title screens' small decisions and texts from plain values, without touching
 * scenes or managers. The functions stand alone and can be called in any order. The one state kept
 * between calls is the time in SliderSoundGate, which belongs to whoever holds the gate.
 */
#include "windows/menus/menu_rules.h"

#include <algorithm>

#include "engine/text/utf.h"
#include "fmt/format.h"

namespace windows {

engine::Color MenuButtonTint(bool usable) {
  return usable ? engine::Color{1, 1, 1, 1} : engine::Color{0.5F, 0.5F, 0.5F, 1};
}

bool UsesRussianLogo(core::Languages language) { return language == core::Languages::Rus; }

// The part before the dash is listed even when it was not given by itself: "en-US", "ru", "en"
// gives "en", "ru", "en-US".
std::vector<std::string> DistinctLanguageCodes(const std::vector<std::string>& codes) {
  std::vector<std::string> plain;
  std::vector<std::string> regional;
  const auto addOnce = [](std::vector<std::string>& list, std::string code) {
    if (std::ranges::find(list, code) == list.end()) list.push_back(std::move(code));
  };
  for (const std::string& code : codes) {
    const std::size_t dash = code.find('-');
    // Without a dash the length is npos, and substr then takes the whole code.
    addOnce(plain, code.substr(0, dash));
    if (dash != std::string::npos) addOnce(regional, code);
  }
  plain.insert(plain.end(), regional.begin(), regional.end());
  return plain;
}

std::string KeepAcceptable(std::string_view name, const std::function<bool(char32_t)>& acceptable) {
  std::string kept;
  for (std::size_t at = 0; at < name.size();) {
    // NextCodePoint moves the position past the character it reads, so the loop has no step of its
    // own and multi-byte characters stay whole.
    const char32_t character = engine::NextCodePoint(name, at);
    if (acceptable(character)) engine::AppendUtf8(kept, character);
  }
  return kept;
}

// Counts UTF-16 units rather than bytes, so a lone "é", two bytes in UTF-8, is still too short. A
// character beyond U+FFFF counts as two.
bool NameLongEnough(std::string_view name) { return engine::ToUtf16(name).size() > 1; }

std::optional<int> FittingFontSize(int most, int least, float room, const std::function<float(int)>& widthAt) {
  // With sizes 30 to 28, a room of 100 and widths of 110, 104 and 99, the answer is 28. When most
  // is below least, nothing is measured.
  for (int size = most; size >= least; --size) {
    if (widthAt(size) <= room) return size;
  }
  return std::nullopt;
}

std::string SlotDescription(std::string_view heroName, std::string_view chapterName, std::string_view yearWord,
                            int year, std::string_view sceneTitle) {
  std::string title(sceneTitle);
  // The search resumes where the text was cut, so adjacent tags all go: "A<el><el>B" becomes "AB".
  for (std::size_t at = title.find("<el>"); at != std::string::npos; at = title.find("<el>", at)) title.erase(at, 4);
  return fmt::format("{}. {}. \n{} {}. {}", heroName, chapterName, yearWord, year, title);
}

std::string SavesCount(int saves, int most) { return fmt::format("{} / {}", saves, most); }

int Wrapped(int index, int step, int count) {
  if (count <= 0) return 0;
  // The remainder of a negative number is negative in C++, hence the added count: from 0 one step
  // back in 3 entries, -1 becomes 2.
  return ((index + step) % count + count) % count;
}

int ResolutionEntry(int stored) { return stored >= 0 && stored <= 6 ? stored : 4; }

int ResolutionEntry(core::ScreenSize size) {
  constexpr int kWidths[] = {960, 1280, 1366, 1600, 1920, 2560, 3840};
  const auto* found = std::ranges::find(kWidths, size.Width);
  // The position in the table is the entry, so 1366 gives 2; the fallback 4 is the position of
  // 1920.
  return found != std::end(kWidths) ? static_cast<int>(found - std::begin(kWidths)) : 4;
}

core::WindowMode WindowModeAt(int index) {
  // Only checked values are cast, so a bad stored index cannot become an undeclared mode.
  if (index == 1 || index == 2) return static_cast<core::WindowMode>(index);
  return core::WindowMode::MODE_FULLSCREEN;
}

bool SliderSoundGate::TryStart(double now, double clipLength) {
  // A refused try leaves the block as it is. A clip of 0.5 started at 2.0 refuses 2.5 and allows
  // 2.6.
  if (now <= BlockedUntil) return false;
  BlockedUntil = now + clipLength;
  return true;
}

std::string FullHeroName(std::string_view name, bool nobleSword, std::string_view particle, std::string_view surname) {
  std::string full(name);
  const auto add = [&full](std::string_view part) {
    if (part.empty()) return;
    // The space goes in only between parts, so an empty name or surname leaves none at the ends.
    if (!full.empty()) full += ' ';
    full += part;
  };
  if (nobleSword) add(particle);
  add(surname);
  return full;
}

// With no pages at all, index 0 already counts as the last.
bool IsLastPage(int index, int pageCount) { return index >= pageCount - 1; }

}  // namespace windows
