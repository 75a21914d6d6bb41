#include "engine/base/device_language.h"

#include <gtest/gtest.h>

#include "support/environment.h"

namespace engine {
namespace {

TEST(DeviceLanguage, LocaleNamesGiveTheirLanguage) {
  const struct {
    std::string_view Locale;
    std::string_view Language;
  } table[] = {
      {"ru_RU.UTF-8", "Russian"},
      {"ru_UA", "Russian"},
      {"ru", "Russian"},
      {"en_US.UTF-8", "English"},
      {"en_GB", "English"},
      {"ko_KR.UTF-8", "Korean"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"pt_PT", "Portuguese"},
      {"ja_JP.eucJP", "Japanese"},
      {"zh_CN.UTF-8", "Chinese"},
      {"zh_TW.Big5", "Chinese"},
      {"de_DE@euro", "German"},
      {"nb_NO.UTF-8", "Norwegian"},
      {"iw_IL", "Hebrew"},
      {"RU_ru", "Russian"},
      {"C", "Unknown"},
      {"C.UTF-8", "Unknown"},
      {"POSIX", "Unknown"},
      {"eo.UTF-8", "Unknown"},
      {"", "Unknown"},
  };
  for (const auto& row : table) EXPECT_EQ(LanguageName(LanguageOfLocale(row.Locale)), row.Language) << row.Locale;
}

TEST(DeviceLanguage, NumbersKeptInTheStoreStayPut) {
  EXPECT_EQ(static_cast<int>(DeviceLanguage::Russian), 30);
  EXPECT_EQ(static_cast<int>(DeviceLanguage::English), 10);
  EXPECT_EQ(LanguageName(static_cast<DeviceLanguage>(999)), "Unknown");
}

TEST(DeviceLanguage, FollowsTheLocaleThatGovernsMessages) {
  testing_support::ScopedEnvironment environment;
  environment.Set("LC_ALL", nullptr);
  environment.Set("LC_MESSAGES", nullptr);
  environment.Set("LC_TIME", "ru_RU.UTF-8");
  environment.Set("LANG", "en_US.UTF-8");
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::English) << "the locale of dates does not set the language";
  environment.Set("LC_MESSAGES", "ru_RU.UTF-8");
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::Russian);
  environment.Set("LC_ALL", "ja_JP.UTF-8");
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::Japanese);
  environment.Set("LC_ALL", "C");
  EXPECT_EQ(CurrentDeviceLanguage(), DeviceLanguage::Unknown);
}

}  // namespace
}  // namespace engine
