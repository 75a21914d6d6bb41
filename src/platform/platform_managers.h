#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/description.h"
#include "engine/text/label.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/references.h"
#include "platform/tirel_platform_manager.h"

namespace platform {

// The game's table of platform achievements and their unlock, which nothing in the game calls yet.
class Achievements final : public engine::Component {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the platform's achievement names
  enum class Achievement : std::int32_t {
    All = 0,
    ACH_CHILDHOOD_CHILD = 1,
    ACH_CHILDHOOD_TEEN = 2,
    ACH_TEENAGER_YOUTH = 3,
    ACH_YOUTH_ADULTHOOD = 4,
    ACH_DEATH_TRUE_DEATH = 5,
    ACH_CHILDHOOD_CURIOSITY = 6,
    ACH_TEENAGER_SAFE_SOFJA = 7,
    ACH_RELATIONS_GREGOR = 8,
    ACH_DEATH_NO_DEATH = 9,
    ACH_DEATH_IRONMAN_ON = 10,
    ACH_TEENAGER_HEART_BUSSINESS = 11,
    ACH_YOUTH_NOBLE = 12,
    ACH_YOUTH_CLERIC = 13,
    ACH_YOUTH_COMMONER = 14,
    ACH_INSURRECTION_FAMILY_ESCAPE = 15,
    ACH_INSURRECTION_FAMILY_SAVED = 16,
    ACH_INSURRECTION_FAMILY_DIED = 17,
    ACH_INSURRECTION_ESCAPE = 18,
    ACH_INSURRECTION_NEW_DAY_MORINING = 19,
    ACH_INSURRECTION_BASE = 20,
    ACH_INSURRECTION_PEAK = 21,
    ACH_INSURRECTION_LEADER_OF_INSURRECTION = 22,
    ACH_INSURRECTION_REBEL = 23,
    ACH_INSURRECTION_DEFENDER_OF_THE_EMPIRE = 24,
    ACH_PEACE_FAMILY_HEIR = 25,
    ACH_PEACE_FAMILY_GLORIA_FROM_VOSTEL = 26,
    ACH_PEACE_UNDERGROUND_ARSENAL = 27,
    ACH_PEACE_PREFECT_COURT_FORBIDDEN = 28,
    ACH_YOUTH_BEZUDEL_SAVE = 29,
    ACH_PEACE_FAMILY_GLORIOUS_FAMILY = 30,
  };

  struct Achievement_t {
    Achievement_t(Achievement id, std::string name, std::string description)
        : m_eAchievementID(id), m_strName(std::move(name)), m_strDescription(std::move(description)) {}
    Achievement m_eAchievementID;
    std::string m_strName;
    std::string m_strDescription;
    bool m_bAchieved = false;
  };

  std::vector<Achievement_t> m_Achievements = MakeTable();
  bool m_bStoreStats = false;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<Achievements>& type);
  // The 31 entries, grouped by the stage of life they belong to.
  static std::vector<Achievement_t> MakeTable();

  // Marks the entry, tells the platform manager when there is one, and asks for the stats to be stored.
  void UnlockAchievement(Achievement achievement);

  // The scenes whose being shown the table was meant to watch; nothing applies them yet.
  static constexpr std::array<std::string_view, 7> kWatchedScenes = {
      "01.01.01",      "ChildhoodFinishScreen", "TeenFinishScreen", "YouthFinishScreen", "060.010.210_TheFinal5",
      "FourthDeath_1", "FourthDeath_1"};
};

// Copies the scene's flag into the game manager when it starts.
class AchievementsBlocker final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AchievementsBlocker>& type);
  bool BlockAchievements = false;

 protected:
  void Start() override;
};

// A helper of a console's account picker, which this platform has not: it removes its own object when made.
class XboxAccountPickerHelper final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<XboxAccountPickerHelper>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Label> _text;
};

}  // namespace platform
