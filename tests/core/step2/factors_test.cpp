/*
 * Checks the CEMA lookup tables and the factor functions that Step 2 builds its screw sizing on.
 * The table tests compare single entries, then walk the rows side by side and check relations
 * between neighbouring columns and diameters. The factor tests run small case tables through
 * pitch, flight, paddle, inclination, loading and lump functions, and end with the equivalent
 * capacity that multiplies the factors together. An absent optional means that a factor is not
 * defined for the input, while the two capacity functions answer 0.0 instead. The cases share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/steps/step2/step2_factors.h"
#include "core/steps/step2/step2_tables.h"

namespace orvan {
namespace {

// Values quoted to five decimals are within half a unit of the fifth decimal.
constexpr double FIVE_DECIMALS = 5e-6 + 1e-12;
// Half a unit of the sixth decimal, with a little slack for floating-point noise, so an expected
// value written to six decimals can be compared with the full result.
constexpr double SIX_DECIMALS = 5e-7 + 1e-12;

using option::Flight;
using option::Housing;
using option::LumpBehavior;
using option::LumpClass;
using option::Pitch;
using option::SpeedClass;

// Exact comparison is right here because the entries are literals read back from a table, with no
// arithmetic in between.
TEST(Step2Tables, LookupsByClassAndDiameter) {
  EXPECT_EQ(CEMA_NOMINAL_LOADING[SpeedClass::c15], 15.0);
  EXPECT_EQ(CEMA_NOMINAL_LOADING[SpeedClass::c30B], 30.0);
  EXPECT_EQ(CEMA_NOMINAL_LOADING[SpeedClass::c45], 45.0);

  // 30A and 30B share capacities but not speeds; 30B and 15 share speeds.
  EXPECT_EQ(lookup_speed_class_table(CEMA_CAPACITY_1RPM_FT3_H, SpeedClass::c30A, 9), 5.45);
  EXPECT_EQ(lookup_speed_class_table(CEMA_CAPACITY_1RPM_FT3_H, SpeedClass::c30B, 9), 5.45);
  EXPECT_EQ(lookup_speed_class_table(CEMA_MAX_RPM, SpeedClass::c30A, 9), 100.0);
  EXPECT_EQ(lookup_speed_class_table(CEMA_MAX_RPM, SpeedClass::c30B, 9), 55.0);
  EXPECT_EQ(lookup_speed_class_table(CEMA_MAX_RPM, SpeedClass::c15, 9), 55.0);
  // 10 in is not a standard diameter. The lookup must come back empty and not interpolate between
  // the 9 in and 12 in rows.
  EXPECT_FALSE(lookup_speed_class_table(CEMA_MAX_RPM, SpeedClass::c45, 10));

  const PipeOptionsRow* p12 = cema_pipe_options(12);
  ASSERT_NE(p12, nullptr);
  EXPECT_EQ(p12->pipes().size(), 3u);
  EXPECT_EQ(p12->reference().pipe_od_in, 2.875);
  // Follows from the pipe: (12 - 2.875) / 2 + 0.5 = 5.0625 in. The relations test below applies
  // the same rule to all listed pipes.
  EXPECT_EQ(p12->reference().radial_clearance_in, 5.0625);
  EXPECT_EQ(cema_pipe_options(24)->pipes().size(), 1u);
  EXPECT_EQ(cema_pipe_options(30), nullptr);

  EXPECT_EQ(cema_max_lump_in(9, LumpClass::class2), 1.5);
  EXPECT_EQ(cema_max_lump_in(24, LumpClass::class3), 2.5);
  EXPECT_FALSE(cema_max_lump_in(10, LumpClass::class1));

  // The ascending order matters as much as the values: the relations test compares row i with row
  // i - 1, and the sizing tests expect candidates in this order.
  EXPECT_EQ(STANDARD_DIAMETERS_IN, (std::array<int, 8>{6, 9, 12, 14, 16, 18, 20, 24}));
}

// A custom trough has no speed class of its own, so the mapping gives nothing and the caller has
// to supply one.
TEST(Step2Tables, SpeedClassOfATroughCategory) {
  const std::pair<option::Trough, std::optional<SpeedClass>> cases[] = {
      {option::Trough::c15, SpeedClass::c15},   {option::Trough::c30A, SpeedClass::c30A},
      {option::Trough::c30B, SpeedClass::c30B}, {option::Trough::c45, SpeedClass::c45},
      {option::Trough::custom, std::nullopt},
  };
  for (const auto& [trough, speed_class] : cases) {
    SCOPED_TRACE(to_code(trough));
    EXPECT_EQ(speed_class_of(trough), speed_class);
  }
}

// Relations the published CEMA tables obey row by row; a mistyped entry breaks one of them.
TEST(Step2Tables, CemaTablesKeepTheirRelations) {
  // The same index i is used for all the tables, so this loop also relies on their rows being in
  // the order of the standard diameters.
  for (std::size_t i = 0; i < STANDARD_DIAMETERS_IN.size(); ++i) {
    const int d = STANDARD_DIAMETERS_IN[i];
    SCOPED_TRACE(d);
    const SpeedClassValues cap = CEMA_CAPACITY_1RPM_FT3_H[i].values;
    const SpeedClassValues rpm = CEMA_MAX_RPM[i].values;
    const MaxLumpRow& lump = CEMA_MAX_LUMP_IN[i];

    // Capacity at 1 rpm is proportional to the nominal loading (three-digit table values).
    EXPECT_EQ(cap.c30A, cap.c30B);
    // The margin is 1 % of the expected ratio, because rounded table values miss it slightly. At 6
    // in the class 15 to 30A ratio is 0.75 / 1.49 = 0.5034, inside 0.5 ± 0.005.
    EXPECT_NEAR(cap.c45 / cap.c30A, 45.0 / 30.0, 0.01 * 45.0 / 30.0);
    EXPECT_NEAR(cap.c15 / cap.c30A, 15.0 / 30.0, 0.01 * 15.0 / 30.0);
    // 30B and 15 share their speeds; a fuller or more abrasive class runs slower.
    EXPECT_EQ(rpm.c30B, rpm.c15);
    // Strict on purpose: two classes with equal speeds here would point to a copied column,
    // whereas 30B and 15 are meant to be equal.
    EXPECT_GT(rpm.c45, rpm.c30A);
    EXPECT_GT(rpm.c30A, rpm.c30B);
    // More large lumps allow a smaller lump.
    EXPECT_GT(lump.class1, lump.class2);
    EXPECT_GT(lump.class2, lump.class3);
    // Radial clearance = (D - pipe OD) / 2 + 1/2 in, for every listed pipe (all exact in
    // sixteenths of an inch).
    for (const PipeOption& pipe : CEMA_PIPE_OPTIONS[i].pipes()) {
      // Exact equality holds since sixteenths are exact in binary. For the 9 in screw with a 2.375
      // in pipe: (9 - 2.375) / 2 + 0.5 = 3.8125. The pipe size is printed because one row can hold
      // several pipes.
      EXPECT_EQ(pipe.radial_clearance_in, (d - pipe.pipe_od_in) / 2.0 + 0.5) << pipe.pipe_od_in;
    }

    // The first row has no smaller neighbour, and i - 1 on an unsigned index would wrap round and
    // read outside the tables.
    if (i == 0) continue;
    // A larger screw carries more, turns slower, passes larger lumps, never a thinner pipe.
    const SpeedClassValues prev_cap = CEMA_CAPACITY_1RPM_FT3_H[i - 1].values;
    const SpeedClassValues prev_rpm = CEMA_MAX_RPM[i - 1].values;
    const MaxLumpRow& prev_lump = CEMA_MAX_LUMP_IN[i - 1];
    for (const SpeedClass s :
         {SpeedClass::c15, SpeedClass::c30A, SpeedClass::c30B, SpeedClass::c45}) {
      EXPECT_GT(cap[s], prev_cap[s]);
      // Neighbouring diameters may share a speed limit, so only a rise is an error. Capacity above
      // must strictly grow. The reference pipe below may also stay the same from one row to the
      // next.
      EXPECT_LE(rpm[s], prev_rpm[s]);
    }
    EXPECT_GT(lump.class1, prev_lump.class1);
    EXPECT_GT(lump.class2, prev_lump.class2);
    EXPECT_GT(lump.class3, prev_lump.class3);
    EXPECT_GE(CEMA_PIPE_OPTIONS[i].reference().pipe_od_in,
              CEMA_PIPE_OPTIONS[i - 1].reference().pipe_od_in);
  }
}

// Tabulated pitches have a fixed CF1, whatever ratio is passed. A custom pitch uses the reciprocal
// of its ratio, so 0.5 gives 2.0, and a ratio of zero or below gives no factor at all.
TEST(Step2Factors, PitchCf1) {
  struct Case {
    Pitch pitch;
    double ratio;
    std::optional<double> cf1;
  } cases[] = {
      {Pitch::standard, 1.0, 1.0},        {Pitch::short_pitch, 0.667, 1.5},
      {Pitch::half_pitch, 0.5, 2.0},      {Pitch::long_pitch, 1.5, 0.67},
      {Pitch::standard, 0.0, 1.0},  // tabulated pitches ignore the ratio
      {Pitch::custom, 0.5, 2.0},          {Pitch::custom, 0.667, 1.0 / 0.667},
      {Pitch::custom, 0.0, std::nullopt}, {Pitch::custom, -1.0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_code(c.pitch)) + " P/D " + std::to_string(c.ratio));
    const auto cf1 = pitch_cf1(c.pitch, c.ratio);
    // Presence is asserted before the value is read, since dereferencing an empty optional is
    // undefined. A failed ASSERT leaves the whole test, so the cases after it do not run.
    ASSERT_EQ(cf1.has_value(), c.cf1.has_value());
    if (c.cf1) {
      EXPECT_NEAR(*cf1, *c.cf1, 1e-12);
    }
  }
  // A custom pitch of 0.667 keeps the true reciprocal, 1.49925, and is not snapped to the 1.5
  // tabulated for the short pitch.
  EXPECT_NEAR(*pitch_cf1(Pitch::custom, 0.667), 1.49925, 1e-5);
}

// CF2 is linear between the listed loadings. Cut flight at 20 % is a third of the way from 15 % to
// 30 %: 1.95 - 0.38 / 3 = 1.823333. Outside the table the end entry is held, except that
// cut-and-folded flight has no rating below 30 %, so 29.9 gives nothing.
TEST(Step2Factors, FlightCf2InterpolatesAndClamps) {
  struct Case {
    Flight flight;
    double loading;
    std::optional<double> cf2;
  } cases[] = {
      {Flight::standard, 5.0, 1.0},
      {Flight::standard, 100.0, 1.0},
      {Flight::cut, 20.0, 1.823333},  // between 15 % (1.95) and 30 % (1.57)
      {Flight::cut, 10.0, 1.95},      // below the table: lowest entry, no extrapolation
      {Flight::cut, 15.0, 1.95},
      {Flight::cut, 30.0, 1.57},
      {Flight::cut, 45.0, 1.43},
      {Flight::ribbon, 37.5, 1.495},
      {Flight::ribbon, 100.0, 1.62},
      {Flight::cut_folded, 29.9, std::nullopt},  // not rated below 30 %
      {Flight::cut_folded, 15.0, std::nullopt},
      {Flight::cut_folded, 30.0, 3.75},
      {Flight::cut_folded, 40.0, 2.943333},
      {Flight::cut_folded, 60.0, 2.54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_code(c.flight)) + " at " + std::to_string(c.loading) + " %");
    const auto cf2 = flight_cf2(c.flight, c.loading);
    ASSERT_EQ(cf2.has_value(), c.cf2.has_value());
    if (c.cf2) {
      EXPECT_NEAR(*cf2, *c.cf2, SIX_DECIMALS);
    }
  }
}

// NaN fails ordinary comparisons, so it could slip past the range checks of an interpolation.
// Standard flight does not depend on loading and still gives 1.0.
TEST(Step2Factors, FlightCf2OfNonNumericLoadingIsAbsent) {
  EXPECT_FALSE(flight_cf2(Flight::cut, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(flight_cf2(Flight::standard, std::numeric_limits<double>::quiet_NaN()), 1.0);
}

// Each paddle per pitch step adds 0.08 to a base of 1.00, so 3 gives 1.24.
TEST(Step2Factors, PaddleCf3) {
  const double expected[] = {1.00, 1.08, 1.16, 1.24, 1.32};
  for (int n = 0; n <= 4; ++n) EXPECT_NEAR(paddle_cf3(n), expected[n], 1e-12) << n;
}

// The short pitch has no curve of its own: its efficiency is the mean of the standard and half
// pitch values. At 20 degrees in a U-trough that is (0.55479 + 0.84366) / 2 = 0.69923; in a tube
// the half pitch still gives 1.0, hence 0.77740. The angles reduced by 1e-9 lie just under a
// curve's threshold, where no loss applies yet.
TEST(Step2Factors, InclinationEfficiencyAtListedAngles) {
  const Pitch standard = Pitch::standard, half = Pitch::half_pitch, two_thirds = Pitch::short_pitch;
  const Housing u = Housing::u, tubular = Housing::tubular;
  struct Case {
    Pitch pitch;
    Housing housing;
    double angle;
    double eta;
  } cases[] = {
      {standard, u, 3.13463695201 - 1e-9, 1.0},
      {standard, u, 10.0, 0.87504},
      {standard, tubular, 15.0, 0.71781},
      {standard, u, 20.0, 0.55479},
      {standard, u, 25.0, 0.41397},
      {standard, u, 30.0, 0.30339},
      {standard, u, 45.0, 0.11433},
      {half, u, 12.8517936312 - 1e-9, 1.0},
      {half, u, 15.0, 0.97297},
      {half, u, 20.0, 0.84366},
      {half, u, 25.0, 0.67197},
      {half, u, 45.0, 0.21359},
      {half, tubular, 23.8506187386 - 1e-9, 1.0},
      {half, tubular, 20.0, 1.0},
      {half, tubular, 25.0, 0.97900},
      {half, tubular, 30.0, 0.82069},
      {half, tubular, 45.0, 0.37002},
      {two_thirds, u, 20.0, 0.69923},
      {two_thirds, tubular, 20.0, 0.77740},
      {two_thirds, u, 5.0, 0.99071},
      {two_thirds, tubular, 5.0, 0.99071},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_code(c.pitch)) + "/" + std::string(to_code(c.housing)) + " at " +
                 std::to_string(c.angle));
    const auto eta = inclination_efficiency(c.pitch, c.housing, c.angle);
    ASSERT_TRUE(eta.has_value());
    EXPECT_NEAR(*eta, c.eta, FIVE_DECIMALS);
  }
}

// Level or downward gives 1.0 for all five pitches, even those without a curve. Long and custom
// pitches lose their value as soon as the angle is above zero, which later leaves nothing to size.
TEST(Step2Factors, InclinationEfficiencyLevelAndUnmodelledPitches) {
  for (const Pitch pitch :
       {Pitch::standard, Pitch::short_pitch, Pitch::half_pitch, Pitch::long_pitch, Pitch::custom}) {
    SCOPED_TRACE(to_code(pitch));
    EXPECT_EQ(inclination_efficiency(pitch, Housing::u, 0.0), 1.0);
    EXPECT_EQ(inclination_efficiency(pitch, Housing::tubular, -5.0), 1.0);
  }
  for (const Pitch pitch : {Pitch::long_pitch, Pitch::custom}) {
    SCOPED_TRACE(to_code(pitch));
    EXPECT_FALSE(inclination_efficiency(pitch, Housing::u, 0.5));
    EXPECT_FALSE(inclination_efficiency(pitch, Housing::tubular, 5.0));
  }
  EXPECT_FALSE(inclination_efficiency(Pitch::standard, Housing::u,
                                      std::numeric_limits<double>::quiet_NaN()));
}

// Below its threshold a curve returns exactly 1.0, and from there on the fitted formula takes
// over. The two must meet, or a tiny change of angle would make the required speed jump.
TEST(Step2Factors, CurvesAreContinuousAtTheirThresholds) {
  for (const auto& curve : INCLINE_CURVES) {
    SCOPED_TRACE(std::string(curve.key));
    EXPECT_EQ(curve_value(curve, curve.threshold_deg - 1e-6), 1.0);
    EXPECT_NEAR(curve_value(curve, curve.threshold_deg), 1.0, 1e-9);
    EXPECT_LT(curve_value(curve, curve.threshold_deg + 0.01), 1.0);
  }
  // The overload taking a key returns an optional, and a key that names no curve gives an empty
  // one.
  EXPECT_NEAR(*curve_value("half_u", 45.0), 0.21359, FIVE_DECIMALS);
  EXPECT_FALSE(curve_value("quarter", 10.0));
}

// The denominator is 0.5 at 5 degrees, 0 at 10 and -1 at 20, so these angles cover both clamps and
// the guard between them. Without the guard the division at 10 degrees would not give a finite
// efficiency.
TEST(Step2Factors, CurveValueGuardsTheDenominatorAndClamps) {
  // den = 1 - 0.1·θ vanishes at 10°.
  const InclineCurve pole{"test", 1.0, 0.0, -0.1, 0.0, 0.0};
  EXPECT_EQ(curve_value(pole, 10.0), 0.0);
  // Beyond the pole the ratio turns negative and is clamped to 0; before it, above 1.
  EXPECT_EQ(curve_value(pole, 20.0), 0.0);
  EXPECT_EQ(curve_value(pole, 5.0), 1.0);
  EXPECT_EQ(curve_value(pole, std::numeric_limits<double>::infinity()), 0.0);
}

// The table value holds at the nominal loading of its class and is scaled in proportion. Class 30B
// at 12 in lists 12.9, so 20 % loading gives 12.9 * 20 / 30 = 8.6 ft³/h per rpm.
TEST(Step2Factors, EffectiveCapacityScalesWithActualLoading) {
  EXPECT_NEAR(effective_capacity_1rpm(SpeedClass::c30B, 12, 20.0), 8.6, 1e-12);
  EXPECT_EQ(effective_capacity_1rpm(SpeedClass::c30A, 9, 30.0), 5.45);
  EXPECT_EQ(effective_capacity_1rpm(SpeedClass::c45, 24, 45.0), 164.0);
  EXPECT_NEAR(effective_capacity_1rpm(SpeedClass::c15, 6, 30.0), 1.5, 1e-12);
  // An unlisted diameter gives 0.0 here, not an empty optional as in the table lookup.
  EXPECT_EQ(effective_capacity_1rpm(SpeedClass::c45, 10, 45.0), 0.0);
}

// An empty limit has two meanings: the check does not apply, or the class or size is missing. Only
// lump_ok tells them apart. The limit itself is allowed: 38.1 mm is exactly 1.5 in and passes,
// 38.2 mm fails. Degradable lumps are measured like hard ones.
TEST(Step2Factors, LumpCheck) {
  const auto lumps = [](bool contains, LumpBehavior behavior, std::optional<LumpClass> cls,
                        std::optional<double> mm) {
    return LumpInputs{contains, behavior, cls, mm};
  };
  const LumpBehavior hard = LumpBehavior::hard;
  struct Case {
    const char* name;
    LumpInputs in;
    int diameter;
    std::optional<double> allowed;
    bool ok;
  } cases[] = {
      {"no lumps", lumps(false, hard, LumpClass::class2, 500.0), 9, std::nullopt, true},
      {"easily broken", lumps(true, LumpBehavior::easily_broken, LumpClass::class3, 500.0), 6,
       std::nullopt, true},
      {"38.1 mm exactly 1.5 in", lumps(true, hard, LumpClass::class2, 38.1), 9, 1.5, true},
      {"38.2 mm", lumps(true, hard, LumpClass::class2, 38.2), 9, 1.5, false},
      {"class 1 at 24 in", lumps(true, LumpBehavior::degradable, LumpClass::class1, 152.4), 24, 6.0,
       true},
      {"class 3 at 6 in", lumps(true, hard, LumpClass::class3, 12.8), 6, 0.5, false},
      {"no class", lumps(true, hard, std::nullopt, 10.0), 24, std::nullopt, false},
      {"no size", lumps(true, hard, LumpClass::class1, std::nullopt), 24, std::nullopt, false},
      {"zero size", lumps(true, hard, LumpClass::class1, 0.0), 24, std::nullopt, false},
      {"negative size", lumps(true, hard, LumpClass::class1, -5.0), 24, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LumpCheck r = lump_check(c.in, c.diameter);
    EXPECT_EQ(r.maximum_lump_in, c.allowed);
    EXPECT_EQ(r.lump_ok, c.ok);
  }
  // Declared lumps without a class fail at every diameter.
  for (const int d : STANDARD_DIAMETERS_IN) {
    EXPECT_FALSE(lump_check(lumps(true, hard, std::nullopt, 5.0), d).lump_ok) << d;
  }
}

// The factors multiply the duty and the efficiency divides it: 12.5 * 1.2 / 0.55479 = 27.037.
TEST(Step2Factors, EquivalentDesignCapacity) {
  const double eta20 = *inclination_efficiency(Pitch::standard, Housing::u, 20.0);
  EXPECT_NEAR(equivalent_design_capacity(12.5, 1.2, 1.0, 1.0, 1.0, eta20), 27.037, 5e-4);
  EXPECT_NEAR(equivalent_design_capacity(10.0, 1.0, 2.0, 1.57, 1.16, 1.0), 10.0 * 2.0 * 1.57 * 1.16,
              1e-12);

  struct Case {
    const char* name;
    double q0, f;
    std::optional<double> cf1, cf2;
    double cf3;
    std::optional<double> eta;
  } zero[] = {
      {"no duty", 0.0, 1.0, 1.0, 1.0, 1.0, 1.0},
      {"negative duty", -1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
      {"no design factor", 10.0, 0.0, 1.0, 1.0, 1.0, 1.0},
      {"CF1 absent", 10.0, 1.0, std::nullopt, 1.0, 1.0, 1.0},
      {"CF2 not rated", 10.0, 1.0, 1.0, std::nullopt, 1.0, 1.0},
      {"CF2 zero", 10.0, 1.0, 1.0, 0.0, 1.0, 1.0},
      {"CF3 zero", 10.0, 1.0, 1.0, 1.0, 0.0, 1.0},
      {"eta absent", 10.0, 1.0, 1.0, 1.0, 1.0, std::nullopt},
      {"eta zero", 10.0, 1.0, 1.0, 1.0, 1.0, 0.0},
      {"overflow", 1e308, 10.0, 1.0, 1.0, 1.0, 1.0},
  };
  // One unusable factor makes the whole result 0.0, which the sizing reads as nothing to size. The
  // overflow case reaches infinity through 1e308 * 10 and must end the same way, or infinite
  // speeds would follow.
  for (const auto& c : zero) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(equivalent_design_capacity(c.q0, c.f, c.cf1, c.cf2, c.cf3, c.eta), 0.0);
  }
}

}  // namespace
}  // namespace orvan
