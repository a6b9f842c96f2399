/*
 * Pins down how a shaft joint is rated against motor torque, along with the helpers that recommend
 * a joint and split the conveyor into sections. The rating tests take one worked input, change a
 * few fields and read torques, limiting key and verdict from calculate_torque. Four ratings
 * compete there, and the smallest positive one becomes the allowable torque. Results come back in
 * N-m while the expected ratings are mostly in in-lbf, so in_lb converts before comparing. The
 * later tests call the recommendation, count and distribution functions directly, without a torque
 * input.
 */
#include "core/steps/step4/torque_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace orvan {
namespace {

// Returns a new value on every call, so a test can overwrite fields without affecting the next
// one. The duty of 5.5 kW at 100 rpm gives 9550 * 5.5 / 100 = 525.25 N-m.
TorqueInput worked_example() {
  TorqueInput in;
  in.joint_code = option::Joint::j2;
  in.bolt_grade_code = option::BoltGrade::a307;
  in.bolt_count = 2;
  in.removable_key_code = option::YesNo::no;
  in.shaft_material_code = option::ShaftMaterial::c1018;
  in.motor_kw = 5.5;
  in.operating_rpm = 100.0;
  return in;
}

double in_lb(double n_m) { return n_m / NM_PER_IN_LB; }

// Two bolts at 3800 in-lbf each give 7600, the same as the shaft rating. Utilization is required
// over allowable, 525.25 / 858.685 = 61.17 %. Margin is the inverse ratio less one, 858.685 /
// 525.25 - 1 = 63.48 %, so the two percentages need not add up to 100.
TEST(TorqueCalculation, WorkedExampleBoltShearGovernsTheTie) {
  const auto r = calculate_torque(worked_example());
  EXPECT_NEAR(r.required_torque_nm, 525.25, 5e-4);
  EXPECT_NEAR(in_lb(r.required_torque_nm), 4649.0, 0.5);
  EXPECT_NEAR(r.t1_nm, 858.685, 5e-4);
  EXPECT_NEAR(in_lb(r.t1_nm), 7600.0, 1e-9);
  EXPECT_NEAR(in_lb(r.t2_nm), 7860.0, 1e-9);
  EXPECT_NEAR(in_lb(r.t3_nm), 14250.0, 1e-9);
  EXPECT_NEAR(in_lb(r.shaft_nm), 7600.0, 1e-9);
  // The tie has to hold bit for bit. If the two values rounded differently, the smaller would win
  // by value and the order of the ratings would no longer decide the key.
  EXPECT_EQ(r.t1_nm, r.shaft_nm);
  EXPECT_EQ(r.limiting_key, "lim_bolt_shear");  // first of the tied pair
  EXPECT_EQ(r.allowable_nm, r.t1_nm);
  EXPECT_NEAR(r.utilization, 61.17, 5e-3);
  EXPECT_NEAR(r.margin, 63.48, 5e-3);
  EXPECT_TRUE(r.passes);
  EXPECT_EQ(r.shaft_diameter_in, 2.0);
  EXPECT_EQ(r.pipe_nominal_in, 2.5);
  EXPECT_EQ(r.pipe_inertia_in4, 1.53);
}

// Different options move different ratings. With j1_5 and three bolts, A325 lifts T1 from 5490 to
// 13725, a factor of 2.5. On j3_4 a removable key cuts T3 from 43000 to 23650, and C1045 raises
// the shaft rating from 28350 to 35440. With A325, three bolts, the key and C1045 together, 23650
// is the smallest of the four, so the pipe limits.
TEST(TorqueCalculation, RatingsFollowTheJointOptions) {
  struct Case {
    const char* joint;
    const char* grade;
    int bolts;
    const char* key;
    const char* shaft;
    double t1, t2, t3, shaft_rating;  // in-lbf
    const char* limiting;
  };
  const Case cases[] = {
      // A325 multiplies only T1; the shaft then governs.
      {"j1_5", "A325", 3, "no", "C1018", 13725, 7500, 7500, 3070, "lim_shaft"},
      {"j1_5", "A307", 3, "no", "C1018", 5490, 7500, 7500, 3070, "lim_shaft"},
      {"j3_4", "A307", 2, "no", "C1018", 16400, 25000, 43000, 28350, "lim_bolt_shear"},
      {"j3_4", "A307", 2, "yes", "C1018", 16400, 25000, 23650, 28350, "lim_bolt_shear"},
      {"j3_4", "A307", 2, "no", "C1045", 16400, 25000, 43000, 35440, "lim_bolt_shear"},
      {"j3_4", "A325", 3, "yes", "C1045", 61500, 37500, 23650, 35440, "lim_pipe"},
      {"j3_7_16", "A307", 1, "no", "C1018", 12800, 10900, 43000, 42470, "lim_bolt_bearing"},
      {"j1", "A307", 1, "no", "C1018", 690, 985, 3140, 820, "lim_bolt_shear"},
      // Bearing and pipe tie at 7500, but even the C-1045 shaft stays below them.
      {"j1_5", "A325", 3, "no", "C1045", 13725, 7500, 7500, 3850, "lim_shaft"},
      {"j3_3_5", "A307", 2, "yes", "C1018", 16400, 15540, 19250, 28350, "lim_bolt_bearing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + " " + c.grade + " x" + std::to_string(c.bolts) + " key " +
                 c.key + " " + c.shaft);
    auto in = worked_example();
    // The result of from_code is dereferenced without a check, so a new row must use codes that
    // the option types know.
    in.joint_code = *from_code<option::Joint>(c.joint);
    in.bolt_grade_code = *from_code<option::BoltGrade>(c.grade);
    in.bolt_count = c.bolts;
    in.removable_key_code = *from_code<option::YesNo>(c.key);
    in.shaft_material_code = *from_code<option::ShaftMaterial>(c.shaft);
    const auto r = calculate_torque(in);
    EXPECT_NEAR(in_lb(r.t1_nm), c.t1, 1e-8);
    EXPECT_NEAR(in_lb(r.t2_nm), c.t2, 1e-8);
    EXPECT_NEAR(in_lb(r.t3_nm), c.t3, 1e-8);
    EXPECT_NEAR(in_lb(r.shaft_nm), c.shaft_rating, 1e-8);
    EXPECT_EQ(r.limiting_key, c.limiting);
  }
}

// A joint passes when the required torque is above zero and no more than the allowable plus a tiny
// tolerance. Zero torque must fail although it lies below the allowable, and margin is then
// reported as 0 because its ratio would divide by zero. At 15 kW the torque is 1432.5 N-m, so
// utilization is about 166.8 % and margin about -40.1 %.
TEST(TorqueCalculation, PassRuleAndPercentages) {
  struct Case {
    const char* name;
    double motor_kw;
    double rpm;
    bool passes;
    double utilization;
    double margin;
  };
  // The rows turn this torque back into motor power with kW = torque * rpm / 9550. Doubles near
  // 859 are about 1.1e-13 apart, so offsets of 0.5e-12 and 2e-12 N-m stay distinguishable on
  // either side of the tolerance.
  const double allowable = 7600.0 * NM_PER_IN_LB;  // j2, 2 A307 bolts
  const Case cases[] = {
      {"no motor: zero torque fails, utilization 0", 0.0, 100.0, false, 0.0, 0.0},
      {"no speed", 5.5, 0.0, false, 0.0, 0.0},
      {"negative speed", 5.5, -100.0, false, 0.0, 0.0},
      {"allowable exactly met", allowable * 100.0 / 9550.0, 100.0, true, 100.0, 0.0},
      // The full torque may exceed the allowable by up to 1e-12 N-m and still pass.
      {"over by 0.5e-12 N-m", (allowable + 0.5e-12) * 100.0 / 9550.0, 100.0, true, 100.0, 0.0},
      {"over by 2e-12 N-m", (allowable + 2e-12) * 100.0 / 9550.0, 100.0, false, 100.0, 0.0},
      {"overloaded joint", 15.0, 100.0, false, 1432.5 / allowable * 100.0,
       (allowable / 1432.5 - 1.0) * 100.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto in = worked_example();
    in.motor_kw = c.motor_kw;
    in.operating_rpm = c.rpm;
    const auto r = calculate_torque(in);
    EXPECT_EQ(r.passes, c.passes);
    EXPECT_NEAR(r.utilization, c.utilization, 1e-9);
    EXPECT_NEAR(r.margin, c.margin, 1e-9);
    EXPECT_NEAR(r.allowable_nm, allowable, 1e-12);  // the joint still rates
  }
}

// A zero rating means there is none, so it has to be skipped when the smallest is picked;
// otherwise the allowable torque would drop to 0. The pipe rating of 14250 is still present but
// larger than the shaft's.
TEST(TorqueCalculation, BoltCountOutsideTheTableGivesNoBoltRatings) {
  auto in = worked_example();
  in.bolt_count = 4;
  const auto r = calculate_torque(in);
  EXPECT_EQ(r.t1_nm, 0.0);
  EXPECT_EQ(r.t2_nm, 0.0);
  EXPECT_EQ(r.limiting_key, "lim_shaft");  // the shaft (7600) is now the smallest positive
}

// Two negative inputs would give a positive quotient of 525.25, so the signs must be checked on
// the inputs and not on the result.
TEST(TorqueCalculation, FullMotorTorque) {
  EXPECT_NEAR(full_motor_torque_nm(5.5, 100.0), 525.25, 1e-12);
  EXPECT_EQ(full_motor_torque_nm(0.0, 100.0), 0.0);
  EXPECT_EQ(full_motor_torque_nm(5.5, 0.0), 0.0);
  EXPECT_EQ(full_motor_torque_nm(-5.5, -100.0), 0.0);
}

// Plain division would turn an infinite speed into zero torque by itself, but NaN would spread
// through the result and infinite power would give infinite torque. All of these must end as
// exactly 0 and not pass.
TEST(TorqueCalculation, NonFiniteDutyGivesZeroTorque) {
  for (double bad :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    auto in = worked_example();
    in.operating_rpm = bad;
    const auto r = calculate_torque(in);
    EXPECT_EQ(r.required_torque_nm, 0.0);
    EXPECT_FALSE(r.passes);
    in = worked_example();
    in.motor_kw = bad;
    EXPECT_EQ(calculate_torque(in).required_torque_nm, 0.0);
  }
}

TEST(TorqueCalculation, ResultsEntriesInTableOrder) {
  const auto r = calculate_torque(worked_example());
  const auto e = r.to_entries();
  // Stops the test on a size mismatch, since the loop below indexes both sequences with the same
  // counter.
  ASSERT_EQ(e.size(), STEP4_RESULT_KEYS.size());
  for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].first, STEP4_RESULT_KEYS[i]);
  const auto m = r.to_map();
  EXPECT_EQ(std::get<double>(m.at("required_torque_nm")), r.required_torque_nm);
  EXPECT_EQ(std::get<double>(m.at("allowable_nm")), r.allowable_nm);
  EXPECT_EQ(std::get<double>(m.at("pipe_inertia_in4")), 1.53);
  EXPECT_TRUE(std::get<bool>(m.at("passes")));
  EXPECT_EQ(std::get<std::string>(m.at("limiting_key")), "lim_bolt_shear");
}

