// Step 3 inputs through the model: bearing and mode picks, the drive list, the motor modes
// and the stepping through the standard series, the power-density override, the review
// gate, and what unit and language switches keep.

#include <gtest/gtest.h>

#include "step3_support.h"

namespace orvan::test {
namespace {

using Step3Inputs = Step3Test;

// Here a bearing change has two effects: the ticked review is withdrawn and the automatic motor is
// chosen again. The motor was 1.5 kW before, too small for the new demand.
TEST_F(Step3Inputs, ChangingTheBearingClearsTheReviewAndPicksTheMotorAgain) {
  enter_step3();
  app->step3.on_review_toggled(true);
  ASSERT_TRUE(screen().next_button.enabled());
  app->step3.on_bearing_selected(option::Bearing::hard_iron);
  EXPECT_EQ(app->state().step3.bearing_code, option::Bearing::hard_iron);
  EXPECT_EQ(screen().bearing_factor.text(), "4.4000");
  EXPECT_FALSE(screen().review_check.checked());
  EXPECT_FALSE(screen().next_button.enabled());
  // The automatic motor follows the new required power (1.586 kW needs 2.2 kW).
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, 2.2);
  EXPECT_EQ(status3("check_motor3"), "✓ Complete");
}

TEST_F(Step3Inputs, ChangeAfterCompletionLocksLaterSteps) {
  enter_step3();
  app->step3.on_review_toggled(true);
  // Moving on to Step 4 is what marks Step 3 as completed. The bearing change then has to undo
  // that mark, lock the Step 4 tab (index 3, counted from zero) and say so in the status line.
  app->go_to_step4();
  ASSERT_TRUE(app->state().step3_completed);
  app->step3.on_bearing_selected(option::Bearing::ball);
  EXPECT_FALSE(app->state().step3_completed);
  EXPECT_FALSE(app->step_tabs[3].enabled());
  EXPECT_EQ(app->status.text(), "Step 3 changed. Later steps require recalculation.");
  EXPECT_EQ(app->status.tone(), Tone::warning);
}

TEST_F(Step3Inputs, ControlStatesFollowTheModes) {
  enter_step3();
  EXPECT_TRUE(screen().drive_combo.enabled());
  EXPECT_TRUE(screen().add_mechanism_button.enabled());
  EXPECT_FALSE(screen().manual_efficiency_spin.enabled());
  EXPECT_FALSE(screen().motor_power_spin.enabled());
  pick_efficiency_mode("manual");
  EXPECT_EQ(app->state().step3.efficiency_mode_code, option::EfficiencyMode::manual);
  // Manual efficiency replaces the drive list, so the controls that build or walk the list are
  // switched off together and the efficiency field is switched on.
  for (bool on : {screen().drive_combo.enabled(), screen().add_mechanism_button.enabled(),
                  screen().clear_mechanisms_button.enabled(), screen().drive_up_button.enabled(),
                  screen().drive_down_button.enabled()})
    EXPECT_FALSE(on);
  EXPECT_TRUE(screen().manual_efficiency_spin.enabled());
  // Add does nothing in manual mode.
  add_drive("vbelt");
  // The handler has to refuse by itself as well: add_drive() still reaches it while the button is
  // disabled, and a stored mechanism would reappear on returning to the list mode.
  EXPECT_TRUE(app->state().step3.drive_mechanisms.empty());
  pick_motor_mode("manual");
  EXPECT_TRUE(screen().motor_power_spin.enabled());
  pick_efficiency_mode("mechanisms");
  EXPECT_EQ(app->state().step3.efficiency_mode_code, option::EfficiencyMode::mechanisms);
  pick_motor_mode("auto");
  EXPECT_EQ(app->state().step3.motor_mode_code, option::MotorMode::automatic);
  EXPECT_FALSE(screen().motor_power_spin.enabled());
}

TEST_F(Step3Inputs, DriveListAddsNavigatesAndFollowsTheLanguage) {
  enter_step3();
  add_drive("vbelt");
  add_drive("chain_open");
  add_drive("worm_low");
  // The last pick is remembered apart from the list. The combo text is rebuilt from it after the
  // language switch below.
  EXPECT_EQ(app->state().step3.drive_mechanism_code, option::Drive::worm_low);
  ASSERT_EQ(screen().drive_list.rows().size(), 3u);
  EXPECT_EQ(screen().drive_list.rows()[0].cells[0], "V-belts and sheaves — 0.94");
  EXPECT_EQ(screen().drive_list.highlighted(), 2u);  // the new last row
  // Kept so that the required power can be compared once the highlight has moved up and down.
  const PowerResult before = results();
  app->step3.navigate_drive_list(+1);
  EXPECT_EQ(screen().drive_list.highlighted(), 2u);  // ▼ on the last row stays
  app->step3.navigate_drive_list(-1);
  app->step3.navigate_drive_list(-1);
  app->step3.navigate_drive_list(-1);
  // Three steps up from row 2 go to 1, then 0, then stay at 0, so the highlight does not wrap
  // round.
  EXPECT_EQ(screen().drive_list.highlighted(), 0u);
  // An index of −1 clears the highlight, which sets up the two cases without a starting row.
  app->step3.on_drive_row_highlighted(-1);
  app->step3.navigate_drive_list(-1);  // ▲ with nothing highlighted starts from the last row
  EXPECT_EQ(screen().drive_list.highlighted(), 1u);
  app->step3.on_drive_row_highlighted(-1);
  app->step3.navigate_drive_list(+1);  // ▼ starts from the first
  EXPECT_EQ(screen().drive_list.highlighted(), 1u);
  EXPECT_DOUBLE_EQ(results().required_kw, before.required_kw);  // navigation computes nothing
  // The list and the combo box follow the language; the mechanisms stay.
  app->set_language("pt");
  EXPECT_EQ(app->state().step3.drive_mechanisms,
            (std::vector<option::Drive>{option::Drive::vbelt, option::Drive::chain_open,
                                        option::Drive::worm_low}));
  // Rows hold the option's display text, so a language switch has to rebuild them from the stored
  // codes while the highlighted row stays at 1.
  EXPECT_EQ(screen().drive_list.rows()[0].cells[0], option_display("pt", DRIVE_OPTIONS, "vbelt"));
  EXPECT_EQ(screen().drive_combo.text(), option_display("pt", DRIVE_OPTIONS, "worm_low"));
  EXPECT_EQ(screen().drive_list.highlighted(), 1u);
  add_drive("vbelt");  // picked by its Portuguese text
  EXPECT_EQ(app->state().step3.drive_mechanisms.back(), option::Drive::vbelt);
  app->step3.clear_drive_mechanisms();
  EXPECT_TRUE(screen().drive_list.rows().empty());
  EXPECT_FALSE(screen().drive_list.highlighted().has_value());
  app->step3.navigate_drive_list(+1);  // nothing on an empty list
  EXPECT_FALSE(screen().drive_list.highlighted().has_value());
}

TEST_F(Step3Inputs, ManualMotorKeepsTheAutomaticRatingAndChecksIt) {
  enter_step3();
  pick_motor_mode("manual");
  // Manual mode starts from the rating automatic mode had chosen, so changing the mode alone does
  // not alter the result.
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, 1.5);
  EXPECT_EQ(screen().motor_power_spin.text(), "1.500");
  screen().motor_power_spin.set_value(1.1);  // the user confirms 1.1 kW
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, 1.1);
  // The margin compares the motor with the required power: 1.1 / 1.2869 − 1 = −14.52%. A negative
  // margin fails the motor row and closes the review.
  EXPECT_EQ(screen().motor_margin.text(), "-14.52%");
  EXPECT_EQ(status3("check_motor3"), "● Required");
  EXPECT_FALSE(screen().review_check.enabled());
  // A rating typed but not confirmed survives the switch back to automatic mode's capture.
  screen().motor_power_spin.set_text_from_user("7.5", 3);
  pick_motor_mode("auto");
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, 1.5);  // automatic picks again
}

