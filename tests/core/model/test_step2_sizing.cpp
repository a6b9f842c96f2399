/*
 * Drives the Step 2 model through its fixture and checks how a duty becomes a screw size. Mass
 * flow becomes volume flow, is corrected for design factor, pitch, flight and inclination, and is
 * divided by each diameter's capacity per rpm to give a required speed, which is judged against
 * the allowable one. After start-up, the tests first finish Step 1, then enter a duty or change an
 * entry, and compare the stored state with the texts on the screen. The default duty of 10 t/h at
 * 800 kg/m³ is the shared baseline: 12.5 m³/h, carried by a 9 in screw at 81 rpm.
 */
#include <cmath>
#include <numbers>

#include "core/base/units.h"
#include "step2_support.h"

namespace orvan::test {
namespace {

// Step 1 is not completed here, so this pins the empty state: no rows, a speed of zero, a locked
// diameter box and a disabled Next button.
TEST_F(Step2Test, StartUpShowsNoCandidateAndOnlyTheBearingNote) {
  EXPECT_TRUE(s2().candidates.rows().empty());
  EXPECT_FALSE(s2().diameter_combo.enabled());
  EXPECT_EQ(s2().operating_rpm_spin.text(), "0.0");
  EXPECT_EQ(s2().notes.text(), app->tr("bearing_pending"));
  EXPECT_EQ(s2().notes.tone(), Tone::neutral);
  EXPECT_EQ(s2().summary.text(), app->tr("no_candidate"));
  EXPECT_FALSE(s2().next_button.enabled());
}

TEST_F(Step2Test, WorkedExampleMetricSelectsNineInchAt81Rpm) {
  complete_step1();
  enter_duty();
  EXPECT_EQ(s2().trough_loading.text(), "30A / 30.0%");
  EXPECT_EQ(st().step2.speed_class_code, option::SpeedClass::c30A);
  // 10,000 kg/h divided by 800 kg/m³ gives 12.5 m³/h, and 12.5 × 35.3147 gives the 441.43 ft³/h
  // shown beside it.
  EXPECT_NEAR(st().step2.internal_required_volume_m3_h, 12.5, 1e-12);
  EXPECT_EQ(s2().calculated_volume.text(), "12.500 m³/h / 441.43 ft³/h");
  EXPECT_EQ(s2().pitch_factor.text(), "1.0000");
  EXPECT_EQ(s2().cf2.text(), "1.0000");
  EXPECT_EQ(s2().cf3.text(), "1.0000");
  EXPECT_EQ(s2().inclination_eff.text(), "1.00000");
  // All correction factors are 1 on this level, standard-pitch duty, so the adjusted capacity must
  // equal the calculated one.
  EXPECT_EQ(s2().adjusted_capacity.text(), "12.500 m³/h / 441.43 ft³/h");

  ASSERT_EQ(st().step2_candidates.size(), 8u);
  // The cells run: diameter, pipe OD, capacity at 1 rpm, required rpm, allowable rpm, lump limit,
  // verdict. The 6 in screw needs 296.3 rpm but may only turn at 120, so it fails.
  EXPECT_EQ(row_of(6)->cells,
            (std::vector<std::string>{"152", "60", "0.042", "296.3", "120.0", "—", "FAIL"}));
  EXPECT_EQ(row_of(6)->tone, Tone::error);
  // 441.43 ft³/h divided by 5.45 ft³/h per rpm is 80.997 rpm, shown as 81.0 and below the limit of
  // 100.
  EXPECT_EQ(row_of(9)->cells,
            (std::vector<std::string>{"229", "60", "0.154", "81.0", "100.0", "—", "PASS"}));
  EXPECT_EQ(row_of(9)->tone, Tone::success);

  // Automatic mode takes the smallest passing diameter. State, highlighted row and combo text must
  // all agree on it.
  EXPECT_EQ(st().step2.selected_diameter_in, 9);
  ASSERT_TRUE(st().selected_candidate);
  EXPECT_EQ(st().selected_candidate->diameter_in, 9);
  EXPECT_EQ(s2().candidates.highlighted(), index_of(9));
  EXPECT_EQ(s2().diameter_combo.text(), "228.6 mm (9 in)");
  EXPECT_EQ(s2().pipe_od.text(), "60.3 mm (2.375 in)");
  EXPECT_EQ(s2().operating_rpm_spin.text(), "81.0");
  EXPECT_DOUBLE_EQ(step2().operating_speed_rpm(), 81.0);
  EXPECT_EQ(s2().calculated_rpm.text(), "81.00 rpm");
  // The capacity margin compares operating with required speed, 81.0 / 80.997 − 1, which rounds to
  // 0.0%. The speed margin is the part of the limit left unused, (100 − 81) / 100 = 19%.
  EXPECT_EQ(s2().capacity_margin.text(), "0.0%");
  EXPECT_EQ(s2().speed_margin.text(), "19.0%");
  EXPECT_EQ(s2().max_rpm.text(), "100.0 rpm");
  EXPECT_EQ(s2().lump_allowance.text(), app->tr("not_required"));
  EXPECT_EQ(s2().lump_status.text(), "PASS");
  EXPECT_NE(s2().summary.text().find("D = 228.6 mm (9 in)\nPipe OD = 60.3 mm (2.375 in)"),
            std::string::npos);
  EXPECT_NE(s2().summary.text().find("Noper = 81.0 rpm\nNmax = 100.0 rpm\nη = 1.00000"),
            std::string::npos);

  // A unit switch rewrites the size and capacity cells (0.154 m³/h is 5.45 ft³/h) but leaves the
  // speeds and the verdict as they were.
  choose_units("imperial");
  EXPECT_EQ(row_of(9)->cells,
            (std::vector<std::string>{"9", "2.375", "5.45", "81.0", "100.0", "—", "PASS"}));
  EXPECT_EQ(s2().diameter_combo.text(), "9 in (228.6 mm)");
}

TEST_F(Step2Test, InclinedWorkedExampleSelectsTwelveInch) {
  complete_step1();
  enter_duty();
  s2().design_factor_spin.set_value(1.2);
  s2().inclination_spin.set_value(20.0);
  EXPECT_EQ(s2().inclination_eff.text(), "0.55479");
  // 12.5 m³/h × 1.2 design factor ÷ 0.55479 inclination efficiency = 27.037 m³/h, the
  // level-conveyor equivalent from which the speeds follow.
  EXPECT_NEAR(step2().result().equivalent_capacity_m3_h, 27.037, 0.0005);
  EXPECT_EQ(row_of(9)->cells[3], "175.2");
  EXPECT_EQ(row_of(9)->tone, Tone::error);
  EXPECT_EQ(row_of(12)->cells[3], "74.0");  // unrounded; the verdict uses the rounded 74.1
  // The recommended speed is rounded up to the next 0.1 rpm. Rounding to nearest would give 74.0,
  // slightly too slow for the duty.
  EXPECT_DOUBLE_EQ(st().selected_candidate->recommended_rpm, 74.1);
  EXPECT_EQ(st().step2.selected_diameter_in, 12);
  // The increase is measured against the same screw lying level: 1 / 0.55479 − 1 = 80.2%.
  EXPECT_EQ(s2().inclination_rpm_increase.text(), "80.2%");
  const auto& r = *step2().result().selected_results;
  EXPECT_NEAR(r.horizontal_reference_rpm, r.required_rpm * 0.55479, 0.01);
  // The lift is the 10 m conveyor length times the sine of the angle, about 3.42 m.
  EXPECT_EQ(s2().vertical_lift.text(),
            length_display(10.0 * std::sin(20.0 * std::numbers::pi / 180.0)));
}

// The field holds at most 10,000 rpm; the figures follow what it holds.
TEST_F(Step2Test, ManualSpeedAboveTheFieldRangeUsesTheClampedSpeed) {
  complete_step1();
  // Manual mode is chosen before there is a duty, which pins the 6 in screw. In automatic mode the
  // overload below would leave nothing selected.
  step2().on_selection_mode_selected(option::SelectionMode::manual);
  EXPECT_EQ(st().step2.selected_diameter_in, 6);
  enter_duty(1000.0);
  ASSERT_TRUE(st().selected_candidate);
  EXPECT_EQ(st().selected_candidate->diameter_in, 6);
  // 1000 t/h is 1250 m³/h, a hundred times the baseline, so the 6 in screw needs a hundred times
  // its 296.264 rpm, far above what the speed field can hold.
  EXPECT_NEAR(st().selected_candidate->required_rpm, 29626.4, 0.1);
  EXPECT_EQ(s2().operating_rpm_spin.text(), "10000.0");
  const auto& r = *step2().result().selected_results;
  EXPECT_DOUBLE_EQ(r.operating_rpm, 10000.0);
  // Both margins use the clamped 10,000 rpm: 10,000 / 29,626.4 − 1 = −66.25%, and (120 − 10,000) /
  // 120 = −8233.3%. Using the unclamped speed would make the figures disagree with the field.
  EXPECT_NEAR(r.capacity_margin_pct, -66.25, 0.01);
  EXPECT_NEAR(r.speed_margin_pct, -8233.3, 0.05);
  EXPECT_EQ(s2().speed_margin.text(), "-8233.3%");
  EXPECT_NE(s2().summary.text().find("Noper = 10000.0 rpm"), std::string::npos);
  EXPECT_EQ(status("check_speed2"), required_text());
  EXPECT_EQ(row_of(6)->tone, Tone::error);
}

TEST_F(Step2Test, OperatingSpeedEditKeepsCandidatesAndChecksTheLimits) {
  complete_step1();
  enter_duty();  // 9 in: required 80.997 rpm, allowable 100 rpm
  const auto candidates = st().step2_candidates;
  struct Case {
    double rpm;
    bool passes;
  };
  // Both limits are inclusive at one decimal: 81.0 just covers 80.997 and 100.0 equals the
  // allowable speed, while 80.9 and 100.1 fall one step outside.
  for (const Case c :
       {Case{81.0, true}, Case{80.9, false}, Case{100.0, true}, Case{100.1, false}}) {
    SCOPED_TRACE(c.rpm);
    s2().operating_rpm_spin.set_value(c.rpm);
    // The operating speed is judged after sizing, so editing it must alter neither the candidate
    // table nor the chosen diameter.
    EXPECT_EQ(st().step2_candidates, candidates);
    EXPECT_EQ(st().step2.selected_diameter_in, 9);
    EXPECT_EQ(status("check_speed2"), c.passes ? complete_text() : required_text());
    EXPECT_EQ(s2().review_check.enabled(), c.passes);
    EXPECT_NE(s2().summary.text().find("Noper = " + fixed(c.rpm, 1) + " rpm"), std::string::npos);
  }
  s2().operating_rpm_spin.set_value(90.0);
  EXPECT_EQ(s2().capacity_margin.text(),
            fixed((90.0 / st().selected_candidate->required_rpm - 1) * 100, 1) + "%");
  EXPECT_EQ(s2().speed_margin.text(), "10.0%");
}

TEST_F(Step2Test, DoubleClickOnACandidateSelectsItManually) {
  complete_step1();
  enter_duty();
  step2().use_candidate_from_tree(std::nullopt);  // no row selected: nothing happens
  EXPECT_EQ(st().step2.selection_mode_code, option::SelectionMode::automatic);
  // 95 rpm differs from the recommended speed of both candidates, so the reset checked below
  // cannot pass by accident.
  s2().operating_rpm_spin.set_value(95.0);
  step2().use_candidate_from_tree(index_of(12));
  EXPECT_EQ(st().step2.selection_mode_code, option::SelectionMode::manual);
  EXPECT_EQ(s2().selection_mode_combo.text(), app->tr("manual"));
  EXPECT_TRUE(s2().diameter_combo.enabled());
  EXPECT_EQ(st().step2.selected_diameter_in, 12);
  EXPECT_EQ(s2().diameter_combo.text(), "304.8 mm (12 in)");
  // The speed is reset to the new candidate's recommended speed.
  EXPECT_DOUBLE_EQ(step2().operating_speed_rpm(), st().selected_candidate->recommended_rpm);
  EXPECT_EQ(s2().candidates.highlighted(), index_of(12));

  // Manual keeps a failing diameter.
  step2().use_candidate_from_tree(index_of(6));
  EXPECT_EQ(st().step2.selected_diameter_in, 6);
  EXPECT_FALSE(st().selected_candidate->passes);
  EXPECT_EQ(status("check_diameter2"), required_text());
  EXPECT_EQ(s2().operating_rpm_spin.text(), "296.3");

  // Back to automatic: the smallest passing diameter again.
  step2().on_selection_mode_selected(option::SelectionMode::automatic);
  EXPECT_EQ(st().step2.selected_diameter_in, 9);
  EXPECT_FALSE(s2().diameter_combo.enabled());
}

TEST_F(Step2Test, PickedDiameterIsSelectedInEitherUnitSystem) {
  complete_step1();
  enter_duty();
  choose_units("imperial");
  step2().on_selection_mode_selected(option::SelectionMode::manual);
  // The handler takes the nominal size in inches, whichever unit system the combo text leads with.
  step2().on_diameter_selected(14);
  EXPECT_EQ(s2().diameter_combo.text(), "14 in (355.6 mm)");
  EXPECT_EQ(st().step2.selected_diameter_in, 14);
  EXPECT_EQ(st().selected_candidate->diameter_in, 14);
}

TEST_F(Step2Test, UserLimitLowersEveryAllowableSpeed) {
  complete_step1();
  enter_duty();
  s2().user_rpm_limit_spin.set_value(50.0);
  // The user limit caps the allowable speed of each candidate. A cap of 50 rpm rules out the 9 in
  // screw, and 12 in becomes the smallest that passes.
  for (const CandidateResult& c : st().step2_candidates) EXPECT_LE(c.allowable_max_rpm, 50.0);
  EXPECT_EQ(row_of(24)->cells[4], "50.0");
  EXPECT_EQ(st().step2.selected_diameter_in, 12);  // 9 in needs 81 rpm
}

TEST_F(Step2Test, CustomLoadingScalesCapacityAndOffersTheSpeedClass) {
  app->step1.view_fields().material_combo.set_text("Sand");
  app->step1.load_selected_material();
  app->step1.view_fields().density_design_spin.set_value(800.0);
  // A typed percentage of 20 turns the trough choice into a custom loading, which the assertion
  // below confirms before anything relies on it.
  app->step1.view_fields().trough_percent_spin.set_value(20.0);
  app->step1.on_special_review_changed(true);
  app->go_to_step2();
  ASSERT_EQ(st().step1.trough_code, option::Trough::custom);
  enter_duty();
  // A custom loading never had a class: 30B.
  EXPECT_EQ(st().step2.speed_class_code, option::SpeedClass::c30B);
  EXPECT_TRUE(s2().speed_class_combo.enabled());
  EXPECT_NEAR(st().step2_candidates.at(2).capacity_1rpm_ft3_h, 8.6, 1e-9);
  EXPECT_EQ(row_of(12)->cells[4], "50.0");
  step2().on_speed_class_selected(option::SpeedClass::c45);
  EXPECT_EQ(st().step2.speed_class_code, option::SpeedClass::c45);
  // Capacity is scaled by the actual loading over the class's own loading: 19.4 × 20 / 45 = 8.622
  // ft³/h per rpm. Class 30B gave 8.6 above, close enough that the tight tolerance is needed to
  // tell them apart.
  EXPECT_NEAR(st().step2_candidates.at(2).capacity_1rpm_ft3_h, 19.4 * 20 / 45, 1e-9);
  EXPECT_NE(s2().notes.text().find(app->tr("custom_loading_note")), std::string::npos);

  // Cut-and-folded flight is not rated below 30 %: no candidates.
  step2().on_speed_class_selected(option::SpeedClass::c30B);
  step2().on_flight_selected(option::Flight::cut_folded);
  EXPECT_EQ(s2().cf2.text(), "N.R.");
  EXPECT_TRUE(st().step2_candidates.empty());
  EXPECT_EQ(status("check_flight2"), required_text());
}

TEST_F(Step2Test, CapacityBasisSwitchShowsTheOtherCapacity) {
  complete_step1();
  enter_duty();
  // Switching the basis converts the entry instead of reinterpreting the number: 10 t/h turns into
  // 12.50 m³/h, and the mass stays at 10,000 kg/h.
  step2().on_capacity_basis_selected(option::CapacityBasis::volume);
  EXPECT_EQ(s2().required_capacity_spin.text(), "12.50");
  EXPECT_EQ(s2().capacity_unit.text(), "m³/h");
  EXPECT_EQ(s2().calculated_mass.text(), mass_display(10000.0));
  step2().on_capacity_basis_selected(option::CapacityBasis::mass);
  EXPECT_EQ(s2().required_capacity_spin.text(), "10.00");
  EXPECT_EQ(s2().capacity_unit.text(), "t/h");
}

TEST_F(Step2Test, PitchChoicePresetsTheRatioAndLongPitchOnAnInclineHasNoModel) {
  complete_step1();
  enter_duty();
  step2().on_pitch_selected(option::Pitch::short_pitch);
  EXPECT_EQ(s2().pitch_ratio_spin.text(), "0.667");
  // The factor belongs to the preset and is not computed from the ratio on display: 1 / 0.667
  // would show 1.4993, and 1 / 1.5 would show 0.6667 instead of 0.6700.
  EXPECT_EQ(s2().pitch_factor.text(), "1.5000");
  EXPECT_FALSE(s2().pitch_ratio_spin.enabled());
  step2().on_pitch_selected(option::Pitch::long_pitch);
  EXPECT_EQ(s2().pitch_ratio_spin.text(), "1.500");
  EXPECT_EQ(s2().pitch_factor.text(), "0.6700");
  EXPECT_EQ(status("check_pitch2"), complete_text());
  // Half a degree is enough to refuse a long pitch, and both the pitch row and the inclination row
  // report it. Without an efficiency the adjusted capacity is a dash and the candidate list is
  // empty.
  s2().inclination_spin.set_value(0.5);
  EXPECT_EQ(status("check_pitch2"), required_text());
  EXPECT_EQ(status("check_inclination2"), required_text());
  s2().inclination_spin.set_value(5.0);
  EXPECT_EQ(s2().inclination_eff.text(), "—");
  EXPECT_EQ(s2().adjusted_capacity.text(), "—");
  EXPECT_TRUE(st().step2_candidates.empty());
  EXPECT_FALSE(st().selected_candidate);
  EXPECT_NE(s2().notes.text().find(app->tr("long_pitch_incline_warning")), std::string::npos);
  EXPECT_EQ(s2().notes.tone(), Tone::warning);
  step2().on_pitch_selected(option::Pitch::custom);
  EXPECT_TRUE(s2().pitch_ratio_spin.enabled());
  EXPECT_EQ(s2().pitch_ratio_spin.text(), "1.500");  // custom keeps the ratio
}

}  // namespace
}  // namespace orvan::test
