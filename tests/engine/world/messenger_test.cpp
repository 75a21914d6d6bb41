/*
 * Checks how typed messages reach their listeners, how long a listener stays connected, and that
 * data kept through World::Statics ends with its world. A message is keyed by name and carries its
 * argument types, and the messenger compares both. Listeners subscribe either from a component,
 * which ties them to its life, or directly, through a Connection the caller holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "engine/world/world_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

inline constexpr Message<std::string, int> kAnswer{"WriteAnswerInLog"};
inline constexpr Message<> kTurn{"PageTurn"};
// Shares its name with kTurn but not its arguments, to provoke a clash of signatures.
inline constexpr Message<int> kTurnWithNumber{"PageTurn"};

class Listener : public Component {
 public:
  // Must be set before a message arrives. OnCreate subscribes inside AddComponent, while this is
  // still null; the handler reads it at the broadcast.
  std::vector<std::string>* Heard = nullptr;
  static void Describe(TypeBuilder<Listener>& /*type*/) {}

 protected:
  void OnCreate() override {
    Listen(kAnswer,
           [this](const std::string& scene, int answer) { Heard->push_back(fmt::format("{} {}", scene, answer)); });
  }
};

using Messaging = WorldTest;

TEST_F(Messaging, AListenerHearsUntilItsOwnerIsDestroyed) {
  std::vector<std::string> heard;
  Object& object = world.CreateObject("Log");
  object.AddComponent<Listener>()->Heard = &heard;
  world.GetMessenger().Broadcast(kAnswer, "Mill", 2);
  world.Destroy(object);
  Frames();
  world.GetMessenger().Broadcast(kAnswer, "Ford", 1);
  EXPECT_THAT(heard, ElementsAre("Mill 2"));
  EXPECT_EQ(world.GetMessenger().ListenerCount(kAnswer), 0U);
}

TEST_F(Messaging, ListenersAddedOrRemovedDuringABroadcastTakeEffectFromTheNextOne) {
  Messenger& messenger = world.GetMessenger();
  std::vector<std::string> heard;
  Connection second;
  Connection added;
  Connection first =
      messenger.Listen(kTurn, std::function<void()>([&] {
                         heard.push_back("first");
                         // A removal counts at once: "second" is not heard even in the round that
                         // removes it. The listener added below is first heard in round two.
                         second.Disconnect();
                         // This handler runs in both rounds; the check keeps the second from
                         // subscribing again.
                         if (!added.IsConnected())
                           added = messenger.Listen(kTurn, std::function<void()>([&] { heard.push_back("added"); }));
                       }));
  second = messenger.Listen(kTurn, std::function<void()>([&] { heard.push_back("second"); }));
  messenger.Broadcast(kTurn);
  messenger.Broadcast(kTurn);
  EXPECT_THAT(heard, ElementsAre("first", "first", "added"));
}

TEST_F(Messaging, OneNameHasOneSignatureAndABroadcastNobodyHearsDoesNothing) {
  Messenger& messenger = world.GetMessenger();
  messenger.Broadcast(kTurnWithNumber, 3);
  // The unheard broadcast with a number did not bind the name, so this listener without arguments
  // is accepted and sets the signature.
  const Connection connection = messenger.Listen(kTurn, std::function<void()>([] {}));
  EXPECT_THROW(messenger.Broadcast(kTurnWithNumber, 3), Error);
}

struct Registry {
  std::vector<std::string> Entries;
};

TEST(Statics, WhatTheGameCallsStaticEndsWithTheWorld) {
  ManualClock clock;
  {
    World world(clock);
    World::Current().Statics<Registry>().Entries.push_back("first game");
    EXPECT_EQ(&World::Current(), &world);
  }
  EXPECT_FALSE(World::HasCurrent());
  // A second world on the same clock gets a new, empty Registry.
  World world(clock);
  EXPECT_TRUE(world.Statics<Registry>().Entries.empty());
}

}  // namespace
}  // namespace engine::testing