TEST_F(Step3Inputs, MotorSteppingThroughTheIecSeries) {
  enter_step3();
  struct Case {
    double from;
    int direction;
    const char* shown;
    double kw;
  };
  // A rating between two standard sizes moves to the neighbour in the chosen direction: from 1.6
  // up to 2.2 or down to 1.5. A rating on the series moves one size. At the ends it stops, so 0.1
  // stepped down lands on 0.12 and 400 stepped up lands on 315.
  const Case cases[] = {{1.6, +1, "2.200", 2.2},   {1.6, -1, "1.500", 1.5},
                        {0.1, -1, "0.120", 0.12},  {400, +1, "315.000", 315},
                        {1.5, +1, "2.200", 2.2},   {1.5, -1, "1.100", 1.1},
                        {0.12, -1, "0.120", 0.12}, {315, +1, "315.000", 315}};
  // Automatic mode ignores the arrows.
  app->step3.step_standard_motor(+1);
  EXPECT_EQ(screen().motor_power_spin.text(), "1.500");
  pick_motor_mode("manual");
  for (const Case& c : cases) {
    {
      // Under the loading scope the field changes without its handler running, so the motor in the
      // results is still that of the case before. The step must therefore start from what the
      // field shows.
      LoadingScope loading(app->state().loading);
      screen().motor_power_spin.set_value(c.from);
    }
    app->step3.step_standard_motor(c.direction);
    EXPECT_EQ(screen().motor_power_spin.text(), c.shown) << c.from << " " << c.direction;
    EXPECT_DOUBLE_EQ(results().selected_motor_kw, c.kw) << c.from << " " << c.direction;
  }
}

