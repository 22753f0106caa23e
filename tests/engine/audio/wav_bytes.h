#pragma once
// WAV files built in memory for the audio tests: a RIFF container of any chunks, a format chunk,
// and a sine tone of 16-bit samples.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sf::testing {

inline void AppendLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

struct Chunk {
  std::string tag;
  std::string payload;
  // The size written in the chunk header; the payload's own size when not set.
  std::int64_t declaredSize = -1;
};

// "RIFF" size "WAVE" followed by the chunks, each padded to an even size.
inline std::string RiffWave(const std::vector<Chunk>& chunks) {
  std::string body = "WAVE";
  for (const Chunk& chunk : chunks) {
    body += chunk.tag;
    AppendLe(body,
             static_cast<std::uint32_t>(
                 chunk.declaredSize >= 0 ? chunk.declaredSize : std::int64_t(chunk.payload.size())),
             4);
    body += chunk.payload;
    if (chunk.payload.size() % 2 == 1) body += '\0';
  }
  std::string file = "RIFF";
  AppendLe(file, static_cast<std::uint32_t>(body.size()), 4);
  return file + body;
}

inline std::string FmtPayload(int format, int channels, int sampleRate, int bitsPerSample) {
  const int blockAlign = channels * bitsPerSample / 8;
  std::string fmt;
  AppendLe(fmt, static_cast<std::uint32_t>(format), 2);
  AppendLe(fmt, static_cast<std::uint32_t>(channels), 2);
  AppendLe(fmt, static_cast<std::uint32_t>(sampleRate), 4);
  AppendLe(fmt, static_cast<std::uint32_t>(sampleRate * blockAlign), 4);
  AppendLe(fmt, static_cast<std::uint32_t>(blockAlign), 2);
  AppendLe(fmt, static_cast<std::uint32_t>(bitsPerSample), 2);
  return fmt;
}

// A 440 Hz tone at half scale, 16-bit, the same on every channel.
inline std::string SineSamples(double seconds, int sampleRate, int channels) {
  const auto frames = static_cast<std::int64_t>(std::llround(seconds * sampleRate));
  std::string samples;
  samples.reserve(static_cast<std::size_t>(frames * channels * 2));
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const auto value =
        static_cast<std::int16_t>(std::lround(16000.0 * std::sin(2 * M_PI * 440.0 * t)));
    for (int c = 0; c < channels; ++c) AppendLe(samples, static_cast<std::uint16_t>(value), 2);
  }
  return samples;
}

inline std::string SineWav(double seconds, int sampleRate = 22050, int channels = 1) {
  return RiffWave({{"fmt ", FmtPayload(1, channels, sampleRate, 16)},
                   {"data", SineSamples(seconds, sampleRate, channels)}});
}

}  // namespace sf::testing
