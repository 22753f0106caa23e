#pragma once
// The difficulty the balance tool aims each level at: the goal bot's target win rate and the band
// around it, read from a curve file (content/balance_curve.txt). Lines, '#' starting a comment:
//   band|H          half the band's width
//   point|N|R       win rate R at level N; levels between points lie on the straight line
//   ten|K|D         add D to every level whose place in its run of ten is K (1..10)
// ReadCurve throws std::invalid_argument naming the file and line that are wrong.

#include <filesystem>
#include <map>

namespace sweetfall::sim {

struct Band {
  double target = 0.0;
  double low = 0.0;
  double high = 1.0;
  bool Holds(double winRate) const { return winRate >= low && winRate <= high; }
};

class BalanceCurve {
 public:
  static BalanceCurve Read(const std::filesystem::path& file);
  Band BandOf(int level) const;

 private:
  double halfWidth_ = 0.1;
  std::map<int, double> points_;
  std::map<int, double> tens_;
};

}  // namespace sweetfall::sim
