/*
 * Plays the engine's side of the video module. Loading finds the library, checks its version and
 * keeps its table of functions by path under one lock. A decoder then opens a content stream,
 * hands it to the module as three callbacks, and asks for one part at a time, giving the module a
 * pixel buffer to draw into and turning its failures into an Error that names the file.
 */
#include "engine/media/video_decoder.h"

#include <SDL.h>
#include <dlfcn.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/content/content_files.h"
#include "engine/media/video_module.h"

namespace engine {
namespace {

struct ModuleState {
  std::mutex Lock;
  std::filesystem::path Chosen;
  // Each file loaded stays loaded, so that a decoder made before a change of path keeps working.
  std::map<std::string, const VideoModuleApi*> Loaded;
};

// Made on first use, which the language guards against two threads arriving at once.
ModuleState& State() {
  static ModuleState state;
  return state;
}

// Returns null with the reason in `failure`. RTLD_NOW resolves every function at once, so a
// missing dependency shows here and not in the middle of a video. The version is checked before
// anything else in the table is used, because another version may lay it out differently.
const VideoModuleApi* LoadFrom(const std::string& file, std::string& failure) {
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    failure = why != nullptr ? why : file + " cannot be loaded";
    return nullptr;
  }
  using Entry = const VideoModuleApi* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(library, "VostelVideoModule"));
  const VideoModuleApi* api = entry != nullptr ? entry() : nullptr;
  if (api == nullptr || api->Version != kVideoModuleVersion) {
    failure = file + " is not a video module of this version of the game";
    dlclose(library);
    return nullptr;
  }
  return api;
}

// Empty when SDL cannot tell the folder; Load then tries only the bare name.
std::filesystem::path ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

// The content stream behind the module's callbacks.
std::int64_t ReadStream(void* context, std::uint8_t* buffer, std::int64_t size) {
  auto& stream = *static_cast<ContentStream*>(context);
  return static_cast<std::int64_t>(
      stream.Read(std::span(reinterpret_cast<std::byte*>(buffer), static_cast<std::size_t>(size))));
}

std::int32_t SeekStream(void* context, std::int64_t position) {
  return static_cast<ContentStream*>(context)->Seek(static_cast<std::uint64_t>(position)) ? 1 : 0;
}

std::int64_t StreamSize(void* context) {
  return static_cast<std::int64_t>(static_cast<ContentStream*>(context)->Size());
}

}  // namespace

// ---- VideoModule

void VideoModule::SetPath(std::filesystem::path path) {
  ModuleState& state = State();
  const std::lock_guard hold(state.Lock);
  state.Chosen = std::move(path);
}

std::string VideoModule::FileName() { return VOSTEL_VIDEO_MODULE_FILE; }

const VideoModuleApi& VideoModule::Load() {
  ModuleState& state = State();
  const std::lock_guard hold(state.Lock);
  std::vector<std::string> places;
  if (!state.Chosen.empty()) {
    places.push_back(state.Chosen.string());
  } else {
    if (const std::filesystem::path folder = ProgramFolder(); !folder.empty()) {
      places.push_back((folder / FileName()).string());
    }
    places.push_back(FileName());
  }
  std::string failures;
  // The first place that works wins, and only successes are remembered, so a later call tries a
  // failed place again. The reference returned outlives the lock because a loaded module is never
  // closed.
  for (const std::string& place : places) {
    if (const auto found = state.Loaded.find(place); found != state.Loaded.end()) return *found->second;
    std::string failure;
    if (const VideoModuleApi* api = LoadFrom(place, failure)) {
      state.Loaded.emplace(place, api);
      return *api;
    }
    if (!failures.empty()) failures += "; ";
    failures += failure;
  }
  throw Error("the video module cannot be loaded: {}", failures);
}

// ---- VideoDecoder

VideoDecoder::VideoDecoder(const ContentFiles& files, std::string_view path, int soundRate)
    : _path(path), _output(std::make_unique<VideoModuleOutput>()) {
  try {
    _api = &VideoModule::Load();
    _stream = files.Open(path);
  } catch (const Error& error) {
    throw Error("The video {} cannot be played: {}", path, error.what());
  }
  // The module copies this struct, but goes on using the stream behind it until Close.
  const VideoModuleInput input{_stream.get(), ReadStream, SeekStream, StreamSize};
  // Zeroed, so that the text is readable even if the module returns null without writing a reason.
  char message[256] = {};
  _decoder = _api->Open(&input, soundRate, message, sizeof message);
  if (_decoder == nullptr) throw Error("The video {} cannot be played: {}", path, message);
  VideoModuleInfo info{};
  _api->Describe(_decoder, &info);
  _info = {info.Width, info.Height, info.FrameRate, info.Duration, info.FrameCount, info.HasSound != 0};
}

// Closing comes before the members are destroyed, so the stream is still there for the module
// while it closes.
VideoDecoder::~VideoDecoder() {
  if (_decoder != nullptr) _api->Close(_decoder);
}

VideoDecoder::Part VideoDecoder::Next() {
  // A picture that has been handed out belongs to whoever shows it; each picture gets pixels of its own.
  if (_spare == nullptr) {
    _spare = std::make_shared<Pixels>();
    _spare->Width = _info.Width;
    _spare->Height = _info.Height;
    _spare->Data.resize(static_cast<std::size_t>(_info.Width) * static_cast<std::size_t>(_info.Height));
  }
  // Set before each call, since the module draws straight into it. When the call brings sound
  // instead, the buffer stays in `_spare` for the next call.
  _output->Pixels = _spare->Data.data();
  Part part;
  switch (_api->Next(_decoder, _output.get())) {
    case kVideoModulePicture:
      part.What = Part::Kind::Picture;
      part.Picture = std::exchange(_spare, nullptr);
      part.Frame = _output->Frame;
      break;
    case kVideoModuleSound:
      part.What = Part::Kind::Sound;
      // The module counts frames and the span counts floats: 1024 frames make 2048.
      part.Sound = std::span(_output->Samples, 2 * static_cast<std::size_t>(_output->SampleFrames));
      break;
    // The part is of kind End already; a message here means that the file played but was not
    // whole.
    case kVideoModuleEnd:
      if (_output->Message[0] != '\0')
        part.Damage = fmt::format("The video {} is damaged: {}", _path, _output->Message);
      break;
    default:
      throw Error("The video {} cannot be played further: {}", _path, _output->Message);
  }
  return part;
}

void VideoDecoder::Seek(std::int64_t frame) {
  char message[256] = {};
  if (_api->Seek(_decoder, frame, message, sizeof message) == 0) {
    throw Error("The video {} cannot be played from frame {}: {}", _path, frame, message);
  }
}

}  // namespace engine
