#include "app/sim/replay.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/data_error.h"

namespace sweetfall::sim {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "sweetfall-replay";
constexpr int kVersion = 1;
// A replay is small; anything larger is not one.
constexpr std::uintmax_t kMaxReplayBytes = 64u * 1024u * 1024u;

void Mix(std::uint64_t& hash, std::string_view text) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  hash ^= 0xffu;  // separates one text from the next
  hash *= 1099511628211ull;
}

const char* PhaseName(sf::TouchPhase phase) {
  switch (phase) {
    case sf::TouchPhase::Began: return "began";
    case sf::TouchPhase::Moved: return "moved";
    case sf::TouchPhase::Ended: return "ended";
  }
  return "ended";
}

sf::TouchPhase ParsePhase(const std::string& name, const std::string& where) {
  if (name == "began") return sf::TouchPhase::Began;
  if (name == "moved") return sf::TouchPhase::Moved;
  if (name == "ended") return sf::TouchPhase::Ended;
  throw std::invalid_argument(where + ": unknown touch phase \"" + name + "\"");
}

template <typename T>
T Field(const Json& object, const char* name) {
  if (!object.contains(name)) throw std::invalid_argument(std::string("no \"") + name + "\" field");
  try {
    return object.at(name).get<T>();
  } catch (const Json::exception&) {
    throw std::invalid_argument(std::string("field \"") + name + "\" has the wrong type");
  }
}

TimedTouch ParseTouch(const Json& item, std::size_t index) {
  const std::string where = fmt::format("touch {}", index);
  if (!item.is_array() || item.size() != 4 || !item[0].is_number_integer() ||
      !item[1].is_string() || !item[2].is_number() || !item[3].is_number()) {
    throw std::invalid_argument(where + ": not [frame, phase, x, y]");
  }
  TimedTouch touch;
  touch.frame = item[0].get<std::int64_t>();
  touch.touch.phase = ParsePhase(item[1].get<std::string>(), where);
  touch.touch.position = {item[2].get<float>(), item[3].get<float>()};
  touch.touch.id = sf::kMouseTouchId;
  return touch;
}

Replay ParseReplay(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("not a JSON object");
  if (Field<std::string>(json, "format") != kFormat) throw std::invalid_argument("not a replay");
  if (Field<int>(json, "version") != kVersion) throw std::invalid_argument("unknown version");
  Replay replay;
  replay.level = Field<int>(json, "level");
  replay.seed = Field<std::uint64_t>(json, "seed");
  replay.bot = Field<std::string>(json, "bot");
  replay.frames = Field<std::int64_t>(json, "frames");
  replay.result = Field<std::string>(json, "result");
  replay.digest = Field<std::string>(json, "digest");
  if (json.contains("accept_offers")) replay.acceptOffers = Field<bool>(json, "accept_offers");
  if (replay.level < 1) throw std::invalid_argument("level below 1");
  if (replay.frames < 0) throw std::invalid_argument("negative frame count");
  if (!json.contains("touches") || !json["touches"].is_array()) {
    throw std::invalid_argument("no \"touches\" list");
  }
  std::int64_t previous = 0;
  for (std::size_t index = 0; index < json["touches"].size(); ++index) {
    TimedTouch touch = ParseTouch(json["touches"][index], index);
    if (touch.frame < previous || touch.frame > replay.frames) {
      throw std::invalid_argument(fmt::format("touch {}: frame {} out of order or past the end",
                                              index, touch.frame));
    }
    previous = touch.frame;
    replay.touches.push_back(touch);
  }
  return replay;
}

}  // namespace

std::string OutcomeDigest(const std::vector<std::string>& board, const RunOutcome& outcome) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::string& row : board) Mix(hash, row);
  Mix(hash, fmt::format("score {} moves {} goal {} result {}", outcome.score, outcome.movesLeft,
                        outcome.goalLeft, ResultName(outcome.result)));
  return fmt::format("{:016x}", hash);
}

void WriteReplay(const std::filesystem::path& file, const Replay& replay) {
  Json touches = Json::array();
  for (const TimedTouch& touch : replay.touches) {
    touches.push_back(Json::array({touch.frame, PhaseName(touch.touch.phase),
                                   touch.touch.position.x, touch.touch.position.y}));
  }
  Json json{{"format", kFormat},       {"version", kVersion},
            {"level", replay.level},   {"seed", replay.seed},
            {"bot", replay.bot},       {"frames", replay.frames},
            {"result", replay.result}, {"digest", replay.digest}};
  if (replay.acceptOffers) json["accept_offers"] = true;
  json["touches"] = touches;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    throw sf::DataError(file.string(),
                        std::string("cannot write the replay: ") + std::strerror(errno));
  }
  out << json.dump() << '\n';
  out.close();
  if (!out) throw sf::DataError(file.string(), "cannot write the replay: the write failed");
}

Replay ReadReplay(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw sf::DataError(file.string(), "cannot read the replay: " + error.message());
  if (size > kMaxReplayBytes) throw sf::DataError(file.string(), "too large for a replay");
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw sf::DataError(file.string(), "not valid JSON");
  try {
    return ParseReplay(json);
  } catch (const std::invalid_argument& problem) {
    throw sf::DataError(file.string(), problem.what());
  }
}

}  // namespace sweetfall::sim
