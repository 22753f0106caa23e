/*
 * Gathers the logic and draw times of frames and turns them into percentiles and lines for a log.
 * Add drops the start-up frames, fills the vector up to its capacity, then overwrites it slot by
 * slot, so the stored order stops being the order in time. The summaries are const and work on
 * copies, which leaves the ring as it was; Report builds on Summarize and SlowestReport on
 * Slowest.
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
  // With 4 samples, 50 percent gives (200 + 99) / 100 = 2, the second smallest, and 99 percent
  // gives 4, the largest. Below 100 samples the p99 is simply the maximum.
  const std::size_t rank = (count * static_cast<std::size_t>(percent) + 99) / 100;  // ceiling
  // A rank of 0 would wrap around when 1 is taken from it, as the type is unsigned.
  const std::size_t index = std::max<std::size_t>(rank, 1) - 1;
  // Only the element at `index` must land in its sorted position, so a full sort is not needed.
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index),
                   samples.end());
  return samples[index];
}

FrameTimes::Spread SpreadOf(const std::vector<Ticks>& samples) {
  return {Percentile(samples, 50), Percentile(samples, 99)};
}

double Milliseconds(Ticks ticks) { return static_cast<double>(ticks) / 1000.0; }

// "3 steps, 45 draws, 2.1 Mpx filled, 2 texts, 1 picture": the counts that are not zero, and
// the steps and draws always.
std::string WorkOf(const FrameWork& work) {
  std::string text = fmt::format("{} step{}, {} draw{}, {:.1f} Mpx filled", work.steps,
                                 work.steps == 1 ? "" : "s", work.draws, work.draws == 1 ? "" : "s",
                                 static_cast<double>(work.filledPixels) / 1e6);
  if (work.textsRendered > 0) {
    text += fmt::format(", {} text{}", work.textsRendered, work.textsRendered == 1 ? "" : "s");
  }
  if (work.picturesMade > 0) {
    text += fmt::format(", {} picture{}", work.picturesMade, work.picturesMade == 1 ? "" : "s");
  }
  return text;
}

}  // namespace

FrameTimes::FrameTimes(std::size_t capacity, std::size_t startUpFrames)
    : capacity_(capacity), startUpFrames_(startUpFrames) {
  // A zero capacity would make Add divide by zero when it wraps `next_`.
  if (capacity_ == 0) throw std::invalid_argument("FrameTimes: the capacity must be positive");
  frames_.reserve(capacity_);
}

void FrameTimes::Add(Ticks logic, Ticks draw, const FrameWork& work) {
  if (skipped_ < startUpFrames_) {
    ++skipped_;
    return;
  }
  // `added_` leaves out the skipped frames, so their count is added back: after 2 start-up frames
  // the first kept one is number 2.
  const Frame frame{startUpFrames_ + added_++, logic, draw, work};
  if (frames_.size() < capacity_) {
    frames_.push_back(frame);
    return;
  }
  // `next_` stays 0 until the ring is full, so it points at the oldest frame.
  frames_[next_] = frame;
  next_ = (next_ + 1) % capacity_;
}

FrameTimes::Summary FrameTimes::Summarize() const {
  std::vector<Ticks> logic;
  std::vector<Ticks> draw;
  std::vector<Ticks> whole;
  for (const Frame& frame : frames_) {
    logic.push_back(frame.logic);
    draw.push_back(frame.draw);
    // Summed per frame, because percentiles of logic and draw do not add up to that of the whole.
    whole.push_back(frame.logic + frame.draw);
  }
  return {frames_.size(), skipped_, SpreadOf(logic), SpreadOf(draw), SpreadOf(whole)};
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

std::vector<FrameTimes::Frame> FrameTimes::Slowest(std::size_t count) const {
  std::vector<Frame> slowest = frames_;
  const auto slower = [](const Frame& a, const Frame& b) {
    return a.logic + a.draw > b.logic + b.draw;
  };
  // Asking for more frames than are kept returns them all.
  const std::size_t kept = std::min(count, slowest.size());
  std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(kept),
                    slowest.end(), slower);
  slowest.resize(kept);
  return slowest;
}

std::string FrameTimes::SlowestReport(std::size_t count) const {
  std::string line = "slowest frames:";
  const std::vector<Frame> slowest = Slowest(count);
  for (const Frame& frame : slowest) {
    // The address test spots the first frame, so the loop must go by reference.
    line += fmt::format(
        "{} {:.2f} ms at frame {} (logic {:.2f} ms, present {:.2f} ms; {})",
        &frame == &slowest.front() ? "" : ",", Milliseconds(frame.logic + frame.draw), frame.number,
        Milliseconds(frame.logic), Milliseconds(frame.work.present), WorkOf(frame.work));
  }
  if (slowest.empty()) line += " none";
  return line;
}

}  // namespace sf
