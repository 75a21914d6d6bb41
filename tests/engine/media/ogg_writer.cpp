/*
 * Turns float samples into a complete Ogg Vorbis file in memory, and makes sine waves to feed it.
 * The encoder passes samples through libvorbis analysis into blocks, blocks into packets, and
 * packets through one Ogg stream into pages, which are appended to a string.
 */
#include "engine/media/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine::testing {

std::string EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) throw std::runtime_error("vorbis_encode_init_vbr");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::string file;
  ogg_page page;
  // A page points into memory the stream reuses, so its bytes are copied before the next page is
  // asked for.
  const auto append = [&] {
    file.append(reinterpret_cast<const char*>(page.header), page.header_len)
        .append(reinterpret_cast<const char*>(page.body), page.body_len);
  };

  // The three headers must come first, in this order. The flush after them ends their page, so
  // that audio starts on a new one, as Vorbis requires.
  ogg_packet header, commentHeader, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codebooks);
  while (ogg_stream_flush(&stream, &page) != 0) append();

  const auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append();
      }
    }
  };
  const std::size_t frames = interleaved.size() / channels;
  // 2500 frames go in as 1024, 1024 and 452. A piece is never zero, which would mean the end of
  // the stream.
  for (std::size_t done = 0; done < frames;) {
    const std::size_t piece = std::min<std::size_t>(1024, frames - done);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(piece));
    for (std::size_t i = 0; i < piece; ++i) {
      for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(done + i) * channels + c];
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(piece));
    drain();
    done += piece;
  }
  // Writing zero frames marks the end, so that drain gets the last blocks.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) append();

  // Cleared in reverse, since the block uses dsp and dsp uses info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return file;
}

std::vector<float> Sine(double hertz, double amplitude, int rate, int frames) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) {
    samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / rate));
  }
  return samples;
}

}  // namespace engine::testing
