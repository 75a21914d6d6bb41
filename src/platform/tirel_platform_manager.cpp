/*
 * Keeps one platform manager per World, together with the per-platform managers and the session
 * identifier, and turns the device's locale into the language code the platform layer uses. The
 * first manager created registers itself, survives scene changes and sets up the gamepad panel;
 * later ones destroy their objects. Language lookup runs in two steps, from locale to
 * SystemLanguage and from there to a code, each through its own table. Saving only tracks the time
 * of the last write, which the cooldown check and the waiting routine read.
 */
#include "platform/tirel_platform_manager.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>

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
    // The standard does not allow a byte type for this distribution, so it draws an int; the range
    // 0 to 255 makes the cast lossless.
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::uint8_t& b : id.Bytes) b = static_cast<std::uint8_t>(byte(device));
    return id;
  }();
};

// Statics belong to the World, so a new World gets new managers and another session identifier.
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

// Several codes may lead to one language, as "no", "nb" and "nn" do to Norwegian. Chinese has no
// row because SystemLanguageOfLocale settles it by territory before it searches here.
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

// Only Chinese looks at the territory: "zh" with TW gives ChineseTraditional, "zh" with CN gives
// ChineseSimplified, while "pt" gives Portuguese whatever the territory.
SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
  const engine::LocaleName name = engine::ParseLocaleName(locale);
  if (name.Language == "zh") {
    // Taiwan, Hong Kong and Macao write the traditional characters; the rest the simplified ones.
    if (name.Territory == "TW" || name.Territory == "HK" || name.Territory == "MO") {
      return SystemLanguage::ChineseTraditional;
    }
    // A bare "zh" says nothing about the script, so it stays the general Chinese, whose code is
    // "ZH" and not "ZH-Hans".
    return name.Territory.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
  }
  for (const LocaleCode& entry : kLocales) {
    if (entry.Code == name.Language) return entry.Language;
  }
  // Unknown has a row of its own in kCodes, so an unlisted locale ends as "EN" and not as an
  // exception.
  return SystemLanguage::Unknown;
}

SystemLanguage CurrentSystemLanguage() { return SystemLanguageOfLocale(engine::EnvironmentLocale("LC_MESSAGES")); }

std::string SessionId::ToString() const {
  std::string text;
  // Padding to two digits keeps the length fixed at twice the number of bytes: 10 becomes "0a",
  // not "a".
  for (const std::uint8_t b : Bytes) text += fmt::format("{:02x}", b);
  return text;
}

void TirelPlatformManager::Describe(engine::TypeBuilder<TirelPlatformManager>& type) {
  type.Field("xboxGamepadDisconnectedPrefab", &TirelPlatformManager::XboxGamepadDisconnectedPrefab);
}

// May be null: unlike PQuorvSingleton::Instance, this makes no manager when none is registered.
TirelPlatformManager* TirelPlatformManager::Instance() { return TheRegistration().Instance.TryGet(); }
TirelSwitchManager& TirelPlatformManager::Switch() { return TheFamilies().Switch; }
TirelXboxOneManager& TirelPlatformManager::Xbox() { return TheFamilies().Xbox; }
TirelPlaystationManager& TirelPlatformManager::Playstation() { return TheFamilies().Playstation; }
TirelAppleManager& TirelPlatformManager::Apple() { return TheFamilies().Apple; }
const SessionId& TirelPlatformManager::GameSessionId() { return TheFamilies().Session; }

// The first manager wins. A duplicate leaves before it touches the registration or runs Setup, so
// the registered one keeps its state.
void TirelPlatformManager::OnCreate() {
  Registration& registration = TheRegistration();
  if (registration.Instance && registration.Instance.TryGet() != this) {
    GetWorld().Destroy(GetObject());
    return;
  }
  // Called for its effect alone: the managers and the session identifier are made now instead of
  // at their first use.
  TheFamilies();
  registration.Instance = this;
  // Only a root object is marked to outlive its scene; one that hangs under a parent is left as it
  // is.
  if (GetObject().Parent() == nullptr) GetWorld().DontDestroyOnLoad(GetObject());
  Setup();
}

void TirelPlatformManager::OnDestroy() {
  // A duplicate is destroyed while the first manager is still registered, so clearing without this
  // test would unregister the live one.
  if (Instance() == this) TheRegistration().Instance.Reset();
}

void TirelPlatformManager::Setup() {
  _inputPlayer = &engine::InputMapping::Of(GetWorld()).Player(0);
  // The panel belongs to the input framework; it is reached by its described name and its described Hide.
  _xboxGamepadDisconnected.Reset();
  // Having no panel is accepted silently and leaves the handle empty; the warning below is for a
  // panel that lacks the expected component.
  engine::Object* panel = XboxGamepadDisconnectedPrefab.TryGet();
  if (panel == nullptr) return;
  for (const auto& component : panel->Components()) {
    // The match is by described name, so renaming the component or its Hide in the descriptions
    // breaks this at run time, with no compile error.
    if (component->Description().Name() != "XboxGamepadDisconnected") continue;
    _xboxGamepadDisconnected = component.get();
    const engine::TypeDescription& type = component->Description();
    type.Call(type.Owner(component.get()), "Hide", {});
    return;
  }
  engine::LogWarning("The platform manager's gamepad-lost panel {} has no XboxGamepadDisconnected", panel->Path());
}

// Uses the World's real time. The bound is inclusive: a write is allowed once exactly
// kSaveCooldownSeconds have passed since the last one.
bool TirelPlatformManager::AllowToWritePS4PlayerPrefs() const {
  return GetWorld().RealTime() - _lastTimePlayerPrefsSave >= kSaveCooldownSeconds;
}

void TirelPlatformManager::WriteStore() {
  // Every write of the store is already on the disk when it returns, so there is nothing left to flush; what the
  // throttle keeps is the time of this write.
  _waitingForSaveCooldown = false;
  // This restarts the cooldown, so AllowToWritePS4PlayerPrefs refuses until the full interval has
  // passed again.
  _lastTimePlayerPrefsSave = GetWorld().RealTime();
}

// Does not ask the cooldown first; callers who must respect it use WaitSaveCooldownAndWrite.
void TirelPlatformManager::SavePs4PlayerPrefs() { WriteStore(); }

engine::Routine TirelPlatformManager::WaitSaveCooldownAndWrite() {
  while (!AllowToWritePS4PlayerPrefs()) co_await engine::NextFrame();
  // The loop reads the last write time afresh each frame, so another save during the wait prolongs
  // it by a full cooldown. If the cooldown is already over, this is reached without waiting a
  // frame.
  WriteStore();
}

// The result may be longer than two letters: Portuguese gives "PT_BR" and ChineseSimplified
// "ZH-Hans".
std::string TirelPlatformManager::Get2LetterIsoCodeFromSystemLanguage(SystemLanguage language) {
  for (const LanguageCode& entry : kCodes) {
    if (entry.Language == language) return std::string(entry.Code);
  }
  // Reached only for a value without a row in kCodes, so a language added to the enumeration needs
  // a row there too.
  throw std::out_of_range(fmt::format("No language code for the system language {}", static_cast<int>(language)));
}

// A locale of language "be" becomes Belarusian and then "BY". Every language that
// SystemLanguageOfLocale can return has a row in kCodes, so the lookup does not throw here.
std::string TirelPlatformManager::Get2LetterIsoCodeConsoleSystemLanguage() {
  const SystemLanguage language = CurrentSystemLanguage();
  engine::LogInfo("System language: {}", engine::EnumName(language));
  return Get2LetterIsoCodeFromSystemLanguage(language);
}

}  // namespace platform
