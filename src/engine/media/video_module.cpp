// The video decoder module: the one place that speaks to the decoding libraries. The engine loads it on the first
// video and reaches it only through the plain interface of video_module.h.

#include "engine/media/video_module.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kInputBuffer = 32 * 1024;

// Cuts the text to the buffer and ends it with a zero byte. Without a buffer the text is dropped.
void Say(char* message, std::size_t size, const std::string& text) {
  if (message == nullptr || size == 0) return;
  std::snprintf(message, size, "%s", text.c_str());
}

std::string Reason(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The libraries would otherwise write their own complaints to the terminal; the engine reports what matters.
void Quieten() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Seconds from "HH:MM:SS.fraction", as a container writes the length of each track.
double ParseClockTime(const char* text) {
  int hours = 0;
  int minutes = 0;
  double seconds = 0;
  // All three parts must be there, or the length counts as 0, which means unknown. "00:01:30.500"
  // gives 0 + 60 + 30.5 = 90.5 seconds.
  if (text == nullptr || std::sscanf(text, "%d:%d:%lf", &hours, &minutes, &seconds) != 3) return 0;
  return hours * 3600.0 + minutes * 60.0 + seconds;
}

}  // namespace

// All that one open video holds. Open fills it step by step and deletes it when a step fails, so
// the pointers start as null and the destructor must cope with any of them still being so.
struct VideoModuleDecoder {
  VideoModuleInput Input{};
  // Where the input stands. The callbacks cannot tell it, and SeekInput needs it for relative
  // moves.
  std::int64_t Position = 0;
  AVIOContext* Io = nullptr;
  AVFormatContext* Format = nullptr;
  int VideoIndex = -1;
  int SoundIndex = -1;
  AVCodecContext* Video = nullptr;
  AVCodecContext* Sound = nullptr;
  SwsContext* Scaler = nullptr;
  SwrContext* Resampler = nullptr;
  AVPacket* Packet = nullptr;
  AVFrame* Frame = nullptr;
  int SoundRate = 0;
  VideoModuleInfo Info{};
  // In seconds of the file: where frame 0 lies, and where what is given begins after the last seek.
  double Start = 0;
  double From = 0;
  // Pictures numbered below this are decoded but not given.
  std::int64_t SkipBefore = 0;
  // For a picture without a time of its own.
  std::int64_t NextNumber = 0;
  // The stages of the ending: no more packets in the file, each decoder emptied, the resampler's
  // tail given. Seek clears them all, so a video can be played again after its end.
  bool InputEnded = false;
  bool VideoDrained = false;
  bool SoundDrained = false;
  bool ResamplerFlushed = false;
  // Refused packets and failed decodes together, counted on through seeks.
  int Damaged = 0;
  // The length came from the picture track itself, so a file that ends sooner has been cut short.
  bool LengthOfTrack = false;
  // Backs the samples that Next hands out, so they last only until more sound is converted.
  std::vector<float> Samples;

  // The format goes before Io, because it reads through it.
  ~VideoModuleDecoder() {
    sws_freeContext(Scaler);
    swr_free(&Resampler);
    av_frame_free(&Frame);
    av_packet_free(&Packet);
    avcodec_free_context(&Video);
    avcodec_free_context(&Sound);
    avformat_close_input(&Format);
    // Freed through Io and not by the pointer that Open allocated, since the library may have
    // replaced the buffer. Freeing the context does not free it.
    if (Io != nullptr) av_freep(&Io->buffer);
    avio_context_free(&Io);
  }
};