TEST_F(Step3Inputs, MotorSteppingThroughTheNemaSeries) {
  enter_step3();
  switch_units("imperial");
  // The motor is picked again after the unit switch, now from the horsepower sizes. 2 hp is 1.491
  // kW, the first that covers the required 1.2869 kW.
  app->step3.recalculate(true, false);
  pick_motor_mode("manual");
  ASSERT_EQ(screen().motor_power_spin.text(), "2.000");
  app->step3.step_standard_motor(+1);
  EXPECT_EQ(screen().motor_power_spin.text(), "3.000");
  // The field counts in horsepower but the result is stored in kW, hence the conversion in the
  // expected value.
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, 3.0 * HP_TO_KW);
  app->step3.step_standard_motor(-1);
  app->step3.step_standard_motor(-1);
  EXPECT_EQ(screen().motor_power_spin.text(), "1.500");
  EXPECT_EQ(status3("check_motor3"), "● Required");  // 1.1186 kW < 1.2869 kW
}

TEST_F(Step3Inputs, SwitchesKeepTheManualMotorAndTheDensityOverride) {
  enter_step3();
  screen().power_density_spin.set_value(900.0);
  EXPECT_DOUBLE_EQ(results().density_kg_m3, 900.0);
  // The override feeds the design mass: 12.5 m³/h × 900 kg/m³ = 11,250 kg/h, which is 11.250 t/h.
  EXPECT_EQ(screen().design_mass.text(), "11.250 t/h / 12.401 short ton/h");
  pick_motor_mode("manual");
  screen().motor_power_spin.set_value(4.0);
  switch_units("imperial");
  // The rating is held in kW and the field merely shows it as 5.364 hp. Converting that rounded
  // text back would give slightly less than 4 kW and fail the exact comparison.
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, 4.0);
  EXPECT_EQ(screen().motor_power_spin.text(), "5.364");
  // A small tolerance is allowed while imperial units are shown. Back in metric the density must
  // again be exactly 900.
  EXPECT_NEAR(results().density_kg_m3, 900.0, 1e-9);
  app->set_language("pt");
  switch_units("metric");
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, 4.0);
  EXPECT_EQ(screen().motor_power_spin.text(), "4.000");
  EXPECT_DOUBLE_EQ(results().density_kg_m3, 900.0);
  EXPECT_EQ(screen().motor_mode_combo.text(), option_display("pt", MOTOR_MODE_OPTIONS, "manual"));
  // Entering Step 3 again resets the density to the Step 1 maximum.
  app->step3.sync_from_previous(/*reset_power_density=*/true);
  app->step3.recalculate(false, false);
  EXPECT_DOUBLE_EQ(results().density_kg_m3, 800.0);
}

TEST_F(Step3Inputs, ZeroDensityFallsBackToTheStep1Maximum) {
  enter_step3();
  screen().power_density_spin.set_value(0.0);
  // Zero counts as having no override. The calculation uses 800 kg/m³ and the field is rewritten
  // to show the value in use.
  EXPECT_DOUBLE_EQ(results().density_kg_m3, 800.0);
  EXPECT_EQ(screen().power_density_spin.text(), "800.0");
}

TEST_F(Step3Inputs, RefusedNumberIsReportedAndLosesNothing) {
  enter_step3();
  screen().power_density_spin.set_text_from_user("lots", 4);
  // Confirming the field is what triggers the refusal. The earlier value returns to the field, the
  // status line quotes the rejected text and the result stays as it was.
  screen().power_density_spin.validate_and_call();
  EXPECT_EQ(screen().power_density_spin.text(), "800.0");
  EXPECT_NE(app->status.text().find("lots"), std::string::npos);
  EXPECT_DOUBLE_EQ(results().density_kg_m3, 800.0);
}

TEST_F(Step3Inputs, HandlersIgnoreProgramWrites) {
  enter_step3();
  app->step3.on_review_toggled(true);
  {
    // While this scope lasts, handlers treat changes as written by the program and return without
    // acting. The braces end it before the checks, which then find the old bearing, the ticked
    // review and the old density.
    LoadingScope loading(app->state().loading);
    app->step3.on_bearing_selected(option::Bearing::nylon);
    screen().power_density_spin.set_value(500.0);
  }
  EXPECT_EQ(app->state().step3.bearing_code, option::Bearing::none);
  EXPECT_TRUE(screen().review_check.checked());
  EXPECT_DOUBLE_EQ(results().density_kg_m3, 800.0);
}

}  // namespace
}  // namespace orvan::test
