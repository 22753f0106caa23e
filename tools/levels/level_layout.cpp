/*
 * Builds a level in a fixed order: the floor, then the goal, then the extras as the recipe lists
 * them. Designer carries one board and one random generator through these steps, so a seed repeats
 * its level only while the number and order of the draws stay the same. Placement works on orbits,
 * groups of cells that the symmetry maps onto each other. The goal goes before the extras because
 * each step uses up free cells: a goal that finds no room throws, while an extra that finds none
 * is left out.
 */
#include "tools/levels/level_layout.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/levels/board_shape.h"

namespace sweetfall::levels {
namespace {

const std::vector<std::string> kColourKeys{"A", "B", "C", "D", "E", "F"};

struct BlockSize {
  int w = 1;
  int h = 1;
};

// Width and height in cells: H keys lie wide and V keys stand tall, so "C6H" is 3 by 2 and "C6V"
// is 2 by 3. A key that is not listed counts as a single cell.
BlockSize CollectibleSize(const std::string& key) {
  if (key == "C2H") return {2, 1};
  if (key == "C2V") return {1, 2};
  if (key == "C4") return {2, 2};
  if (key == "C6H") return {3, 2};
  if (key == "C6V") return {2, 3};
  if (key == "C9") return {3, 3};
  return {1, 1};
}

// A key of a chain of strengths, stronger with density: `keys` weakest first; density 1 takes the
// weakest, each step up lets one stronger key in and the weakest out.
const std::string& Strength(const std::vector<std::string>& keys, int density, sf::Random& random) {
  // With three keys, density 1 gives index 0, density 2 gives 0 or 1, and density 3 gives 1 or 2.
  // Capping by the list's size lets short lists work at any density: a single key is always index
  // 0. The list must not be empty. The result refers into `keys`, so the list has to outlive its
  // use.
  const int strongest = std::min(static_cast<int>(keys.size()), density);
  return keys[static_cast<std::size_t>(random.Range(std::max(0, strongest - 2), strongest))];
}

class Designer {
 public:
  Designer(const Recipe& recipe, std::uint64_t seed)
      : recipe_(recipe),
        random_(seed),
        level_{LevelBoard(recipe.width, recipe.height, recipe.symmetry)} {}

  LaidOutLevel Make() {
    ShapeFloor(recipe_, board(), random_);
    PlaceGoal();
    for (const Extra extra : recipe_.extras) PlaceExtra(extra);
    // The level is moved out, so Make can run only once on a Designer.
    return std::move(level_);
  }

 private:
  LevelBoard& board() { return level_.board; }
  int density() const { return recipe_.density; }

  // Free cells away from the board's top row, where new pieces come in.
  std::vector<FileCell> InnerCells() const { return level_.board.FreeCells(1); }

  // Writes one key per orbit into `layer`, so a symmetric pattern is symmetric in its keys too.
  void Fill(Layer& layer, const Orbits& orbits, const std::vector<std::string>& keys,
            bool asPiece) {
    // The strength is drawn once per orbit, not per cell, which is what keeps mirrored cells
    // equal. Pieces go through PieceText, while cover and underlay keys are written bare.
    for (const std::vector<FileCell>& orbit : orbits) {
      const std::string& key = Strength(keys, density(), random_);
      for (const FileCell& cell : orbit)
        layer[cell.row][cell.column] = asPiece ? PieceText(key) : key;
    }
  }

  Orbits PlacePieces(const std::vector<std::string>& keys, int count,
                     std::vector<FileCell> candidates) {
    const Orbits orbits = TakeOrbits(board(), std::move(candidates), count, random_);
    Fill(board().obj, orbits, keys, true);
    return orbits;
  }

  void Cover(const Orbits& orbits, const std::vector<std::string>& keys) {
    Fill(board().top, orbits, keys, false);
  }

  void Underlay(const Orbits& orbits, const std::vector<std::string>& keys) {
    Fill(board().down, orbits, keys, false);
  }

  Orbits Inner(int count) { return TakeOrbits(board(), InnerCells(), count, random_); }

  // Finds room for up to `count` blocks of w by h cells, each repeated by the symmetry, and
  // returns the top-left corner of every copy. `count` is the number of orbits, so the result can
  // be longer than `count`. The cells are only taken here; the caller writes the keys.
  std::vector<FileCell> PlaceBlocks(int w, int h, int count) {
    std::vector<FileCell> corners;
    std::vector<FileCell> candidates = board().FreeCells(1, board().height() - h);
    for (int made = 0; made < count && !candidates.empty();) {
      const std::size_t index =
          static_cast<std::size_t>(random_.Range(0, static_cast<int>(candidates.size())));
      const FileCell corner = candidates[index];
      // A drawn corner leaves the list whether or not it fits, so the loop ends even on a board
      // without room.
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
      const std::vector<FileCell> orbit = board().BlockOrbit(corner, w, h);
      std::vector<FileCell> cells;
      for (const FileCell& each : orbit) {
        for (int r = 0; r < h; ++r) {
          for (int c = 0; c < w; ++c) cells.push_back({each.row + r, each.column + c});
        }
      }
      // Every copy must fit or none is placed. The count rejects copies that overlap each other,
      // as when a block two cells wide would share a column with its mirror image. Free has to
      // turn down cells past the right edge, because the candidates are listed without a column
      // limit.
      const bool fits = std::all_of(cells.begin(), cells.end(), [&](FileCell c) {
        return board().Free(c) && std::count(cells.begin(), cells.end(), c) == 1;
      });
      if (!fits) continue;
      for (const FileCell& cell : cells) board().Take(cell);
      corners.insert(corners.end(), orbit.begin(), orbit.end());
      ++made;
    }
    return corners;
  }