namespace {

// The library wants an error code both for a failure and for the end of the file, where the
// engine's callback gives a negative number and 0.
int ReadInput(void* opaque, std::uint8_t* buffer, int size) {
  auto& decoder = *static_cast<VideoModuleDecoder*>(opaque);
  const std::int64_t got = decoder.Input.Read(decoder.Input.Context, buffer, size);
  if (got < 0) return AVERROR(EIO);
  if (got == 0) return AVERROR_EOF;
  decoder.Position += got;
  return static_cast<int>(got);
}

// Answers a question for the size without moving, and turns the three kinds of move into a
// position from the start. With Position at 1000, SEEK_CUR and -200 seek to 800. Position changes
// only after the input has moved, so the two stay in step when a seek fails.
std::int64_t SeekInput(void* opaque, std::int64_t offset, int whence) {
  auto& decoder = *static_cast<VideoModuleDecoder*>(opaque);
  const std::int64_t size = decoder.Input.Size(decoder.Input.Context);
  if ((whence & AVSEEK_SIZE) != 0) return size;
  std::int64_t target = offset;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
      break;
    case SEEK_CUR:
      target += decoder.Position;
      break;
    case SEEK_END:
      if (size < 0) return -1;
      target += size;
      break;
    default:
      return -1;
  }
  if (target < 0 || decoder.Input.Seek(decoder.Input.Context, target) == 0) return -1;
  decoder.Position = target;
  return target;
}

// Returns an open decoder that the caller must free, or null with the reason in `failure`.
AVCodecContext* OpenCodec(const AVStream& stream, std::string& failure) {
  const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
  if (codec == nullptr) {
    failure = std::string("no decoder for ") + avcodec_get_name(stream.codecpar->codec_id);
    return nullptr;
  }
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (context == nullptr) {
    failure = "out of memory";
    return nullptr;
  }
  // As many threads as the machine has; large pictures need them.
  context->thread_count = 0;
  int code = avcodec_parameters_to_context(context, stream.codecpar);
  if (code >= 0) code = avcodec_open2(context, codec, nullptr);
  if (code < 0) {
    failure = std::string(codec->name) + ": " + Reason(code);
    // This also sets the pointer to null, so the return below reports the failure.
    avcodec_free_context(&context);
  }
  return context;
}

// A timestamp counts units of its stream's time base: 2500 at 1/1000 is 2.5 seconds.
double Seconds(const AVStream& stream, std::int64_t timestamp) { return timestamp * av_q2d(stream.time_base); }

// The length of the picture track: what the track states, or the tag that some containers give each track, or
// that of the whole file.
double VideoDuration(VideoModuleDecoder& decoder, const AVStream& stream) {
  decoder.LengthOfTrack = true;
  if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0) return Seconds(stream, stream.duration);
  const AVDictionaryEntry* tag = av_dict_get(stream.metadata, "DURATION", nullptr, 0);
  // The tag is taken as the time at which the track ends, so the start comes off: 10.5 s with a
  // start of 0.5 s leaves 10 s.
  const double tagged = tag != nullptr ? ParseClockTime(tag->value) - decoder.Start : 0;
  if (tagged > 0) return tagged;
  // The whole file may be longer than its pictures, for instance because of its sound, so this
  // length cannot show that pictures are missing.
  decoder.LengthOfTrack = false;
  if (decoder.Format->duration > 0) {
    return static_cast<double>(decoder.Format->duration) / AV_TIME_BASE - decoder.Start;
  }
  return 0;
}

