/*
 * Checks calculate_power from its input record to its results, notes and name/value views. One
 * worked example feeds most of the tests: its numbers are pinned first, then fresh copies of it
 * are altered a little and compared with the unaltered result. The other tests cover a duty too
 * large for the metric motor series, an input with nothing filled in, infinite and NaN inputs, and
 * the names under which results are handed on. Powers are in kW throughout, whatever unit system
 * picks the motor.
 */
#include "core/steps/step3/power_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace orvan {
namespace {

// The continued Step 2 example: 12.5 m3/h, 800 kg/m3, 10 m, 9 in at 81 rpm, standard flight
// at 30 %, no hanger bearing, Fm 1.0, no paddles, horizontal, direct drive.
PowerInput worked_example() {
  // Fields not set here keep their defaults, and the expected results depend on that: metric
  // units, an automatic motor, an empty drive list, no bearing, no paddles and zero inclination.
  PowerInput in;
  in.required_volume_m3_h = 12.5;
  in.design_factor = 1.0;
  in.conveyor_length_m = 10.0;
  in.operating_rpm = 81.0;
  in.diameter_in = 9;
  in.flight_code = option::Flight::standard;
  in.loading = {option::Trough::c30A, option::SpeedClass::c30A, 30.0};
  in.material_factor = 1.0;
  in.power_density_kg_m3 = 800.0;
  return in;
}

// Turns a braced list into the vector type that note_keys is compared with, so order and
// duplicates count as well as content. The views point at string literals, which outlive the
// returned vector.
std::vector<std::string_view> notes(std::initializer_list<std::string_view> keys) { return keys; }

TEST(PowerCalculation, WorkedExampleMetric) {
  const auto r = calculate_power(worked_example());
  EXPECT_NEAR(r.q_design_m3_h, 12.5, 1e-12);
  EXPECT_NEAR(r.density_kg_m3 / KG_M3_PER_LB_FT3, 49.9424, 5e-5);
  EXPECT_EQ(r.fb, 1.0);
  EXPECT_EQ(r.fd, 31.0);
  EXPECT_EQ(r.ff, 1.0);
  EXPECT_EQ(r.fp, 1.0);
  EXPECT_EQ(r.fi, 1.0);
  EXPECT_EQ(r.fm, 1.0);
  EXPECT_EQ(r.efficiency, 1.0);
  // In feet, 10 m is 32.808, and 32.808 x 81 rpm x Fd 31 / 1e6 gives 0.0824 hp, which is 0.0614
  // kW.
  EXPECT_NEAR(r.pf_kw, 0.0614, 5e-5);
  EXPECT_NEAR(r.pf_kw * KW_TO_HP, 0.0824, 5e-5);
  // 12.5 m3/h is 441.4 ft3/h, and 441.4 x 49.94 lb/ft3 x 32.808 ft / 1e6 gives 0.7233 hp, or
  // 0.5394 kW.
  EXPECT_NEAR(r.pm_kw, 0.5394, 5e-5);
  EXPECT_NEAR(r.pm_kw * KW_TO_HP, 0.7233, 5e-5);
  EXPECT_DOUBLE_EQ(r.pm_incline_kw, r.pm_kw);
  EXPECT_NEAR(r.subtotal_kw, 0.6008, 5e-5);
  EXPECT_NEAR(r.overload, 2.141993, 5e-7);
  EXPECT_NEAR(r.overload_power_kw, 1.2869, 5e-5);
  EXPECT_NEAR(r.required_kw, 1.2869, 5e-5);
  EXPECT_NEAR(r.required_kw * KW_TO_HP, 1.7258, 5e-5);
  EXPECT_EQ(r.selected_motor_kw, 1.5);
  // The margin is a percentage of the required power: (1.5 / 1.2869 - 1) x 100 = 16.56.
  EXPECT_NEAR(r.motor_margin, 16.56, 5e-3);
  EXPECT_EQ(r.note_keys, notes({"direct_drive_note"}));
  EXPECT_EQ(r.factors.fd_source, FD_SOURCE_TABLE);
  EXPECT_FALSE(r.factors.fd_regression);
  EXPECT_EQ(r.factors.power_loading_percent, 30.0);
}

// Only the choice of motor changes with the units. The requirement stays 1.2869 kW, or 1.7258 hp,
// so 2 hp is picked and stored as 1.4914 kW, which lowers the margin from 16.56 % to 15.89 %.
TEST(PowerCalculation, WorkedExampleImperialPicksNemaMotor) {
  auto in = worked_example();
  in.units = UnitSystem::imperial;
  const auto r = calculate_power(in);
  EXPECT_NEAR(r.required_kw, 1.2869, 5e-5);
  EXPECT_NEAR(r.selected_motor_kw, 1.4914, 5e-5);
  EXPECT_NEAR(r.motor_margin, 15.89, 5e-3);
}

// Variations of the worked example, each compared with the unchanged example.
TEST(PowerCalculation, VariationsOfTheWorkedExample) {
  // The check lambdas capture this by reference, so it has to be declared before the table and
  // outlive the loop below.
  const auto base = calculate_power(worked_example());
  struct Case {
    const char* name;
    std::function<void(PowerInput&)> change;
    std::function<void(const PowerResult&)> check;
  };
  const Case cases[] = {
      {"15 degrees scales only the material power",
       [](PowerInput& in) { in.inclination_deg = 15.0; },
       [&](const PowerResult& r) {
         EXPECT_NEAR(r.fi, 1.455766, 5e-7);
         EXPECT_DOUBLE_EQ(r.pf_kw, base.pf_kw);
         EXPECT_DOUBLE_EQ(r.pm_kw, base.pm_kw);
         // The factor is written to six decimals, hence the 1e-6 tolerance instead of an exact
         // comparison.
         EXPECT_NEAR(r.pm_incline_kw, base.pm_kw * 1.455766, 1e-6);
         EXPECT_DOUBLE_EQ(r.subtotal_kw, r.pf_kw + r.pm_incline_kw);
       }},
      {"cut-and-folded at 15 % has no Ff: friction power only",
       [](PowerInput& in) {
         in.flight_code = option::Flight::cut_folded;
         in.loading = {option::Trough::c15, option::SpeedClass::c15, 15.0};
       },
       [&](const PowerResult& r) {
         // A factor that does not exist is reported as 0, which removes the material term. The
         // friction term does not depend on the flight, so a required power is still found.
         EXPECT_EQ(r.ff, 0.0);
         EXPECT_EQ(r.pm_kw, 0.0);
         EXPECT_EQ(r.pm_incline_kw, 0.0);
         EXPECT_DOUBLE_EQ(r.subtotal_kw, base.pf_kw);
         EXPECT_GT(r.required_kw, 0.0);
       }},
      {"manual efficiency 0.5 doubles the required power",
       [](PowerInput& in) {
         in.efficiency_mode_code = option::EfficiencyMode::manual;
         in.manual_efficiency = 0.5;
       },
       [&](const PowerResult& r) {
         EXPECT_EQ(r.efficiency, 0.5);
         // Efficiency divides after the overload factor has been applied, so that factor is
         // unaffected and the requirement exactly doubles to 2.5738 kW. The next metric rating
         // above it is 3.0 kW.
         EXPECT_NEAR(r.required_kw, 2.0 * base.required_kw, 1e-12);
         EXPECT_EQ(r.selected_motor_kw, 3.0);
         EXPECT_TRUE(r.note_keys.empty());
       }},
      {"efficiency above 1 is kept but gives no required power",
       [](PowerInput& in) {
         in.efficiency_mode_code = option::EfficiencyMode::manual;
         in.manual_efficiency = 1.2;
       },
       [&](const PowerResult& r) {
         // The out-of-range value stays visible in the result, while the requirement, motor and
         // margin fall to 0. The overload power is worked out before efficiency comes in and so
         // keeps its value.
         EXPECT_EQ(r.efficiency, 1.2);
         EXPECT_EQ(r.required_kw, 0.0);
         EXPECT_EQ(r.selected_motor_kw, 0.0);
         EXPECT_EQ(r.motor_margin, 0.0);
         EXPECT_NEAR(r.overload_power_kw, base.overload_power_kw, 1e-12);
       }},
      {"V-belt and double helical reducer",
       [](PowerInput& in) {
         in.drive_mechanisms = {option::Drive::vbelt, option::Drive::helical_double};
       },
       [&](const PowerResult& r) {
         // 0.94 for each of the two mechanisms gives 0.94 x 0.94 = 0.8836. With a mechanism in the
         // list the direct-drive note goes away.
         EXPECT_NEAR(r.efficiency, 0.8836, 1e-12);
         EXPECT_NEAR(r.required_kw, base.required_kw / 0.8836, 1e-12);
         EXPECT_TRUE(r.note_keys.empty());
       }},
      {"manual motor below the requirement keeps its negative margin",
       [](PowerInput& in) {
         in.motor_mode_code = option::MotorMode::manual;
         in.selected_motor_kw = 1.1;
       },
       [&](const PowerResult& r) {
         EXPECT_EQ(r.selected_motor_kw, 1.1);
         // 1.1 / 1.2869 - 1 = -14.52 %. The margin is not clamped at zero, which lets an
         // undersized manual motor show up as such.
         EXPECT_NEAR(r.motor_margin, -14.52, 5e-3);
       }},
      {"preserved automatic motor survives a unit change",
       [](PowerInput& in) {
         in.units = UnitSystem::imperial;
         in.preserve_motor = true;
         in.selected_motor_kw = 1.5;
       },
       [&](const PowerResult& r) {
         // 1.5 kW is not a horsepower rating: a fresh pick in imperial units would give 1.4914 kW,
         // so this fails if the motor is picked again.
         EXPECT_EQ(r.selected_motor_kw, 1.5);
         EXPECT_NEAR(r.motor_margin, base.motor_margin, 1e-12);
       }},
      {"preserve with no motor yet still picks one",
       [](PowerInput& in) { in.preserve_motor = true; },
       [&](const PowerResult& r) { EXPECT_EQ(r.selected_motor_kw, 1.5); }},
      {"without preserve an automatic motor is re-picked",
       [](PowerInput& in) { in.selected_motor_kw = 7.5; },
       [&](const PowerResult& r) { EXPECT_EQ(r.selected_motor_kw, 1.5); }},
      {"30 in uses the regression and notes it", [](PowerInput& in) { in.diameter_in = 30; },
       [&](const PowerResult& r) {
         // Notes come in a fixed order, direct drive before regression, and the comparison below
         // depends on it.
         EXPECT_NEAR(r.fd, 371.5554, 5e-5);
         EXPECT_TRUE(r.factors.fd_regression);
         EXPECT_EQ(r.note_keys, notes({"direct_drive_note", "fd_regression_note"}));
       }},
      {"8 in has no Fd: no friction power", [](PowerInput& in) { in.diameter_in = 8; },
       [&](const PowerResult& r) {
         // 8 in has no table value, and none is interpolated from its neighbours. The source text
         // stays empty, so the 0 is not credited to a table.
         EXPECT_EQ(r.fd, 0.0);
         EXPECT_EQ(r.pf_kw, 0.0);
         EXPECT_DOUBLE_EQ(r.pm_kw, base.pm_kw);
         EXPECT_TRUE(r.factors.fd_source.empty());
       }},
      {"Group D bearing and two paddles scale their powers",
       [](PowerInput& in) {
         in.bearing_code = option::Bearing::hard_iron;
         in.paddle_count = 2;
       },
       [&](const PowerResult& r) {
         // Each factor acts on its own term: the bearing multiplies friction by 4.4, and two
         // paddles multiply material power by 1 + 2 x 0.29 = 1.58.
         EXPECT_NEAR(r.pf_kw, base.pf_kw * 4.4, 1e-12);
         EXPECT_NEAR(r.pm_kw, base.pm_kw * 1.58, 1e-12);
       }},
      {"design factor multiplies the duty", [](PowerInput& in) { in.design_factor = 1.25; },
       [&](const PowerResult& r) {
         EXPECT_NEAR(r.q_design_m3_h, 15.625, 1e-12);
         EXPECT_NEAR(r.pm_kw, base.pm_kw * 1.25, 1e-12);
       }},
      {"inclination beyond 45 degrees has no Fi: no material power",
       [](PowerInput& in) { in.inclination_deg = 45.01; },
       [&](const PowerResult& r) {
         // A missing Fi also clears pm_kw, the power before the incline factor, whereas a valid
         // angle such as 15 degrees leaves pm_kw unchanged.
         EXPECT_EQ(r.fi, 0.0);
         EXPECT_EQ(r.pm_kw, 0.0);
         EXPECT_DOUBLE_EQ(r.subtotal_kw, base.pf_kw);
       }},
      {"zero material factor: no material power", [](PowerInput& in) { in.material_factor = 0.0; },
       [&](const PowerResult& r) {
         EXPECT_EQ(r.fm, 0.0);
         EXPECT_EQ(r.pm_kw, 0.0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case so that one change cannot carry over into the next.
    auto in = worked_example();
    c.change(in);
    c.check(calculate_power(in));
  }
}

TEST(PowerCalculation, BeyondTheIecSeriesLeavesTheMotorToTheUser) {
  // The same input is altered step by step through this test, so the order of the three parts
  // matters.
  auto in = worked_example();
  in.required_volume_m3_h = 7500.0;  // about 324 kW required
  const auto metric = calculate_power(in);
  EXPECT_GT(metric.required_kw, 315.0);
  // The subtotal is far above 3.8 kW, where the overload factor becomes 1.0.
  EXPECT_EQ(metric.overload, 1.0);
  EXPECT_EQ(metric.selected_motor_kw, 0.0);
  // Without a motor the margin is 0, not the -100 % that the formula would give for a 0 kW rating.
  EXPECT_EQ(metric.motor_margin, 0.0);
  EXPECT_EQ(metric.note_keys, notes({"direct_drive_note", "no_standard_motor"}));

  in.units = UnitSystem::imperial;  // 450 hp still covers it
  const auto imperial = calculate_power(in);
  EXPECT_NEAR(imperial.selected_motor_kw, 450.0 * HP_TO_KW, 1e-9);
  EXPECT_EQ(imperial.note_keys, notes({"direct_drive_note"}));

  in.units = UnitSystem::metric;
  in.motor_mode_code = option::MotorMode::manual;  // a manual rating never raises the note
  in.selected_motor_kw = 0.0;
  EXPECT_EQ(calculate_power(in).note_keys, notes({"direct_drive_note"}));
}

TEST(PowerCalculation, ZeroDutyAtStartUpGivesZerosNotNaN) {
  // A default input has no diameter, speed, length or duty, which would lead to a logarithm of
  // zero and divisions by zero if the calculation did not handle them.
  const auto r = calculate_power(PowerInput{});
  for (const auto& [key, value] : r.to_entries()) {
    SCOPED_TRACE(std::string(key));
    EXPECT_TRUE(std::isfinite(value));
  }
  EXPECT_EQ(r.pf_kw, 0.0);
  EXPECT_EQ(r.pm_kw, 0.0);
  EXPECT_EQ(r.subtotal_kw, 0.0);
  EXPECT_EQ(r.overload, 0.0);
  EXPECT_EQ(r.overload_power_kw, 0.0);
  EXPECT_EQ(r.required_kw, 0.0);
  EXPECT_EQ(r.selected_motor_kw, 0.0);
  EXPECT_EQ(r.motor_margin, 0.0);
  EXPECT_EQ(r.fd, 0.0);  // no diameter yet
  EXPECT_EQ(r.efficiency, 1.0);
  // The no_standard_motor note is absent although no motor was selected, because nothing is
  // required. The empty drive list alone brings the direct-drive note.
  EXPECT_EQ(r.note_keys, notes({"direct_drive_note"}));
}

TEST(PowerCalculation, NonFiniteInputsNeverLeakIntoResults) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double bad : {inf, -inf, nan}) {
    SCOPED_TRACE(bad);
    // One field is spoilt per run and the others keep their worked values, so a failure points to
    // a single input. The test asks for finite results, not for particular numbers.
    for (int field = 0; field < 4; ++field) {
      auto in = worked_example();
      if (field == 0) in.conveyor_length_m = bad;
      if (field == 1) in.operating_rpm = bad;
      if (field == 2) in.power_density_kg_m3 = bad;
      if (field == 3) in.inclination_deg = bad;
      const auto r = calculate_power(in);
      for (const char* key : {"pf_kw", "pm_kw", "pm_incline_kw", "subtotal_kw", "overload",
                              "overload_power_kw", "required_kw", "motor_margin"}) {
        EXPECT_TRUE(std::isfinite(r.to_map().at(key))) << key << " field " << field;
      }
    }
  }
}

TEST(PowerCalculation, ResultsMapCarriesTheEighteenNames) {
  const auto r = calculate_power(worked_example());
  const auto m = r.to_map();
  ASSERT_EQ(m.size(), 18u);
  EXPECT_EQ(m.at("q_design_m3_h"), r.q_design_m3_h);
  EXPECT_EQ(m.at("density_kg_m3"), 800.0);
  EXPECT_EQ(m.at("fd"), 31.0);
  EXPECT_EQ(m.at("pf_kw"), r.pf_kw);
  EXPECT_EQ(m.at("pm_incline_kw"), r.pm_incline_kw);
  EXPECT_EQ(m.at("overload"), r.overload);
  EXPECT_EQ(m.at("overload_power_kw"), r.overload_power_kw);
  EXPECT_EQ(m.at("required_kw"), r.required_kw);
  EXPECT_EQ(m.at("selected_motor_kw"), 1.5);
  EXPECT_EQ(m.at("motor_margin"), r.motor_margin);
  const auto e = r.to_entries();
  // The entry list has a defined order, and these two lines pin its ends.
  EXPECT_EQ(e.front().first, "q_design_m3_h");
  EXPECT_EQ(e.back().first, "motor_margin");
}

// The validation, Step 4 and the report read the results by name, and a missing name reads as
// 0: every name has to be spelt exactly, sit in its place and carry its own value.
TEST(PowerCalculation, EveryResultNameCarriesItsOwnValue) {
  // In the plain example several factors are 1.0, Pm,i equals Pm and the overload power equals the
  // required power, so mixed-up names could go unnoticed. These inputs pull them apart: Fb 1.7, Fp
  // 1.29, Fm 0.6, efficiency 0.95.
  auto in = worked_example();
  in.inclination_deg = 15.0;  // Pm,i differs from Pm
  in.bearing_code = option::Bearing::bronze;
  in.paddle_count = 1;
  in.drive_mechanisms = {option::Drive::helical_single};
  in.material_factor = 0.6;
  const auto r = calculate_power(in);
  // Rows stand in the order to_entries must produce, since the loop compares by index. A new
  // result needs its row at the matching place.
  const std::pair<const char*, double PowerResult::*> names[] = {
      {"q_design_m3_h", &PowerResult::q_design_m3_h},
      {"density_kg_m3", &PowerResult::density_kg_m3},
      {"fb", &PowerResult::fb},
      {"fd", &PowerResult::fd},
      {"ff", &PowerResult::ff},
      {"fm", &PowerResult::fm},
      {"fp", &PowerResult::fp},
      {"fi", &PowerResult::fi},
      {"efficiency", &PowerResult::efficiency},
      {"pf_kw", &PowerResult::pf_kw},
      {"pm_kw", &PowerResult::pm_kw},
      {"pm_incline_kw", &PowerResult::pm_incline_kw},
      {"subtotal_kw", &PowerResult::subtotal_kw},
      {"overload", &PowerResult::overload},
      {"overload_power_kw", &PowerResult::overload_power_kw},
      {"required_kw", &PowerResult::required_kw},
      {"selected_motor_kw", &PowerResult::selected_motor_kw},
      {"motor_margin", &PowerResult::motor_margin},
  };
  const auto entries = r.to_entries();
  const auto map = r.to_map();
  // Stops the test on a mismatch, because the loop below indexes entries by the length of this
  // table.
  ASSERT_EQ(entries.size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const auto& [name, member] = names[i];
    SCOPED_TRACE(name);
    EXPECT_EQ(entries[i].first, name);
    EXPECT_EQ(entries[i].second, r.*member);
    // Has to hold before the next line, as at() throws for a name that is not there.
    ASSERT_EQ(map.count(name), 1u);
    EXPECT_EQ(map.at(name), r.*member);
  }
  // The fields hold the factors actually used, so a swapped binding shows.
  EXPECT_EQ(r.fb, 1.7);
  EXPECT_EQ(r.fp, 1.29);
  EXPECT_EQ(r.fm, 0.6);
  EXPECT_EQ(r.efficiency, 0.95);
  EXPECT_NEAR(r.fi, 1.455766, 5e-7);
}

}  // namespace
}  // namespace orvan
