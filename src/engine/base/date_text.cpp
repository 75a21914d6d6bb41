/*
 * Writes and reads dates as text by the pattern of a culture, and converts between moments and
 * local wall-clock time. FormatDate and ParseDate walk the same tokens of a pattern, so a letter
 * added to one needs its counterpart in the other. Cultures come from a fixed table, found by
 * exact name or by the language and territory of a locale, with the invariant culture as the
 * fallback for locales.
 */
#include "engine/base/date_text.h"

#include <fmt/core.h>

#include <array>
#include <ctime>

#include "engine/base/locale_name.h"

namespace engine {
namespace {

// Kept outside the table, so neither FindCulture nor KnownCultures yields it.
constexpr DateCulture kInvariant{.Name = "", .Pattern = "MM/dd/yyyy HH:mm:ss"};

// The general date-and-time texts that the platforms commonly write for these cultures.
constexpr std::array kCultures{
    DateCulture{.Name = "en-US", .Pattern = "M/d/yyyy h:mm:ss tt"},
    DateCulture{.Name = "en-GB", .Pattern = "dd/MM/yyyy HH:mm:ss"},
    DateCulture{.Name = "ru-RU", .Pattern = "dd.MM.yyyy H:mm:ss"},
    DateCulture{.Name = "de-DE", .Pattern = "dd.MM.yyyy HH:mm:ss"},
    DateCulture{.Name = "pt-BR", .Pattern = "dd/MM/yyyy HH:mm:ss"},
    DateCulture{.Name = "ko-KR", .Pattern = "yyyy-MM-dd tt h:mm:ss", .Am = "오전", .Pm = "오후"},
    DateCulture{.Name = "ja-JP", .Pattern = "yyyy/MM/dd H:mm:ss", .Am = "午前", .Pm = "午後"},
    DateCulture{.Name = "zh-CN", .Pattern = "yyyy/M/d H:mm:ss", .Am = "上午", .Pm = "下午"},
};

// One piece of a pattern: a field such as "dd", or a run of text to copy.
struct Token {
  char Letter = 0;  // 0 for text
  // For a field, how many times its letter is repeated; for text, its length in bytes.
  int Width = 0;
  std::string_view Text;
};

// Case matters: M is the month and m the minute, H the 24-hour and h the 12-hour form.
bool IsFieldLetter(char letter) { return std::string_view("dMyHhmst").find(letter) != std::string_view::npos; }

// Calls `visit` with each token of the pattern in turn; stops early when it returns false.
template <class Visit>
bool ForEachToken(std::string_view pattern, Visit visit) {
  std::size_t at = 0;
  while (at < pattern.size()) {
    std::size_t end = at + 1;
    // A field takes in only repeats of its own letter, while text runs on to the next field
    // letter. "dd.MM" gives d with width 2, the text ".", then M with width 2.
    const bool field = IsFieldLetter(pattern[at]);
    if (field) {
      while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
    } else {
      while (end < pattern.size() && !IsFieldLetter(pattern[end])) ++end;
    }
    const Token token{.Letter = field ? pattern[at] : char{0},
                      .Width = static_cast<int>(end - at),
                      .Text = pattern.substr(at, end - at)};
    if (!visit(token)) return false;
    at = end;
  }
  return true;
}

// Midnight and noon are both written 12: 0 gives 12, 12 gives 12 and 13 gives 1.
int TwelveHour(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

// Reads a number of `least` to `most` digits at the start of `text`, which then starts after it.
std::optional<int> ReadNumber(std::string_view& text, int least, int most) {
  // Stops after `most` digits even if more follow, leaving those for the next token to accept or
  // refuse. On failure `text` is left unchanged.
  int digits = 0;
  int value = 0;
  while (digits < most && static_cast<std::size_t>(digits) < text.size() && text[digits] >= '0' &&
         text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    ++digits;
  }
  if (digits < least) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

bool IsRealDate(const LocalDateTime& date) {
  const std::chrono::year_month_day day{std::chrono::year(date.Year), std::chrono::month(date.Month),
                                        std::chrono::day(date.Day)};
  // The calendar check refuses days such as 30 February. It accepts the year 0, so the year is
  // tested separately.
  return date.Year >= 1 && day.ok() && date.Hour >= 0 && date.Hour < 24 && date.Minute >= 0 && date.Minute < 60 &&
         date.Second >= 0 && date.Second < 60;
}

}  // namespace

LocalDateTime ToLocalDateTime(std::chrono::system_clock::time_point moment) {
  // Rounds down, also before the epoch: half a second before it becomes a whole second before it,
  // not the epoch itself.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment));
  std::tm local{};
  localtime_r(&seconds, &local);
  return {.Year = local.tm_year + 1900,
          .Month = local.tm_mon + 1,
          .Day = local.tm_mday,
          .Hour = local.tm_hour,
          .Minute = local.tm_min,
          .Second = local.tm_sec};
}

std::chrono::system_clock::time_point FromLocalDateTime(const LocalDateTime& date) {
  std::tm local{};
  local.tm_year = date.Year - 1900;
  local.tm_mon = date.Month - 1;
  local.tm_mday = date.Day;
  local.tm_hour = date.Hour;
  local.tm_min = date.Minute;
  local.tm_sec = date.Second;
  local.tm_isdst = -1;  // let the zone's rules say whether summer time applies
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

const DateCulture& InvariantCulture() { return kInvariant; }

// The dereference relies on "ru-RU" staying in the table; without that entry FindCulture would
// return null.
const DateCulture& RussianCulture() { return *FindCulture("ru-RU"); }

std::span<const DateCulture> KnownCultures() { return kCultures; }

const DateCulture* FindCulture(std::string_view name) {
  for (const DateCulture& culture : kCultures) {
    if (culture.Name == name) return &culture;
  }
  return nullptr;
}

const DateCulture& CultureOfLocale(std::string_view locale) {
  const LocaleName name = ParseLocaleName(locale);
  for (const DateCulture& culture : kCultures) {
    const LocaleName known = ParseLocaleName(culture.Name);
    // The first match wins, so the order of the table decides for a bare language: "en" gets en-US
    // because it stands before en-GB. A territory that is given must match, so "de_AT" does not
    // get de-DE.
    if (known.Language == name.Language && (known.Territory == name.Territory || name.Territory.empty())) {
      return culture;
    }
  }
  return kInvariant;
}

const DateCulture& DeviceCulture() { return CultureOfLocale(EnvironmentLocale("LC_TIME")); }

std::string FormatDate(const LocalDateTime& date, const DateCulture& culture) {
  std::string text;
  ForEachToken(culture.Pattern, [&](const Token& token) {
    // Pads with zeros to the token's width: 5 becomes "5" for width 1 and "05" for width 2, while
    // 12 is written whole in both.
    const auto number = [&](int value) { text += fmt::format("{:0{}}", value, token.Width); };
    switch (token.Letter) {
      case 'd':
        number(date.Day);
        break;
      case 'M':
        number(date.Month);
        break;
      case 'y':
        number(date.Year);
        break;
      case 'H':
        number(date.Hour);
        break;
      case 'h':
        number(TwelveHour(date.Hour));
        break;
      case 'm':
        number(date.Minute);
        break;
      case 's':
        number(date.Second);
        break;
      case 't':
        // Noon belongs to the second half, so 12:00 gets Pm and 0:00 gets Am.
        text += date.Hour < 12 ? culture.Am : culture.Pm;
        break;
      default:
        text += token.Text;
    }
    return true;
  });
  return text;
}

// Each token takes its part from the front of `text`, and the first one that does not fit ends the
// reading. Fields that the pattern lacks keep the defaults of LocalDateTime.
std::optional<LocalDateTime> ParseDate(std::string_view text, const DateCulture& culture) {
  LocalDateTime date;
  // Stays empty when the pattern has no mark; the hour was then read directly by H.
  std::optional<bool> afternoon;
  // Held back until the whole text is read, because the mark may come after the hour, as in en-US,
  // or before it, as in ko-KR.
  int twelveHour = 0;
  const bool read = ForEachToken(culture.Pattern, [&](const Token& token) {
    if (token.Letter == 0) {
      if (!text.starts_with(token.Text)) return false;
      text.remove_prefix(token.Text.size());
      return true;
    }
    if (token.Letter == 't') {
      for (const bool pm : {false, true}) {
        const std::string_view mark = pm ? culture.Pm : culture.Am;
        if (text.starts_with(mark)) {
          text.remove_prefix(mark.size());
          afternoon = pm;
          return true;
        }
      }
      return false;
    }
    const bool year = token.Letter == 'y';
    // A year needs exactly as many digits as its letters and a doubled field exactly two. A single
    // letter takes one or two, so both "9" and "09" pass for H.
    const std::optional<int> value = ReadNumber(text,
                                                year               ? token.Width
                                                : token.Width == 1 ? 1
                                                                   : 2,
                                                year ? token.Width : 2);
    if (!value) return false;
    switch (token.Letter) {
      case 'd':
        date.Day = *value;
        break;
      case 'M':
        date.Month = *value;
        break;
      case 'y':
        date.Year = *value;
        break;
      case 'H':
        date.Hour = *value;
        break;
      case 'h':
        twelveHour = *value;
        break;
      case 'm':
        date.Minute = *value;
        break;
      case 's':
        date.Second = *value;
        break;
    }
    return true;
  });
  // Text left after the last token also fails, so a valid date with something behind it is
  // refused.
  if (!read || !text.empty()) return std::nullopt;
  if (afternoon) {
    if (twelveHour < 1 || twelveHour > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 1 PM gives 13.
    date.Hour = twelveHour % 12 + (*afternoon ? 12 : 0);
  }
  if (!IsRealDate(date)) return std::nullopt;
  return date;
}

}  // namespace engine
