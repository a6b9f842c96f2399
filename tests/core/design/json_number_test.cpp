// Numbers in the batch results: the short path must write what the JSON library writes,
// for every value it takes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "batch/json_number.h"

namespace orvan {
namespace {

std::string ours(double v) {
  char buffer[64];
  return std::string(buffer, write_json_number(buffer, v));
}

std::string library(double v) { return nlohmann::json(v).dump(); }

// Every value with one to three decimals whose digits stay below a million: the whole range
// of the decimal path, value by value.
TEST(JsonNumber, EveryShortDecimalIsWrittenAsTheLibraryWritesIt) {
  constexpr double SCALES[] = {10.0, 100.0, 1000.0};
  int mismatches = 0;
  for (double scale : SCALES) {
    for (std::int64_t digits = 0; digits < 1000000; ++digits) {
      const double v = static_cast<double>(digits) / scale;
      ASSERT_TRUE(json_number_is_short(v)) << v;
      // Negative values share the digits; a sample of them is enough.
      for (double x : {v, digits % 97 == 0 ? -v : v}) {
        char ours_text[64], library_text[64];
        const char* ours_end = write_json_number(ours_text, x);
        const char* library_end = nlohmann::detail::to_chars(library_text, library_text + 64, x);
        if (std::string_view(ours_text, ours_end) != std::string_view(library_text, library_end) &&
            ++mismatches <= 10)
          ADD_FAILURE() << std::string_view(ours_text, ours_end) << " for "
                        << std::string_view(library_text, library_end);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(JsonNumber, WholeNumbersUpToTheExponentForm) {
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<std::int64_t> any(0, 999999999999999);
  for (std::int64_t i = 0; i < 200000; ++i) {
    const double v = static_cast<double>(i < 100000 ? i : any(random));
    ASSERT_EQ(ours(v), library(v)) << i;
    ASSERT_EQ(ours(-v), library(-v)) << i;
  }
  for (double v : {999999999999999.0, 1e14, 123456789012345.0, 5000.0, 55.0}) {
    EXPECT_TRUE(json_number_is_short(v)) << v;
    EXPECT_EQ(ours(v), library(v));
  }
}

// Everything else goes through the library: exponents, long digits, tiny and huge values,
// negative zero, and what is not finite.
TEST(JsonNumber, OtherValuesAsTheLibrary) {
  const double cases[] = {1e15,
                          1e20,
                          -1e300,
                          0.0001,
                          0.00012,
                          1e-7,
                          3.3206362008587558,
                          117.26716073663701,
                          0.1 + 0.2,
                          99999.95,
                          1000000.5,
                          -0.0,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::epsilon()};
  for (double v : cases) EXPECT_EQ(ours(v), library(v)) << v;
  EXPECT_FALSE(json_number_is_short(1e15));
  EXPECT_FALSE(json_number_is_short(3.3206362008587558));
  EXPECT_FALSE(json_number_is_short(0.0001));
  EXPECT_EQ(ours(std::nan("")), "null");
  EXPECT_EQ(ours(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(ours(-std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(ours(-0.0), "-0.0");
}

}  // namespace
}  // namespace orvan