  void PlaceGoal() {
    const int d = density();
    std::size_t placed = 0;
    switch (recipe_.goal) {
      case Goal::Spread: {
        const Orbits seeds = Inner(d >= 3 ? 2 : 3);
        Underlay(seeds, {"D"});
        placed = seeds.size();
        break;
      }
      case Goal::Collect: {
        const BlockSize size = CollectibleSize(recipe_.goalKey);
        const int area = size.w * size.h;
        // Larger collectibles come in smaller numbers: at density 2 a one-cell key asks for 4, a
        // two-cell key for 3, "C4" for 2 and "C9" for 1. Density 3 raises the last to 2.
        const int count = area == 1   ? 2 + d
                          : area <= 2 ? 1 + d
                          : area <= 4 ? d
                                      : 1 + (d >= 3 ? 1 : 0);
        const std::vector<std::string> ice{"ICE1", "ICE2", "ICE3"};
        for (const FileCell& corner : PlaceBlocks(size.w, size.h, count)) {
          // The key is written at the top-left cell only, while the ice below covers the block's
          // whole area at one strength.
          board().collect[corner.row][corner.column] = recipe_.goalKey + "#0";
          const std::string& strength = Strength(ice, d, random_);
          for (int r = 0; r < size.h; ++r) {
            for (int c = 0; c < size.w; ++c)
              board().down[corner.row + r][corner.column + c] = strength;
          }
          ++placed;
        }
        break;
      }
      case Goal::Free: {
        const Orbits cherries = PlacePieces({"J"}, 2 + d, InnerCells());
        // Only blockers that a match beside them wears down: a cherry never lines up, so under
        // a lock or a net it would wait for a special.
        Cover(cherries, {"A1", "B1", "A2", "B2", "A3", "B3"});
        placed = cherries.size();
        break;
      }
      case Goal::Bring: {
        // The 0 lets in the top row, which InnerCells leaves out.
        const std::size_t waffles =
            Cells(PlacePieces({"H"}, 1 + d, board().FreeCells(0, 1))).size();
        placed = waffles;
        // The target is higher than the number on the board: 4 waffles at density 2 make it 6.
        level_.goalValue = static_cast<int>(waffles) + d;
        break;
      }
      case Goal::Cake:
        placed = PlacePieces({recipe_.goalKey}, 1 + d, InnerCells()).size();
        break;
      case Goal::Berry:
        for (const FileCell& corner : PlaceBlocks(2, 2, 1 + (d >= 3 ? 1 : 0))) {
          // The quarters are numbered in reading order, 1 and 2 above 3 and 4, so each corner has
          // to be the block's top-left cell.
          board().obj[corner.row][corner.column] = "CM#1#@#@";
          board().obj[corner.row][corner.column + 1] = "CM#2#@#@";
          board().obj[corner.row + 1][corner.column] = "CM#3#@#@";
          board().obj[corner.row + 1][corner.column + 1] = "CM#4#@#@";
          ++placed;
        }
        break;
      case Goal::Fish: {
        const std::size_t fish = Cells(PlacePieces({recipe_.goalKey}, 2 + d, InnerCells())).size();
        placed = fish;
        // Here too the target exceeds the board: 6 fish at density 1 make it 10.
        level_.goalValue = static_cast<int>(fish) + 2 * d + 2;
        break;
      }
      case Goal::Choco: {
        const std::size_t blocks =
            Cells(PlacePieces({"MB", "MB2", "MB3"}, 2 + d, InnerCells())).size();
        placed = blocks;
        level_.goalValue = static_cast<int>(blocks);
        break;
      }
    }
    // GenerateLevel catches this exception type and goes on to the next seed.
    if (placed == 0) {
      throw std::runtime_error(
          fmt::format("recipe \"{}\": no room for the goal", recipe_.ToText()));
    }
  }

