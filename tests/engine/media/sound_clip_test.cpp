#include "engine/media/sound_clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_files.h"
#include "engine/media/audio_mixer.h"
#include "engine/media/ogg_writer.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;
using testing_support::LogCapture;
using testing_support::TempFolder;

constexpr int kRate = 44100;
constexpr int kFrames = 57330;  // 1.3 s

// Two channels of different sines, so that a swapped or dropped channel shows, with a little noise, so that the
// file has many pages.
std::string Theme() {
  const std::vector<float> left = Sine(440, 0.5, kRate, kFrames);
  const std::vector<float> right = Sine(660, 0.3, kRate, kFrames);
  std::vector<float> samples;
  std::uint32_t noise = 1;
  const auto hiss = [&] {
    noise = noise * 1664525 + 1013904223;
    return static_cast<float>(noise >> 8) / (1 << 24) * 0.02f - 0.01f;
  };
  for (int i = 0; i < kFrames; ++i) samples.insert(samples.end(), {left[i] + hiss(), right[i] + hiss()});
  return EncodeOggVorbis(samples, 2, kRate);
}

class SoundFiles : public ::testing::Test {
 protected:
  SoundFiles() {
    folder.Write("sound/theme.ogg", theme);
    files.Mount(folder.Path());
  }

  // Mixes the voice to its end in pieces of the given size; the frames heard until it reported its end.
  static std::vector<float> PlayOut(Mixer& mixer, const Voice& voice, std::size_t piece) {
    std::vector<float> heard;
    std::vector<float> buffer(2 * piece);
    while (!voice.HasEnded() && heard.size() < 8u * kRate) {
      mixer.Mix(buffer);
      heard.insert(heard.end(), buffer.begin(), buffer.end());
    }
    return heard;
  }

  const std::string theme = Theme();
  TempFolder folder;
  ContentFiles files;
};

TEST_F(SoundFiles, AStreamedClipSoundsAsTheDecodedOneAndReportsItsEnd) {
  const SoundClip decoded = SoundClip::Load(files, "sound/theme.ogg", SoundClip::Mode::Decode);
  const SoundClip streamed = SoundClip::Load(files, "sound/theme.ogg", SoundClip::Mode::Stream);
  for (const SoundClip* clip : {&decoded, &streamed}) {
    EXPECT_EQ(clip->Frames(), kFrames);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.3);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Rate(), kRate);
  }
  EXPECT_FALSE(decoded.IsStreamed());
  EXPECT_TRUE(streamed.IsStreamed());
  EXPECT_FALSE(decoded == streamed);

  Mixer first(kRate);
  Mixer second(kRate);
  const Voice whole = first.Play(decoded);
  const Voice piecewise = second.Play(streamed);
  const std::vector<float> wholeOut = PlayOut(first, whole, 1000);
  const std::vector<float> streamedOut = PlayOut(second, piecewise, 333);
  // The end is reported in the mix that reaches it.
  EXPECT_EQ(wholeOut.size(), 2u * 58000);
  EXPECT_EQ(streamedOut.size(), 2u * 333 * 173);
  ASSERT_GE(streamedOut.size(), 2u * kFrames);
  for (std::size_t i = 0; i < 2u * kFrames; ++i) ASSERT_EQ(streamedOut[i], wholeOut[i]) << "sample " << i;
  EXPECT_EQ(streamedOut[2 * kFrames], 0);

  // The file really is what was written: the left channel peaks at half, the right near a third.
  float left = 0, right = 0;
  for (std::size_t i = 0; i < kFrames; ++i)
    left = std::max(left, wholeOut[2 * i]), right = std::max(right, wholeOut[2 * i + 1]);
  EXPECT_NEAR(left, 0.5, 0.05);
  EXPECT_NEAR(right, 0.3, 0.05);
}

