/*
 * Tests the platform manager and the small components around it: that a single manager survives,
 * how saving is throttled, the language codes, the achievements and two helpers. The component
 * tests drive a world with a manual clock, while the language tests call plain functions and need
 * none. Since the manager is reached through a static instance, its tests depend on which manager
 * exists at that moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/managers/game_manager.h"
#include "platform/platform_fixture.h"
#include "platform/platform_managers.h"

namespace platform {
namespace {

using ::testing::Each;
using ::testing::Field;

// The input framework's gamepad-lost panel, as the platform manager meets it: by its described name and Hide.
class XboxGamepadDisconnected final : public engine::Component {
 public:
  // Registers Hide under its name, since the manager does not know this type and can find the
  // method only that way.
  static void Describe(engine::TypeBuilder<XboxGamepadDisconnected>& type) {
    type.Method("Hide", &XboxGamepadDisconnected::Hide);
  }
  void Hide() {
    ++Hides;
    GetObject().SetActive(false);
  }
  int Hides = 0;
};

// Builds a manager with its panel and lets time pass in steps larger than a normal frame.
class PlatformManagersTest : public testing::PlatformTest {
 protected:
  TirelPlatformManager* MakeManager(XboxGamepadDisconnected*& panel) {
    engine::Object& panelObject = world.CreateObject("GamepadLost");
    panel = panelObject.AddComponent<XboxGamepadDisconnected>();
    engine::Object& object = world.CreateObject("PlatformManager");
    // Holds back the component's hooks until this function returns. Without it they could run
    // inside AddComponent, before the panel is assigned. The hold ends on return, so callers find
    // the manager already started.
    const engine::World::HookHold hold(world);
    auto* manager = object.AddComponent<TirelPlatformManager>();
    manager->XboxGamepadDisconnectedPrefab = &panelObject;
    return manager;
  }
  // Passes the whole span in a single frame, so code that counts frames sees one however long the
  // span is.
  void Seconds(double seconds) {
    clock.Advance(seconds);
    world.Frame();
  }
};

TEST_F(PlatformManagersTest, TheFirstManagerStaysHidesThePanelOnceAndHandsOutPlayerZero) {
  XboxGamepadDisconnected* panel = nullptr;
  TirelPlatformManager* first = MakeManager(panel);
  EXPECT_EQ(TirelPlatformManager::Instance(), first);
  EXPECT_EQ(panel->Hides, 1);
  EXPECT_FALSE(panel->GetObject().IsActiveSelf());
  EXPECT_EQ(first->XboxGamepadDisconnected(), panel);
  ASSERT_NE(first->InputPlayer(), nullptr);
  EXPECT_EQ(first->InputPlayer()->Id(), 0);

  // The first manager and its panel must outlive the change of scene, as both are used again
  // below.
  world.LoadScene("Menu");
  panel->GetObject().SetActive(true);
  XboxGamepadDisconnected* secondPanel = nullptr;
  TirelPlatformManager* second = MakeManager(secondPanel);
  // The second manager's object is about to be destroyed, and a plain pointer could not tell that.
  // The handle can still be asked.
  const engine::Handle<engine::Object> secondObject(&second->GetObject());
  Frame();
  EXPECT_FALSE(secondObject.IsAlive());
  EXPECT_EQ(TirelPlatformManager::Instance(), first);
  // The surplus manager must go without touching the panel it was given.
  EXPECT_EQ(secondPanel->Hides, 0);
}

TEST_F(PlatformManagersTest, AThrottledWriteWaitsFiveSeconds) {
  XboxGamepadDisconnected* panel = nullptr;
  TirelPlatformManager* manager = MakeManager(panel);
  Seconds(1);
  manager->SavePs4PlayerPrefs();
  // At 4.9 seconds after the save writing is still refused, and the next 0.1 brings it to five and
  // allows it.
  Seconds(4.9);
  EXPECT_FALSE(manager->AllowToWritePS4PlayerPrefs());
  Seconds(0.1);
  EXPECT_TRUE(manager->AllowToWritePS4PlayerPrefs());

  // This save starts a new cooldown for the routine to wait out. After 3 seconds it still waits.
  // After 2 more and one short frame it has written, which clears the waiting flag and closes the
  // gate again.
  manager->SavePs4PlayerPrefs();
  manager->SetWaitingForSaveCooldown(true);
  manager->StartRoutine(manager->WaitSaveCooldownAndWrite());
  Seconds(3);
  EXPECT_TRUE(manager->IsWaitingForSaveCooldown());
  Seconds(2);
  Seconds(1.0 / 60);
  EXPECT_FALSE(manager->IsWaitingForSaveCooldown());
  EXPECT_FALSE(manager->AllowToWritePS4PlayerPrefs()) << "the routine's write starts a new cooldown";
}

TEST(PlatformLanguageTest, TheSystemLanguageGivesItsCodeWithTheFrameworksExceptions) {
  // Portuguese carries its region, Simplified Chinese its script, and Traditional Chinese and
  // Unknown fall back to English. Belarusian, Hebrew and Indonesian have codes other than today's
  // ISO ones, BE, HE and ID.
  const std::pair<SystemLanguage, const char*> codes[] = {
      {SystemLanguage::English, "EN"},
      {SystemLanguage::Russian, "RU"},
      {SystemLanguage::Portuguese, "PT_BR"},
      {SystemLanguage::ChineseTraditional, "EN"},
      {SystemLanguage::ChineseSimplified, "ZH-Hans"},
      {SystemLanguage::Chinese, "ZH"},
      {SystemLanguage::Belarusian, "BY"},
      {SystemLanguage::Hebrew, "IW"},
      {SystemLanguage::Indonesian, "IN"},
      {SystemLanguage::SerboCroatian, "SH"},
      {SystemLanguage::Unknown, "EN"},
      {SystemLanguage::Hungarian, "HU"},
      {SystemLanguage::Vietnamese, "VI"},
  };
  for (const auto& [language, code] : codes) {
    EXPECT_EQ(TirelPlatformManager::Get2LetterIsoCodeFromSystemLanguage(language), code) << engine::EnumName(language);
  }
  // 99 belongs to no language, so it must throw and not fall back to English as Unknown does.
  EXPECT_THROW(TirelPlatformManager::Get2LetterIsoCodeFromSystemLanguage(static_cast<SystemLanguage>(99)),
               std::out_of_range);
  // Walks through the members the enum describes, so a language added there without a code fails
  // here by name.
  for (const engine::EnumDescription::Member& member : engine::EnumOf<SystemLanguage>().Members()) {
    EXPECT_NO_THROW(
        TirelPlatformManager::Get2LetterIsoCodeFromSystemLanguage(static_cast<SystemLanguage>(member.Value)))
        << member.Name;
  }
}

TEST(PlatformLanguageTest, ALocaleNamesItsLanguageAndChineseItsScript) {
  // The region and encoding do not change the answer for Portuguese. For Chinese the region
  // decides: TW gives Traditional and CN Simplified. The "C" locale and unknown languages give
  // Unknown.
  EXPECT_EQ(SystemLanguageOfLocale("pt_BR.UTF-8"), SystemLanguage::Portuguese);
  EXPECT_EQ(SystemLanguageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(SystemLanguageOfLocale("zh_CN"), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(SystemLanguageOfLocale("sr_RS"), SystemLanguage::SerboCroatian);
  EXPECT_EQ(SystemLanguageOfLocale("nb_NO"), SystemLanguage::Norwegian);
  EXPECT_EQ(SystemLanguageOfLocale("C"), SystemLanguage::Unknown);
  EXPECT_EQ(SystemLanguageOfLocale("xx_YY"), SystemLanguage::Unknown);
}

TEST_F(PlatformManagersTest, TheRunsIdentifierAndTheFamiliesAreMadeOnce) {
  const SessionId& id = TirelPlatformManager::GameSessionId();
  // Comparing addresses shows that both calls return the same object and not merely equal ones.
  EXPECT_EQ(&TirelPlatformManager::GameSessionId(), &id);
  EXPECT_EQ(id.ToString().size(), 32U);
  EXPECT_NE(id, SessionId{});
  EXPECT_EQ(&TirelPlatformManager::Switch(), &TirelPlatformManager::Switch());
  EXPECT_FALSE(TirelPlatformManager::Switch().JustTouch());
}

// Unlocks one achievement with no manager and another with one, checking that the entry is marked
// either way.
TEST_F(PlatformManagersTest, UnlockingMarksOneEntryWithOrWithoutAManager) {
  Achievements& achievements = *world.CreateObject("Achievements").AddComponent<Achievements>();
  ASSERT_EQ(achievements.m_Achievements.size(), 31U);
  // Checking places 2 and last pins the order of the list, on which the fixed index 28 below
  // relies.
  EXPECT_EQ(achievements.m_Achievements[2].m_eAchievementID, Achievements::Achievement::ACH_CHILDHOOD_CURIOSITY);
  EXPECT_EQ(achievements.m_Achievements.back().m_eAchievementID, Achievements::Achievement::ACH_RELATIONS_GREGOR);
  EXPECT_THAT(achievements.m_Achievements, Each(Field(&Achievements::Achievement_t::m_bAchieved, false)));

  ASSERT_EQ(TirelPlatformManager::Instance(), nullptr);
  achievements.UnlockAchievement(Achievements::Achievement::ACH_YOUTH_NOBLE);
  EXPECT_TRUE(achievements.m_bStoreStats);
  // Counts the marked entries over the whole list, so marking a second one by mistake would show.
  int achieved = 0;
  for (const Achievements::Achievement_t& entry : achievements.m_Achievements) {
    if (entry.m_bAchieved) {
      ++achieved;
      EXPECT_EQ(entry.m_eAchievementID, Achievements::Achievement::ACH_YOUTH_NOBLE);
    }
  }
  EXPECT_EQ(achieved, 1);
  XboxGamepadDisconnected* panel = nullptr;
  MakeManager(panel);
  achievements.UnlockAchievement(Achievements::Achievement::ACH_DEATH_NO_DEATH);
  EXPECT_TRUE(achievements.m_Achievements[28].m_bAchieved);
}

TEST_F(PlatformManagersTest, TheBlockerCopiesItsFlagAndThePickerHelperRemovesItself) {
  auto* game = world.CreateObject("GameManager").AddComponent<core::GameManager>();
  game->SetEnabled(false);
  // The flag must start as true, or finding it false after the frame would prove nothing.
  ASSERT_TRUE(game->BlockAchievements);
  auto* blocker = world.CreateObject("Blocker").AddComponent<AchievementsBlocker>();
  // Set before the first frame, so that the blocker has false to copy when it runs.
  blocker->BlockAchievements = false;
  engine::Object& helper = world.CreateObject("Picker");
  helper.AddComponent<XboxAccountPickerHelper>();
  // The helper removes its whole object during the frame, so the handle is what can still be asked
  // afterwards.
  const engine::Handle<engine::Object> helperObject(&helper);
  Frame();
  EXPECT_FALSE(game->BlockAchievements);
  EXPECT_FALSE(helperObject.IsAlive());
}

}  // namespace
}  // namespace platform
