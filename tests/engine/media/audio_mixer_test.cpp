/*
 * Checks the mixer without a sound device by pulling frames from it and comparing them with values
 * worked out by hand. Clips and streams go in through Play, which returns a Voice; changes made
 * through that handle show in its state at once and in the sound with the next call to Mix. The
 * output holds two floats a frame, left then right, so frame i is found at 2 * i and 2 * i + 1.
 * Most clips have the mixer's own rate, which allows checks frame by frame, and a separate group
 * of tests covers other rates.
 */
#include "engine/media/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/media/ogg_writer.h"
#include "engine/media/sound_clip.h"
#include "engine/media/sound_stream.h"

namespace engine::testing {
namespace {

// The rate of the mixer and of most clips. Dividing a frame number by it gives the seconds in
// which Start and Position are measured.
constexpr int kRate = 48000;

// Asks the mixer for frames in pieces of the given size, as a device would, and keeps them.
std::vector<float> MixFrames(Mixer& mixer, std::size_t frames, std::size_t piece = 128) {
  std::vector<float> out(2 * frames);
  for (std::size_t done = 0; done < frames; done += piece) {
    // The last piece may be shorter: 150 frames in pieces of 64 are asked for as 64, 64 and 22.
    const std::size_t count = std::min(piece, frames - done);
    mixer.Mix(std::span(out).subspan(2 * done, 2 * count));
  }
  return out;
}

// Each sample tells its own index, so a value in the output shows which frame of the clip was
// played. Up to 1000 frames it stays below 1 and is not clipped.
std::vector<float> Ramp(int frames) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / 1000;
  return samples;
}

TEST(Mixer, AddsEveryVoiceAtItsVolumeAndTheMaster) {
  Mixer mixer(kRate);
  const SoundClip ramp = SoundClip::FromSamples(Ramp(100), 1, kRate);
  const SoundClip pair = SoundClip::FromSamples(std::vector<float>(2 * 120, 0.5f), 2, kRate);
  // The right channel of the second clip is negative.
  std::vector<float> leftRight(2 * 120);
  // Samples are interleaved, with the left one first.
  for (int i = 0; i < 120; ++i) leftRight[2 * i] = 0.5f, leftRight[2 * i + 1] = -0.5f;
  const SoundClip split = SoundClip::FromSamples(leftRight, 2, kRate);
  mixer.SetMasterVolume(0.8f);
  const Voice first = mixer.Play(ramp, {.Volume = 0.5f});
  const Voice second = mixer.Play(split, {.Volume = 0.25f});

  const std::vector<float> out = MixFrames(mixer, 150, 64);
  // The mono ramp goes to both sides alike, and the second clip with opposite signs. At frame 50,
  // a is 0.025 and b is 0.125, so the left side is 0.8 * 0.15 = 0.12 and the right 0.8 * -0.1 =
  // -0.08. The clips end at 100 and 120, both inside a piece, and the rest of it must be silent.
  for (int i = 0; i < 150; ++i) {
    const float a = i < 100 ? 0.5f * static_cast<float>(i) / 1000 : 0;
    const float b = i < 120 ? 0.25f * 0.5f : 0;
    ASSERT_NEAR(out[2 * i], 0.8f * (a + b), 1e-6) << "frame " << i;
    ASSERT_NEAR(out[2 * i + 1], 0.8f * (a - b), 1e-6) << "frame " << i;
  }
  EXPECT_TRUE(first.HasEnded());
  EXPECT_TRUE(second.HasEnded());
  EXPECT_EQ(mixer.VoiceCount(), 0u);
  EXPECT_EQ(pair.Channels(), 2);
}

TEST(Mixer, ALoopWrapsUntilItIsToldToStop) {
  Mixer mixer(kRate);
  const std::vector<float> ramp = Ramp(100);
  const Voice voice = mixer.Play(SoundClip::FromSamples(ramp, 1, kRate), {.Loop = true});

  // Pieces of 70 put the ends of the passes at 100 and 200 inside a piece, so the wrap has to
  // happen in the middle of a mix.
  std::vector<float> out = MixFrames(mixer, 250, 70);
  for (int i = 0; i < 250; ++i) ASSERT_FLOAT_EQ(out[2 * i], ramp[i % 100]) << "frame " << i;
  EXPECT_TRUE(voice.IsPlaying());
  // The position is that within the current pass: 250 frames are two passes of 100 and 50 more.
  EXPECT_DOUBLE_EQ(voice.Position(), 50.0 / kRate);

  // Without the loop it plays out the pass it is in.
  Voice(voice).SetLoop(false);
  out = MixFrames(mixer, 100);
  EXPECT_FLOAT_EQ(out[0], ramp[50]);
  EXPECT_FLOAT_EQ(out[2 * 49], ramp[99]);
  EXPECT_FLOAT_EQ(out[2 * 50], 0);
  EXPECT_TRUE(voice.HasEnded());
}

TEST(Mixer, PauseMoveAndStopAreReportedAtOnceAndHeardAtTheNextMix) {
  Mixer mixer(kRate);
  const std::vector<float> ramp = Ramp(1000);
  Voice voice = mixer.Play(SoundClip::FromSamples(ramp, 1, kRate), {.Start = 100.0 / kRate});
  // Known before anything has been mixed.
  EXPECT_DOUBLE_EQ(voice.Position(), 100.0 / kRate);
  std::vector<float> out = MixFrames(mixer, 10);
  EXPECT_FLOAT_EQ(out[0], ramp[100]);

  voice.SetPaused(true);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_TRUE(voice.IsPaused());
  out = MixFrames(mixer, 50);
  EXPECT_EQ(out, std::vector<float>(100, 0.0f));
  // The 10 frames heard before the pause count, and the 50 silent ones mixed during it don't.
  EXPECT_DOUBLE_EQ(voice.Position(), 110.0 / kRate);

  voice.SetPaused(false);
  voice.SetPosition(500.0 / kRate);
  // The new position is reported before the next mix has played from it.
  EXPECT_DOUBLE_EQ(voice.Position(), 500.0 / kRate);
  out = MixFrames(mixer, 10);
  EXPECT_FLOAT_EQ(out[0], ramp[500]);
  EXPECT_DOUBLE_EQ(voice.Position(), 510.0 / kRate);

  voice.Stop();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_TRUE(voice.HasEnded());
  out = MixFrames(mixer, 10);
  EXPECT_EQ(out, std::vector<float>(20, 0.0f));
  // Counted after one more mix, while HasEnded above is already true right after Stop.
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(Mixer, AVolumeChangeIsSpreadOverOneBufferAndTheSumIsClipped) {
  Mixer mixer(kRate);
  Voice fading = mixer.Play(SoundClip::FromSamples(std::vector<float>(1000, 0.75f), 1, kRate));
  Voice other = mixer.Play(SoundClip::FromSamples(std::vector<float>(1000, 0.75f), 1, kRate));
  std::vector<float> out = MixFrames(mixer, 10, 10);
  EXPECT_FLOAT_EQ(out[0], 1);  // 1.5, clipped
  other.Stop();
  fading.SetVolume(0);
  // One piece of 100 frames is one buffer, so the whole fade fits in it: half the volume is left
  // at the 50th frame and none at the last. Smaller pieces would end the fade sooner.
  out = MixFrames(mixer, 100, 100);
  EXPECT_NEAR(out[2 * 49], 0.75f / 2, 1e-5);  // half way down
  EXPECT_FLOAT_EQ(out[2 * 99], 0);
}

// A sine of a known pitch through the resampler: it must come out as long, and as high, as it went in.
struct RateCase {
  int Rate;
  int Channels;
};

class Resampling : public ::testing::TestWithParam<RateCase> {};

TEST_P(Resampling, ASoundAtAnotherRateKeepsItsLengthAndPitch) {
  const auto [rate, channels] = GetParam();
  const int frames = rate / 2;  // half a second
  const std::vector<float> sine = Sine(1000, 0.5, rate, frames);
  std::vector<float> samples;
  // Repeats each sample once per channel, so both sides carry the same sine and can be compared
  // below.
  for (const float sample : sine) samples.insert(samples.end(), static_cast<std::size_t>(channels), sample);
  Mixer mixer(kRate);
  const Voice voice = mixer.Play(SoundClip::FromSamples(samples, channels, rate));

  // One frame at a time, so that the voice's end shows to the frame.
  std::vector<float> out;
  // The second condition is a limit of two seconds, counted in floats, so that a voice that
  // doesn't end fails the test instead of hanging it.
  while (!voice.HasEnded() && out.size() < 4 * kRate) {
    const std::vector<float> frame = MixFrames(mixer, 1);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  // At 22050 Hz the clip has 11025 frames, and 11025 * 48000 / 22050 = 24000, which is half a
  // second at the mixer's rate.
  EXPECT_EQ(out.size() / 2, static_cast<std::size_t>(std::llround(static_cast<double>(frames) * kRate / rate)));
  // Counted between clear highs and lows, so that the resampler's ripple near zero does not count.
  int crossings = 0;
  int side = 0;
  float loudest = 0;
  for (std::size_t i = 0; i < out.size() / 2; ++i) {
    // Between -0.1 and 0.1 the last side is kept. It starts at 0, so reaching the first clear high
    // or low is not counted as a crossing.
    const int now = out[2 * i] > 0.1f ? 1 : out[2 * i] < -0.1f ? -1 : side;
    if (now != side && side != 0) ++crossings;
    side = now;
    loudest = std::max(loudest, std::abs(out[2 * i]));
    ASSERT_FLOAT_EQ(out[2 * i], out[2 * i + 1]);
  }
  EXPECT_NEAR(crossings, 1000, 2);  // two a period, for half a second
  EXPECT_NEAR(loudest, 0.5, 0.01);
}

// The test names are made from the rate alone, and gtest wants them unique, so a rate can't be
// listed twice with different channels.
INSTANTIATE_TEST_SUITE_P(Rates, Resampling,
                         ::testing::Values(RateCase{24000, 1}, RateCase{44100, 2}, RateCase{22050, 2},
                                           RateCase{96000, 1}),
                         [](const auto& info) { return std::to_string(info.param.Rate) + "Hz"; });

TEST(Mixer, AStreamFedByCodeWaitsInSilenceUntilItIsFinished) {
  Mixer mixer(kRate);
  // Shared with the mixer, so that the test can go on pushing samples after the voice has started.
  auto queue = std::make_shared<PcmQueue>(1, kRate);
  queue->Push(std::vector<float>(100, 0.25f));
  const Voice voice = mixer.Play(queue);

  std::vector<float> out = MixFrames(mixer, 150);
  EXPECT_FLOAT_EQ(out[2 * 99], 0.25f);
  EXPECT_FLOAT_EQ(out[2 * 99 + 1], 0.25f);
  EXPECT_FLOAT_EQ(out[2 * 100], 0);
  EXPECT_TRUE(voice.IsPlaying());
  // The queue ran dry after 100 of the 150 frames. The silence after that doesn't move the
  // position.
  EXPECT_DOUBLE_EQ(voice.Position(), 100.0 / kRate);

  queue->Push(std::vector<float>(50, -0.25f));
  // Finishing doesn't cut anything off: the 50 frames just pushed are still played, and the voice
  // ends after them.
  queue->Finish();
  EXPECT_TRUE(voice.IsPlaying());
  out = MixFrames(mixer, 100);
  EXPECT_FLOAT_EQ(out[2 * 49], -0.25f);
  EXPECT_FLOAT_EQ(out[2 * 50], 0);
  EXPECT_TRUE(voice.HasEnded());
  // 100 frames and 50 more, with the wait in between left out.
  EXPECT_DOUBLE_EQ(voice.Position(), 150.0 / kRate);
}

TEST(Mixer, AnEmptyClipIsAnEmptyVoice) {
  Mixer mixer(kRate);
  const Voice voice = mixer.Play(SoundClip());
  // With nothing to play, the handle converts to false. It also counts as ended, so a loop that
  // waits for the end stops at once.
  EXPECT_FALSE(voice);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_TRUE(voice.HasEnded());
  EXPECT_EQ(MixFrames(mixer, 10), std::vector<float>(20, 0.0f));
}

}  // namespace
}  // namespace engine::testing
