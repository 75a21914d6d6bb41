#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A date and time of day as a clock on the wall shows it, with no zone attached. Dates are kept as text in saved
// games, so the text rules work on this plain form and only the two conversions below know about time zones.
// Values compare in calendar order.
struct LocalDateTime {
  int Year = 1;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  auto operator<=>(const LocalDateTime&) const = default;
};

// In the zone of the device (the TZ variable on a desktop); the fraction of a second is dropped.
LocalDateTime ToLocalDateTime(std::chrono::system_clock::time_point moment);
std::chrono::system_clock::time_point FromLocalDateTime(const LocalDateTime& date);

// How one culture writes a date with its time of day: the pattern of its general date-and-time text, in the letters
// d (day), M (month), yyyy (year), H (hour 0-23), h (hour 1-12), mm, ss, and tt (the morning or afternoon mark).
// A single letter is written without a leading zero, a doubled one always with two digits; anything else is written
// as it stands.
struct DateCulture {
  std::string_view Name;  // "ru-RU"; "" for the invariant culture
  std::string_view Pattern;
  std::string_view Am = "AM";
  std::string_view Pm = "PM";
};

// Month first with a 24-hour clock, "MM/dd/yyyy HH:mm:ss": the form that does not depend on the device.
const DateCulture& InvariantCulture();
// Russian as written in Russia, "dd.MM.yyyy H:mm:ss": the form in which the game dates its saves.
const DateCulture& RussianCulture();
// The cultures known by name, the invariant one not among them.
std::span<const DateCulture> KnownCultures();
// By name such as "en-US"; nullptr when unknown.
const DateCulture* FindCulture(std::string_view name);
// The culture of a locale name such as "ru_RU.UTF-8". A bare language ("ru") means its main country. An unknown
// locale, or a known language in another country, whose customs may differ, gets the invariant culture.
const DateCulture& CultureOfLocale(std::string_view locale);
// The culture of the device: on a desktop the locale that governs times (LC_ALL, LC_TIME, LANG).
const DateCulture& DeviceCulture();

std::string FormatDate(const LocalDateTime& date, const DateCulture& culture);
// Reads only what FormatDate writes in that culture: every separator in its place, two digits where the pattern
// doubles a letter, one or two where it does not, four for the year, and a real calendar date and time. So a text
// written in one culture is seldom misread by another, and a reader can try cultures in turn.
std::optional<LocalDateTime> ParseDate(std::string_view text, const DateCulture& culture);

}  // namespace engine
