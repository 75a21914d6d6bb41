#include "platform/platform_managers.h"

#include "core/managers/game_manager.h"

namespace platform {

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
