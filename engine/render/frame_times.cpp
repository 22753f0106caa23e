/*
 * Collects the logic and drawing time of each frame in two parallel rings and reduces them to
 * medians and 99th percentiles. Add first uses up the start-up frames, then fills both rings, then
 * overwrites the oldest pair. Summaries sort copies, so reporting changes nothing that Add relies
 * on.
 */
#include "engine/render/frame_times.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace sf {
namespace {

// The nearest-rank percentile of `samples` (taken by value: it is sorted in place).
Ticks Percentile(std::vector<Ticks> samples, int percent) {
  if (samples.empty()) return 0;
  const std::size_t count = samples.size();
  // Four samples at 50 percent give (200 + 99) / 100 = 2, so index 1, the lower middle; 200
  // samples at 99 percent give rank 198.
  const std::size_t rank = (count * static_cast<std::size_t>(percent) + 99) / 100;  // ceiling
  const std::size_t index = std::max<std::size_t>(rank, 1) - 1;
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index),
                   samples.end());
  return samples[index];
}

FrameTimes::Spread SpreadOf(const std::vector<Ticks>& samples) {
  return {Percentile(samples, 50), Percentile(samples, 99)};
}

double Milliseconds(Ticks ticks) { return static_cast<double>(ticks) / 1000.0; }

}  // namespace

FrameTimes::FrameTimes(std::size_t capacity, std::size_t startUpFrames)
    : capacity_(capacity), startUpFrames_(startUpFrames) {
  if (capacity_ == 0) throw std::invalid_argument("FrameTimes: the capacity must be positive");
  logic_.reserve(capacity_);
  draw_.reserve(capacity_);
}

void FrameTimes::Add(Ticks logic, Ticks draw) {
  if (skipped_ < startUpFrames_) {
    ++skipped_;
    return;
  }
  if (logic_.size() < capacity_) {
    logic_.push_back(logic);
    draw_.push_back(draw);
    return;
  }
  // Both rings are written at the same index, so equal indices belong to the same frame; Summarize
  // relies on that to add them.
  logic_[next_] = logic;
  draw_[next_] = draw;
  next_ = (next_ + 1) % capacity_;
}

FrameTimes::Summary FrameTimes::Summarize() const {
  std::vector<Ticks> whole(logic_.size());
  // Added frame by frame before ranking, since separate percentiles cannot be summed.
  for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = logic_[i] + draw_[i];
  return {logic_.size(), skipped_, SpreadOf(logic_), SpreadOf(draw_), SpreadOf(whole)};
}

std::string FrameTimes::Report() const {
  const Summary summary = Summarize();
  const auto spread = [](const Spread& times) {
    return fmt::format("median {:.2f} ms, p99 {:.2f} ms", Milliseconds(times.median),
                       Milliseconds(times.p99));
  };
  return fmt::format(
      "frame times over {} frames ({} start-up frames left out): logic {}; draw with present {}; "
      "whole frame {}",
      summary.frames, summary.startUpFrames, spread(summary.logic), spread(summary.draw),
      spread(summary.frame));
}

}  // namespace sf
