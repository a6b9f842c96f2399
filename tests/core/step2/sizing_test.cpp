/*
 * Checks the Step 2 sizing from duty to selected screw. The duty becomes an equivalent capacity,
 * each standard diameter is evaluated as a candidate for required speed and lump size, and one
 * candidate is chosen automatically or by the user, which gives the operating speed and margins.
 * Most tests change one thing in a shared worked example, so its numbers (441.4 ft³/h, 81 rpm at 9
 * in) come back throughout. Other tests call single functions to reach limits, missing values and
 * infinite speeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/base/units.h"
#include "core/steps/step2/step2_calculation.h"
#include "core/steps/step2/step2_sizing.h"

namespace orvan {
namespace {

using option::SpeedClass;
using option::Trough;

// The metric worked example: 10 t/h at 800 kg/m³, trough 30A (30 %), standard pitch and
// flight, no paddles, level.
Step2Inputs worked_example() {
  // Fields not set here keep their defaults, and the tests rely on those: automatic selection,
  // design factor 1, no lumps and no user speed limit.
  Step2Inputs in;
  // 10000 / 800 = 12.5 m³/h, the volume that the expected speeds start from.
  in.design.internal_required_mass_kg_h = 10000.0;
  in.step1.density_design_kg_m3 = 800.0;
  in.step1.trough_code = Trough::c30A;
  in.step1.trough_loading_percent = 30.0;
  in.design.internal_conveyor_length_m = 10.0;
  return in;
}

// Returns a reference into r, so r must be a named result that outlives its use. For a missing
// diameter it records a failure and returns an empty static candidate, which lets the test go on
// without a dangling reference.
const CandidateResult& candidate(const Step2Result& r, int diameter_in) {
  for (const auto& c : r.candidates) {
    if (c.diameter_in == diameter_in) return c;
  }
  static const CandidateResult none{};
  ADD_FAILURE() << "no candidate " << diameter_in;
  return none;
}

// Follows the chain on the level, where all factors are 1.0 and the equivalent capacity equals the
// duty of 12.5 m³/h, or 441.433 ft³/h.
TEST(Step2Sizing, WorkedExampleMetric) {
  const Step2Result r = calculate_step2(worked_example());
  EXPECT_EQ(r.speed_class_code, SpeedClass::c30A);
  EXPECT_NEAR(r.duty.volume_m3_h, 12.5, 1e-12);
  EXPECT_NEAR(r.duty.mass_kg_h, 10000.0, 1e-9);
  EXPECT_EQ(r.cf1, 1.0);
  EXPECT_EQ(r.cf2, 1.0);
  EXPECT_EQ(r.cf3, 1.0);
  EXPECT_EQ(r.eta, 1.0);
  EXPECT_NEAR(r.equivalent_capacity_m3_h, 12.5, 1e-12);
  EXPECT_NEAR(r.equivalent_capacity_ft3_h, 441.433, 5e-4);
  EXPECT_EQ(r.vertical_lift_m, 0.0);

  // Diameters that fail stay in the list with their verdicts, so there is one candidate per
  // standard diameter, in table order.
  ASSERT_EQ(r.candidates.size(), 8u);
  for (std::size_t i = 0; i < r.candidates.size(); ++i) {
    EXPECT_EQ(r.candidates[i].diameter_in, STANDARD_DIAMETERS_IN[i]);
  }

  const CandidateResult& d6 = candidate(r, 6);
  EXPECT_EQ(d6.capacity_1rpm_ft3_h, 1.49);
  // 441.433 / 1.49 = 296.3 rpm, far above the 120 rpm limit. Speed alone rejects the 6 in screw,
  // as no lumps are declared.
  EXPECT_NEAR(d6.required_rpm, 296.3, 0.05);
  EXPECT_EQ(d6.table_max_rpm, 120.0);
  EXPECT_FALSE(d6.speed_ok);
  EXPECT_TRUE(d6.lump_ok);
  EXPECT_FALSE(d6.passes);

  const CandidateResult& d9 = candidate(r, 9);
  EXPECT_EQ(d9.pipe_od_in, 2.375);
  EXPECT_EQ(d9.radial_clearance_in, 3.8125);
  EXPECT_EQ(d9.capacity_1rpm_ft3_h, 5.45);
  EXPECT_NEAR(capacity_1rpm_m3_h(d9), 0.154, 5e-4);
  // 441.433 / 5.45 = 80.997 rpm, rounded up to 81.0 for the recommended speed.
  EXPECT_NEAR(d9.required_rpm, 80.997, 5e-4);
  EXPECT_NEAR(d9.recommended_rpm, 81.0, 1e-12);
  EXPECT_EQ(d9.allowable_max_rpm, 100.0);
  // No lumps are declared, so no limit is looked up, and the empty value does not mean a failure.
  EXPECT_FALSE(d9.maximum_lump_in);
  EXPECT_TRUE(d9.passes);

  EXPECT_EQ(r.selected_diameter_in, 9);
  ASSERT_TRUE(r.selected_candidate);
  EXPECT_EQ(*r.selected_candidate, d9);
  EXPECT_NEAR(r.operating_rpm, 81.0, 1e-12);
  ASSERT_TRUE(r.selected_results);
  const auto& s = *r.selected_results;
  EXPECT_NEAR(s.capacity_margin_pct, 0.0, 0.05);
  EXPECT_GT(s.capacity_margin_pct, 0.0);  // rounding up never leaves a deficit
  // The margin is the unused share of the allowable speed: (100 - 81) / 100 = 19 %.
  EXPECT_NEAR(s.speed_margin_pct, 19.0, 1e-9);
  EXPECT_NEAR(s.horizontal_reference_rpm, d9.required_rpm, 1e-12);
  EXPECT_EQ(s.inclination_rpm_increase_pct, 0.0);
}

TEST(Step2Sizing, WorkedExampleWithDesignFactorOnTwentyDegrees) {
  Step2Inputs in = worked_example();
  in.design.design_factor = 1.2;
  in.design.inclination_deg = 20.0;
  const Step2Result r = calculate_step2(in);

  ASSERT_TRUE(r.eta);
  EXPECT_NEAR(*r.eta, 0.55479, 5e-6);
  EXPECT_NEAR(r.equivalent_capacity_m3_h, 27.037, 5e-4);
  // The conveyor length is measured along the incline, so the lift uses the sine: about 3.42 m
  // here.
  EXPECT_NEAR(r.vertical_lift_m, 10.0 * std::sin(20.0 * std::numbers::pi / 180.0), 1e-12);

  const CandidateResult& d9 = candidate(r, 9);
  EXPECT_NEAR(d9.required_rpm, 175.2, 0.05);
  EXPECT_FALSE(d9.passes);

  const CandidateResult& d12 = candidate(r, 12);
  EXPECT_NEAR(d12.recommended_rpm, 74.1, 1e-12);
  EXPECT_LE(d12.recommended_rpm, 90.0);
  EXPECT_TRUE(d12.passes);

  EXPECT_EQ(r.selected_diameter_in, 12);
  EXPECT_NEAR(r.operating_rpm, 74.1, 1e-12);
  ASSERT_TRUE(r.selected_results);
  // The reference is the speed the same screw would need on the level, found by taking the
  // efficiency back out: about 74.02 * 0.55479 = 41.1 rpm. It starts from the required speed, so
  // rounding does not disturb the percentage below.
  EXPECT_NEAR(r.selected_results->horizontal_reference_rpm, d12.required_rpm * *r.eta, 1e-12);
  EXPECT_NEAR(r.selected_results->inclination_rpm_increase_pct, 80.2, 0.05);
  EXPECT_NEAR(r.selected_results->inclination_rpm_increase_pct, (1.0 / *r.eta - 1.0) * 100.0, 1e-9);
}

// Running exactly at the limit passes: 16400 / 164 = 100. A need of 100.01 becomes 100.1 and
// fails, while 99.95 rounds up to 100.0 and still passes.
TEST(Step2Sizing, SpeedVerdictAtTheLimit) {
  // Class 45 at 24 in: 164 ft³/h per rpm exactly, 100 rpm limit. Class 30A at 9 in:
  // 5.45 ft³/h per rpm, 100 rpm limit.
  struct Case {
    SpeedClass speed_class;
    int diameter;
    double qeq_ft3_h;
    double recommended;
    bool speed_ok;
  } cases[] = {
      {SpeedClass::c45, 24, 16400.0, 100.0, true},
      {SpeedClass::c45, 24, 100.01 * 164.0, 100.1, false},
      {SpeedClass::c30A, 9, 545.0, 100.0, true},
      {SpeedClass::c30A, 9, 5.45 * 99.95, 100.0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.qeq_ft3_h));
    CandidateConditions cond;
    cond.equivalent_capacity_ft3_h = c.qeq_ft3_h;
    cond.speed_class_code = c.speed_class;
    // At the nominal loading the table capacity applies unscaled, so the required speed is simply
    // the capacity divided by the table value.
    cond.trough_loading_percent = CEMA_NOMINAL_LOADING[c.speed_class];
    const auto cand = evaluate_candidate(cond, c.diameter);
    ASSERT_TRUE(cand);
    EXPECT_NEAR(cand->recommended_rpm, c.recommended, 1e-9);
    EXPECT_EQ(cand->speed_ok, c.speed_ok);
    // The conditions declare no lumps, so the speed verdict decides alone.
    EXPECT_EQ(cand->passes, c.speed_ok);
  }
}

// Rounding goes up so that the screw never falls short of its duty. A value already on a tenth
// must stay put, or a screw exactly at its limit would be pushed over it.
TEST(Step2Sizing, RoundUpToTenth) {
  EXPECT_EQ(round_up_to_tenth_rpm(80.997), 81.0);
  EXPECT_EQ(round_up_to_tenth_rpm(100.0), 100.0);
  EXPECT_NEAR(round_up_to_tenth_rpm(100.01), 100.1, 1e-12);
  EXPECT_NEAR(round_up_to_tenth_rpm(74.0158), 74.1, 1e-12);
  EXPECT_EQ(round_up_to_tenth_rpm(0.0), 0.0);
}

// The allowable speed is the lower of the table limit and the user's limit, so a user limit can
// tighten the table but not relax it.
TEST(Step2Sizing, UserLimitCapsEveryAllowableSpeed) {
  Step2Inputs in = worked_example();
  in.design.user_rpm_limit = 50.0;
  const Step2Result r = calculate_step2(in);
  ASSERT_EQ(r.candidates.size(), 8u);
  for (const auto& c : r.candidates) {
    SCOPED_TRACE(c.diameter_in);
    EXPECT_LE(c.allowable_max_rpm, 50.0);
    EXPECT_EQ(c.allowable_max_rpm, std::min(c.table_max_rpm, 50.0));
  }
  // 9 in needs 81 rpm, so the 12 in screw is the smallest that passes.
  EXPECT_EQ(r.selected_diameter_in, 12);

  // Zero means that no limit was entered. Taken literally, it would reject every diameter.
  in.design.user_rpm_limit = 0.0;  // no user limit
  for (const auto& c : calculate_step2(in).candidates) {
    EXPECT_EQ(c.allowable_max_rpm, c.table_max_rpm) << c.diameter_in;
  }
}

// A candidate must pass both checks. The 9 in screw is fast enough but takes class 3 lumps only up
// to 0.75 in, so the lump size moves the choice up to 18 in.
TEST(Step2Sizing, LumpsDecideTogetherWithSpeed) {
  Step2Inputs in = worked_example();
  // 1.575 in: needs the 18 in screw
  in.step1.lumps = {true, option::LumpBehavior::hard, option::LumpClass::class3, 40.0};
  const Step2Result r = calculate_step2(in);
  ASSERT_EQ(r.candidates.size(), 8u);
  EXPECT_TRUE(candidate(r, 9).speed_ok);
  EXPECT_FALSE(candidate(r, 9).lump_ok);
  EXPECT_EQ(candidate(r, 9).maximum_lump_in, 0.75);
  EXPECT_FALSE(candidate(r, 16).passes);
  EXPECT_TRUE(candidate(r, 18).passes);
  EXPECT_EQ(r.selected_diameter_in, 18);
}

// With a custom trough the class comes from the design's own choice, here 30B. The loading scales
// capacity, 12.9 * 20 / 30 = 8.6 at 12 in, but the table speed limit stays that of the class.
TEST(Step2Sizing, CustomLoadingScalesCapacityButKeepsClassSpeeds) {
  Step2Inputs in = worked_example();
  in.step1.trough_code = Trough::custom;
  in.step1.trough_loading_percent = 20.0;
  in.design.speed_class_code = SpeedClass::c30B;
  const Step2Result r = calculate_step2(in);
  EXPECT_EQ(r.speed_class_code, SpeedClass::c30B);
  ASSERT_EQ(r.candidates.size(), 8u);
  EXPECT_NEAR(candidate(r, 12).capacity_1rpm_ft3_h, 8.6, 1e-12);
  EXPECT_EQ(candidate(r, 12).table_max_rpm, 50.0);
  for (std::size_t i = 0; i < r.candidates.size(); ++i) {
    EXPECT_NEAR(r.candidates[i].capacity_1rpm_ft3_h,
                CEMA_CAPACITY_1RPM_FT3_H[i].values.c30B * 20.0 / 30.0, 1e-12);
  }
}

// A tabulated trough overrides the class held in Step 2. A custom or missing trough leaves the
// current class alone, and 30B is used if there is none.
TEST(Step2Sizing, SpeedClassFollowsStep1) {
  struct Case {
    std::optional<Trough> trough;
    std::optional<SpeedClass> current;
    SpeedClass synced;
  } cases[] = {
      {Trough::c45, std::nullopt, SpeedClass::c45},
      {Trough::c30A, SpeedClass::c15, SpeedClass::c30A},
      {Trough::c15, SpeedClass::c30B, SpeedClass::c15},
      {Trough::custom, std::nullopt, SpeedClass::c30B},
      {Trough::custom, SpeedClass::c45, SpeedClass::c45},
      {std::nullopt, std::nullopt, SpeedClass::c30B},
      {std::nullopt, SpeedClass::c30A, SpeedClass::c30A},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_code(c.trough)) + "/" + std::string(to_code(c.current)));
    EXPECT_EQ(synced_speed_class_code(c.trough, c.current), c.synced);
  }
}

// Each case takes away one thing the capacity needs: the duty, the efficiency, CF2 or CF1. The
// equivalent capacity is then 0.0 and no candidates are built, in either selection mode.
TEST(Step2Sizing, NothingToSize) {
  struct Case {
    const char* name;
    void (*change)(Step2Inputs&);
  } cases[] = {
      {"no duty", [](Step2Inputs& in) { in.design.internal_required_mass_kg_h = 0.0; }},
      {"long pitch on 5 degrees",
       [](Step2Inputs& in) {
         in.design.pitch_code = option::Pitch::long_pitch;
         in.design.inclination_deg = 5.0;
       }},
      {"cut-and-folded below 30 %",
       [](Step2Inputs& in) {
         in.design.flight_code = option::Flight::cut_folded;
         in.step1.trough_code = Trough::custom;
         in.step1.trough_loading_percent = 25.0;
       }},
      {"custom pitch without ratio",
       [](Step2Inputs& in) {
         in.design.pitch_code = option::Pitch::custom;
         in.design.pitch_ratio = 0.0;
       }},
  };
  for (const auto& c : cases) {
    for (const option::SelectionMode mode :
         {option::SelectionMode::automatic, option::SelectionMode::manual}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::string(to_code(mode)));
      Step2Inputs in = worked_example();
      c.change(in);
      in.design.selection_mode_code = mode;
      in.design.selected_diameter_in = 12;
      // A leftover speed from an earlier selection. It must be cleared to 0.0, as there is no
      // screw left to run at it.
      in.design.operating_rpm = 55.0;
      const Step2Result r = calculate_step2(in);
      EXPECT_EQ(r.equivalent_capacity_m3_h, 0.0);
      EXPECT_TRUE(r.candidates.empty());
      EXPECT_FALSE(r.selected_candidate);
      EXPECT_FALSE(r.selected_results);
      EXPECT_EQ(r.operating_rpm, 0.0);
      // Manual mode keeps the user's diameter for display.
      EXPECT_EQ(r.selected_diameter_in, mode == option::SelectionMode::manual ? 12 : 0);
    }
  }
  Step2Inputs in = worked_example();
  in.design.pitch_code = option::Pitch::long_pitch;
  in.design.inclination_deg = 5.0;
  const Step2Result r = calculate_step2(in);
  EXPECT_FALSE(r.eta);
  // The factors that can be found are still reported, even though the missing efficiency stops the
  // sizing.
  EXPECT_EQ(r.cf1, 0.67);

  in = worked_example();
  in.design.flight_code = option::Flight::cut_folded;
  // The trough code stays 30A here, so this shows that the rating goes by the loading percentage
  // and not by the category.
  in.step1.trough_loading_percent = 25.0;
  EXPECT_FALSE(calculate_step2(in).cf2);  // not rated: "N.R."
}

// Calls the candidate step directly, to show that it stops on zero capacity by itself. Otherwise
// all the diameters would pass at 0 rpm.
TEST(Step2Sizing, NoCandidateWithoutDuty) {
  CandidateConditions cond;
  cond.equivalent_capacity_ft3_h = 441.0;
  cond.trough_loading_percent = 30.0;
  cond.speed_class_code = SpeedClass::c30A;
  EXPECT_EQ(evaluate_candidates(cond).size(), 8u);
  cond.equivalent_capacity_ft3_h = 0.0;
  EXPECT_TRUE(evaluate_candidates(cond).empty());
}

// Automatic mode ignores the stored diameter and takes the smallest candidate that passes, or
// none. Manual mode keeps the user's diameter even if it fails, so its results can still be shown.
// A user limit of 1 rpm is used to make them all fail: even 24 in needs 4.1 rpm.
TEST(Step2Sizing, ManualAndAutomaticSelection) {
  const option::SelectionMode automatic = option::SelectionMode::automatic,
                              manual = option::SelectionMode::manual;
  struct Case {
    const char* name;
    option::SelectionMode mode;
    int diameter;
    double user_limit;
    int selected;
    bool has_candidate;
    double operating;  // after a run that resets the operating speed
  } cases[] = {
      {"auto picks the smallest passing", automatic, 6, 0.0, 9, true, 81.0},
      {"manual keeps a failing 6 in", manual, 6, 0.0, 6, true, 296.3},
      {"manual 12 in", manual, 12, 0.0, 12, true, 34.3},
      {"manual without a diameter", manual, 0, 0.0, 0, false, 0.0},
      {"auto with nothing passing", automatic, 12, 1.0, 0, false, 0.0},
      {"manual with nothing passing", manual, 24, 1.0, 24, true, 4.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Step2Inputs in = worked_example();
    in.design.selection_mode_code = c.mode;
    in.design.selected_diameter_in = c.diameter;
    in.design.user_rpm_limit = c.user_limit;
    // A stale speed that differs from all the expected ones, so a run that failed to replace it
    // would show.
    in.design.operating_rpm = 66.0;
    const Step2Result r = calculate_step2(in);
    EXPECT_EQ(r.selected_diameter_in, c.selected);
    ASSERT_EQ(r.selected_candidate.has_value(), c.has_candidate);
    EXPECT_EQ(r.selected_results.has_value(), c.has_candidate);
    if (c.has_candidate) {
      EXPECT_EQ(r.selected_candidate->diameter_in, c.selected);
      EXPECT_EQ(r.operating_rpm, r.selected_candidate->recommended_rpm);
    }
    EXPECT_NEAR(r.operating_rpm, c.operating, 1e-9);
  }
}

// A reset takes the candidate's recommended speed, or 0.0 without a candidate. Without a reset the
// current speed is kept, except that 0.0 with a candidate counts as not set yet and takes the
// recommended 81.0.
TEST(Step2Sizing, OperatingSpeedSurvivesRecalculationWithoutReset) {
  CandidateResult c9;
  c9.diameter_in = 9;
  c9.recommended_rpm = 81.0;
  struct Case {
    bool selected;
    bool reset;
    double current;
    double expected;
  } cases[] = {
      {true, true, 90.0, 81.0}, {true, false, 90.0, 90.0},  {true, false, 0.0, 81.0},
      {false, true, 90.0, 0.0}, {false, false, 90.0, 90.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.selected) + std::to_string(c.reset) + std::to_string(c.current));
    const auto sel = c.selected ? std::optional<CandidateResult>(c9) : std::nullopt;
    EXPECT_EQ(operating_rpm_after_selection(sel, c.reset, c.current), c.expected);
  }

  Step2Inputs in = worked_example();
  in.reset_operating_speed = false;
  in.design.operating_rpm = 90.0;
  const Step2Result r = calculate_step2(in);
  EXPECT_EQ(r.operating_rpm, 90.0);
  ASSERT_TRUE(r.selected_results);
  EXPECT_NEAR(r.selected_results->speed_margin_pct, 10.0, 1e-9);
  // The capacity margin follows the speed actually run: 90 / 80.997 - 1 is about 11.1 % above the
  // duty.
  EXPECT_NEAR(r.selected_results->capacity_margin_pct, (90.0 / 80.99694202176282 - 1) * 100, 1e-6);
}

TEST(Step2Sizing, SelectedResultsStayFinite) {
  CandidateResult c;
  c.diameter_in = 12;
  c.required_rpm = 50.0;
  c.allowable_max_rpm = 90.0;
  // η absent or zero counts as 1.0.
  for (const auto eta : {std::optional<double>{}, std::optional<double>{0.0}}) {
    const auto s = selected_step2_results(c, 60.0, eta);
    EXPECT_EQ(s.horizontal_reference_rpm, 50.0);
    EXPECT_EQ(s.inclination_rpm_increase_pct, 0.0);
    EXPECT_NEAR(s.capacity_margin_pct, 20.0, 1e-12);
  }
  // A diameter without capacity per rpm (zero loading) needs an infinite speed: it
  // fails, and its percentages read 0 rather than NaN.
  CandidateConditions cond;
  cond.equivalent_capacity_ft3_h = 100.0;
  cond.speed_class_code = SpeedClass::c30A;
  // Zero loading scales the capacity per rpm to zero while the duty stays positive, which makes
  // the required speed infinite.
  cond.trough_loading_percent = 0.0;
  const auto inf = evaluate_candidate(cond, 12);
  ASSERT_TRUE(inf);
  EXPECT_TRUE(std::isinf(inf->required_rpm));
  EXPECT_FALSE(inf->speed_ok);
  const auto s = selected_step2_results(*inf, inf->recommended_rpm, 0.5);
  EXPECT_TRUE(std::isfinite(s.capacity_margin_pct));
  EXPECT_TRUE(std::isfinite(s.speed_margin_pct));
  EXPECT_EQ(s.inclination_rpm_increase_pct, 0.0);
  // The other way round, a zero allowable speed gives no speed margin.
  c.allowable_max_rpm = 0.0;
  // The margin divides by the allowable speed, so zero has to be handled before the division.
  EXPECT_EQ(selected_step2_results(c, 60.0, 1.0).speed_margin_pct, 0.0);
}

// The basis names the side the user entered, and the other side is derived through the density:
// 10000 / 800 = 12.5, or 12.5 * 800 = 10000. The 3.0 is a stale value that must be overwritten. It
// survives only on the mass basis without a density, where dividing is impossible; on the volume
// basis the mass simply becomes 0.
TEST(Step2Sizing, DutyDerivation) {
  const option::CapacityBasis mass = option::CapacityBasis::mass,
                              volume = option::CapacityBasis::volume;
  struct Case {
    option::CapacityBasis basis;
    double mass, volume, density;
    double out_mass, out_volume;
  } cases[] = {
      {mass, 10000.0, 3.0, 800.0, 10000.0, 12.5},
      {volume, 3.0, 12.5, 800.0, 10000.0, 12.5},
      {mass, 10000.0, 3.0, 0.0, 10000.0, 3.0},  // no density: volume unchanged
      {volume, 3.0, 12.5, 0.0, 0.0, 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_code(c.basis)) + " at " + std::to_string(c.density));
    const Step2Duty d = derive_step2_duty(c.basis, c.mass, c.volume, c.density);
    EXPECT_NEAR(d.mass_kg_h, c.out_mass, 1e-9);
    EXPECT_NEAR(d.volume_m3_h, c.out_volume, 1e-12);
  }
}

}  // namespace
}  // namespace orvan
