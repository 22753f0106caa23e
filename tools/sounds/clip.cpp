/*
 * Checks a clip, then trims, fades and scales it in place. The order matters: trimming comes
 * before the fades so that the fade-out lands on the new end, and scaling comes last. One cut and
 * one gain serve all channels, which keeps their lengths equal and their balance unchanged.
 */
#include "tools/sounds/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/sounds/envelope.h"

namespace sweetfall::sounds {

namespace {

float Peak(const Clip& clip) {
  float peak = 0.0f;
  for (const Signal& channel : clip.channels) peak = std::max(peak, channel.Peak());
  return peak;
}

// Cuts every channel after the last sample of any channel louder than `threshold`.
void TrimTail(Clip& clip, float threshold) {
  std::size_t end = 0;
  for (const Signal& channel : clip.channels) {
    // Stopping at `end` means a later channel can only move the cut further back.
    for (std::size_t i = channel.size(); i > end; --i) {
      if (std::abs(channel[i - 1]) > threshold) {
        end = i;
        break;
      }
    }
  }
  for (Signal& channel : clip.channels) channel.Truncate(end);
}

float FromDb(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

}  // namespace

void Finish(Clip& clip) {
  if (clip.channels.empty()) throw std::logic_error("a clip needs at least one channel");
  const Signal& first = clip.channels.front();
  for (const Signal& channel : clip.channels) {
    if (channel.size() != first.size() || channel.sampleRate() != first.sampleRate()) {
      throw std::logic_error("the channels of a clip differ in length or rate");
    }
  }
  // Silence must be ruled out here, since the gain below divides by the peak.
  if (Peak(clip) <= 0.0f) throw std::logic_error("a clip is silent");
  if (!clip.loops) {
    TrimTail(clip, Peak(clip) * FromDb(kTailDb));
    for (Signal& channel : clip.channels) FadeEnds(channel, kFadeInSeconds, kFadeOutSeconds);
  }
  // Measured afresh because the fades may have lowered the peak.
  const float gain = FromDb(kPeakDb) / Peak(clip);
  for (Signal& channel : clip.channels) channel.Scale(gain);
}

}  // namespace sweetfall::sounds
