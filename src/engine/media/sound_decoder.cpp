/*
 * Decodes an Ogg Vorbis file of the content into interleaved stereo floats, as many frames at a
 * time as the caller asks for. vorbisfile does the decoding and fetches its bytes through the
 * callbacks here, from a ContentStream that the reader's state owns. The constructor opens and
 * checks the file or throws; after that Read goes forward and Seek jumps, and both update
 * Position. Nothing here locks, so a reader must not be used by two threads at once.
 */
#include "engine/media/sound_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "engine/base/error.h"
#include "engine/content/content_files.h"

namespace engine::detail {
namespace {

// vorbisfile reads through these, so that sounds come from the content tree like every other file.
std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* source) {
  // Guards the division below. The result counts whole items, as fread does: 10 bytes read in
  // items of 4 give 2.
  if (size == 0) return 0;
  auto& stream = *static_cast<ContentStream*>(source);
  return stream.Read(std::span(static_cast<std::byte*>(target), size * count)) / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
  auto& stream = *static_cast<ContentStream*>(source);
  ogg_int64_t target = offset;
  if (whence == SEEK_CUR) target += static_cast<ogg_int64_t>(stream.Position());
  // In a stream of 1000 bytes, an offset of -58 from the end gives 942. SEEK_SET needs no change
  // to the offset.
  if (whence == SEEK_END) target += static_cast<ogg_int64_t>(stream.Size());
  // Must come before the cast to unsigned, which would turn a negative target into a huge one.
  if (target < 0) return -1;
  return stream.Seek(static_cast<std::uint64_t>(target)) ? 0 : -1;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<ContentStream*>(source)->Position()); }

const char* Describe(int code) {
  switch (code) {
    case OV_EREAD:
      return "it could not be read";
    case OV_ENOTVORBIS:
      return "it is not an Ogg Vorbis sound";
    case OV_EVERSION:
      return "its Vorbis version is unknown";
    case OV_EBADHEADER:
      return "its headers are damaged";
    case OV_EBADLINK:
      return "its data is damaged";
    default:
      return "it is damaged";
  }
}

}  // namespace

// Lives on the heap, so that the OggVorbis_File and the stream pointer it was given stay valid at
// one address for the reader's life.
struct VorbisReader::State {
  std::string Path;
  std::unique_ptr<ContentStream> Stream;
  OggVorbis_File File{};
  bool Open = false;
  int Channels = 0;
  int Rate = 0;
  std::int64_t Frames = 0;
  std::int64_t Position = 0;
  int Gaps = 0;
  // Set by a seek to the very end, which vorbisfile itself refuses.
  bool AtEnd = false;

  ~State() {
    // Runs before the members are destroyed, so Stream still exists while vorbisfile lets go of
    // it. A file that failed to open needs no clearing.
    if (Open) ov_clear(&File);
  }
};

VorbisReader::VorbisReader(const ContentFiles& files, std::string_view path) : _state(std::make_unique<State>()) {
  State& s = *_state;
  s.Path = path;
  s.Stream = files.Open(path);
  // No close callback, because State owns the stream. The seek callback is needed for the total
  // length and for Seek.
  const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
  if (const int code = ov_open_callbacks(s.Stream.get(), &s.File, nullptr, 0, callbacks); code != 0) {
    throw Error("Cannot read the sound {}: {}", path, Describe(code));
  }
  // Set before the checks below, so that if they throw, State's destructor still clears the opened
  // file.
  s.Open = true;
  const vorbis_info* info = ov_info(&s.File, -1);
  const ogg_int64_t frames = ov_pcm_total(&s.File, -1);
  if (info == nullptr || info->channels < 1 || info->rate < 1 || frames < 0) {
    throw Error("Cannot read the sound {}: {}", path, Describe(OV_EBADHEADER));
  }
  s.Channels = info->channels;
  s.Rate = static_cast<int>(info->rate);
  s.Frames = frames;
}

VorbisReader::~VorbisReader() = default;

const std::string& VorbisReader::Path() const { return _state->Path; }
int VorbisReader::Channels() const { return _state->Channels; }
int VorbisReader::Rate() const { return _state->Rate; }
std::int64_t VorbisReader::Frames() const { return _state->Frames; }
std::int64_t VorbisReader::Position() const { return _state->Position; }
int VorbisReader::Gaps() const { return _state->Gaps; }

std::size_t VorbisReader::Read(float* stereo, std::size_t frames) {
  State& s = *_state;
  std::size_t done = 0;
  while (done < frames && !s.AtEnd) {
    float** channels = nullptr;
    int section = 0;
    // vorbisfile may give fewer frames than asked, hence the loop; the cap also keeps the count
    // within an int.
    const int wanted = static_cast<int>(std::min<std::size_t>(frames - done, 4096));
    const long got = ov_read_float(&s.File, &channels, wanted, &section);
    if (got == 0) break;
    // A break in the data is not the end: it is counted and reading goes on, so the sound on
    // either side is joined and Position does not move for the gap.
    if (got == OV_HOLE) {
      ++s.Gaps;
      continue;
    }
    if (got < 0) throw Error("Cannot read the sound {} to its end: {}", s.Path, Describe(static_cast<int>(got)));
    // A chained file may change its layout from one link to the next.
    const vorbis_info* info = ov_info(&s.File, section);
    const int count = info != nullptr ? info->channels : s.Channels;
    float frame[8];
    for (long i = 0; i < got; ++i) {
      // vorbisfile gives each channel its own array, so a frame is gathered across them. Channels
      // past the eighth are dropped, as frame has room for 8.
      const int kept = std::min(count, 8);
      for (int c = 0; c < kept; ++c) frame[c] = channels[c][i];
      ToStereo(frame, kept, stereo + 2 * (done + i));
    }
    done += static_cast<std::size_t>(got);
    s.Position += got;
  }
  return done;
}

bool VorbisReader::Seek(std::int64_t frame) {
  State& s = *_state;
  frame = std::clamp<std::int64_t>(frame, 0, s.Frames);
  // In a sound of 100 frames, a seek to 250 becomes 100 and sets the flag without moving
  // vorbisfile; Read then returns 0 until a seek to an earlier frame clears it.
  s.AtEnd = frame == s.Frames;
  // On failure Position keeps its old value.
  if (!s.AtEnd && ov_pcm_seek(&s.File, frame) != 0) return false;
  s.Position = frame;
  return true;
}

}  // namespace engine::detail
