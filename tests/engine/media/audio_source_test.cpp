#include "engine/media/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio_output.h"
#include "engine/media/sound_clip.h"
#include "engine/world/world.h"
#include "engine/world/world_fixture.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using testing_support::LogCapture;

constexpr int kRate = 48000;

SoundClip Tone(double seconds) {
  return SoundClip::FromSamples(std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.5f), 1, kRate);
}

// With no output given, the World's sources play through a silent one that follows the World's clock.
class AudioSources : public WorldTest {
 protected:
  AudioSources() {
    source.SetClip(Tone(1));
    Frames();
  }

  Mixer& mixer = AudioService::Of(world).GetMixer();
  Object& object = world.CreateObject("Music");
  AudioSource& source = *object.AddComponent<AudioSource>();
};

TEST_F(AudioSources, PlayToTheEndByTheClockWithoutADevice) {
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  Frames(30);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_DOUBLE_EQ(source.Time(), 0.5);
  Frames(30);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);

  // Content and the flow call it by name.
  source.Description().Call(&source, "Play", {});
  EXPECT_TRUE(source.Description().Call(&source, "IsPlaying", {}).AsBool());
}

TEST_F(AudioSources, LoopPauseAndMuteKeepTheirState) {
  source.Loop = true;
  source.Play();
  Frames(90);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_DOUBLE_EQ(source.Time(), 0.5);

  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Frames(30);
  EXPECT_DOUBLE_EQ(source.Time(), 0.5);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  Frames(6);
  EXPECT_DOUBLE_EQ(source.Time(), 0.6);

  // Mute and volume reach the voice at the next update; a muted source goes on playing.
  source.Mute = true;
  Frames();
  std::vector<float> out(2 * 64, 1.0f);
  mixer.Mix(out);  // the fade to the new volume
  mixer.Mix(out);
  EXPECT_EQ(out, std::vector<float>(2 * 64, 0.0f));
  EXPECT_TRUE(source.IsPlaying());
  source.Mute = false;
  source.Volume = 0.5f;
  Frames();
  mixer.Mix(out);
  mixer.Mix(out);
  EXPECT_FLOAT_EQ(out[0], 0.25f);

  // Turning the loop off lets the current pass end.
  source.Loop = false;
  Frames(60);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, PlayStartsOverAndANewClipStopsTheOldOne) {
  source.Play();
  Frames(30);
  source.Play();
  EXPECT_EQ(source.Time(), 0);
  Frames();
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  source.SetTime(0.75);
  EXPECT_DOUBLE_EQ(source.Time(), 0.75);

  const SoundClip other = Tone(2);
  source.SetClip(other);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.Clip() == other);
  source.Play();
  Frames(90);
  EXPECT_TRUE(source.IsPlaying());

  // An empty clip plays nothing, without a fault.
  LogCapture log(LogLevel::Warning);
  source.SetClip(SoundClip());
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioSources, DisablingHidingOrDestroyingStopsTheVoice) {
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();  // refused while off
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);

  source.Play();
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  object.SetActive(true);

  source.Play();
  world.Destroy(object);
  Frames(2);  // destroyed at the end of one frame, dropped by the mixer in the next
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(AudioSources, PlayOnEnableStartsWhenTheObjectIsShown) {
  Object& hidden = world.CreateObject("Popup");
  hidden.SetActive(false);
  auto& popup = *hidden.AddComponent<AudioSource>();
  popup.PlayOnEnable = true;
  popup.SetClip(Tone(0.5));
  EXPECT_FALSE(popup.IsPlaying());
  hidden.SetActive(true);
  EXPECT_TRUE(popup.IsPlaying());
  Frames(31);
  EXPECT_FALSE(popup.IsPlaying());
}

TEST(AudioOutput, WithoutADeviceTheCallersClockMovesTheSoundOn) {
  AudioOutput output({.OpenDevice = false});
  EXPECT_FALSE(output.HasDevice());
  output.Update(10);
  const Voice voice = output.GetMixer().Play(Tone(1), {.Loop = true});
  output.Update(10.25);
  EXPECT_DOUBLE_EQ(voice.Position(), 0.25);
  output.Update(11.5);
  EXPECT_DOUBLE_EQ(voice.Position(), 0.5);
  // A long stop counts only a few seconds, as a device would not have played through it either.
  output.Update(1000);
  EXPECT_DOUBLE_EQ(voice.Position(), 0.5);
}

// Sets an environment variable for the life of the object.
class Environment {
 public:
  Environment(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  ~Environment() {
    if (_old.empty()) {
      unsetenv(_name);
    } else {
      setenv(_name, _old.c_str(), 1);
    }
  }

 private:
  const char* _name;
  std::string _old;
};

TEST(AudioOutput, OpensTheDummyDeviceAndClosesWhilePlaying) {
  const Environment driver("SDL_AUDIODRIVER", "dummy");
  auto output = std::make_unique<AudioOutput>();
  ASSERT_TRUE(output->HasDevice());
  const Voice voice = output->GetMixer().Play(Tone(10), {.Loop = true});
  output->Update(1);  // the device moves the mixer, not the clock
  EXPECT_TRUE(voice.IsPlaying());
  output.reset();
  EXPECT_TRUE(voice.IsPlaying());  // the handle outlives the mixer, and nothing plays it any more
}

TEST(AudioOutput, ASoundSystemThatCannotStartLeavesTheGameSilent) {
  const Environment driver("SDL_AUDIODRIVER", "no_such_driver");
  LogCapture log(LogLevel::Warning);
  AudioOutput output;
  EXPECT_FALSE(output.HasDevice());
  EXPECT_EQ(log.Lines().size(), 1u);
  output.Update(0);
  const Voice voice = output.GetMixer().Play(Tone(1));
  output.Update(2);
  EXPECT_TRUE(voice.HasEnded());
}

}  // namespace
}  // namespace engine::testing
