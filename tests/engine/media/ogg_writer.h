#pragma once

#include <string>
#include <vector>

namespace engine::testing {

// Encodes interleaved samples as an Ogg Vorbis file, so that tests make the sounds they read.
std::string EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate);

// One channel of a sine wave.
std::vector<float> Sine(double hertz, double amplitude, int rate, int frames);

}  // namespace engine::testing
