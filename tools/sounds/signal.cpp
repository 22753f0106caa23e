/*
 * Stores samples and mixes them by time. Seconds become the nearest sample index, with negative
 * times clamped to 0. Both mixes check the rates before touching a sample; Mix then lengthens the
 * target if needed, while MixWrapped keeps its length.
 */
#include "tools/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sweetfall::sounds {

Signal::Signal(int sampleRate, double seconds)
    : sampleRate_(sampleRate),
      samples_(static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate))) {
  if (sampleRate <= 0) throw std::invalid_argument("a signal needs a positive sample rate");
}

double Signal::seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }

double Signal::TimeAt(std::size_t index) const { return static_cast<double>(index) / sampleRate_; }

std::size_t Signal::IndexAt(double seconds) const {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate_));
}

void Signal::CheckRate(const Signal& other) const {
  if (other.sampleRate_ != sampleRate_) {
    throw std::invalid_argument("cannot mix signals of different sample rates");
  }
}

void Signal::Mix(const Signal& other, double atSeconds, float gain) {
  CheckRate(other);
  const std::size_t start = IndexAt(atSeconds);
  // Added samples start at 0, so a gap between the old end and `start` stays silent.
  if (start + other.size() > samples_.size()) samples_.resize(start + other.size(), 0.0f);
  for (std::size_t i = 0; i < other.size(); ++i) samples_[start + i] += gain * other.samples_[i];
}

void Signal::MixWrapped(const Signal& other, double atSeconds, float gain) {
  CheckRate(other);
  // With no samples the modulo below would divide by zero.
  if (samples_.empty()) return;
  // In a signal of 100 samples, index 250 starts at 50. An `other` longer than the signal goes
  // round more than once, adding up on each pass.
  std::size_t at = IndexAt(atSeconds) % samples_.size();
  for (const float sample : other.samples_) {
    samples_[at] += gain * sample;
    if (++at == samples_.size()) at = 0;
  }
}

void Signal::Truncate(std::size_t count) {
  if (count < samples_.size()) samples_.resize(count);
}

void Signal::Scale(float gain) {
  for (float& sample : samples_) sample *= gain;
}

// Takes absolute values, so a negative swing counts too; an empty signal gives 0.
float Signal::Peak() const {
  float peak = 0.0f;
  for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace sweetfall::sounds