  void PlaceExtra(Extra extra) {
    const int d = density();
    switch (extra) {
      case Extra::Net:
        Cover(Inner(1 + d), {"B"});
        break;
      case Extra::Lock:
        Cover(Inner(1 + d), {"L1", "L2"});
        break;
      case Extra::Dome:
        Cover(Inner(1 + d), {"A1", "A2", "A3"});
        break;
      case Extra::Toffee:
        Cover(Inner(1 + d), {"B1", "B2", "B3", "B4"});
        break;
      case Extra::Curtain:
        PlaceCurtains();
        break;
      case Extra::Ice:
        Underlay(Inner(2 + d), {"ICE1", "ICE2", "ICE3"});
        break;
      case Extra::Crate:
        PlacePieces({"BX1", "BX2", "BX3"}, d, InnerCells());
        break;
      case Extra::Chain:
        PlaceChain();
        break;
      case Extra::Caramel:
        for (const std::vector<FileCell>& orbit : Inner(1 + d)) {
          // The colour is chosen before any cell of this orbit is written, and orbits placed
          // earlier are already on the board for the check to see.
          const std::string colour = ColourFor(orbit);
          for (const FileCell& cell : orbit)
            board().obj[cell.row][cell.column] = PieceText(colour + "_B");
        }
        break;
      case Extra::Jar:
        PlacePieces({"MFG1", "MFG2"}, d, InnerCells());
        break;
      case Extra::Jam:
        Underlay(Inner(1), {"D"});
        break;
      case Extra::Ball:
        PlacePieces({"MQ"}, 1, InnerCells());
        break;
      case Extra::Bomb:
        PlacePieces({"CB"}, 1, InnerCells());
        break;
      case Extra::Specials: {
        const std::vector<std::string> specials{"1", "2", "3", "4"};
        for (const std::vector<FileCell>& orbit : Inner(1 + (d >= 2 ? 1 : 0))) {
          // Colour B with special 3 gives "B#0#3#@". The colour must stay first and be followed by
          // "#", since WrittenColourNear recognises pieces by that start.
          const std::string text = ColourFor(orbit) + "#0#" + Pick(specials, random_) + "#@";
          for (const FileCell& cell : orbit) board().obj[cell.row][cell.column] = text;
        }
        break;
      }
      case Extra::Portal:
      case Extra::Gap:
      case Extra::DropIn:
        break;  // floor features, made with the shape
    }
  }

  // The colour of a piece written with its colour (a caramel, a special), placed at `orbit`:
  // a colour no such piece within two cells in its row or column has, so the opening board
  // holds no line; the first colour when every one is taken.
  std::string ColourFor(const std::vector<FileCell>& orbit) {
    // A random start with wrap-around tries each colour once without always favouring A: with 5
    // colours and start 3 the order is D, E, A, B, C.
    const int start = random_.Range(0, recipe_.colours);
    for (int offset = 0; offset < recipe_.colours; ++offset) {
      const std::string& colour =
          kColourKeys[static_cast<std::size_t>((start + offset) % recipe_.colours)];
      const bool clash = std::any_of(orbit.begin(), orbit.end(), [&](FileCell cell) {
        return WrittenColourNear(cell, colour);
      });
      if (!clash) return colour;
    }
    return kColourKeys[static_cast<std::size_t>(start)];
  }

  bool WrittenColourNear(FileCell cell, const std::string& colour) const {
    // A line of three through a cell reaches at most two cells away from it.
    constexpr int kReach = 2;
    for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
      for (int step = 1; step <= kReach; ++step) {
        const FileCell near{cell.row + dr * step, cell.column + dc * step};
        if (near.row < 0 || near.column < 0 || near.row >= level_.board.height() ||
            near.column >= level_.board.width()) {
          // Once a step leaves the board, further steps in that direction do too.
          break;
        }
        const std::string& text = level_.board.obj[near.row][near.column];
        // The "#" ends the key, so colour "A" does not match "A1" or another longer key. Caramels
        // are found only as long as PieceText puts "#" right after the key.
        if (text.starts_with(colour + "_B#") || text.starts_with(colour + "#")) return true;
      }
    }
    return false;
  }

  // Curtains hang down from a head "CL1" over one to two more cells.
  void PlaceCurtains() {
    // The length counts the head: 2 cells at density 1, 3 from density 2 on.
    const int length = 2 + (density() >= 2 ? 1 : 0);
    for (const FileCell& corner : PlaceBlocks(1, length, 1)) {
      board().top[corner.row][corner.column] = "CL1";
      for (int r = 1; r < length; ++r) board().top[corner.row + r][corner.column] = "CL2";
    }
  }

  // Chained pieces either side of a padlock: opening the lock frees the chain.
  void PlaceChain() {
    // Drawn once, before the blocks are placed, so all copies of the chain are of the same kind.
    // Density 1 never gives the second kind and uses no draw.
    const bool gold = density() >= 2 && random_.Value() < 0.5f;
    for (const FileCell& corner : PlaceBlocks(3, 1, 1)) {
      const std::string link = gold ? "SJ6" : "SJ1";
      board().obj[corner.row][corner.column] = PieceText(link);
      board().obj[corner.row][corner.column + 1] = PieceText(gold ? "SJ10" : "SJ5");
      board().obj[corner.row][corner.column + 2] = PieceText(link);
    }
  }

  // Held by reference, so the recipe must outlive the Designer; Layout uses the Designer up within
  // one expression.
  const Recipe& recipe_;
  sf::Random random_;
  LaidOutLevel level_;
};

}  // namespace

LaidOutLevel Layout(const Recipe& recipe, std::uint64_t seed) {
  return Designer(recipe, seed).Make();
}

}  // namespace sweetfall::levels