// Builds the decoder in the order its parts depend on: input, container, tracks, codecs, then the
// facts that Describe gives out. After the first allocation, a failure goes through `fail`, which
// writes the reason and frees whatever exists by then.
VideoModuleDecoder* Open(const VideoModuleInput* input, std::int32_t soundRate, char* message,
                         std::size_t messageSize) {
  Quieten();
  auto* decoder = new (std::nothrow) VideoModuleDecoder();
  if (decoder == nullptr) return nullptr;
  const auto fail = [&](const std::string& why) -> VideoModuleDecoder* {
    Say(message, messageSize, why);
    delete decoder;
    return nullptr;
  };
  // A copy, as the caller's struct need only last for this call.
  decoder->Input = *input;
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kInputBuffer));
  if (buffer == nullptr) return fail("out of memory");
  decoder->Io = avio_alloc_context(buffer, kInputBuffer, 0, decoder, ReadInput, nullptr, SeekInput);
  if (decoder->Io == nullptr) {
    // No context owns the buffer yet, so the destructor could not free it.
    av_free(buffer);
    return fail("out of memory");
  }
  decoder->Format = avformat_alloc_context();
  if (decoder->Format == nullptr) return fail("out of memory");
  decoder->Format->pb = decoder->Io;
  // Marks Io as ours, so that closing the format leaves it to the destructor.
  decoder->Format->flags |= AVFMT_FLAG_CUSTOM_IO;
  // A failed open frees the format itself.
  if (const int code = avformat_open_input(&decoder->Format, nullptr, nullptr, nullptr); code < 0) {
    return fail("it is not a video that can be read (" + Reason(code) + ")");
  }
  // Reads ahead for what the header may leave out, such as sizes and rates. The packets read are
  // kept and still come out of av_read_frame.
  if (const int code = avformat_find_stream_info(decoder->Format, nullptr); code < 0) {
    return fail("its tracks cannot be read (" + Reason(code) + ")");
  }
  decoder->VideoIndex = av_find_best_stream(decoder->Format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (decoder->VideoIndex < 0) return fail("it has no pictures");
  const AVStream& video = *decoder->Format->streams[decoder->VideoIndex];
  std::string failure;
  decoder->Video = OpenCodec(video, failure);
  if (decoder->Video == nullptr) return fail("its pictures cannot be decoded: " + failure);
  if (decoder->Video->width <= 0 || decoder->Video->height <= 0) return fail("its pictures have no size");

  if (soundRate > 0) {
    // Naming the picture track prefers sound that belongs with it, where a file groups its tracks.
    decoder->SoundIndex = av_find_best_stream(decoder->Format, AVMEDIA_TYPE_AUDIO, -1, decoder->VideoIndex, nullptr, 0);
    if (decoder->SoundIndex >= 0) {
      decoder->Sound = OpenCodec(*decoder->Format->streams[decoder->SoundIndex], failure);
      // A sound track that cannot be decoded leaves a silent video, which still plays.
      if (decoder->Sound == nullptr) decoder->SoundIndex = -1;
    }
  }
  decoder->SoundRate = soundRate;
  decoder->Packet = av_packet_alloc();
  decoder->Frame = av_frame_alloc();
  if (decoder->Packet == nullptr || decoder->Frame == nullptr) return fail("out of memory");

  // A track need not begin at 0, and frames count from its start: with a start of 0.5 s and 25
  // frames a second, a picture at 0.54 s is frame 1.
  decoder->Start = video.start_time != AV_NOPTS_VALUE ? Seconds(video, video.start_time) : 0;
  decoder->From = decoder->Start;
  AVRational rate = av_guess_frame_rate(decoder->Format, decoder->Format->streams[decoder->VideoIndex], nullptr);
  double frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
  // Seek divides by the rate, so it must be above zero; a missing or absurd one becomes 30.
  if (frameRate <= 0 || frameRate > 1000) frameRate = 30;
  VideoModuleInfo& info = decoder->Info;
  info.Width = decoder->Video->width;
  info.Height = decoder->Video->height;
  info.FrameRate = frameRate;
  info.Duration = std::max(0.0, VideoDuration(*decoder, video));
  // The container's own count comes first. Otherwise it follows from the length: 10 s at 29.97
  // frames a second is 299.7, rounded to 300. With neither it is 0, and Next then never reports a
  // file as cut short.
  info.FrameCount = video.nb_frames > 0 ? video.nb_frames : std::llround(info.Duration * frameRate);
  info.HasSound = decoder->SoundIndex >= 0 ? 1 : 0;
  Say(message, messageSize, "");
  return decoder;
}

void Describe(const VideoModuleDecoder* decoder, VideoModuleInfo* info) { *info = decoder->Info; }

