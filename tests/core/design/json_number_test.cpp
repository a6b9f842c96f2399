// Numbers in the batch results: the short path must write what the JSON library writes,
// for every value it takes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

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
        const std::string written = ours(x), expected = library(x);
        if (written != expected && ++mismatches <= 10)
          ADD_FAILURE() << written << " for " << expected;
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

// A spread of doubles over the whole range, each written as the library writes it: tiny and
// huge, negative, whole, subnormal, decimals that have no exact double, and random bits.
TEST(JsonNumber, ASpreadOfDoublesAsTheLibrary) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.1,
                                0.2,
                                0.3,
                                0.1 + 0.2,
                                1.0 / 3.0,
                                2.0 / 3.0,
                                123.456,
                                1e-5,
                                1.5e-7,
                                1e21,
                                1e22,
                                1e23,
                                9007199254740993.0,
                                4503599627370496.5,
                                1e15 - 1,
                                1e16,
                                123456789012345678.0,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min() / 3,
                                std::numeric_limits<double>::lowest(),
                                5e-324,
                                2.2250738585072009e-308,
                                1.7976931348623157e308};
  for (int e = -320; e <= 308; ++e) {
    values.push_back(std::pow(10.0, e));
    values.push_back(-1.5 * std::pow(10.0, e));
    values.push_back(std::ldexp(1.0, e));
  }
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    values.push_back(v);
    values.push_back(static_cast<double>(static_cast<std::int64_t>(bits >> 12)) / 1000.0);
  }
  int mismatches = 0;
  for (double v : values) {
    const std::string written = ours(v), expected = library(v);
    if (written != expected && ++mismatches <= 10) ADD_FAILURE() << written << " for " << expected;
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace orvan
