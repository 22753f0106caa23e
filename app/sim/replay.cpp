/*
 * Turns replays into JSON text and back, and moves that text to and from disk. Reading goes from
 * the file through ParseReplayText to ParseReplay, which takes each field through a helper that
 * checks its kind and range before converting it. The helpers throw std::invalid_argument saying
 * only what is wrong; ParseReplayText adds the source's name and passes it on as sf::DataError.
 * The frame count has to be read before the touches and still boards, because it bounds their
 * frames.
 */
#include "app/sim/replay.h"

#include <fmt/core.h>

#include <cerrno>
#include <cmath>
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
// The version ReplayText writes; ParseReplay takes those from kFirstVersion up to this one.
constexpr int kVersion = 2;
constexpr int kFirstVersion = 1;
// A replay is small; anything larger is not one.
constexpr std::uintmax_t kMaxReplayBytes = 64u * 1024u * 1024u;
// The sim's own limit on level numbers.
constexpr std::int64_t kMostLevel = 1'000'000;
// Touches lie on a screen; anything farther out is not a recorded touch.
constexpr double kMostPixel = 1e6;

// These words go into the file, so ParsePhase must know the same ones. The return after the switch
// only serves a value outside the three phases.
const char* PhaseName(sf::TouchPhase phase) {
  switch (phase) {
    case sf::TouchPhase::Began:
      return "began";
    case sf::TouchPhase::Moved:
      return "moved";
    case sf::TouchPhase::Ended:
      return "ended";
  }
  return "ended";
}

sf::TouchPhase ParsePhase(const std::string& name, const std::string& where) {
  if (name == "began") return sf::TouchPhase::Began;
  if (name == "moved") return sf::TouchPhase::Moved;
  if (name == "ended") return sf::TouchPhase::Ended;
  throw std::invalid_argument(where + ": unknown touch phase \"" + name + "\"");
}

// Looks before calling at(), whose own exception for a missing key is not a std::invalid_argument
// and would slip past the handler in ParseReplayText. The reference is into `object` and lives no
// longer than it.
const Json& Member(const Json& object, const char* name) {
  if (!object.contains(name)) throw std::invalid_argument(std::string("no \"") + name + "\" field");
  return object.at(name);
}

std::string TextField(const Json& object, const char* name) {
  const Json& value = Member(object, name);
  if (!value.is_string()) {
    throw std::invalid_argument(std::string("field \"") + name + "\" is not a text");
  }
  return value.get<std::string>();
}