// Writes Info.Width times Info.Height pixels of four bytes, row after row without gaps, so
// `pixels` must have room for that many. The scaler is kept between pictures and made anew only
// when the size or format of the frames changes.
bool ConvertPicture(VideoModuleDecoder& decoder, const AVFrame& frame, std::uint32_t* pixels) {
  const int width = decoder.Info.Width;
  const int height = decoder.Info.Height;
  // A stream may change its size on the way; every picture is scaled to the size it began with.
  decoder.Scaler =
      sws_getCachedContext(decoder.Scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width,
                           height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (decoder.Scaler == nullptr) return false;
  std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(pixels), nullptr, nullptr, nullptr};
  int strides[4] = {4 * width, 0, 0, 0};
  // The result is the number of rows written; fewer than all of them counts as a failure.
  return sws_scale(decoder.Scaler, frame.data, frame.linesize, 0, frame.height, planes, strides) == height;
}

// Turns a decoded piece of sound into stereo at the rate asked for, leaving out what lies before `From`.
std::int64_t ConvertSound(VideoModuleDecoder& decoder, const AVFrame* frame) {
  // Made with the first sound after opening or after a seek, which frees the old one.
  if (decoder.Resampler == nullptr) {
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&decoder.Resampler, &stereo, AV_SAMPLE_FMT_FLT, decoder.SoundRate,
                            &decoder.Sound->ch_layout, decoder.Sound->sample_fmt, decoder.Sound->sample_rate, 0,
                            nullptr) < 0 ||
        swr_init(decoder.Resampler) < 0) {
      // One that did not start must not stay, or the next call would take it for ready.
      swr_free(&decoder.Resampler);
      return -1;
    }
  }
  const std::uint8_t** input = nullptr;
  int inputFrames = 0;
  const std::uint8_t* shifted[AV_NUM_DATA_POINTERS] = {};
  if (frame != nullptr) {
    input = const_cast<const std::uint8_t**>(frame->extended_data);
    inputFrames = frame->nb_samples;
    const AVStream& stream = *decoder.Format->streams[decoder.SoundIndex];
    const std::int64_t stamp = frame->best_effort_timestamp;
    if (stamp != AV_NOPTS_VALUE) {
      const double begins = Seconds(stream, stamp);
      // How many samples lie before From, rounded up so that none of them is heard. With From at 2
      // s, a piece of 1024 samples at 48000 that begins at 1.984375 s loses 0.015625 * 48000 = 750
      // and keeps 274. The clamp gives 0 for a piece that begins later, and the whole piece for
      // one that ends before From.
      const auto skip = static_cast<int>(
          std::clamp<double>(std::ceil((decoder.From - begins) * frame->sample_rate), 0, frame->nb_samples));
      if (skip == frame->nb_samples) return 0;
      if (skip > 0) {
        const auto format = static_cast<AVSampleFormat>(frame->format);
        const int bytes = av_get_bytes_per_sample(format);
        const int channels = frame->ch_layout.nb_channels;
        const bool planar = av_sample_fmt_is_planar(format) != 0;
        // Planar sound has one pointer for each channel, interleaved sound a single one for all.
        // Skipping 100 samples of 16-bit stereo moves each plane by 200 bytes, or the single
        // pointer by 400. The frame itself is left as it is.
        for (int plane = 0; plane < (planar ? channels : 1) && plane < AV_NUM_DATA_POINTERS; ++plane) {
          shifted[plane] =
              frame->extended_data[plane] + static_cast<std::ptrdiff_t>(skip) * bytes * (planar ? 1 : channels);
        }
        input = shifted;
        inputFrames -= skip;
      }
    }
  }
  // An upper bound that includes what the resampler still holds from before, so the output always
  // fits.
  const int room = swr_get_out_samples(decoder.Resampler, inputFrames);
  if (room <= 0) return 0;
  decoder.Samples.resize(2 * static_cast<std::size_t>(room));
  auto* output = reinterpret_cast<std::uint8_t*>(decoder.Samples.data());
  // Without a frame the input is null, which makes the resampler give up its tail. The result
  // counts stereo frames, not floats.
  const int made = swr_convert(decoder.Resampler, &output, room, input, inputFrames);
  return made < 0 ? -1 : made;
}

