#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/content/description.h"
#include "engine/input/input_player.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace platform {

// The languages a device may report as its own, as the framework's platform layer names them.
VOSTEL_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
            English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Unknown)

// The device's language from a locale name ("pt_BR.UTF-8", "zh_TW"): Chinese by its script where the territory
// tells it; Unknown for the C locale and languages not listed.
SystemLanguage SystemLanguageOfLocale(std::string_view locale);
// On a desktop, the language of the locale that governs messages.
SystemLanguage CurrentSystemLanguage();

// The managers of the console and store families, which on this platform exist and do nothing.
class TirelSwitchManager {
 public:
  void Setup() {}
  void Start() {}
  void Update() {}
  // Never calls back.
  void SignIn(const std::function<void(bool)>& /*successSignIn*/) {}
  bool JustTouch() const { return false; }
};

class TirelXboxOneManager {
 public:
  void Setup() {}
  void Start() {}
  void Update() {}
  void UnlockAchievement(int /*unlockId*/) {}
  std::string saveFolderPath;  // NOLINT(readability-identifier-naming): the framework's name
};

class TirelPlaystationManager {
 public:
  void Setup() {}
  void Start() {}
  void Update() {}
  void UnlockTrophy(int /*trophyId*/) {}
};

class TirelAppleManager {
 public:
  void Setup() {}
  void Start() {}
  void Update() {}
  void UnlockAchievement(int /*unlockId*/) {}
};

// A run's identifier, 128 random bits.
struct SessionId {
  std::array<std::uint8_t, 16> Bytes{};
  // "3f2a…", 32 hexadecimal digits.
  std::string ToString() const;
  friend bool operator==(const SessionId&, const SessionId&) = default;
};

// The in-house framework's platform layer. On this platform it hands the input package's player 0 to whoever needs
// it (the load window's slots), hides the gamepad-lost panel at set-up, and gives the save manager a hook after each
// write of the key-value store, which does nothing here: every write of the store is on the disk when it returns.
// The first manager of the run stays; a later one, from a scene that holds one again, removes its own object.
class TirelPlatformManager final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TirelPlatformManager>& type);

  // The registered manager, or nullptr.
  static TirelPlatformManager* Instance();
  // Made once a run, on the first use of any of them.
  static TirelSwitchManager& Switch();
  static TirelXboxOneManager& Xbox();
  static TirelPlaystationManager& Playstation();
  static TirelAppleManager& Apple();
  static const SessionId& GameSessionId();

  // The object that carries the gamepad-lost panel; set in the scene.
  engine::Handle<engine::Object> XboxGamepadDisconnectedPrefab;

  void Setup();
  engine::InputPlayer* InputPlayer() const { return _inputPlayer; }
  // The panel's component, found at set-up.
  engine::Component* XboxGamepadDisconnected() const { return _xboxGamepadDisconnected.TryGet(); }

  // Called by the save manager after each write of the store. Every write of the store is on the disk when it
  // returns, so here the hook does nothing and never fails; it needs no manager to be there.
  static void SavePlayerPrefs() {}
  // A throttled write waits this long after the last one.
  static constexpr double kSaveCooldownSeconds = 5;
  bool AllowToWritePS4PlayerPrefs() const;
  void SavePs4PlayerPrefs();
  // Writes once the cooldown has passed, checking every frame. Nothing in the game starts it.
  engine::Routine WaitSaveCooldownAndWrite();
  bool IsWaitingForSaveCooldown() const { return _waitingForSaveCooldown; }
  void SetWaitingForSaveCooldown(bool waiting) { _waitingForSaveCooldown = waiting; }

  void GetAchievement(int /*unlockId*/) {}
  void OnPlayerPrefsInit() {}
  bool JustTouch() const { return false; }

  // The two-letter code of a system language, in capitals ("PT_BR" for Portuguese); throws std::out_of_range for a
  // language outside the table.
  static std::string Get2LetterIsoCodeFromSystemLanguage(SystemLanguage language);
  static std::string Get2LetterIsoCodeFromSystemLanguage() {
    return Get2LetterIsoCodeFromSystemLanguage(CurrentSystemLanguage());
  }
  // Logs the device's language first.
  static std::string Get2LetterIsoCodeConsoleSystemLanguage();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void WriteStore();

  engine::InputPlayer* _inputPlayer = nullptr;
  engine::Handle<engine::Component> _xboxGamepadDisconnected;
  double _lastTimePlayerPrefsSave = 0;
  bool _waitingForSaveCooldown = false;
};

}  // namespace platform