// The pipe diameter is tried first, within 1e-6 in, and the screw diameter decides only when no
// pipe matches. The fallback steps up with size: 9 gives j1_5, 10 and 12 give j2, 14 gives
// j2_7_16, 20 gives j3_3_5 and 21 gives j3_7_16.
TEST(JointRecommendation, PipeMatchThenDiameterRule) {
  struct Case {
    std::optional<CandidatePipe> candidate;
    int selected;
    const char* expected;
  };
  const Case cases[] = {
      // Step 2 candidates with their first listed pipe.
      {CandidatePipe{6, 2.375}, 0, "j1_5"},
      {CandidatePipe{9, 2.375}, 0, "j1_5"},
      {CandidatePipe{12, 2.875}, 0, "j2"},
      {CandidatePipe{14, 3.5}, 0, "j2_7_16"},
      {CandidatePipe{16, 4.0}, 0, "j3_3_5"},
      {CandidatePipe{18, 4.0}, 0, "j3_3_5"},
      {CandidatePipe{20, 4.0}, 0, "j3_3_5"},
      {CandidatePipe{24, 4.5}, 0, "j3_7_16"},
      // The shared 4.5-in pipe splits at 18 in.
      {CandidatePipe{18, 4.5}, 0, "j3_7_16"},
      {CandidatePipe{16, 4.5}, 0, "j3_4"},
      {CandidatePipe{9, 1.66}, 0, "j1"},             // a pipe match may give j1
      {CandidatePipe{12, 2.375 + 5e-7}, 0, "j1_5"},  // within 1e-06
      {CandidatePipe{12, 2.375 + 2e-6}, 0, "j2"},    // outside: by the diameter
      // Near 4.5 both 4.5-in joints match, but only exactly 4.5 splits at 18 in.
      {CandidatePipe{20, 4.5 + 5e-7}, 0, "j3_4"},
      // No pipe match: by the candidate's diameter, never the selected one.
      {CandidatePipe{12, 3.0}, 24, "j2"},
      {CandidatePipe{30, 6.625}, 6, "j3_7_16"},
      // No candidate: by the selected diameter.
      {std::nullopt, 0, "j1_5"},
      {std::nullopt, 9, "j1_5"},
      {std::nullopt, 10, "j2"},
      {std::nullopt, 12, "j2"},
      {std::nullopt, 14, "j2_7_16"},
      {std::nullopt, 20, "j3_3_5"},
      {std::nullopt, 21, "j3_7_16"},
      {std::nullopt, 36, "j3_7_16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.candidate ? std::to_string(c.candidate->diameter_in) + " in / " +
                                   std::to_string(c.candidate->pipe_od_in)
                             : "selected " + std::to_string(c.selected));
    EXPECT_EQ(to_code(recommended_joint_code(c.candidate, c.selected)), c.expected);
  }
}