// Gives one picture or one piece of sound for each call. The loop first takes what the decoders
// have ready, and only when they have nothing does it read another packet and feed it to them.
// After the last packet it empties the decoders, then the resampler, and then returns the end, as
// it does for further calls until a Seek.
std::int32_t Next(VideoModuleDecoder* decoder, VideoModuleOutput* output) {
  output->Message[0] = '\0';
  output->Samples = nullptr;
  output->SampleFrames = 0;
  VideoModuleDecoder& d = *decoder;
  const AVStream& video = *d.Format->streams[d.VideoIndex];
  const auto failed = [&](const std::string& why) {
    Say(output->Message, sizeof output->Message, why);
    return kVideoModuleFailed;
  };
  for (;;) {
    // What the decoders hold comes first, pictures before sound.
    if (!d.VideoDrained) {
      const int code = avcodec_receive_frame(d.Video, d.Frame);
      if (code == 0) {
        const std::int64_t stamp = d.Frame->best_effort_timestamp;
        // Numbered by time and not by counting, so pictures after a gap keep their place. Rounding
        // absorbs coarse stamps: 0.033 s at 30 frames a second is 0.99, so frame 1.
        const std::int64_t number =
            stamp == AV_NOPTS_VALUE ? d.NextNumber : std::llround((Seconds(video, stamp) - d.Start) * d.Info.FrameRate);
        d.NextNumber = number + 1;
        const bool wanted = number >= d.SkipBefore;
        // Pictures before the frame sought must be decoded, as later ones may build on them, but
        // converting them would be wasted work.
        const bool converted = wanted && ConvertPicture(d, *d.Frame, output->Pixels);
        av_frame_unref(d.Frame);
        if (!wanted) continue;
        if (!converted) return failed("a picture cannot be converted");
        // Once the frame sought has come, everything after it is given.
        d.SkipBefore = 0;
        output->Frame = number;
        return kVideoModulePicture;
      }
      if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) ++d.Damaged;
      // Once the input has ended, a decoder that gives nothing more is done, whatever it says.
      if (code == AVERROR_EOF || (d.InputEnded && code != AVERROR(EAGAIN))) d.VideoDrained = true;
    }
    if (d.Sound != nullptr && !d.SoundDrained) {
      const int code = avcodec_receive_frame(d.Sound, d.Frame);
      if (code == 0) {
        const std::int64_t made = ConvertSound(d, d.Frame);
        av_frame_unref(d.Frame);
        if (made < 0) return failed("the sound cannot be converted");
        // The piece lay before From, or the resampler has kept it for later; go on to the next.
        if (made == 0) continue;
        output->Samples = d.Samples.data();
        output->SampleFrames = made;
        return kVideoModuleSound;
      }
      if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) ++d.Damaged;
      if (code == AVERROR_EOF || (d.InputEnded && code != AVERROR(EAGAIN))) d.SoundDrained = true;
    }
    if (d.InputEnded) {
      const bool videoDone = d.VideoDrained;
      const bool soundDone = d.Sound == nullptr || d.SoundDrained;
      if (!videoDone || !soundDone) continue;
      // What the resampler still holds is the end of the sound.
      if (d.Resampler != nullptr && !d.ResamplerFlushed) {
        // Set before the tail is fetched, so the call after it goes on to the end.
        d.ResamplerFlushed = true;
        const std::int64_t made = ConvertSound(d, nullptr);
        if (made > 0) {
          output->Samples = d.Samples.data();
          output->SampleFrames = made;
          return kVideoModuleSound;
        }
      }
      // Skipped pieces are told first, otherwise a picture track that stops early. Of 300 frames,
      // stopping after 299 passes, since 299 + 1 is not below 300, while stopping after 298 is
      // told.
      if (d.Damaged > 0) {
        Say(output->Message, sizeof output->Message,
            std::to_string(d.Damaged) + " piece(s) could not be decoded and were skipped");
      } else if (d.LengthOfTrack && d.NextNumber + 1 < d.Info.FrameCount) {
        // One frame of leeway for a length that was rounded.
        Say(output->Message, sizeof output->Message,
            "it ends after " + std::to_string(d.NextNumber) + " of its " + std::to_string(d.Info.FrameCount) +
                " frames");
      }
      return kVideoModuleEnd;
    }
    const int code = av_read_frame(d.Format, d.Packet);
    if (code == AVERROR_EOF) {
      d.InputEnded = true;
      // An empty packet tells a decoder that nothing follows, so it releases the frames it was
      // holding back.
      avcodec_send_packet(d.Video, nullptr);
      if (d.Sound != nullptr) avcodec_send_packet(d.Sound, nullptr);
      continue;
    }
    if (code < 0) return failed("it cannot be read further (" + Reason(code) + ")");
    // Packets of other tracks find no target and are dropped. Without sound SoundIndex is -1,
    // which matches no packet.
    AVCodecContext* target = nullptr;
    if (d.Packet->stream_index == d.VideoIndex) target = d.Video;
    if (d.Packet->stream_index == d.SoundIndex) target = d.Sound;
    // Decoders are emptied before each packet, so they always take it; a packet they refuse is damaged.
    if (target != nullptr && avcodec_send_packet(target, d.Packet) < 0) ++d.Damaged;
    // The same packet is filled again on the next turn, so its data is released whether it was
    // used or not.
    av_packet_unref(d.Packet);
  }
}

