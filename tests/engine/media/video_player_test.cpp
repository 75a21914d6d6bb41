#include "engine/media/video_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/content_files.h"
#include "engine/host/host.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_decoder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/world.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing_support::Fixture;
using testing_support::LogCapture;
using testing_support::TempFolder;

// The clip's frame n is one flat colour whose red is 12 n (see tests/fixtures/video/make.sh).
int FrameOfColour(std::uint32_t argb) { return static_cast<int>(std::lround(((argb >> 16) & 0xFFU) / 12.0)); }

std::string FixtureBytes() {
  std::ifstream file(Fixture("video/clip.webm"), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A player whose picture fills a small headless window and whose sound goes to a source beside it, on a clock that
// moves a sixtieth of a second each frame: six frames of the World to each frame of the clip.
class VideoPlayers : public ::testing::Test {
 protected:
  VideoPlayers() {
    temp.Write("not_a_video.webm", "These bytes are no video at all, only words.");
    const std::string whole = FixtureBytes();
    temp.Write("cut_short.webm", whole.substr(0, whole.size() * 3 / 4));
    files.Mount(Fixture("video"));
    files.Mount(temp.Path());
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    Object& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Object& screen = world.CreateObject("Screen", &canvas);
    auto* rect = screen.AddComponent<RectTransform>();
    rect->AnchorMin = {0, 0};
    rect->AnchorMax = {1, 1};
    image = screen.AddComponent<Image>();
    audio = world.CreateObject("Sound").AddComponent<AudioSource>();
    player = MakePlayer("clip.webm");
  }

  VideoPlayer* MakePlayer(const std::string& path) {
    auto* made = world.CreateObject("Video").AddComponent<VideoPlayer>();
    made->Clip = VideoClip::At(files, path);
    made->TargetImage = image;
    made->TargetAudio = audio;
    made->Keep(made->Prepared.AddListener([this] { ++prepared; }));
    made->Keep(made->LoopPointReached.AddListener([this] { ++ends; }));
    return made;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      host.Step();
    }
  }

  // Steps without moving the clock until the player is prepared, or ten seconds have passed.
  void UntilPrepared(VideoPlayer& which) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!which.IsPrepared() && std::chrono::steady_clock::now() < deadline) {
      host.Step();
      std::this_thread::yield();
    }
    ASSERT_TRUE(which.IsPrepared());
  }

  // The frame of the clip that the window shows.
  int Shown() const {
    const Pixels shot = host.Screenshot();
    return FrameOfColour(shot.Data.at(static_cast<std::size_t>(shot.Height / 2 * shot.Width + shot.Width / 2)));
  }

  TempFolder temp;
  ContentFiles files;
  ManualClock clock;
  World world{clock};
  Host host{world, {.Width = 64, .Height = 36, .Headless = true}};
  Image* image = nullptr;
  AudioSource* audio = nullptr;
  VideoPlayer* player = nullptr;
  int prepared = 0;
  int ends = 0;
};