// A whole number from `least` to `most`; JSON numbers of other kinds or beyond are refused
// rather than cut to fit.
std::int64_t Whole(const Json& value, std::int64_t least, std::int64_t most,
                   const std::string& what) {
  // The parser holds non-negative integers as unsigned 64-bit values, so one above the signed
  // maximum would come out negative when read as signed. It is refused here, before the range test
  // reads it that way. 3.0 is refused as well, being a floating-point number to the parser.
  const bool whole = value.is_number_integer() &&
                     (!value.is_number_unsigned() ||
                      value.get<std::uint64_t>() <=
                          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  if (!whole || value.get<std::int64_t>() < least || value.get<std::int64_t>() > most) {
    throw std::invalid_argument(
        fmt::format("{} is not a whole number from {} to {}", what, least, most));
  }
  return value.get<std::int64_t>();
}

std::int64_t WholeField(const Json& object, const char* name, std::int64_t least,
                        std::int64_t most) {
  return Whole(Member(object, name), least, most, fmt::format("field \"{}\"", name));
}

// Does not go through Whole, which stops at the signed maximum, because a seed may use all 64
// bits. The parser keeps only non-negative integers as unsigned, so -1 and 1.5 are both refused.
std::uint64_t SeedField(const Json& object) {
  const Json& value = Member(object, "seed");
  if (!value.is_number_unsigned()) {
    throw std::invalid_argument("field \"seed\" is not a whole number from 0");
  }
  return value.get<std::uint64_t>();
}

float Pixel(const Json& value, const std::string& where) {
  // Written as a negated <= so that NaN, for which <= is false, is refused too. The test is made
  // on the double, before the value is narrowed to float.
  if (!value.is_number() || !(std::abs(value.get<double>()) <= kMostPixel)) {
    throw std::invalid_argument(where + ": position off any screen");
  }
  return value.get<float>();
}

TimedTouch ParseTouch(const Json& item, std::size_t index, std::int64_t frames) {
  const std::string where = fmt::format("touch {}", index);
  // The shape is checked first because indexing a constant JSON array past its end is undefined.
  // The later elements are checked as they are converted.
  if (!item.is_array() || item.size() != 4 || !item[1].is_string()) {
    throw std::invalid_argument(where + ": not [frame, phase, x, y]");
  }
  TimedTouch touch;
  touch.frame = Whole(item[0], 0, frames, where + ": frame");
  touch.touch.phase = ParsePhase(item[1].get<std::string>(), where);
  touch.touch.position = {Pixel(item[2], where), Pixel(item[3], where)};
  // The file holds no touch id, so each touch gets this one; a replay reads back equal only if its
  // touches carried it when written.
  touch.touch.id = sf::kMouseTouchId;
  return touch;
}

StillBoard ParseStill(const Json& item, std::size_t index, std::int64_t frames) {
  const std::string where = fmt::format("still board {}", index);
  if (!item.is_array() || item.size() != 4 || !item[2].is_string() || !item[3].is_array()) {
    throw std::invalid_argument(where + ": not [frame, moves made, digest, rows]");
  }
  StillBoard still;
  still.frame = Whole(item[0], 0, frames, where + ": frame");
  // The upper limit is the largest int, so the cast loses nothing.
  still.movesMade =
      static_cast<int>(Whole(item[1], 0, std::numeric_limits<int>::max(), where + ": moves made"));
  still.digest = item[2].get<std::string>();
  for (const Json& row : item[3]) {
    if (!row.is_string()) throw std::invalid_argument(where + ": a row is not a text");
    still.board.push_back(row.get<std::string>());
  }
  return still;
}

// Items of the list field `name`, each parsed by `parse`, their frames in order.
template <typename Item, typename Parse>
std::vector<Item> FrameList(const Json& json, const char* name, std::int64_t frames, Parse parse) {
  const Json& list = Member(json, name);
  if (!list.is_array()) throw std::invalid_argument(std::string("\"") + name + "\" is no list");
  std::vector<Item> items;
  for (std::size_t index = 0; index < list.size(); ++index) {
    Item item = parse(list[index], index, frames);
    // Equal frames are allowed, as several touches may fall in one frame: 5, 5, 9 passes, while 5,
    // 9, 8 is refused at item 2.
    if (!items.empty() && item.frame < items.back().frame) {
      throw std::invalid_argument(fmt::format(
          "\"{}\" item {}: frame {} comes before the one ahead of it", name, index, item.frame));
    }
    items.push_back(std::move(item));
  }
  return items;
}

Replay ParseReplay(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("not a JSON object");
  // Tested before the version and the rest, so that JSON of another kind is reported as not a
  // replay rather than by some field it lacks.
  if (TextField(json, "format") != kFormat) throw std::invalid_argument("not a replay");
  const std::int64_t version = WholeField(json, "version", kFirstVersion, kVersion);
  Replay replay;
  replay.level = static_cast<int>(WholeField(json, "level", 1, kMostLevel));
  replay.seed = SeedField(json);
  replay.bot = TextField(json, "bot");
  replay.frames = WholeField(json, "frames", 0, std::numeric_limits<std::int64_t>::max());
  replay.result = TextField(json, "result");
  replay.digest = TextField(json, "digest");
  // When the field is absent, the default of false in Replay stands.
  if (json.contains("accept_offers")) {
    if (!json["accept_offers"].is_boolean()) {
      throw std::invalid_argument("field \"accept_offers\" is not true or false");
    }
    replay.acceptOffers = json["accept_offers"].get<bool>();
  }
  replay.touches = FrameList<TimedTouch>(json, "touches", replay.frames, ParseTouch);
  // For version 1 the list stays empty, which RunReplay takes to mean that there is nothing to
  // compare.
  if (version >= 2)
    replay.stills = FrameList<StillBoard>(json, "stills", replay.frames, ParseStill);
  return replay;
}

}  // namespace

std::string ReplayText(const Replay& replay) {
  Json touches = Json::array();
  for (const TimedTouch& touch : replay.touches) {
    // A float widens to a double without loss and is written with enough digits to read back as
    // the same value, so positions survive the round trip exactly.
    touches.push_back(Json::array({touch.frame, PhaseName(touch.touch.phase),
                                   touch.touch.position.x, touch.touch.position.y}));
  }
  Json stills = Json::array();
  for (const StillBoard& still : replay.stills) {
    stills.push_back(Json::array({still.frame, still.movesMade, still.digest, still.board}));
  }
  Json json{{"format", kFormat},       {"version", kVersion},    {"level", replay.level},
            {"seed", replay.seed},     {"bot", replay.bot},      {"frames", replay.frames},
            {"result", replay.result}, {"digest", replay.digest}};
  if (replay.acceptOffers) json["accept_offers"] = true;
  json["touches"] = touches;
  json["stills"] = stills;
  return json.dump() + '\n';
}

Replay ParseReplayText(std::string_view text, const std::string& source) {
  // The last argument turns parse exceptions off; bad syntax yields a discarded value instead,
  // tested next.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw sf::DataError(source, "not valid JSON");
  try {
    return ParseReplay(json);
  } catch (const std::invalid_argument& problem) {
    throw sf::DataError(source, problem.what());
  }
}

void WriteReplay(const std::filesystem::path& file, const Replay& replay) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    throw sf::DataError(file.string(),
                        std::string("cannot write the replay: ") + std::strerror(errno));
  }
  out << ReplayText(replay);
  // Closed before the test because buffered text may reach the disk only now, and a full disk
  // would otherwise go unnoticed.
  out.close();
  if (!out) throw sf::DataError(file.string(), "cannot write the replay: the write failed");
}

Replay ReadReplay(const std::filesystem::path& file) {
  std::error_code error;
  // The size is checked before the file is read, so an oversized one is never loaded into memory.
  // The error-code form lets a missing file be reported as sf::DataError too.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw sf::DataError(file.string(), "cannot read the replay: " + error.message());
  if (size > kMaxReplayBytes) throw sf::DataError(file.string(), "too large for a replay");
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ParseReplayText(text, file.string());
}

}  // namespace sweetfall::sim
