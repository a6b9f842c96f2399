#include "core/steps/step3/drive_motor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/steps/step3/power_tables.h"

namespace orvan {
namespace {

TEST(DriveEfficiency, ProductOfMechanismsOrManualValue) {
  using option::Drive;
  struct Case {
    const char* mode;
    std::vector<Drive> mechanisms;
    double manual;
    double expected;
  };
  const Case cases[] = {
      {"mechanisms", {Drive::vbelt, Drive::helical_double}, 1.0, 0.8836},
      // Counted each time it is added.
      {"mechanisms", {Drive::vbelt, Drive::vbelt}, 1.0, 0.94 * 0.94},
      {"mechanisms", {}, 0.3, 1.0},  // direct-coupled
      {"manual", {Drive::worm_high}, 0.5, 0.5},
      {"manual", {}, 0.0, 0.0},  // no range test here
      {"manual", {}, 1.7, 1.7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.mechanisms.size()));
    EXPECT_NEAR(
        drive_efficiency(*from_code<option::EfficiencyMode>(c.mode), c.mechanisms, c.manual),
        c.expected, 1e-12);
  }
}

TEST(DriveEfficiency, EveryDriveOptionHasItsTableEfficiency) {
  EXPECT_EQ(drive_mechanism_efficiency(option::Drive::vbelt), 0.94);
  EXPECT_EQ(drive_mechanism_efficiency(option::Drive::worm_medium), 0.7);
  EXPECT_EQ(drive_mechanism_efficiency(option::Drive::cast_spur), 0.85);
}

TEST(NextStandardMotor, FirstRatingCoveringThePower) {
  struct Case {
    double required_kw;
    UnitSystem units;
    double expected_kw;
  };
  const Case cases[] = {
      {1.2869, UnitSystem::metric, 1.5},
      {1.2869, UnitSystem::imperial, 2.0 * HP_TO_KW},   // 1.7258 hp -> 2 hp = 1.4914 kW
      {316.0, UnitSystem::metric, 0.0},                 // beyond the IEC series
      {316.0, UnitSystem::imperial, 450.0 * HP_TO_KW},  // 423.76 hp -> 450 hp = 335.565 kW
      {1.5, UnitSystem::metric, 1.5},                   // an exact rating is enough
      {1.5 + 1e-13, UnitSystem::metric, 1.5},           // within the 1e-12 allowance
      {1.5 + 1e-9, UnitSystem::metric, 2.2},
      {0.01, UnitSystem::metric, 0.12},
      {315.0, UnitSystem::metric, 315.0},
      {500.0 * HP_TO_KW, UnitSystem::imperial, 500.0 * HP_TO_KW},
      {0.0, UnitSystem::metric, 0.0},
      {-3.0, UnitSystem::imperial, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.required_kw) + (c.units == UnitSystem::metric ? " kW" : " hp"));
    EXPECT_NEAR(next_standard_motor_kw(c.required_kw, c.units), c.expected_kw, 1e-9);
  }
  EXPECT_NEAR(next_standard_motor_kw(316.0, UnitSystem::imperial), 335.565, 5e-4);
  EXPECT_NEAR(next_standard_motor_kw(1.2869, UnitSystem::imperial), 1.4914, 5e-5);
}

TEST(StandardMotorStepping, MovesToTheNeighbouringRating) {
  struct Case {
    UnitSystem units;
    double value;
    int direction;
    double expected;
  };
  const Case cases[] = {
      {UnitSystem::metric, 1.6, +1, 2.2},
      {UnitSystem::metric, 1.6, -1, 1.5},
      {UnitSystem::metric, 0.1, -1, 0.12},     // below the series: the smallest
      {UnitSystem::metric, 400.0, +1, 315.0},  // above the series: the largest
      {UnitSystem::metric, 1.5, +1, 2.2},      // exactly on a rating moves on
      {UnitSystem::metric, 1.5, -1, 1.1},
      {UnitSystem::metric, 1.5 + 1e-10, -1, 1.1},  // within 1e-09 counts as on the rating
      {UnitSystem::metric, 0.0, +1, 0.12},
      {UnitSystem::imperial, 2.012, +1, 3.0},
      {UnitSystem::imperial, 2.012, -1, 2.0},
      {UnitSystem::imperial, 500.0, +1, 500.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.direction > 0 ? " up" : " down"));
    const auto s = step_standard_motor(c.value, c.direction, c.units);
    EXPECT_DOUBLE_EQ(s.field_value, c.expected);
    EXPECT_DOUBLE_EQ(s.motor_kw,
                     c.units == UnitSystem::imperial ? c.expected * HP_TO_KW : c.expected);
  }
}

TEST(StandardMotorStepping, DisplaySeriesFollowsUnitSystem) {
  EXPECT_EQ(standard_motor_display_values(UnitSystem::metric).size(), 29u);
  EXPECT_EQ(standard_motor_display_values(UnitSystem::metric).back(), 315.0);
  EXPECT_EQ(standard_motor_display_values(UnitSystem::imperial).front(), 0.25);
}

// The first-covering-rating search and the stepping both rely on strictly ascending series.
TEST(StandardMotorStepping, SeriesAscendStrictly) {
  for (const UnitSystem units : {UnitSystem::metric, UnitSystem::imperial}) {
    const auto series = standard_motor_display_values(units);
    for (std::size_t i = 1; i < series.size(); ++i) {
      EXPECT_GT(series[i], series[i - 1]) << i;
    }
  }
}

TEST(DriveListNavigation, StepsWithinTheList) {
  using Opt = std::optional<std::size_t>;
  struct Case {
    Opt highlighted;
    std::size_t rows;
    int direction;
    Opt expected;
  };
  const Case cases[] = {
      {std::nullopt, 3, -1, 1},  // up with nothing highlighted: from the last row
      {std::nullopt, 3, +1, 1},  // down with nothing highlighted: from the first row
      {2, 3, +1, 2},             // down on the last row stays there
      {0, 3, -1, 0},
      {1, 3, -1, 0},
      {std::nullopt, 1, -1, 0},
      {std::nullopt, 0, +1, std::nullopt},
      {7, 3, -1, 1},  // a stale index is first brought back into the list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + (c.direction > 0 ? " down" : " up"));
    EXPECT_EQ(navigate_drive_index(c.highlighted, c.rows, c.direction), c.expected);
  }
}

}  // namespace
}  // namespace orvan
