/*
 * Builds the shared, read-only data behind sound clips, from Ogg Vorbis content or from samples
 * made by code. Load opens the file with a VorbisReader, then either notes its length and format
 * for streaming or decodes it into interleaved stereo floats. Trouble in reading is logged and
 * ends in a clip that may be short or empty, so callers test IsEmpty; FromSamples throws instead
 * when its layout makes no sense. The getters also work on a default clip, which has no data
 * behind it.
 */
#include "engine/media/sound_clip.h"

#include <exception>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/media/sound_decoder.h"

namespace engine {
namespace {

// Effects are decoded in pieces of this many frames, so that a damaged end keeps what came before it.
constexpr std::size_t kDecodePiece = 4096;

}  // namespace

SoundClip SoundClip::Load(const ContentFiles& files, std::string_view path, Mode mode) {
  auto data = std::make_shared<detail::ClipData>();
  data->Name = path;
  try {
    detail::VorbisReader reader(files, path);
    data->Channels = reader.Channels();
    data->Rate = reader.Rate();
    if (mode == Mode::Stream) {
      // The reader served here to check the headers and get the length; it closes at the end of
      // the try block without decoding a frame.
      data->Streamed = true;
      data->Files = &files;
      data->Frames = reader.Frames();
    } else {
      // The length that the file states is only a guess when the file is damaged, so it is decoded to its end;
      // what could be read before the damage is kept.
      data->Stereo.reserve(2 * static_cast<std::size_t>(reader.Frames()));
      std::vector<float> piece(2 * kDecodePiece);
      try {
        // Read fills the piece unless the sound ends, and then returns 0. A sound of 10000 frames
        // comes as 4096, 4096 and 1808, and leaves 20000 floats in Stereo.
        while (const std::size_t got = reader.Read(piece.data(), kDecodePiece)) {
          data->Stereo.insert(data->Stereo.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(2 * got));
        }
      } catch (const Error& error) {
        // Only pieces that Read returned were added, so a throw in the first one leaves 0 frames
        // and the clip counts as empty.
        data->Frames = static_cast<std::int64_t>(data->Stereo.size() / 2);
        LogError("{}", error.what());
        return SoundClip(std::move(data));
      }
      data->Frames = static_cast<std::int64_t>(data->Stereo.size() / 2);
      // Returning from here keeps it to one error per load: with no frames decoded, the check
      // below would log a second.
      if (reader.Gaps() > 0) {
        LogError("The sound {} is damaged: {} gap(s) in its data were skipped", path, reader.Gaps());
        return SoundClip(std::move(data));
      }
    }
    // The catch just below takes this, so a sound without frames becomes an empty clip like an
    // unreadable one.
    if (data->Frames == 0) throw Error("The sound {} holds no sound", path);
    LogDebug("Loaded the sound {}: {:.2f} s, {} channel(s) at {} Hz{}", path,
             static_cast<double>(data->Frames) / data->Rate, data->Channels, data->Rate,
             data->Streamed ? ", streamed" : "");
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    // Fresh data drops whatever the failed load had filled in, and keeps the name for messages.
    auto empty = std::make_shared<detail::ClipData>();
    empty->Name = path;
    return SoundClip(std::move(empty));
  }
  return SoundClip(std::move(data));
}

SoundClip SoundClip::FromSamples(std::vector<float> interleaved, int channels, int rate, std::string name) {
  if (channels < 1 || rate < 1)
    throw Error("A sound needs at least one channel and a rate, not {} and {}", channels, rate);
  auto data = std::make_shared<detail::ClipData>();
  data->Name = std::move(name);
  data->Channels = channels;
  data->Rate = rate;
  // Whole frames only: 7 samples in 2 channels make 3 frames, and the last sample is left out.
  data->Frames = static_cast<std::int64_t>(interleaved.size()) / channels;
  data->Stereo.resize(2 * static_cast<std::size_t>(data->Frames));
  for (std::int64_t i = 0; i < data->Frames; ++i) {
    // Samples are stored as stereo whatever Channels says. With 6 channels, frame 2 is read from
    // sample 12 and written at 4.
    detail::ToStereo(interleaved.data() + i * channels, channels, data->Stereo.data() + 2 * i);
  }
  return SoundClip(std::move(data));
}

bool SoundClip::IsEmpty() const { return _data == nullptr || _data->Frames == 0; }
bool SoundClip::IsStreamed() const { return _data != nullptr && _data->Streamed; }

const std::string& SoundClip::Name() const {
  static const std::string none;
  return _data != nullptr ? _data->Name : none;
}

double SoundClip::Length() const { return IsEmpty() ? 0 : static_cast<double>(_data->Frames) / _data->Rate; }
std::int64_t SoundClip::Frames() const { return _data != nullptr ? _data->Frames : 0; }
int SoundClip::Channels() const { return _data != nullptr ? _data->Channels : 0; }
int SoundClip::Rate() const { return _data != nullptr ? _data->Rate : 0; }

}  // namespace engine
