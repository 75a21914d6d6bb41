#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/animation/tween.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

class Tweens : public AnimationTest {
 protected:
  Tweens() { dial = world.CreateObject("Dial").AddComponent<Dial>(); }
};

TEST_F(Tweens, ATweenWaitsItsDelayEasesToItsExactEndAndCompletesOnce) {
  int completed = 0;
  std::vector<float> seen;
  const Tween tween = TweenFloat(*dial, 2, 4, 0.5, Easing::InQuad, [&](float value) { seen.push_back(value); })
                          .Delay(0.2)
                          .OnComplete([&] { ++completed; });
  Frame(0.1);
  EXPECT_TRUE(seen.empty());
  Frame(0.1);
  Frame(0.25);
  EXPECT_NEAR(seen.back(), 2.5F, 1e-4F);
  Frame(0.3);
  Frame(0.3);
  EXPECT_EQ(seen.back(), 4);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, LoopsRestartOrGoThereAndBack) {
  float bounce = -1;
  float spin = -1;
  int bounced = 0;
  TweenFloat(*dial, 0, 10, 0.5, Easing::Linear, [&](float value) { bounce = value; })
      .Loops(2, LoopMode::PingPong)
      .OnComplete([&] { ++bounced; });
  const Tween forever = TweenFloat(*dial, 0, 10, 0.5, Easing::Linear, [&](float value) { spin = value; }).Loops(-1);
  Frame(0.25);
  EXPECT_NEAR(bounce, 5, 1e-4);
  Frame(0.25);
  Frame(0.25);
  EXPECT_NEAR(bounce, 5, 1e-4);
  EXPECT_NEAR(spin, 5, 1e-4);
  Frame(0.3);
  EXPECT_EQ(bounce, 0);
  EXPECT_EQ(bounced, 1);
  for (int i = 0; i < 20; ++i) Frame(0.3);
  EXPECT_TRUE(forever.IsActive());
}

TEST_F(Tweens, AFieldTweenStartsFromWhatTheFieldHoldsWhenItBegins) {
  dial->Level = 1;
  TweenField(*dial, "Level", 9.0F, 0.5).Delay(0.1);
  TweenField(*dial, "Shade", Color{0, 0, 0, 0}, 0.5, Easing::OutQuad);
  dial->Level = 5;
  Frame(0.1);
  Frame(0.25);
  EXPECT_NEAR(dial->Level, 7, 1e-4);
  EXPECT_NEAR(dial->Shade.A, 0.09F, 1e-4);  // 0.7 of the way, eased out to 0.91
  Frame(0.3);
  EXPECT_EQ(dial->Level, 9);
  EXPECT_EQ(dial->Shade, (Color{0, 0, 0, 0}));

  EXPECT_THROW(TweenField(*dial, "Weight", 1.0F, 1), Error);
  try {
    TweenField(*dial, "Level", Vec2{1, 1}, 1);
    ADD_FAILURE();
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("Dial.Level is a number, not a point"));
  }
}

TEST_F(Tweens, TweensStandStillWithAHiddenOwnerAndEndWithADestroyedOneOrWhenKilled) {
  int completed = 0;
  const auto count = [&] { ++completed; };
  Tween held = TweenField(*dial, "Level", 10.0F, 1).OnComplete(count);
  Frame(0.25);
  dial->GetObject().SetActive(false);
  Frame(0.3);
  EXPECT_NEAR(dial->Level, 2.5F, 1e-4);
  dial->GetObject().SetActive(true);

  held.Kill(/*complete=*/true);
  EXPECT_EQ(dial->Level, 10);
  const Tween stopped = TweenField(*dial, "Level", 0.0F, 1).OnComplete(count);
  const Tween killed = TweenField(*dial, "Offset", Vec2{1, 1}, 1).OnComplete(count);
  Frame(0.1);
  stopped.Kill();
  KillTweens(*dial);
  Frame(0.1);
  EXPECT_FALSE(killed.IsActive());

  Object& other = world.CreateObject("Other");
  const Tween orphan = TweenField(*other.AddComponent<Dial>(), "Level", 3.0F, 1).OnComplete(count);
  world.Destroy(other);
  for (int i = 0; i < 5; ++i) Frame(0.3);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace engine::testing
