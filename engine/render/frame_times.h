#pragma once
// How long the frames of the window took, split into logic (the fixed steps run for a frame)
// and drawing (building the picture and presenting it), and the whole frame (both). The newest
// `capacity` frames are kept in a ring; older ones are overwritten, so a long run keeps a fixed
// footprint and the summary speaks of recent play. The first `startUpFrames` frames are left
// out: they pay one-off costs (the renderer compiling its shaders, first uploads) that say
// nothing about how the game plays.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_time.h"

namespace sf {

// What one frame did besides running its logic.
struct FrameWork {
  int steps = 0;                  // fixed logic steps run for the frame
  int draws = 0;                  // textured rectangles handed to the renderer
  std::int64_t filledPixels = 0;  // screen pixels they cover, overlaps counted each time
  int textsRendered = 0;          // strings rasterised and uploaded
  int picturesMade = 0;           // large pictures given a texture
  Ticks present = 0;              // the present, where the renderer finishes the frame's pixels
};

class FrameTimes {
 public:
  static constexpr std::size_t kDefaultCapacity = 3600;

  struct Spread {
    Ticks median = 0;
    Ticks p99 = 0;
  };
  struct Summary {
    std::size_t frames = 0;         // frames summarised
    std::size_t startUpFrames = 0;  // frames left out at the start
    Spread logic;
    Spread draw;
    Spread frame;  // logic and drawing of the same frame together
  };
  struct Frame {
    std::size_t number = 0;  // counted from the first frame added, start-up frames included
    Ticks logic = 0;
    Ticks draw = 0;
    FrameWork work;
  };

  // Throws std::invalid_argument for a capacity of 0.
  explicit FrameTimes(std::size_t capacity = kDefaultCapacity, std::size_t startUpFrames = 0);

  // One frame's times in ticks (microseconds).
  void Add(Ticks logic, Ticks draw, const FrameWork& work = {});
  // Frames kept (start-up frames are not).
  std::size_t size() const { return frames_.size(); }

  // Percentiles by nearest rank: the smallest sample with at least that share of the samples at
  // or below it (the median of an even count is the lower middle). All zero when empty.
  Summary Summarize() const;
  // One line: "frame times over N frames (M start-up frames left out): logic median 0.21 ms,
  // p99 0.40 ms; draw with present median ...; whole frame median ..., p99 ...".
  std::string Report() const;
  // The `count` slowest frames kept (logic and drawing together), slowest first.
  std::vector<Frame> Slowest(std::size_t count) const;
  // One line of them: "slowest frames: 9.81 ms at frame 1234 (logic 0.31 ms, present 7.20 ms;
  // 3 steps, 45 draws, 2.1 Mpx filled, 2 texts, 1 picture), ...".
  std::string SlowestReport(std::size_t count) const;

 private:
  std::size_t capacity_;
  std::size_t startUpFrames_;
  std::size_t skipped_ = 0;
  std::size_t next_ = 0;  // where the next frame goes once the ring is full
  std::size_t added_ = 0;
  std::vector<Frame> frames_;
};

}  // namespace sf
