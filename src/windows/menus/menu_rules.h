#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/managers/game_services.h"
#include "core/settings.h"
#include "engine/base/geometry.h"

// The title screens' rules, over plain values, so that each screen's component only carries them out.
namespace windows {

// ---- The main menu

// The tint of a menu button that can be pressed, and of one that cannot.
engine::Color MenuButtonTint(bool usable);
// Only Russian has a logo of its own; every other language shows the English one.
bool UsesRussianLogo(core::Languages language);
// The localisation package's codes, as the menu logs them: those without a region first, then those with one, each
// once.
std::vector<std::string> DistinctLanguageCodes(const std::vector<std::string>& codes);

// ---- The name entry

// A name as the player may keep it: each character that the test accepts, in order.
std::string KeepAcceptable(std::string_view name, const std::function<bool(char32_t)>& acceptable);
// Next may be pressed once the name has two characters or more.
bool NameLongEnough(std::string_view name);
// The largest font size from most down to least at which the width fits, or nothing when none does.
std::optional<int> FittingFontSize(int most, int least, float room, const std::function<float(int)>& widthAt);

// ---- The load window

// What a slot says of its save: "Name. Chapter. \nYear 1120. Scene title", the title without its "<el>".
std::string SlotDescription(std::string_view heroName, std::string_view chapterName, std::string_view yearWord,
                            int year, std::string_view sceneTitle);
// "2 / 3".
std::string SavesCount(int saves, int most);

// ---- The settings and pause windows

// A position moved one step along a list of that many entries, wrapping at both ends.
int Wrapped(int index, int step, int count);
// The list entry of a stored resolution: itself from 0 to 6, otherwise 1920 by 1080.
int ResolutionEntry(int stored);
// The list entry of a screen size, by its width alone; a width the list lacks gives 1920 by 1080.
int ResolutionEntry(core::ScreenSize size);
// The screen mode of a position of the mode list; an unknown one is full screen.
core::WindowMode WindowModeAt(int index);
// Whether a volume slider's sound may start now, and until when it then blocks the next.
struct SliderSoundGate {
  double BlockedUntil = 0;
  // True, and blocks for the clip's length, when the time is past the last block.
  bool TryStart(double now, double clipLength);
};

// ---- The framing screens

// The hero's full name: the name, the particle of the sword nobility when the hero holds it, and the surname, with
// single spaces between.
std::string FullHeroName(std::string_view name, bool nobleSword, std::string_view particle, std::string_view surname);
// Whether a disclaimer on this page has no page after it.
bool IsLastPage(int index, int pageCount);

}  // namespace windows
