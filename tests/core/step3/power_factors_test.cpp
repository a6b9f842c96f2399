/*
 * Checks the lookups that supply the power factors, one function at a time. A loading is first
 * reduced to a rated table column, and the flight factor is then found by that exact column;
 * diameter, incline, bearing and paddles each have their own lookup. Where no rated value exists
 * the optional lookups return nullopt, while the overload factor returns 0 for a power that is not
 * positive. The tables therefore concentrate on limits, ties and gaps.
 */
#include "core/steps/step3/power_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/steps/step3/power_tables.h"

namespace orvan {
namespace {

using option::Flight;
using option::SpeedClass;
using option::Trough;

// A fixed trough category decides first, then the speed class, and only then the percentage. The
// result must be a column value exactly, because the flight factor is not interpolated: 22.6 has
// to become 30.0.
TEST(PowerLoading, CategoryThenSpeedClassThenNearestColumn) {
  struct Case {
    std::optional<Trough> trough;
    std::optional<SpeedClass> speed_class;
    double percent;
    double expected;
  };
  // In the first row the category c15 overrules both the c45 speed class and the 99 %. At 22.5 the
  // distance to 15 and to 30 is 7.5 each, and the lower column is kept.
  const Case cases[] = {
      {Trough::c15, SpeedClass::c45, 99.0, 15.0},
      {Trough::c30A, std::nullopt, 0.0, 30.0},
      {Trough::c30B, SpeedClass::c15, 0.0, 30.0},
      {Trough::c45, std::nullopt, 0.0, 45.0},
      // The class's nominal loading, not the percentage.
      {Trough::custom, SpeedClass::c45, 20.0, 45.0},
      {Trough::custom, SpeedClass::c30A, 44.0, 30.0},
      {Trough::custom, std::nullopt, 22.5, 15.0},  // tie between 15 and 30: the first wins
      {Trough::custom, std::nullopt, 37.5, 30.0},  // tie between 30 and 45
      {Trough::custom, std::nullopt, 22.6, 30.0},
      {Trough::custom, std::nullopt, 40.0, 45.0},
      {std::nullopt, std::nullopt, 30.0, 30.0},  // Step 1 screen not built yet
      {std::nullopt, SpeedClass::c15, 40.0, 15.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_code(c.trough)) + "/" + std::string(to_code(c.speed_class)) + "/" +
                 std::to_string(c.percent));
    EXPECT_EQ(power_loading_percent({c.trough, c.speed_class, c.percent}), c.expected);
  }
}

// The 15 % column is recognised with a small tolerance: 1e-10 away still counts, 1e-8 does not. At
// 95 % it is ribbon that drops out, in line with its missing factor there.
TEST(ApplicableFlights, CutAndFoldedDroppedOnlyAtFifteenPercent) {
  using V = std::vector<Flight>;
  const V all{Flight::standard, Flight::cut, Flight::cut_folded, Flight::ribbon};
  const V at_15{Flight::standard, Flight::cut, Flight::ribbon};
  EXPECT_EQ(applicable_power_flights(15.0), at_15);
  EXPECT_EQ(applicable_power_flights(15.0 + 1e-10), at_15);
  EXPECT_EQ(applicable_power_flights(15.0 + 1e-08), all);
  EXPECT_EQ(applicable_power_flights(30.0), all);
  EXPECT_EQ(applicable_power_flights(45.0), all);
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // commas inside the braces.
  EXPECT_EQ(applicable_power_flights(95.0), (V{Flight::standard, Flight::cut, Flight::cut_folded}));
}

TEST(FlightPowerFactor, ExactColumnOnly) {
  struct Case {
    Flight flight;
    double loading;
    std::optional<double> expected;
  };
  // 20 % lies between two rated columns and still gives nullopt, so callers must pass a loading
  // already reduced to a column.
  const Case cases[] = {
      {Flight::standard, 15.0, 1.0},
      {Flight::cut, 30.0, 1.15},
      {Flight::cut_folded, 45.0, 1.7},
      {Flight::ribbon, 15.0, 1.05},
      {Flight::ribbon, 45.0, 1.2},
      {Flight::cut_folded, 95.0, 2.2},
      {Flight::cut_folded, 15.0, std::nullopt},  // not rated at 15 %
      {Flight::ribbon, 95.0, std::nullopt},
      {Flight::cut, 20.0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_code(c.flight)) + " @ " + std::to_string(c.loading));
    EXPECT_EQ(flight_power_factor(c.flight, c.loading), c.expected);
  }
}

