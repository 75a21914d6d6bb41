/*
 * Checks that a Singleton keeps one registered instance per type and that EnumHelper reads enum
 * values from text. A newer instance takes the slot at once, while the object of the older one
 * lives until the frame ends, so the tests run a frame before they look at what was destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/managers/singleton.h"
#include "engine/base/clock.h"
#include "support/log_capture.h"

namespace core {
namespace {

class Manager : public Singleton<Manager> {
 public:
  static void Describe(engine::TypeBuilder<Manager>& /*type*/) {}
};

// Never created, so it shows that each derived type has a slot of its own.
class Other : public Singleton<Other> {
 public:
  static void Describe(engine::TypeBuilder<Other>& /*type*/) {}
};

VOSTEL_ENUM(Mode, PREGAME, RUNNING, PAUSE)

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    world.RegisterScene("Boot", {});
    world.LoadScene("Boot");
  }
  void Frame() {
    clock.Advance(1.0 / 60);
    world.Frame();
  }
  engine::ManualClock clock;
  // Holds on to the clock, so the clock must be declared first.
  engine::World world{clock};
};

TEST_F(SingletonTest, TheNewestInstanceWinsAndTheOlderObjectGoesAtTheEndOfTheFrame) {
  engine::Object& first = world.CreateObject("Managers");
  world.CreateObject("System", &first);
  first.AddComponent<Manager>();
  engine::Object& second = world.CreateObject("Managers");
  testing_support::LogCapture log(engine::LogLevel::Info);
  Manager* newest = second.AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), newest);
  EXPECT_THAT(log.Take(), ::testing::ElementsAre(::testing::HasSubstr("[Singleton] Попытка создать второй экземпляр")));
  // A handle can still be asked after the object is destroyed, which the plain reference could
  // not.
  const engine::Handle<engine::Object> older(&first);
  EXPECT_TRUE(older.IsAlive());
  Frame();
  EXPECT_FALSE(older.IsAlive());
  EXPECT_EQ(Manager::Instance(), newest);
  EXPECT_FALSE(Other::IsInitialized());
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceEmptiesItsSlot) {
  engine::Object& object = world.CreateObject("Managers");
  object.AddComponent<Manager>();
  world.Destroy(object);
  // The slot is checked after the frame in which the destruction is carried out.
  Frame();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::IsInitialized());
}

TEST(EnumHelper, ParsesANameInAnyCaseOrANumber) {
  EXPECT_EQ(EnumHelper::ToEnum<Mode>("running"), Mode::RUNNING);
  // A number is taken as the value counted from zero: PREGAME 0, RUNNING 1, PAUSE 2.
  EXPECT_EQ(EnumHelper::ToEnum<Mode>("2"), Mode::PAUSE);
  EXPECT_THROW(EnumHelper::ToEnum<Mode>("Sleeping"), engine::Error);
}

}  // namespace
}  // namespace core