TEST_F(VideoPlayers, PreparedThenPlayedShowEachPictureInTheFrameItsTimeComes) {
  player->Prepare();
  EXPECT_FALSE(player->IsPrepared());
  UntilPrepared(*player);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(player->FrameCount(), 20);
  EXPECT_NEAR(player->Length(), 2.0, 1e-6);
  // Prepared, it shows its first picture and waits.
  EXPECT_EQ(player->Frame(), 0);
  EXPECT_EQ(Shown(), 0);
  Frames(30);
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(player->IsPlaying());

  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  std::vector<int> shown;
  std::vector<int> due;
  for (int frame = 0; frame < 114; ++frame) {
    Frames();
    shown.push_back(Shown());
    due.push_back(frame / 6);
  }
  EXPECT_EQ(shown, due);
  EXPECT_EQ(player->Frame(), 18);
  EXPECT_NEAR(player->Time(), 113.0 / 60, 1e-9);
  // The picture is whole and opaque.
  ASSERT_NE(player->Picture(), nullptr);
  EXPECT_EQ(player->Picture()->Width, 64);
  EXPECT_EQ(player->Picture()->Data.front() >> 24, 0xFFU);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(VideoPlayers, TheEndComesOncePerPassAndALoopStartsOverAtOnce) {
  player->Play();
  UntilPrepared(*player);
  Frames(119);
  EXPECT_EQ(Shown(), 19);
  EXPECT_EQ(ends, 0);
  Frames();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(Shown(), 19);
  EXPECT_NEAR(player->Time(), 2.0, 1e-9);
  Frames(60);
  EXPECT_EQ(ends, 1);

  // Played again after its end, it starts from the beginning.
  player->Play();
  Frames();
  EXPECT_EQ(Shown(), 0);

  // Looping, each pass ends once, and the next begins in the same frame.
  player->Loop = true;
  Frames(119);
  EXPECT_EQ(ends, 1);
  Frames();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(player->IsPlaying());
  Frames(6);
  EXPECT_EQ(Shown(), 1);
  Frames(113);
  EXPECT_EQ(ends, 2);
  Frames();
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(Shown(), 0);

  // Paused, it holds its picture and its time.
  Frames(30);
  player->Pause();
  Frames(60);
  EXPECT_EQ(Shown(), 5);
  EXPECT_FALSE(player->IsPlaying());
  // It goes on from the frame in which it is played again.
  player->Play();
  Frames(6);
  EXPECT_EQ(Shown(), 5);
  Frames();
  EXPECT_EQ(Shown(), 6);
}

TEST_F(VideoPlayers, SeekingShowsTheFrameSoughtAndPlaysOnFromIt) {
  // Sought before it is prepared, the first picture shown is the one asked for.
  player->SetFrame(7);
  UntilPrepared(*player);
  EXPECT_EQ(Shown(), 7);

  // Between key pictures, at them, at the ends, and past the end.
  for (const auto& [sought, expected] :
       std::vector<std::pair<int, int>>{{13, 13}, {4, 4}, {10, 10}, {0, 0}, {19, 19}, {25, 19}, {-3, 0}}) {
    player->SetFrame(sought);
    EXPECT_EQ(player->Frame(), expected) << sought;
    Frames();
    EXPECT_EQ(Shown(), expected) << sought;
  }

  player->SetFrame(13);
  player->Play();
  Frames();
  EXPECT_EQ(Shown(), 13);
  Frames(6);
  EXPECT_EQ(Shown(), 14);
  // While playing, too.
  player->SetFrame(3);
  Frames();
  EXPECT_EQ(Shown(), 3);
  EXPECT_NEAR(player->Time(), 0.3, 1e-9);
  Frames(6);
  EXPECT_EQ(Shown(), 4);
}

TEST_F(VideoPlayers, TheSoundArrivesThroughTheAudioSource) {
  Mixer& mixer = AudioService::Of(world).GetMixer();
  player->Prepare();
  UntilPrepared(*player);
  EXPECT_FALSE(audio->IsPlaying());
  player->Play();
  Frames(6);
  EXPECT_TRUE(audio->IsPlaying());
  std::vector<float> out(2 * 2048);
  mixer.Mix(out);
  float loudest = 0;
  for (const float sample : out) loudest = std::max(loudest, std::abs(sample));
  // The tone is made at an eighth of full scale.
  EXPECT_GT(loudest, 0.08F);
  EXPECT_LT(loudest, 0.2F);

  player->Pause();
  EXPECT_FALSE(audio->IsPlaying());
  player->Play();
  EXPECT_TRUE(audio->IsPlaying());
  player->Stop();
  EXPECT_FALSE(audio->IsPlaying());
  EXPECT_FALSE(player->IsPrepared());
}

TEST_F(VideoPlayers, AnotherSpeedMovesThePicturesSoAndIsSilent) {
  player->PlaybackSpeed = 2;
  player->Play();
  UntilPrepared(*player);
  Frames(3);
  EXPECT_EQ(Shown(), 1);
  EXPECT_FALSE(audio->IsPlaying());
  // Back at the normal speed, the sound comes in from the picture shown.
  player->PlaybackSpeed = 1;
  Frames();
  EXPECT_TRUE(audio->IsPlaying());
  Frames(6);
  EXPECT_EQ(Shown(), 2);
  // Stopped by the World's time scale, as the rest of the game is.
  world.SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(Shown(), 2);
}

TEST_F(VideoPlayers, PlayOnAwakePlaysWheneverItIsEnabledAndDisablingStops) {
  VideoPlayer* awake = MakePlayer("clip.webm");
  // Set after it was added: it plays from its first update, not at once.
  awake->PlayOnAwake = true;
  UntilPrepared(*awake);
  EXPECT_TRUE(awake->IsPlaying());
  Frames(12);
  EXPECT_EQ(Shown(), 2);
  awake->SetEnabled(false);
  EXPECT_FALSE(awake->IsPlaying());
  EXPECT_FALSE(awake->IsPrepared());
  EXPECT_FALSE(audio->IsPlaying());
  awake->SetEnabled(true);
  UntilPrepared(*awake);
  Frames();
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(awake->IsPlaying());
}

// Whatever goes wrong, one error names the video, and whoever waits for its preparation or its end goes on.
TEST_F(VideoPlayers, AVideoThatCannotPlayLogsOneErrorAndStillEnds) {
  struct Case {
    std::string Name;
    std::function<void(VideoPlayer&)> Set;
    std::vector<std::string> Named;
  };
  const std::vector<Case> cases{
      {"missing file", [this](VideoPlayer& p) { p.Clip = VideoClip::At(files, "gone.webm"); }, {"gone.webm"}},
      {"not a video",
       [this](VideoPlayer& p) { p.Clip = VideoClip::At(files, "not_a_video.webm"); },
       {"not_a_video.webm"}},
      {"no clip", [](VideoPlayer& p) { p.Clip = {}; }, {"Video"}},
      {"missing module",
       [](VideoPlayer& /*p*/) { VideoModule::SetPath("/nowhere/" + VideoModule::FileName()); },
       {"clip.webm", "module"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    VideoPlayer& broken = *MakePlayer("clip.webm");
    test.Set(broken);
    prepared = ends = 0;
    LogCapture log;
    broken.Play();
    UntilPrepared(broken);
    VideoModule::SetPath({});
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(broken.IsPlaying());
    EXPECT_EQ(broken.FrameCount(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    for (const std::string& named : test.Named) EXPECT_THAT(log.Lines().front(), ::testing::HasSubstr(named));

    // Played again, it ends again, without another error; looping does not make it go round for ever.
    broken.Loop = true;
    broken.Play();
    Frames(3);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(log.Lines().size(), 1u);
    world.Destroy(broken.GetObject());
    Frames();
  }
}

TEST_F(VideoPlayers, AFileCutShortPlaysWhatItHasAndEnds) {
  LogCapture log;
  player->Clip = VideoClip::At(files, "cut_short.webm");
  player->Play();
  UntilPrepared(*player);
  Frames(240);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_GT(Shown(), 0);
  EXPECT_LT(Shown(), 19);
  EXPECT_THAT(log.Lines(), ::testing::ElementsAre(::testing::HasSubstr("cut_short.webm is damaged")));
}

TEST_F(VideoPlayers, APlayerDestroyedWhilePreparingOrPlayingGoesQuietly) {
  player->Play();
  UntilPrepared(*player);
  Frames(20);
  // Its picture and its sound may go first.
  world.Destroy(image->GetObject());
  world.Destroy(audio->GetObject());
  image = nullptr;
  audio = nullptr;
  Frames(20);
  world.Destroy(player->GetObject());
  Frames();

  LogCapture log(LogLevel::Warning);
  VideoPlayer* early = MakePlayer("clip.webm");
  early->Play();
  world.Destroy(early->GetObject());
  Frames(2);
  // One left playing goes with the World.
  MakePlayer("clip.webm")->Play();
  Frames(2);
  EXPECT_THAT(log.Lines(), ::testing::IsEmpty());
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace engine
