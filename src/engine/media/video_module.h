#pragma once

// What the engine and the video decoder module say to each other. The module is a shared library that the engine
// loads on the first video, so that the program does not carry the decoding libraries from its start. Only plain C
// types cross, so that the two sides share nothing of a C++ library but this header; the module knows nothing else
// of the engine and reads its file through the callbacks it is given.

#include <cstddef>
#include <cstdint>

namespace engine {

// Raised whenever what crosses changes.
constexpr std::int32_t kVideoModuleVersion = 1;

// Where the module reads the file from: the engine's content, through callbacks that it calls on its own thread.
struct VideoModuleInput {
  void* Context;
  // Reads up to `size` bytes; gives how many, 0 at the end, a negative number on a failure.
  std::int64_t (*Read)(void* context, std::uint8_t* buffer, std::int64_t size);
  // Moves to a position from the start; gives 0 when it could not.
  std::int32_t (*Seek)(void* context, std::int64_t position);
  // The length of the file in bytes, or a negative number when it is not known.
  std::int64_t (*Size)(void* context);
};

struct VideoModuleInfo {
  std::int32_t Width;
  std::int32_t Height;
  double FrameRate;
  // Seconds; frames are counted from the first picture, which is frame 0 at time 0.
  double Duration;
  std::int64_t FrameCount;
  std::int32_t HasSound;
};

// What one call of Next gave.
enum VideoModulePart : std::int32_t {
  kVideoModuleFailed = -1,
  kVideoModuleEnd = 0,
  kVideoModulePicture = 1,
  kVideoModuleSound = 2,
};

struct VideoModuleOutput {
  // A picture fills the caller's buffer of Width x Height pixels 0xAARRGGBB, rows from the top.
  std::uint32_t* Pixels;
  // The number of the picture given.
  std::int64_t Frame;
  // Sound is interleaved stereo at the rate asked for, in the module's own buffer, good until the next call.
  const float* Samples;
  std::int64_t SampleFrames;
  // Why it failed, or what was skipped on the way, as text; empty when all was well.
  char Message[256];
};

struct VideoModuleDecoder;

struct VideoModuleApi {
  std::int32_t Version;
  // Opens a video. Sound is decoded to stereo at `soundRate`, or not at all when it is 0. Gives nullptr, with the
  // reason in `message`, when the input holds no video that can be played.
  VideoModuleDecoder* (*Open)(const VideoModuleInput* input, std::int32_t soundRate, char* message,
                              std::size_t messageSize);
  void (*Describe)(const VideoModuleDecoder* decoder, VideoModuleInfo* info);
  // Decodes until a picture or a piece of sound is ready, in the order of the file, or the end. After a seek, what
  // lies before the frame sought is not given.
  std::int32_t (*Next)(VideoModuleDecoder* decoder, VideoModuleOutput* output);
  // Moves so that the next picture given is the frame asked for. Gives 0, with the reason, when it cannot.
  std::int32_t (*Seek)(VideoModuleDecoder* decoder, std::int64_t frame, char* message, std::size_t messageSize);
  void (*Close)(VideoModuleDecoder* decoder);
};

}  // namespace engine

// The one name that the module exports.
extern "C" const engine::VideoModuleApi* VostelVideoModule();
