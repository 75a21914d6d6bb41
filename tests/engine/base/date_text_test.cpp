#include "engine/base/date_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "support/environment.h"

namespace engine {
namespace {

const DateCulture& Culture(std::string_view name) {
  const DateCulture* culture = name.empty() ? &InvariantCulture() : FindCulture(name);
  if (culture == nullptr) throw std::runtime_error("no culture " + std::string(name));
  return *culture;
}

// An afternoon with a one-digit day, month and hour, and a morning with two-digit ones, so that every padding rule
// and both marks show.
constexpr LocalDateTime kAfternoon{.Year = 2026, .Month = 3, .Day = 4, .Hour = 17, .Minute = 5, .Second = 9};
constexpr LocalDateTime kMorning{.Year = 2026, .Month = 12, .Day = 20, .Hour = 0, .Minute = 23, .Second = 35};

struct Written {
  std::string_view Culture;
  std::string_view Afternoon;
  std::string_view Morning;
};

TEST(DateText, EachCultureWritesItsOwnFormAndReadsItBack) {
  const Written table[] = {
      {"", "03/04/2026 17:05:09", "12/20/2026 00:23:35"},
      {"ru-RU", "04.03.2026 17:05:09", "20.12.2026 0:23:35"},
      {"en-US", "3/4/2026 5:05:09 PM", "12/20/2026 12:23:35 AM"},
      {"en-GB", "04/03/2026 17:05:09", "20/12/2026 00:23:35"},
      {"de-DE", "04.03.2026 17:05:09", "20.12.2026 00:23:35"},
      {"pt-BR", "04/03/2026 17:05:09", "20/12/2026 00:23:35"},
      {"ko-KR", "2026-03-04 오후 5:05:09", "2026-12-20 오전 12:23:35"},
      {"ja-JP", "2026/03/04 17:05:09", "2026/12/20 0:23:35"},
      {"zh-CN", "2026/3/4 17:05:09", "2026/12/20 0:23:35"},
  };
  for (const Written& row : table) {
    SCOPED_TRACE(row.Culture);
    const DateCulture& culture = Culture(row.Culture);
    EXPECT_EQ(FormatDate(kAfternoon, culture), row.Afternoon);
    EXPECT_EQ(FormatDate(kMorning, culture), row.Morning);
    EXPECT_EQ(ParseDate(row.Afternoon, culture), kAfternoon);
    EXPECT_EQ(ParseDate(row.Morning, culture), kMorning);
  }
  EXPECT_EQ(std::size(table), KnownCultures().size() + 1) << "a culture is missing from the table";
}

TEST(DateText, TwelveHourClockRoundTripsEveryHour) {
  for (const std::string_view name : {"en-US", "ko-KR"}) {
    for (int hour = 0; hour < 24; ++hour) {
      const LocalDateTime date{.Year = 2024, .Month = 2, .Day = 29, .Hour = hour, .Minute = 59, .Second = 59};
      EXPECT_EQ(ParseDate(FormatDate(date, Culture(name)), Culture(name)), date) << name << " " << hour;
    }
  }
}

TEST(DateText, RefusesWhatItsCultureWouldNotWrite) {
  const struct {
    std::string_view Culture;
    std::string_view Text;
  } refused[] = {
      // Another culture's separators: what lets a reader try Russian first and the invariant form next.
      {"ru-RU", "12/20/2026 05:23:35"},
      {"", "20.12.2026 5:23:35"},
      {"", "2026/12/20 0:23:35"},
      // Impossible dates and times.
      {"", "13/01/2026 10:00:00"},
      {"", "02/29/2025 10:00:00"},
      {"", "04/31/2026 10:00:00"},
      {"ru-RU", "00.01.2026 10:00:00"},
      {"ru-RU", "01.01.2026 24:00:00"},
      {"ru-RU", "01.01.2026 10:60:00"},
      {"ru-RU", "01.01.2026 10:00:60"},
      {"ru-RU", "01.01.0000 10:00:00"},
      {"en-US", "1/1/2026 13:00:00 PM"},
      {"en-US", "1/1/2026 0:00:00 AM"},
      // Digits missing or to spare, marks missing or misspelt, text left over.
      {"", "3/04/2026 17:05:09"},
      {"", "003/04/2026 17:05:09"},
      {"ru-RU", "04.03.26 17:05:09"},
      {"ru-RU", "04.03.2026 17:5:09"},
      {"ru-RU", "04.03.2026 117:05:09"},
      {"en-US", "3/4/2026 5:05:09"},
      {"en-US", "3/4/2026 5:05:09 pm"},
      {"ko-KR", "2026-03-04 PM 5:05:09"},
      {"ru-RU", "04.03.2026 17:05:09 "},
      {"ru-RU", " 04.03.2026 17:05:09"},
      {"ru-RU", "04.03.2026"},
      {"ru-RU", ""},
      {"ru-RU", "04.O3.2026 17:05:09"},
  };
  for (const auto& row : refused) {
    EXPECT_EQ(ParseDate(row.Text, Culture(row.Culture)), std::nullopt) << row.Culture << " '" << row.Text << "'";
  }
}

TEST(DateText, RussianFirstThenInvariantReadsBothFormsOfTheGame) {
  const auto read = [](std::string_view text) {
    std::optional<LocalDateTime> date = ParseDate(text, RussianCulture());
    return date ? date : ParseDate(text, InvariantCulture());
  };
  EXPECT_EQ(read("20.12.2026 0:23:35"), kMorning);
  EXPECT_EQ(read("12/20/2026 00:23:35"), kMorning);
  EXPECT_EQ(RussianCulture().Name, "ru-RU");
}

TEST(DateText, LocaleNamesPickACultureOrTheInvariantOne) {
  const struct {
    std::string_view Locale;
    std::string_view Culture;
  } table[] = {
      {"ru_RU.UTF-8", "ru-RU"},
      {"en_US.utf8", "en-US"},
      {"en_GB", "en-GB"},
      {"de_DE@euro", "de-DE"},
      {"pt_BR.UTF-8", "pt-BR"},
      {"ko_KR.eucKR", "ko-KR"},
      {"ja_JP", "ja-JP"},
      {"zh_CN.GB18030", "zh-CN"},
      {"ru", "ru-RU"},
      {"en", "en-US"},
      {"ru-RU", "ru-RU"},
      {"de_AT.UTF-8", ""},
      {"fr_FR.UTF-8", ""},
      {"C", ""},
      {"POSIX", ""},
      {"C.UTF-8", ""},
      {"", ""},
  };
  for (const auto& row : table) EXPECT_EQ(CultureOfLocale(row.Locale).Name, row.Culture) << row.Locale;
}

TEST(DateText, TheDeviceCultureFollowsTheLocaleThatGovernsTimes) {
  testing_support::ScopedEnvironment environment;
  environment.Set("LC_ALL", nullptr);
  environment.Set("LC_TIME", nullptr);
  environment.Set("LANG", "en_US.UTF-8");
  EXPECT_EQ(DeviceCulture().Name, "en-US");
  environment.Set("LC_TIME", "ru_RU.UTF-8");
  EXPECT_EQ(DeviceCulture().Name, "ru-RU");
  environment.Set("LC_ALL", "");
  EXPECT_EQ(DeviceCulture().Name, "ru-RU") << "an empty variable is passed over";
  environment.Set("LC_ALL", "ko_KR.UTF-8");
  EXPECT_EQ(DeviceCulture().Name, "ko-KR");
  environment.Set("LC_ALL", "C");
  EXPECT_EQ(DeviceCulture().Name, "");
}

TEST(DateText, LocalTimeFollowsTheDeviceZone) {
  testing_support::ScopedEnvironment environment;
  environment.Set("TZ", "MSK-3");  // three hours east of Greenwich, no summer time
  const auto midnight = std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::milliseconds(900);
  const LocalDateTime local = ToLocalDateTime(midnight);
  EXPECT_EQ(FormatDate(local, RussianCulture()), "04.03.2026 3:00:00");
  EXPECT_EQ(FromLocalDateTime(local), std::chrono::floor<std::chrono::seconds>(midnight));
}

TEST(DateText, DatesCompareInCalendarOrder) {
  EXPECT_LT(kAfternoon, kMorning);
  EXPECT_LT((LocalDateTime{.Year = 2026, .Month = 12, .Day = 20, .Hour = 0, .Minute = 23, .Second = 34}), kMorning);
  EXPECT_LT(kMorning, (LocalDateTime{.Year = 2027}));
}

}  // namespace
}  // namespace engine
