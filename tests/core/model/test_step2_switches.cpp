/*
 * Checks what Step 2 keeps when something around it changes: the unit system, the capacity basis,
 * the language or a Step 1 value. Entries are held in metric units and the fields are rewritten
 * from them, so a switch must not read a rounded display text back in. An edit in Step 1 locks the
 * later steps at once, while the Step 2 figures wait until Step 2 is entered again.
 */
#include "core/base/units.h"
#include "step2_support.h"

namespace orvan::test {
namespace {

TEST_F(Step2Test, UnitSwitchesKeepEveryEntryAndTheOperatingSpeed) {
  complete_step1();
  enter_duty(10.0, 12.3);
  s2().inclination_spin.set_value(10.0);
  s2().tip_clearance_spin.set_value(5.0);
  s2().operating_rpm_spin.set_value(90.0);
  // The volume is saved before the switch and compared to 1e-12 afterwards. Reading back the
  // rounded imperial capacity of 11.02 short ton/h would shift it by far more.
  const double volume = st().step2.internal_required_volume_m3_h;

  choose_units("imperial");
  EXPECT_EQ(s2().capacity_unit.text(), "short ton/h");
  EXPECT_EQ(s2().required_capacity_spin.text(), fixed(10000.0 / KG_PER_SHORT_TON, 2));
  EXPECT_EQ(s2().length_unit.text(), "ft");
  EXPECT_EQ(s2().conveyor_length_spin.text(), fixed(12.3 / M_PER_FT, 2));
  EXPECT_EQ(s2().clearance_unit.text(), "in");
  EXPECT_EQ(s2().tip_clearance_spin.text(), "0.20");
  EXPECT_EQ(s2().operating_rpm_spin.text(), "90.0");
  EXPECT_EQ(s2().inclination_spin.text(), "10.00");
  EXPECT_NEAR(st().step2.internal_required_volume_m3_h, volume, 1e-12);  // nothing re-captured
  EXPECT_EQ(st().step2.selected_diameter_in, 9);

  choose_units("metric");
  EXPECT_EQ(s2().required_capacity_spin.text(), "10.00");
  EXPECT_EQ(s2().conveyor_length_spin.text(), "12.30");
  // This is the telling check of the round trip: 5 mm shows as 0.20 in, and converting that text
  // back would give 5.08 mm.
  EXPECT_EQ(s2().tip_clearance_spin.text(), "5.00");
  EXPECT_EQ(s2().operating_rpm_spin.text(), "90.0");
}

TEST_F(Step2Test, VolumeBasisInImperialUnits) {
  complete_step1();
  choose_units("imperial");
  step2().on_capacity_basis_selected(option::CapacityBasis::volume);
  EXPECT_EQ(s2().capacity_unit.text(), "ft³/h");
  s2().required_capacity_spin.set_value(441.43);
  // 441.43 ft³/h is just under 12.5 m³/h, so the design density brings the mass back to about
  // 10,000 kg/h and the 9 in screw is chosen again.
  EXPECT_NEAR(st().step2.internal_required_volume_m3_h, 441.43 / FT3_PER_M3, 1e-12);
  EXPECT_NEAR(st().step2.internal_required_mass_kg_h,
              441.43 / FT3_PER_M3 * st().step1.internal_density_design_kg_m3, 1e-9);
  s2().conveyor_length_spin.set_value(30.0);
  EXPECT_NEAR(st().step2.internal_conveyor_length_m, 9.144, 1e-12);
  EXPECT_EQ(st().step2.selected_diameter_in, 9);
}

TEST_F(Step2Test, UnreadableCapacityComesBackOnAUnitSwitch) {
  complete_step1();
  enter_duty();
  // The text is typed but not confirmed, so the unit switch is what meets it. The switch refuses
  // it, reports it in the status line and shows the last accepted 10,000 kg/h in the new unit.
  s2().required_capacity_spin.set_text_from_user("ten", 3);
  choose_units("imperial");
  EXPECT_EQ(s2().required_capacity_spin.text(), fixed(10000.0 / KG_PER_SHORT_TON, 2));
  EXPECT_NEAR(st().step2.internal_required_mass_kg_h, 10000.0, 1e-9);
  EXPECT_EQ(app->status.text(), app->tr("number_refused", "name", "ten"));
}

TEST_F(Step2Test, LanguageSwitchKeepsEntriesAndRewordsEveryText) {
  complete_step1();
  enter_duty();
  s2().inclination_spin.set_value(20.0);
  s2().operating_rpm_spin.set_value(88.0);
  step2().on_pitch_selected(option::Pitch::half_pitch);
  // 77.7 rpm is entered last and matches no recommended speed here, so a language switch that
  // recalculated the speed would be noticed.
  s2().operating_rpm_spin.set_value(77.7);
  const auto candidates = st().step2_candidates;

  app->set_language("pt");
  EXPECT_EQ(s2().operating_rpm_spin.text(), "77.7");
  EXPECT_EQ(st().step2_candidates, candidates);
  EXPECT_EQ(st().step2.pitch_code, option::Pitch::half_pitch);
  EXPECT_EQ(s2().pitch_combo.text(), app->tr("half_pitch"));
  EXPECT_EQ(s2().conveyor_type_combo.text(), app->tr("standard_shafted"));
  EXPECT_EQ(s2().candidates.rows().front().cells.back(), app->tr("failed"));
  EXPECT_EQ(s2().notes.text().substr(0, app->tr("incline_15_25_warning").size()),
            app->tr("incline_15_25_warning"));
  EXPECT_EQ(status("check_capacity2"), complete_text());
  EXPECT_EQ(status("check_close_clearance2"), required_text());
  EXPECT_NE(complete_text(), "✓ Complete");  // really in Portuguese

  app->set_language("en");
  EXPECT_EQ(s2().operating_rpm_spin.text(), "77.7");
  EXPECT_EQ(s2().candidates.rows().front().cells.back(), "FAIL");
}

TEST_F(Step2Test, StepOneChangeAfterStepTwoLocksAndReentryRecalculates) {
  complete_step1();
  enter_duty();
  step2().on_review_toggled(true);
  app->go_to_step3();
  ASSERT_TRUE(st().step2_completed);
  ASSERT_EQ(st().step2.selected_diameter_in, 9);

  // Halving the density doubles the volume to 25 m³/h. The 9 in screw would then need about 162
  // rpm against its limit of 100, which is why re-entry selects 12 in.
  app->step1.view_fields().density_design_spin.set_value(400.0);  // twice the volume
  EXPECT_FALSE(app->step_tabs[1].enabled());
  EXPECT_FALSE(app->step_tabs[2].enabled());
  EXPECT_FALSE(st().step2_completed);
  // Step 2 keeps its figures until it is entered again.
  EXPECT_EQ(st().step2.selected_diameter_in, 9);

  // Step 1 has to be reviewed again before Step 2 is re-entered. The recalculated Step 2 then
  // starts with its own review unticked.
  app->step1.on_special_review_changed(true);
  app->go_to_step2();
  EXPECT_NEAR(st().step2.internal_required_volume_m3_h, 25.0, 1e-12);
  EXPECT_EQ(st().step2.selected_diameter_in, 12);
  EXPECT_EQ(s2().design_density.text(), format_density_both_units(400.0));
  EXPECT_FALSE(s2().review_check.checked());
  EXPECT_FALSE(s2().next_button.enabled());
}

}  // namespace
}  // namespace orvan::test
