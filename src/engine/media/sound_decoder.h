#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentFiles;

namespace detail {

// What a clip is made of, shared by every handle to it. It never changes once made, so the mixing thread may read
// it without a lock.
struct ClipData {
  std::string Name;
  bool Streamed = false;
  int Channels = 0;
  int Rate = 0;
  std::int64_t Frames = 0;
  // A decoded clip's samples, always as stereo pairs whatever the file held.
  std::vector<float> Stereo;
  // Where a streamed clip opens its file again for each playing.
  const ContentFiles* Files = nullptr;
};

// Turns one frame of interleaved samples into a stereo pair. Mono goes to both sides; of more channels only the
// front pair is kept, in the order that Vorbis files use (3 and 5 or more channels have the centre second).
inline void ToStereo(const float* frame, int channels, float* pair) {
  pair[0] = frame[0];
  pair[1] = channels == 1 ? frame[0] : frame[channels == 3 || channels >= 5 ? 2 : 1];
}

// One Ogg Vorbis file of the content, decoded a packet at a time. It keeps the file open, and is used by one
// thread at a time.
class VorbisReader {
 public:
  // Throws an Error naming the file when it is missing or holds no sound that can be read.
  VorbisReader(const ContentFiles& files, std::string_view path);
  ~VorbisReader();
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;

  const std::string& Path() const;
  int Channels() const;
  int Rate() const;
  std::int64_t Frames() const;
  std::int64_t Position() const;

  // Decodes up to `frames` stereo pairs; fewer only at the end. Throws an Error naming the file when the rest
  // cannot be read. A gap in the data is skipped and counted.
  std::size_t Read(float* stereo, std::size_t frames);
  bool Seek(std::int64_t frame);
  int Gaps() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace detail
}  // namespace engine
