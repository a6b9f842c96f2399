/*
 * Pins the texts that the number formatters and the two-unit display functions give for known
 * inputs, character for character. The rounding helpers are tested first, with hand-picked cases
 * and then against a reference from the standard library on random values. The display functions
 * follow, whose texts show the same kinds of rounding next to unit names. The tests share no state
 * and need no order; each walks a local table or a seeded random sequence.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "core/base/units.h"

namespace orvan {
namespace {

// Compared with ==, not within a tolerance, so a change in the last digit of a factor fails here.
// The two horsepower factors are each other's inverse: a change to one needs a matching change to
// the other.
TEST(ConversionConstants, ExactValues) {
  EXPECT_EQ(MM_PER_IN, 25.4);
  EXPECT_EQ(KG_M3_PER_LB_FT3, 16.01846337396014);
  EXPECT_EQ(FT3_PER_M3, 35.31466672148859);
  EXPECT_EQ(KG_PER_SHORT_TON, 907.18474);
  EXPECT_EQ(M_PER_FT, 0.3048);
  EXPECT_EQ(HP_TO_KW, 0.7456998715822702);
  EXPECT_EQ(KW_TO_HP, 1.3410220895950278);
  EXPECT_EQ(NM_PER_IN_LB, 0.1129848290276167);
  EXPECT_EQ(N_PER_LBF, 4.4482216152605);
  EXPECT_EQ(KG_PER_LB, 0.45359237);
  EXPECT_EQ(PA_PER_PSI, 6894.757293168);
}

TEST(Fixed, CorrectlyRoundedFromTheDouble) {
  struct Case {
    double x;
    int decimals;
    const char* expected;
  };
  // The value rounded is the double itself, not the decimal it was typed as, and a true tie goes
  // to the even digit: 1.5 and 2.5 both give "2". The sign of -0.0 is kept here, while
  // length_display drops it. 1e21 lies beyond any 64-bit integer, so scaling into one cannot serve
  // for every input.
  const Case cases[] = {
      {0.125, 2, "0.12"},  // exact tie: round half to even
      {0.375, 2, "0.38"},  // exact tie the other way
      {2.675, 2, "2.67"},  // the double lies below 2.675
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {-1.25, 1, "-1.2"},
      {1234.5678, 3, "1234.568"},
      {0.0, 3, "0.000"},
      {1e21, 1, "1000000000000000000000.0"},
      {1.0, -3, "1"},  // a negative decimal count means none
      {-0.0, 2, "-0.00"},
      {std::numeric_limits<double>::infinity(), 1, "inf"},
      {-std::numeric_limits<double>::infinity(), 0, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
      {5e-324, 3, "0.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(fixed(c.x, c.decimals), c.expected);
  }
  // The widest text there is: every digit of the largest double and 100 decimals.
  const std::string widest = fixed(-std::numeric_limits<double>::max(), 100);
  // Sign, 309 integer digits, point and 100 decimals make 411 characters; a shorter fixed buffer
  // inside fixed() would cut or lose this text.
  EXPECT_EQ(widest.size(), 1u + 309u + 1u + 100u);
  EXPECT_EQ(widest.substr(0, 8), "-1797693");
}

// Everyday values take a quicker path than the exact digits: it must give the same text for
// values of every size and decimal count, and above all on and next to a decimal tie.
TEST(Fixed, QuickPathGivesTheExactDigits) {
  // The reference: to_chars with a given precision rounds the double's exact value. It writes no
  // terminating null, so the string is built from the start and end pointers. With values below
  // 1e17 in size and at most 11 decimals, 512 characters are ample.
  const auto exact = [](double x, int n) {
    char buffer[512];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, n);
    return std::string(buffer, r.ptr);
  };
  // A constant seed repeats the sequence on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937_64 rng(20261215);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  // One value in four, on average, stays as drawn (kind 0); the others are moved onto a tie or to
  // one of its two neighbours.
  std::uniform_int_distribution<int> exponent(-12, 17), decimals(0, 11), kind(0, 3);
  for (int i = 0; i < 400000; ++i) {
    const int n = decimals(rng);
    const double scale = std::pow(10.0, n);
    double x = mantissa(rng) * std::pow(10.0, exponent(rng));
    // Drops the digits after the n-th decimal and puts a half there: x = 1.237 with n = 2 gives
    // trunc(123.7) + 0.5 = 123.5, then 1.235. The division rounds, so the result is the double
    // nearest the tie and often not the tie itself. For very large products the added half is lost
    // in rounding.
    const double tie = (std::trunc(x * scale) + 0.5) / scale;
    switch (kind(rng)) {
      case 1:
        x = tie;
        break;
      case 2:
        // One representable step above the tie. Multiplying by the scale can round such a value
        // back onto the tie, so a quick path that trusts the product alone would pick the wrong
        // digit here.
        x = std::nextafter(tie, HUGE_VAL);
        break;
      case 3:
        x = std::nextafter(tie, -HUGE_VAL);
        break;
      default:
        break;
    }
    // Stops at the first mismatch instead of printing up to 400000 of them. Hexfloat shows the
    // exact double, which a rounded decimal would hide.
    ASSERT_EQ(fixed(x, n), exact(x, n)) << std::hexfloat << x << " with " << n << " decimals";
  }
}

TEST(General, SixSignificantDigits) {
  // The notation changes at both ends: exponent -4 is still written out and -5 is not, and a value
  // needing more than six integer digits turns scientific. That choice follows the rounding:
  // 999999.5 rounds to 1000000, so it becomes "1e+06". Trailing zeros and a bare point are
  // dropped.
  const std::pair<double, const char*> cases[] = {
      {0.0001, "0.0001"},   {0.00001, "1e-05"},
      {123456.0, "123456"}, {1234567.0, "1.23457e+06"},
      {2.5, "2.5"},         {3.0, "3"},
      {0.0, "0"},           {-2.5, "-2.5"},
      {999999.5, "1e+06"},  {0.000123456789, "0.000123457"},
      {2.375, "2.375"},     {1e100, "1e+100"},
  };
  for (const auto& [x, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(general(x), expected);
  }
}

// The C library's %g is the reference: values of every size, and any bit pattern.
TEST(General, AsPrintfG) {
  std::mt19937_64 rng(20261216);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-8, 12);
  for (int i = 0; i < 200000; ++i) {
    double x = mantissa(rng) * std::pow(10.0, exponent(rng));
    // Odd rounds replace the value by 64 random bits, which brings in subnormals, infinities and
    // NaNs that the scaled draw cannot reach. The copy through memcpy reads the bits as a double
    // without breaking the aliasing rules.
    if (i % 2 == 1) {
      const std::uint64_t bits = rng();
      std::memcpy(&x, &bits, sizeof x);
    }
    char expected[64];
    std::snprintf(expected, sizeof expected, "%g", x);
    ASSERT_EQ(general(x), expected) << std::hexfloat << x;
  }
}

TEST(Thousands, GroupsOfThree) {
  // Rounding comes before grouping: 999.5 becomes 1000 and so gains a comma. The minus sign is not
  // counted as a digit, hence "-123" and not "-,123".
  const std::pair<double, const char*> cases[] = {
      {10926.845759958062, "10,927"},
      {0.0, "0"},
      {999.0, "999"},
      {999.5, "1,000"},  // exact tie rounds to even
      {1000.0, "1,000"},
      {1234567.4, "1,234,567"},
      {-123.0, "-123"},
      {-123456.0, "-123,456"},
      {-1234567.0, "-1,234,567"},
      {1e15, "1,000,000,000,000,000"},
  };
  for (const auto& [x, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(thousands(x), expected);
  }
}

// The formatters take different arguments, so each case wraps its call in a function without any,
// and one loop can run them all.
struct FormatterCase {
  const char* name;
  std::function<std::string()> call;
  const char* expected;
};

TEST(TwoUnitFormatters, ValuesAndOutOfRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Zero is shown as a value for the two length functions only; for density, volume, mass, power,
  // torque and shaft it means no value and gives the dash. The unit system changes just the order
  // of the two units. Inputs have fixed units: inches for diameter, pipe and shaft, metres for
  // lengths, so 0.0125 gives 12.500 mm.
  const FormatterCase cases[] = {
      {"particle numeric",
       [] { return format_particle_both_units(option::ParticleMode::numeric, 12.7, "x"); },
       "12.700 mm / 0.5000 in"},
      {"particle absent size",
       [] { return format_particle_both_units(option::ParticleMode::numeric, {}, "Fine"); },
       "Fine"},
      {"particle zero size",
       [] { return format_particle_both_units(option::ParticleMode::numeric, 0.0, ""); }, "—"},
      {"particle designation",
       [] {
         // The size 12.7 is passed on purpose: outside numeric mode it must be ignored in favour
         // of the designation.
         return format_particle_both_units(option::ParticleMode::not_specified, 12.7,
                                           "Not specified");
       },
       "Not specified"},
      {"particle no designation",
       [] { return format_particle_both_units(option::ParticleMode::fibrous, {}, ""); }, "—"},
      {"density", [] { return format_density_both_units(1000.0); }, "1000.0 kg/m³ / 62.43 lb/ft³"},
      {"density zero", [] { return format_density_both_units(0.0); }, "—"},
      {"density negative", [] { return format_density_both_units(-5.0); }, "—"},
      {"diameter metric", [] { return diameter_display(12, UnitSystem::metric); },
       "304.8 mm (12 in)"},
      {"diameter imperial", [] { return diameter_display(12, UnitSystem::imperial); },
       "12 in (304.8 mm)"},
      {"pipe metric", [] { return pipe_display(2.375, UnitSystem::metric); }, "60.3 mm (2.375 in)"},
      {"pipe imperial", [] { return pipe_display(2.375, UnitSystem::imperial); },
       "2.375 in (60.3 mm)"},
      {"volume", [] { return volume_display(10.0); }, "10.000 m³/h / 353.15 ft³/h"},
      {"volume zero", [] { return volume_display(0.0); }, "—"},
      {"mass", [] { return mass_display(12000.0); }, "12.000 t/h / 13.228 short ton/h"},
      {"mass zero", [] { return mass_display(0.0); }, "—"},
      {"length", [] { return length_display(2.5); }, "2.500 m / 8.20 ft"},
      {"length zero", [] { return length_display(0.0); }, "0.000 m / 0.00 ft"},
      {"length negative zero", [] { return length_display(-0.0); }, "0.000 m / 0.00 ft"},
      {"length negative", [] { return length_display(-1.0); }, "—"},
      {"power", [] { return power_display(7.5); }, "7.5000 kW / 10.0577 hp"},
      {"power zero", [] { return power_display(0.0); }, "—"},
      {"torque", [] { return torque_display(1234.5678); }, "1234.568 N·m / 10,927 in·lbf"},
      {"torque zero", [] { return torque_display(0.0); }, "—"},
      {"shaft", [] { return shaft_display(1.5); }, "38.10 mm / 1.5 in"},
      {"shaft zero", [] { return shaft_display(0.0); }, "—"},
      {"small length", [] { return length_small_display(0.0125); }, "12.500 mm / 0.4921 in"},
      {"small length zero", [] { return length_small_display(0.0); }, "0.000 mm / 0.0000 in"},
      {"small length negative", [] { return length_small_display(-0.001); }, "—"},
      // A value that is not a number is no value.
      {"particle nan",
       [&] { return format_particle_both_units(option::ParticleMode::numeric, nan, ""); }, "—"},
      {"density nan", [&] { return format_density_both_units(nan); }, "—"},
      {"pipe inf", [&] { return pipe_display(inf, UnitSystem::metric); }, "—"},
      {"volume inf", [&] { return volume_display(inf); }, "—"},
      {"mass nan", [&] { return mass_display(nan); }, "—"},
      {"length nan", [&] { return length_display(nan); }, "—"},
      {"length inf", [&] { return length_display(inf); }, "—"},
      {"power nan", [&] { return power_display(nan); }, "—"},
      {"torque inf", [&] { return torque_display(inf); }, "—"},
      {"shaft nan", [&] { return shaft_display(nan); }, "—"},
      {"small length nan", [&] { return length_small_display(nan); }, "—"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.expected);
  }
}

}  // namespace
}  // namespace orvan
