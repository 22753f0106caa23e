#pragma once
// A mono run of float samples at a fixed rate: what every synthesis step takes and returns.
// Samples are nominally in [-1, 1]; nothing clamps until the clip is written.

#include <cstddef>
#include <span>
#include <vector>

namespace sweetfall::sounds {

class Signal {
 public:
  // `seconds` of silence at `sampleRate` samples per second.
  Signal(int sampleRate, double seconds);

  int sampleRate() const { return sampleRate_; }
  std::size_t size() const { return samples_.size(); }
  double seconds() const;
  // The time of sample `index`, in seconds from the start.
  double TimeAt(std::size_t index) const;

  std::span<float> samples() { return samples_; }
  std::span<const float> samples() const { return samples_; }
  float& operator[](std::size_t index) { return samples_[index]; }
  float operator[](std::size_t index) const { return samples_[index]; }

  // Adds `other` times `gain`, starting `atSeconds` in; grows this signal to hold all of it.
  // Both signals must have the same rate (std::invalid_argument otherwise).
  void Mix(const Signal& other, double atSeconds, float gain = 1.0f);
  // Adds `other` times `gain` starting at `atSeconds` as if this signal repeated for ever:
  // what runs past the end comes back in at the start. Used for seamless loops.
  void MixWrapped(const Signal& other, double atSeconds, float gain = 1.0f);

  // Drops every sample from `count` on (nothing when the signal is already shorter).
  void Truncate(std::size_t count);
  void Scale(float gain);
  float Peak() const;

 private:
  std::size_t IndexAt(double seconds) const;
  void CheckRate(const Signal& other) const;

  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace sweetfall::sounds
