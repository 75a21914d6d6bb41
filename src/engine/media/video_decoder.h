#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/pixels.h"

namespace engine {

class ContentFiles;
class ContentStream;
struct VideoModuleApi;
struct VideoModuleDecoder;
struct VideoModuleOutput;

// Where the video decoder module is found. It is loaded on the first video, once for the life of the program, and
// never unloaded, so that a decoder on any thread can rely on it. It is looked for at the path set here when one
// is set; otherwise beside the program, and then by its bare name, where the system looks for libraries.
class VideoModule {
 public:
  // An empty path goes back to looking in the usual places.
  static void SetPath(std::filesystem::path path);
  // The module's file name, as the build made it.
  static std::string FileName();
  // Throws an Error saying why it cannot be loaded.
  static const VideoModuleApi& Load();
};

// One video file of the content, decoded through the module on whichever single thread uses it: its pictures as
// Pixels and its sound as stereo floats, in the order the file holds them.
class VideoDecoder {
 public:
  struct Info {
    int Width = 0;
    int Height = 0;
    double FrameRate = 0;
    double Duration = 0;
    std::int64_t FrameCount = 0;
    bool HasSound = false;
  };

  struct Part {
    enum class Kind { End, Picture, Sound };
    Kind What = Kind::End;
    std::shared_ptr<Pixels> Picture;
    std::int64_t Frame = 0;
    // Interleaved stereo; good until the next call.
    std::span<const float> Sound;
    // At the end: why the file was not whole, when it was not.
    std::string Damage;
  };

  // Sound is decoded at `soundRate`, or not at all when it is 0. Throws an Error naming the file when the module
  // cannot be loaded or the file is missing or holds no video.
  VideoDecoder(const ContentFiles& files, std::string_view path, int soundRate);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  const std::string& Path() const { return _path; }
  const Info& Describe() const { return _info; }
  // Throws an Error naming the file when the rest cannot be read.
  Part Next();
  // Throws an Error naming the file when it cannot move.
  void Seek(std::int64_t frame);

 private:
  std::string _path;
  const VideoModuleApi* _api = nullptr;
  std::unique_ptr<ContentStream> _stream;
  VideoModuleDecoder* _decoder = nullptr;
  std::unique_ptr<VideoModuleOutput> _output;
  std::shared_ptr<Pixels> _spare;
  Info _info;
};

}  // namespace engine