// The default count is the length divided by 12 ft (3.6576 m), rounded up: 30 / 3.6576 = 8.2 gives
// 9. An exact multiple must not gain a section, so 24 ft stays at 2, while 3.66 m is just over one
// section and needs 2.
TEST(SectionCounts, DefaultFromLengthAndSpinClamping) {
  EXPECT_EQ(default_section_count(30.0), 9);
  EXPECT_EQ(default_section_count(200.0), 55);  // not limited here; the spin box holds 50
  EXPECT_EQ(section_count_from_value(55.0), 50);
  EXPECT_EQ(default_section_count(3.6576), 1);  // exactly one 12-ft section
  EXPECT_EQ(default_section_count(24.0 * M_PER_FT), 2);
  EXPECT_EQ(default_section_count(3.66), 2);
  EXPECT_EQ(default_section_count(0.01), 1);
  EXPECT_EQ(default_section_count(0.0), std::nullopt);  // keeps the previous count
  EXPECT_EQ(default_section_count(-5.0), std::nullopt);
  EXPECT_EQ(default_section_count(std::numeric_limits<double>::quiet_NaN()), std::nullopt);

  // Halves round to the even neighbour before the limits apply: 2.5 gives 2, 3.5 gives 4 and 48.5
  // gives 48. Bolts are held to 1..3 and sections to 1..50, so 3.5 ends as 3 bolts but 4 sections.
  // Huge values must be limited before conversion to int, which is undefined out of range, and NaN
  // takes the lower limit.
  struct Case {
    double value;
    int bolts;
    int sections;
  };
  const Case cases[] = {
      {5.0, 3, 5},
      {2.5, 2, 2},
      {1.5, 2, 2},
      {3.5, 3, 4},
      {0.0, 1, 1},
      {-4.0, 1, 1},
      {2.49, 2, 2},
      {2.51, 3, 3},
      {7.0, 3, 7},
      {49.5, 3, 50},
      {48.5, 3, 48},
      {1e300, 3, 50},
      {std::numeric_limits<double>::quiet_NaN(), 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(bolt_count_from_value(c.value), c.bolts);
    EXPECT_EQ(section_count_from_value(c.value), c.sections);
  }
}

// Section i of n, counted from 1, carries (n - i + 1) / n of the torque. The first therefore has
// the full value and the last still has 1/n: 525.25 over three sections leaves about 175.08 N-m in
// the last.
TEST(SectionDistribution, LinearFromTheDriveEnd) {
  const auto four = section_distribution(1000.0, 4);
  ASSERT_EQ(four.size(), 4u);
  const double fractions[] = {1.0, 0.75, 0.5, 0.25};
  for (std::size_t i = 0; i < four.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(four[i].section, static_cast<int>(i) + 1);
    EXPECT_DOUBLE_EQ(four[i].fraction, fractions[i]);
    EXPECT_DOUBLE_EQ(four[i].torque_nm, 1000.0 * fractions[i]);
  }
  const auto none = section_distribution(0.0, 0);  // at least one section
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].fraction, 1.0);
  EXPECT_EQ(none[0].torque_nm, 0.0);
  EXPECT_NEAR(section_distribution(525.25, 3).back().torque_nm, 525.25 / 3.0, 1e-12);
}

}  // namespace
}  // namespace orvan
