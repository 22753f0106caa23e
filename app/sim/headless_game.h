#pragma once
// The whole game without a window, for scripted play-throughs: a run context over a profile
// file and a settable wall clock, the start screen, the map and the levels switched between
// frames as the window's scene director does, and the panels of both sides. Touches go where
// the window sends them: to the panels first, then to the scene on screen.
//
// Steps (HeadlessGame::Run, one per call): "tap PATH" taps the node at PATH (a node path below
// a shown panel or the scene's root, "PlayPanel/Rect/PlayBt", "UI/SignBt"); "level N" scrolls
// the map to level N and taps its button; "swap R,C>R,C" drags a piece onto its neighbour in a
// level (row 0 at the bottom); "set KEY N" stores the integer N under preference key KEY (to
// prepare a profile); "type TEXT" types TEXT into the text field that has the focus, "key
// backspace" and "key enter" press those keys there; "back" presses the back key; "frames N" runs N
// frames; "wait Ns" moves the wall clock on by N seconds and runs up to ten seconds of frames;
// "still" runs frames until a level's board takes input again, or the map's flights have landed.
//
// The tables and the sound clips' files are read once, into a SimData of its own (sim_data.h),
// the way play and balance read them for all their runs.
//
// Lifetime: everything is owned here; the data folder must outlive it. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sweetfall::sim {

class HeadlessGame {
 public:
  struct Options {
    std::filesystem::path dataRoot;
    std::filesystem::path profile;
    // Local time "YYYY-MM-DDTHH:MM:SS" the wall clock starts at; empty: 2026-01-01T12:00:00.
    std::string clock;
    std::uint64_t seed = 1;
    // Opens the map at once instead of the start screen.
    bool map = false;
    // The store's `inmap` setting: every way out of a level above level 2 goes back to the map.
    bool inmap = false;
  };
  explicit HeadlessGame(const Options& options);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Runs one step; throws std::invalid_argument for a step it cannot do (an unknown word, a
  // node that is not there, a swap outside a level).
  void Run(const std::string& step);
  // "scene vqmap | panels PlayPanel | coins 1000 | lives 5 | passLevel 1", then the stored
  // integers of `keys` (preference keys as the profile stores them, 0 when unset).
  std::string Describe(const std::vector<std::string>& keys) const;

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

// Splits "a; b;c" into its steps, trimmed, empty ones dropped.
std::vector<std::string> SplitSteps(const std::string& text);

}  // namespace sweetfall::sim
