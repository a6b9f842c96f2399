/*
 * Pins how free text typed by people is read as numbers, ranges, particle sizes and codes. The
 * number readers do not report errors: text without a usable number gives 0, a 0 to 0 range or an
 * absent size, depending on the function. They differ in how they treat signs, leading points and
 * unreadable runs, so a case from one table cannot be assumed for another. Each test stands alone
 * and runs through its own table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "core/base/units.h"

namespace orvan {
namespace {

struct FloatCase {
  const char* text;
  double expected;
};

TEST(ParseFloat, LenientReading) {
  // 400 digits exceed the largest double, which has 309, so this is a plain number that overflows
  // without an exponent.
  const std::string huge(400, '9');
  // A comma is a decimal point, never a thousands separator, so "1,000" reads as 1. A sign counts
  // only directly before the number: "- 5" gives 5. An exponent without digits is left off, as in
  // "1e".
  const FloatCase cases[] = {
      {"1,5", 1.5},
      {"30A", 30.0},
      {"approx. 45 lb", 45.0},
      {"1,000", 1.0},
      {"", 0.0},
      {"   ", 0.0},
      {"nan", 0.0},
      {"NaN", 0.0},
      {" nAN ", 0.0},
      {"1.2.3", 1.2},
      {"1e3", 1000.0},
      {"1E-2", 0.01},
      {"  -2.5\t", -2.5},
      {"+7", 7.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5.0},
      {"2,5e1", 25.0},
      // Only the first run counts; its sign belongs to it.
      {"x-3y", -3.0},
      {"+-4", -4.0},
      {"- 5", 5.0},
      {"12 - 15", 12.0},
      {"1e", 1.0},
      {"e5", 5.0},
      {"1.", 1.0},
      {"0x1p3", 0.0},
      {"abc", 0.0},
      // Infinity is no engineering value; neither is a number beyond the double range.
      {"inf", 0.0},
      {"-Infinity", 0.0},
      {"1e999", 0.0},
      {"-1e999", 0.0},
      {"1e-999", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    EXPECT_DOUBLE_EQ(parse_float(c.text), c.expected);
  }
  EXPECT_EQ(parse_float(huge), 0.0);
  EXPECT_EQ(parse_float("approx. " + huge + " lb"), 0.0);
}

TEST(ParseFloat, AbsentAndStringOverloads) {
  EXPECT_EQ(parse_float(std::nullopt), 0.0);
  EXPECT_EQ(parse_float(std::optional<std::string>("2,5")), 2.5);
  EXPECT_EQ(parse_float(std::string("3 kg")), 3.0);
  // A null C string reads as 0, the same as an absent optional.
  EXPECT_EQ(parse_float(static_cast<const char*>(nullptr)), 0.0);
  EXPECT_EQ(parse_float(std::string_view("7.25")), 7.25);
}

struct RangeCase {
  std::string text;
  double low;
  double high;
};

TEST(ParseNumericRange, FirstTwoNumbersOrdered) {
  // A single number serves as both ends, and the ends are swapped when they come in falling order.
  // A number here must begin with a digit: "1.2.3" is 1.2 and then 3, whereas parse_float reads
  // ".5" as 0.5.
  const RangeCase cases[] = {
      {"1.0-1.4", 1.0, 1.4},
      {"1.4 - 0.8", 0.8, 1.4},
      {"0.4-0.6-0.9", 0.4, 0.6},
      {"2", 2.0, 2.0},
      {"", 0.0, 0.0},
      {"n/a", 0.0, 0.0},
      {"1,2-1,5", 1.2, 1.5},
      {"-5", 5.0, 5.0},  // signs are not part of a range number
      {" 20 to 40 lb/ft3 ", 20.0, 40.0},
      {"1.2.3", 1.2, 3.0},
      {std::string(400, '9') + " 3", 3.0, 3.0},  // an unreadable run is skipped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    const auto [low, high] = parse_numeric_range(c.text);
    EXPECT_DOUBLE_EQ(low, c.low);
    EXPECT_DOUBLE_EQ(high, c.high);
  }
}

struct ParticleCase {
  const char* text;
  std::optional<double> expected;
};

TEST(ParseParticleMm, LargestNumberOrAbsent) {
  // The largest number wins wherever it stands, so "1/2" gives 2, not a half. A lone percentage is
  // no size, but beside another number its figure counts: "<3 95%" gives 95. The shape words match
  // in any case and with blanks around them.
  const ParticleCase cases[] = {
      {"12.7", 12.7},
      {"<3", 3.0},
      {"+75", 75.0},
      {"6 to 25", 25.0},
      {"6,35", 6.35},
      {"95%", std::nullopt},
      {"<3 95%", 95.0},
      {"> 50% passing 10", 50.0},
      {"Fibers", std::nullopt},
      {"fibers", std::nullopt},
      {" SCRAPS ", std::nullopt},
      {"shredded", std::nullopt},
      {"Irregular", std::nullopt},
      {"•", std::nullopt},
      {"fibers 3", 3.0},  // not one of the words, and it has a number
      {"", std::nullopt},
      {" \t", std::nullopt},
      {"fine", std::nullopt},
      {"1/2", 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    const auto got = parse_particle_mm(c.text);
    // Must be an ASSERT: past it both optionals are known to agree, so a value in got means the
    // expected one can be read too.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_DOUBLE_EQ(*got, *c.expected);
    }
  }
}

struct CodesCase {
  const char* text;
  std::set<std::string> expected;
};

TEST(SplitSpecialCodes, SeparatorsAndDistinctPieces) {
  // Letters written together stay one code ("AF"), and empty pieces between separators vanish.
  // Case is kept, so "a" and "A" are two codes; upper-casing is left to normalize_code.
  const CodesCase cases[] = {
      {"A, F;V", {"A", "F", "V"}},
      {"AF", {"AF"}},
      {"", {}},
      {" ;, \t", {}},
      {"a A a", {"a", "A"}},
      {"B\tC\nD,,;E", {"B", "C", "D", "E"}},
      {"  X  ", {"X"}},
      // Unicode white space separates like a blank: no-break, em, ideographic, thin
      // no-break space, line separator.
      {"A,\u00A0F", {"A", "F"}},
      {"H\u2003M\u3000V", {"H", "M", "V"}},
      {"B\u202FC\u2028D", {"B", "C", "D"}},
      // Other multi-byte characters stay inside their code.
      {"\u2022, \u00E9", {"\u2022", "\u00E9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    EXPECT_EQ(split_special_codes(c.text), c.expected);
  }
}

TEST(NormalizeCode, TrimmedUpperCase) {
  const std::pair<const char*, const char*> cases[] = {
      {" ab1 ", "AB1"}, {"c", "C"}, {"", ""}, {"\tIe\n", "IE"}, {"j1_5", "J1_5"}};
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(normalize_code(in), out);
  }
}

TEST(UnitSystemCodes, RoundTripAndDefault) {
  // STREQ compares the characters; EXPECT_EQ on C strings would compare addresses.
  EXPECT_STREQ(unit_system_code(UnitSystem::metric), "metric");
  EXPECT_STREQ(unit_system_code(UnitSystem::imperial), "imperial");
  EXPECT_EQ(unit_system_from_code("imperial"), UnitSystem::imperial);
  EXPECT_EQ(unit_system_from_code("metric"), UnitSystem::metric);
  // Codes match by exact case, and this unmatched one falls back to metric instead of failing.
  EXPECT_EQ(unit_system_from_code("Imperial"), UnitSystem::metric);
}

}  // namespace
}  // namespace orvan