TEST_F(SoundFiles, AStreamedLoopStartsOverFromTheFile) {
  const SoundClip decoded = SoundClip::Load(files, "sound/theme.ogg", SoundClip::Mode::Decode);
  const SoundClip streamed = SoundClip::Load(files, "sound/theme.ogg", SoundClip::Mode::Stream);
  Mixer mixer(kRate);
  Voice looping = mixer.Play(streamed, {.Loop = true, .Start = 1.2});
  EXPECT_NEAR(looping.Position(), 1.2, 1e-4);
  const auto skipped = static_cast<std::size_t>(std::llround(1.2 * kRate));
  std::vector<float> out(2 * (kFrames - skipped + 500));
  mixer.Mix(out);
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_NEAR(looping.Position(), 500.0 / kRate, 1e-9);

  Mixer reference(kRate);
  reference.Play(decoded);
  std::vector<float> start(2 * 500);
  reference.Mix(start);
  EXPECT_TRUE(std::equal(start.begin(), start.end(), out.end() - 2 * 500));

  looping.SetPosition(0.5);
  EXPECT_DOUBLE_EQ(looping.Position(), 0.5);
  mixer.Mix(start);
  EXPECT_NEAR(looping.Position(), 0.5 + 500.0 / kRate, 1e-9);
}

// A file that cannot be read logs one error that names it and leaves a clip that is silent; the game goes on.
struct BadFile {
  const char* Name;
  std::string Bytes;  // none: the file is missing
  SoundClip::Mode Mode;
};

class BadFiles : public SoundFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, LogOneErrorAndPlaySilence) {
  const BadFile& bad = GetParam();
  const std::string path = std::string("sound/") + bad.Name + ".ogg";
  if (!bad.Bytes.empty()) folder.Write(path, bad.Bytes);

  LogCapture log;
  const SoundClip clip = SoundClip::Load(files, path, bad.Mode);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr(path));
  EXPECT_TRUE(clip.IsEmpty());
  EXPECT_EQ(clip.Length(), 0);
  EXPECT_EQ(clip.Name(), path);

  Mixer mixer(kRate);
  const Voice voice = mixer.Play(clip);
  EXPECT_FALSE(voice.IsPlaying());
  std::vector<float> out(200, 1.0f);
  mixer.Mix(out);
  EXPECT_EQ(out, std::vector<float>(200, 0.0f));
  EXPECT_EQ(log.Lines().size(), 1u);
}

std::vector<BadFile> BadFileCases() {
  const std::string real = Theme();
  std::vector<BadFile> cases;
  for (const auto mode : {SoundClip::Mode::Decode, SoundClip::Mode::Stream}) {
    cases.push_back({"missing", "", mode});
    cases.push_back({"not_a_sound", "This is a page of text, not a sound.", mode});
    cases.push_back({"cut_in_its_headers", real.substr(0, 200), mode});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Sounds, BadFiles, ::testing::ValuesIn(BadFileCases()), [](const auto& info) {
  return std::string(info.param.Name) + (info.param.Mode == SoundClip::Mode::Stream ? "_streamed" : "_decoded");
});

// Damage after the headers shows only when the decoder gets there: a decoded clip keeps what could be read, and a
// streamed one skips the damage as it plays; either way with one error.
TEST_F(SoundFiles, DamageInsideTheDataLogsOneErrorAndKeepsWhatCanBeRead) {
  std::string damaged = theme;
  for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 64; ++i)
    damaged[i] = static_cast<char>(~damaged[i]);
  folder.Write("sound/damaged.ogg", damaged);

  LogCapture log;
  const SoundClip decoded = SoundClip::Load(files, "sound/damaged.ogg", SoundClip::Mode::Decode);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr("sound/damaged.ogg"));
  EXPECT_GT(decoded.Frames(), kFrames / 3);
  EXPECT_LT(decoded.Frames(), kFrames);

  const SoundClip streamed = SoundClip::Load(files, "sound/damaged.ogg", SoundClip::Mode::Stream);
  EXPECT_EQ(log.Take().size(), 1u);
  Mixer mixer(kRate);
  const Voice voice = mixer.Play(streamed);
  PlayOut(mixer, voice, 1024);
  EXPECT_TRUE(voice.HasEnded());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr("sound/damaged.ogg"));
}

}  // namespace
}  // namespace engine::testing
