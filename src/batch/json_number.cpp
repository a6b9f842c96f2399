#include "batch/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

namespace orvan {

namespace {

constexpr double SCALES[] = {1.0, 10.0, 100.0, 1000.0};
// Whole numbers up to here have at most 15 digits, which the library writes in full with
// ".0"; beyond, it writes an exponent.
constexpr double WHOLE_LIMIT = 1e15;
// The scaled digits of a value with decimals stay below this: the range the tests check
// against the library value by value.
constexpr std::int64_t DECIMAL_DIGITS_LIMIT = 1000000;

// The fewest decimals (0 to 3) that give back exactly `value`, with its digits scaled to a
// whole number; -1 when there are none in range.
int short_decimals(double value, std::int64_t& digits) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < WHOLE_LIMIT)) return -1;  // NaN too
  if (magnitude == std::trunc(magnitude)) {
    digits = static_cast<std::int64_t>(magnitude);
    return 0;
  }
  for (int k = 1; k <= 3; ++k) {
    // Within an ulp of the digits when there are such digits; checked just below.
    const double scaled = std::floor(magnitude * SCALES[k] + 0.5);
    if (!(scaled < static_cast<double>(DECIMAL_DIGITS_LIMIT))) return -1;
    // Reading the decimal text back divides its digits by the scale, rounded once: the same
    // double only when these digits are the value's.
    if (scaled / SCALES[k] == magnitude) {
      digits = static_cast<std::int64_t>(scaled);
      return k;
    }
  }
  return -1;
}

}  // namespace

bool json_number_is_short(double value) {
  std::int64_t digits = 0;
  return short_decimals(value, digits) >= 0;
}

char* write_json_number(char* first, double value) {
  if (!std::isfinite(value)) {
    std::memcpy(first, "null", 4);
    return first + 4;
  }
  std::int64_t digits = 0;
  const int decimals = short_decimals(value, digits);
  // The library's own digit search (Grisu2) does not always end on the shortest or the
  // closest digits: std::to_chars would write another last digit for about one value in a
  // thousand (10.51933824047999 where the library writes 10.519338240479991), and the
  // library's public dump costs a string per value.
  if (decimals < 0) return nlohmann::detail::to_chars(first, first + 32, value);
  char* out = first;
  if (std::signbit(value)) *out++ = '-';
  char text[24];
  char* const end = std::to_chars(text, text + sizeof text, digits).ptr;
  const int length = static_cast<int>(end - text);
  if (decimals == 0) {
    std::memcpy(out, text, static_cast<std::size_t>(length));
    out += length;
    std::memcpy(out, ".0", 2);
    return out + 2;
  }
  // digits / 10^decimals, with a leading "0." and zeros when the value is below one.
  const int whole = length - decimals;
  if (whole <= 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = whole; i < 0; ++i) *out++ = '0';
    std::memcpy(out, text, static_cast<std::size_t>(length));
    return out + length;
  }
  std::memcpy(out, text, static_cast<std::size_t>(whole));
  out += whole;
  *out++ = '.';
  std::memcpy(out, text + whole, static_cast<std::size_t>(decimals));
  return out + decimals;
}

}  // namespace orvan