// Returns 1, or 0 with the reason in `message`. Nothing is decoded here: it moves the file and
// sets the marks by which Next leaves out what comes too early. When the move fails, those marks
// stay as they were.
std::int32_t Seek(VideoModuleDecoder* decoder, std::int64_t frame, char* message, std::size_t messageSize) {
  VideoModuleDecoder& d = *decoder;
  const AVStream& video = *d.Format->streams[d.VideoIndex];
  frame = std::max<std::int64_t>(frame, 0);
  const double seconds = d.Start + static_cast<double>(frame) / d.Info.FrameRate;
  // Rounded down, so that the search does not start past the frame and settle on a later key
  // picture. Frame 50 at 25 frames a second, in a track that starts at 0.5 s, lies at 2.5 s, which
  // is 2500 in units of 1/1000.
  const auto stamp = static_cast<std::int64_t>(std::floor(seconds / av_q2d(video.time_base)));
  // To the key picture at or before the frame; the decoding from there to the frame is left out by Next.
  if (const int code = av_seek_frame(d.Format, d.VideoIndex, stamp, AVSEEK_FLAG_BACKWARD); code < 0) {
    Say(message, messageSize, "it cannot be moved to frame " + std::to_string(frame) + " (" + Reason(code) + ")");
    return 0;
  }
  // Frames from the old place would otherwise still come out. Flushing also lets a decoder that
  // was emptied at the end take packets again.
  avcodec_flush_buffers(d.Video);
  if (d.Sound != nullptr) avcodec_flush_buffers(d.Sound);
  swr_free(&d.Resampler);
  // Pictures are left out by number and sound by time, so both begin at the frame sought.
  d.SkipBefore = frame;
  d.NextNumber = frame;
  d.From = seconds;
  d.InputEnded = false;
  d.VideoDrained = false;
  d.SoundDrained = false;
  d.ResamplerFlushed = false;
  Say(message, messageSize, "");
  return 1;
}

void Close(VideoModuleDecoder* decoder) { delete decoder; }

}  // namespace
}  // namespace engine

// The name that the engine looks up with dlsym: C linkage keeps it unmangled, and the visibility
// exports it even from a build that hides its symbols. The table is filled by position, so its
// entries must follow the order of the struct's members. Being static, it stays valid while the
// module is loaded.
extern "C" __attribute__((visibility("default"))) const engine::VideoModuleApi* VostelVideoModule() {
  static const engine::VideoModuleApi api{
      engine::kVideoModuleVersion, engine::Open, engine::Describe, engine::Next, engine::Seek, engine::Close,
  };
  return &api;
}
