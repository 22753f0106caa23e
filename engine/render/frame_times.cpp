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

FrameTimes::FrameTimes(std::size_t capacity) : capacity_(capacity) {
  if (capacity_ == 0) throw std::invalid_argument("FrameTimes: the capacity must be positive");
  logic_.reserve(capacity_);
  draw_.reserve(capacity_);
}

void FrameTimes::Add(Ticks logic, Ticks draw) {
  if (logic_.size() < capacity_) {
    logic_.push_back(logic);
    draw_.push_back(draw);
    return;
  }
  logic_[next_] = logic;
  draw_[next_] = draw;
  next_ = (next_ + 1) % capacity_;
}

FrameTimes::Summary FrameTimes::Summarize() const {
  return {logic_.size(), SpreadOf(logic_), SpreadOf(draw_)};
}

std::string FrameTimes::Report() const {
  const Summary summary = Summarize();
  return fmt::format(
      "frame times over {} frames: logic median {:.2f} ms, p99 {:.2f} ms; draw median {:.2f} ms, "
      "p99 {:.2f} ms",
      summary.frames, Milliseconds(summary.logic.median), Milliseconds(summary.logic.p99),
      Milliseconds(summary.draw.median), Milliseconds(summary.draw.p99));
}

}  // namespace sf
