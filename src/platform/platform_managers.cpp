#include "platform/platform_managers.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>

#include "core/managers/game_manager.h"
#include "engine/base/locale_name.h"
#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace platform {
namespace {

struct Registration {
  engine::Handle<TirelPlatformManager> Instance;
};

// The per-platform managers and the run's identifier, made on the first use of any.
struct Families {
  TirelSwitchManager Switch;
  TirelXboxOneManager Xbox;
  TirelPlaystationManager Playstation;
  TirelAppleManager Apple;
  SessionId Session = [] {
    SessionId id;
    std::random_device device;
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::uint8_t& b : id.Bytes) b = static_cast<std::uint8_t>(byte(device));
    return id;
  }();
};

Families& TheFamilies() { return engine::World::Current().Statics<Families>(); }
Registration& TheRegistration() { return engine::World::Current().Statics<Registration>(); }

struct LanguageCode {
  SystemLanguage Language;
  std::string_view Code;
};

// The codes are ISO 639-1 in capitals but for the exceptions the platform layer has always used: the older codes
// of Belarusian, Hebrew and Indonesian, Brazil's Portuguese, and English for traditional Chinese and for a language
// the device does not say.
constexpr LanguageCode kCodes[] = {
    {SystemLanguage::Afrikaans, "AF"},
    {SystemLanguage::Arabic, "AR"},
    {SystemLanguage::Basque, "EU"},
    {SystemLanguage::Belarusian, "BY"},
    {SystemLanguage::Bulgarian, "BG"},
    {SystemLanguage::Catalan, "CA"},
    {SystemLanguage::Chinese, "ZH"},
    {SystemLanguage::Czech, "CS"},
    {SystemLanguage::Danish, "DA"},
    {SystemLanguage::Dutch, "NL"},
    {SystemLanguage::English, "EN"},
    {SystemLanguage::Estonian, "ET"},
    {SystemLanguage::Faroese, "FO"},
    {SystemLanguage::Finnish, "FI"},
    {SystemLanguage::French, "FR"},
    {SystemLanguage::German, "DE"},
    {SystemLanguage::Greek, "EL"},
    {SystemLanguage::Hebrew, "IW"},
    {SystemLanguage::Hungarian, "HU"},
    {SystemLanguage::Icelandic, "IS"},
    {SystemLanguage::Indonesian, "IN"},
    {SystemLanguage::Italian, "IT"},
    {SystemLanguage::Japanese, "JA"},
    {SystemLanguage::Korean, "KO"},
    {SystemLanguage::Latvian, "LV"},
    {SystemLanguage::Lithuanian, "LT"},
    {SystemLanguage::Norwegian, "NO"},
    {SystemLanguage::Polish, "PL"},
    {SystemLanguage::Portuguese, "PT_BR"},
    {SystemLanguage::Romanian, "RO"},
    {SystemLanguage::Russian, "RU"},
    {SystemLanguage::SerboCroatian, "SH"},
    {SystemLanguage::Slovak, "SK"},
    {SystemLanguage::Slovenian, "SL"},
    {SystemLanguage::Spanish, "ES"},
    {SystemLanguage::Swedish, "SV"},
    {SystemLanguage::Thai, "TH"},
    {SystemLanguage::Turkish, "TR"},
    {SystemLanguage::Ukrainian, "UK"},
    {SystemLanguage::Vietnamese, "VI"},
    {SystemLanguage::ChineseSimplified, "ZH-Hans"},
    {SystemLanguage::ChineseTraditional, "EN"},
    {SystemLanguage::Unknown, "EN"},
};

// Locale codes by language, where they differ from the two letters of the name's table.
struct LocaleCode {
  std::string_view Code;
  SystemLanguage Language;
};

