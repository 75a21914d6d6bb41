#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentFiles;

namespace detail {
struct ClipData;
}

// A sound as the game holds it: a cheap handle that any number of sources and voices share. A short effect is
// decoded whole when it is loaded; music and long speech are streamed, a little at a time, from their file while
// they play, so that they never sit in memory whole. A sound that could not be read is an empty clip: it plays as
// silence and the game goes on.
class SoundClip {
 public:
  enum class Mode { Decode, Stream };

  // The empty clip.
  SoundClip() = default;

  // Reads an Ogg Vorbis file of the content. A missing or damaged file logs one error naming it and gives an empty
  // clip. A streamed clip opens its file again for each playing, so the content files must outlive it.
  static SoundClip Load(const ContentFiles& files, std::string_view path, Mode mode);
  // A decoded clip of interleaved samples made by code. More than two channels are taken to be in the order of
  // Vorbis files.
  static SoundClip FromSamples(std::vector<float> interleaved, int channels, int rate, std::string name = {});

  bool IsEmpty() const;
  explicit operator bool() const { return !IsEmpty(); }
  bool IsStreamed() const;
  // The content path or the given name, for messages.
  const std::string& Name() const;
  // In seconds.
  double Length() const;
  std::int64_t Frames() const;
  int Channels() const;
  int Rate() const;

  // The same sound: two loads of one file are two clips.
  bool operator==(const SoundClip& other) const { return _data == other._data; }

 private:
  friend class Mixer;

  explicit SoundClip(std::shared_ptr<const detail::ClipData> data) : _data(std::move(data)) {}

  std::shared_ptr<const detail::ClipData> _data;
};

}  // namespace engine