TEST(ScrewDiameterFactor, TableRegressionOrAbsent) {
  struct Case {
    int d;
    std::optional<double> fd;
    std::string_view source;
    bool regression;
  };
  // Sizes in the table use it directly, 30 and 36 in use the regression, and 8 in gives nothing
  // although it lies between the rated 4 and 9.
  const Case cases[] = {
      {4, 12.0, FD_SOURCE_TABLE, false},
      {9, 31.0, FD_SOURCE_TABLE, false},
      {24, 235.0, FD_SOURCE_TABLE, false},
      {30, 371.5554, FD_SOURCE_REGRESSION, true},
      {36, 537.2544, FD_SOURCE_REGRESSION, true},
      {8, std::nullopt, "", false},
      {0, std::nullopt, "", false},
      {-9, std::nullopt, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    const auto r = screw_diameter_factor(c.d);
    // Asserted, not just expected, so that the dereference below cannot meet an empty optional.
    ASSERT_EQ(r.fd.has_value(), c.fd.has_value());
    if (c.fd) {
      EXPECT_NEAR(*r.fd, *c.fd, 5e-5);
    }
    EXPECT_EQ(r.source, c.source);
    EXPECT_EQ(r.regression, c.regression);
  }
  // The rows above compare with the constants themselves; these two lines pin the wording behind
  // them.
  EXPECT_EQ(screw_diameter_factor(16).source, "CEMA Table 3-2");
  EXPECT_EQ(screw_diameter_factor(30).source, "Orvan regression from CEMA Table 3-2");
}

TEST(InclinePowerFactor, FittedCurveInsideZeroToFortyFive) {
  struct Case {
    double angle;
    std::optional<double> fi;
  };
  // The fitted curve does not pass through 1 at zero: at 1e-6 degrees it already gives 1.00141.
  // Level conveyors therefore need a case of their own, which also takes in -0.0 and 1e-13. The
  // upper limit of 45 is included, and the smallest real negative angle tested is refused.
  const Case cases[] = {
      {0.0, 1.0},
      {-0.0, 1.0},
      {1e-13, 1.0},
      {1e-6, 1.00141},
      {15.0, 1.455766},
      {25.0, 1.714416},
      {45.0, 1.998608},
      {45.01, std::nullopt},
      {-1e-6, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    const auto fi = incline_power_factor(c.angle);
    ASSERT_EQ(fi.has_value(), c.fi.has_value());
    if (c.fi) {
      EXPECT_NEAR(*fi, *c.fi, 5e-7);
    }
  }
  EXPECT_EQ(*incline_power_factor(0.0), 1.0);  // exactly, not a - b
}

TEST(OverloadFactor, FigureThreeOneStepsAtThreePointEight) {
  struct Case {
    double ps;
    double fo;
  };
  // Below 3.8 kW the factor is 1.83 - 1.41 x log10(ps): 0.1 kW gives 1.83 + 1.41 = 3.24, and
  // 3.7999 kW gives 1.012521. At 3.8 it drops straight to 1.0, so the curve has a small step
  // there. Zero, negative and NaN powers give 0, which avoids taking their logarithm.
  const Case cases[] = {
      {3.8, 1.0},         {1000.0, 1.0},
      {3.7999, 1.012521}, {1.0, 1.83},
      {0.1, 3.24},        {0.0, 0.0},
      {-1.0, 0.0},        {std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ps);
    EXPECT_NEAR(overload_factor(c.ps), c.fo, 5e-7);
  }
  // Not clamped: it keeps growing towards zero power, but stays finite.
  EXPECT_NEAR(overload_factor(1e-300), 1.83 + 1.41 * 300.0, 1e-9);
}

// Table 3-2 grows with the diameter; Table 3-4 adds 0.29 per reverse paddle.
TEST(PowerTables, DiameterAndPaddleFactorsKeepTheirRelations) {
  // Starts at 1 because each row is compared with the one before it. Equal neighbours fail too.
  for (std::size_t i = 1; i < CEMA_FD.size(); ++i) {
    EXPECT_GT(CEMA_FD[i].diameter_in, CEMA_FD[i - 1].diameter_in) << i;
    EXPECT_GT(CEMA_FD[i].fd, CEMA_FD[i - 1].fd) << i;
  }
  // The regression continues the table upwards.
  EXPECT_GT(*screw_diameter_factor(30).fd, CEMA_FD.back().fd);
  // Stops at 4, the last count with a factor; for 5 the optional is empty and must not be
  // dereferenced. Example: 4 paddles give 1 + 4 x 0.29 = 2.16.
  for (int n = 0; n <= 4; ++n) {
    EXPECT_NEAR(*paddle_power_factor(n), 1.0 + 0.29 * n, 1e-12) << n;
  }
}

TEST(BearingAndPaddleFactors, TableValuesAndGaps) {
  // No bearing means a neutral multiplier of 1.0, not 0, so friction power remains.
  EXPECT_EQ(bearing_factor(option::Bearing::none), 1.0);
  EXPECT_EQ(bearing_factor(option::Bearing::bronze), 1.7);
  EXPECT_EQ(bearing_factor(option::Bearing::teflon), 2.0);
  EXPECT_EQ(bearing_factor(option::Bearing::alloy_sleeve), 4.4);
  EXPECT_EQ(paddle_power_factor(0), 1.0);
  EXPECT_EQ(paddle_power_factor(4), 2.16);
  // Counts outside 0 to 4 are neither clamped nor extrapolated.
  EXPECT_EQ(paddle_power_factor(5), std::nullopt);
  EXPECT_EQ(paddle_power_factor(-1), std::nullopt);
}

}  // namespace
}  // namespace orvan
