/*
 * Checks ParseTableInt, which turns the text of a table cell into a 32-bit integer. It accepts an
 * optional sign and decimal digits with white space around them, and gives no value for other text
 * instead of a partial result.
 */
#include "game/data/table_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace sweetfall {
namespace {

struct IntCase {
  std::string_view text;
  // Holds nullopt where the text must be refused.
  std::optional<std::int32_t> value;
};

TEST(ParseTableIntTest, DecimalWithSignAndSurroundingWhiteSpaceInTheThirtyTwoBitRange) {
  // Both ends of the range are tried with their neighbours: 2147483647 is a value and 2147483648
  // is not. Leading zeros do not count towards the size, so a long row of them before 1 still
  // gives 1.
  const IntCase cases[] = {
      {"0", 0},
      {"7", 7},
      {"0042", 42},
      {"+5", 5},
      {"-5", -5},
      {"-0", 0},
      {"  12  ", 12},
      {"\t3\r", 3},  // a carriage return left at the end of a row is white space
      {"\r\n\v\f 9", 9},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"00000000000000000000000001", 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"1 2", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"12a", std::nullopt},
      {"١٢", std::nullopt},  // digits of another script are not decimal digits here
      {std::string_view("1\0", 2), std::nullopt},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseTableInt(c.text), c.value);
  }
}

}  // namespace
}  // namespace sweetfall