constexpr LocaleCode kLocales[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
  const engine::LocaleName name = engine::ParseLocaleName(locale);
  if (name.Language == "zh") {
    // Taiwan, Hong Kong and Macao write the traditional characters; the rest the simplified ones.
    if (name.Territory == "TW" || name.Territory == "HK" || name.Territory == "MO") {
      return SystemLanguage::ChineseTraditional;
    }
    return name.Territory.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
  }
  for (const LocaleCode& entry : kLocales) {
    if (entry.Code == name.Language) return entry.Language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage CurrentSystemLanguage() { return SystemLanguageOfLocale(engine::EnvironmentLocale("LC_MESSAGES")); }

std::string SessionId::ToString() const {
  std::string text;
  for (const std::uint8_t b : Bytes) text += fmt::format("{:02x}", b);
  return text;
}

void TirelPlatformManager::Describe(engine::TypeBuilder<TirelPlatformManager>& type) {
  type.Field("xboxGamepadDisconnectedPrefab", &TirelPlatformManager::XboxGamepadDisconnectedPrefab)
      .Method("SavePlayerPrefs", &TirelPlatformManager::SavePlayerPrefs);
}

TirelPlatformManager* TirelPlatformManager::Instance() { return TheRegistration().Instance.TryGet(); }
TirelSwitchManager& TirelPlatformManager::Switch() { return TheFamilies().Switch; }
TirelXboxOneManager& TirelPlatformManager::Xbox() { return TheFamilies().Xbox; }
TirelPlaystationManager& TirelPlatformManager::Playstation() { return TheFamilies().Playstation; }
TirelAppleManager& TirelPlatformManager::Apple() { return TheFamilies().Apple; }
const SessionId& TirelPlatformManager::GameSessionId() { return TheFamilies().Session; }

void TirelPlatformManager::OnCreate() {
  Registration& registration = TheRegistration();
  if (registration.Instance && registration.Instance.TryGet() != this) {
    GetWorld().Destroy(GetObject());
    return;
  }
  TheFamilies();
  registration.Instance = this;
  if (GetObject().Parent() == nullptr) GetWorld().DontDestroyOnLoad(GetObject());
  Setup();
}

void TirelPlatformManager::OnDestroy() {
  if (Instance() == this) TheRegistration().Instance.Reset();
}

void TirelPlatformManager::Setup() {
  _inputPlayer = &engine::InputMapping::Of(GetWorld()).Player(0);
  // The panel belongs to the input framework; it is reached by its described name and its described Hide.
  _xboxGamepadDisconnected.Reset();
  engine::Object* panel = XboxGamepadDisconnectedPrefab.TryGet();
  if (panel == nullptr) return;
  for (const auto& component : panel->Components()) {
    if (component->Description().Name() != "XboxGamepadDisconnected") continue;
    _xboxGamepadDisconnected = component.get();
    const engine::TypeDescription& type = component->Description();
    type.Call(type.Owner(component.get()), "Hide", {});
    return;
  }
  engine::LogWarning("The platform manager's gamepad-lost panel {} has no XboxGamepadDisconnected", panel->Path());
}

bool TirelPlatformManager::AllowToWritePS4PlayerPrefs() const {
  return GetWorld().RealTime() - _lastTimePlayerPrefsSave >= kSaveCooldownSeconds;
}

void TirelPlatformManager::WriteStore() {
  // Every write of the store is already on the disk when it returns, so there is nothing left to flush; what the
  // throttle keeps is the time of this write.
  _waitingForSaveCooldown = false;
  _lastTimePlayerPrefsSave = GetWorld().RealTime();
}

void TirelPlatformManager::SavePs4PlayerPrefs() { WriteStore(); }

engine::Routine TirelPlatformManager::WaitSaveCooldownAndWrite() {
  while (!AllowToWritePS4PlayerPrefs()) co_await engine::NextFrame();
  WriteStore();
}

std::string TirelPlatformManager::Get2LetterIsoCodeFromSystemLanguage(SystemLanguage language) {
  for (const LanguageCode& entry : kCodes) {
    if (entry.Language == language) return std::string(entry.Code);
  }
  throw std::out_of_range(fmt::format("No language code for the system language {}", static_cast<int>(language)));
}

std::string TirelPlatformManager::Get2LetterIsoCodeConsoleSystemLanguage() {
  const SystemLanguage language = CurrentSystemLanguage();
  engine::LogInfo("System language: {}", engine::EnumName(language));
  return Get2LetterIsoCodeFromSystemLanguage(language);
}

// ---- Achievements

std::vector<Achievements::Achievement_t> Achievements::MakeTable() {
  using enum Achievement;
  static constexpr Achievement kOrder[] = {All,
                                           ACH_CHILDHOOD_CHILD,
                                           ACH_CHILDHOOD_CURIOSITY,
                                           ACH_CHILDHOOD_TEEN,
                                           ACH_TEENAGER_SAFE_SOFJA,
                                           ACH_TEENAGER_HEART_BUSSINESS,
                                           ACH_TEENAGER_YOUTH,
                                           ACH_YOUTH_NOBLE,
                                           ACH_YOUTH_CLERIC,
                                           ACH_YOUTH_COMMONER,
                                           ACH_YOUTH_BEZUDEL_SAVE,
                                           ACH_YOUTH_ADULTHOOD,
                                           ACH_PEACE_FAMILY_GLORIOUS_FAMILY,
                                           ACH_PEACE_FAMILY_HEIR,
                                           ACH_PEACE_FAMILY_GLORIA_FROM_VOSTEL,
                                           ACH_PEACE_PREFECT_COURT_FORBIDDEN,
                                           ACH_PEACE_UNDERGROUND_ARSENAL,
                                           ACH_INSURRECTION_LEADER_OF_INSURRECTION,
                                           ACH_INSURRECTION_REBEL,
                                           ACH_INSURRECTION_DEFENDER_OF_THE_EMPIRE,
                                           ACH_INSURRECTION_FAMILY_ESCAPE,
                                           ACH_INSURRECTION_FAMILY_SAVED,
                                           ACH_INSURRECTION_FAMILY_DIED,
                                           ACH_INSURRECTION_ESCAPE,
                                           ACH_INSURRECTION_NEW_DAY_MORINING,
                                           ACH_INSURRECTION_BASE,
                                           ACH_INSURRECTION_PEAK,
                                           ACH_DEATH_TRUE_DEATH,
                                           ACH_DEATH_NO_DEATH,
                                           ACH_DEATH_IRONMAN_ON,
                                           ACH_RELATIONS_GREGOR};
  std::vector<Achievement_t> table;
  table.reserve(std::size(kOrder));
  for (const Achievement id : kOrder) table.emplace_back(id, "", "");
  return table;
}

void Achievements::Describe(engine::TypeBuilder<Achievements>& /*type*/) {}

void Achievements::UnlockAchievement(Achievement achievement) {
  for (Achievement_t& entry : m_Achievements) {
    if (entry.m_eAchievementID == achievement) entry.m_bAchieved = true;
  }
  // Without a platform manager the entry is marked all the same; there is only no platform to tell.
  if (TirelPlatformManager* manager = TirelPlatformManager::Instance()) {
    manager->GetAchievement(static_cast<int>(achievement));
  }
  m_bStoreStats = true;
}

void AchievementsBlocker::Describe(engine::TypeBuilder<AchievementsBlocker>& type) {
  type.Field("BlockAchievements", &AchievementsBlocker::BlockAchievements);
}

void AchievementsBlocker::Start() {
  if (core::GameManager* game = core::GameManager::Instance()) game->BlockAchievements = BlockAchievements;
}

void XboxAccountPickerHelper::Describe(engine::TypeBuilder<XboxAccountPickerHelper>& type) {
  type.Field("_text", &XboxAccountPickerHelper::_text);
}

void XboxAccountPickerHelper::OnCreate() { GetWorld().Destroy(GetObject()); }

}  // namespace platform
