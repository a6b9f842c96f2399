// Step 3 calculation through the model: the worked example in both unit systems, the
// factors that drop out, the notes and the summary.

#include <gtest/gtest.h>

#include "step3_support.h"

namespace orvan::test {
namespace {

using Step3Power = Step3Test;

// The expected values form one chain: friction 0.0614 kW and material 0.5394 kW add up to the
// 0.6008 kW subtotal, the overload factor 2.141993 raises it to 1.2869 kW, and dividing by e = 1
// leaves that unchanged. The 1.5 kW motor then has a margin of 1.5 / 1.2869 - 1 = 16.56 %. A
// change to one factor therefore moves several of the texts checked here.
TEST_F(Step3Power, WorkedExampleMetric) {
  enter_step3();
  const PowerResult& r = results();
  EXPECT_DOUBLE_EQ(r.q_design_m3_h, 12.5);
  EXPECT_DOUBLE_EQ(r.density_kg_m3, 800.0);
  EXPECT_EQ(screen().bearing_factor.text(), "1.0000");
  EXPECT_EQ(screen().diameter_factor.text(), "31.0000");
  EXPECT_EQ(screen().flight_factor.text(), "1.0000");
  EXPECT_EQ(screen().paddle_factor.text(), "1.0000");
  EXPECT_EQ(screen().incline_factor.text(), "1.000000");
  EXPECT_EQ(screen().combined_efficiency.text(), "1.000000");
  EXPECT_EQ(screen().friction_power.text(), "0.0614 kW / 0.0824 hp");
  EXPECT_EQ(screen().material_power.text(), "0.5394 kW / 0.7233 hp");
  EXPECT_EQ(screen().inclined_material_power.text(), "0.5394 kW / 0.7233 hp");
  // The tolerance is half a unit of the fourth decimal, so this agrees with the 0.6008 that the
  // summary prints.
  EXPECT_NEAR(r.subtotal_kw, 0.6008, 5e-5);
  EXPECT_EQ(screen().overload_factor.text(), "2.141993");
  EXPECT_EQ(screen().required_power.text(), "1.2869 kW / 1.7258 hp");
  // The rating is held in kW in the result and in the step's state, while the field shows it with
  // three decimals.
  EXPECT_DOUBLE_EQ(r.selected_motor_kw, 1.5);
  EXPECT_DOUBLE_EQ(app->state().step3.internal_selected_motor_kw, 1.5);
  EXPECT_EQ(screen().motor_power_spin.text(), "1.500");
  EXPECT_EQ(screen().motor_margin.text(), "16.56%");
  EXPECT_EQ(screen().notes.text(),
            "CEMA Tables 3-1 to 3-4; Table 8-1; Figure 3.1.\n"
            "Orvan/KWS incline factor applies only to material power.\n"
            "No drive mechanism added: e = 1.0000 (direct-coupled preliminary assumption).");
  EXPECT_EQ(screen().summary.text(),
            "Ps = 0.6008 kW / 0.8057 hp\nFo = 2.1420\ne = 1.0000\n"
            "Prequired = 1.2869 kW / 1.7258 hp\nPmotor = 1.5000 kW / 2.0115 hp\n"
            "Margin = 16.56%");
  // Imported displays.
  EXPECT_EQ(screen().material.text(), "Grain");
  EXPECT_EQ(screen().design_volume.text(), "12.500 m³/h / 441.43 ft³/h");
  EXPECT_EQ(screen().design_mass.text(), "10.000 t/h / 11.023 short ton/h");
  EXPECT_EQ(screen().operating_rpm.text(), "81.00 rpm");
  EXPECT_EQ(screen().inclination.text(), "0.00°");
  EXPECT_EQ(screen().paddles.text(), "0");
  EXPECT_EQ(screen().material_factor.text(), "1.0000");
  EXPECT_EQ(screen().power_density_spin.text(), "800.0");
  // Every check but the review passes; the review opens the way to Step 4.
  for (const ValidationRow& row : screen().validation_rows) {
    // This row waits for the user's review, so it is still open at this point; the assertions
    // after the loop cover it.
    if (row.key == "check_review3") continue;
    EXPECT_EQ(shown(*app, row.status), "✓ Complete") << row.key;
  }
  EXPECT_EQ(status3("check_review3"), "● Required");
  EXPECT_TRUE(screen().review_check.enabled());
  EXPECT_FALSE(screen().next_button.enabled());
  // With the other checks complete, the review is the last thing holding back the next button. It
  // has to be ticked before go_to_step4, whose effects are the completed flag, the fourth tab and
  // the status message.
  app->step3.on_review_toggled(true);
  EXPECT_TRUE(screen().next_button.enabled());
  app->go_to_step4();
  EXPECT_TRUE(app->state().step3_completed);
  EXPECT_TRUE(app->step_tabs[3].enabled());
  EXPECT_EQ(app->status.text(), "Step 3 complete. Step 4 is now available.");
}

// 1.5 kW is 2.0115 hp, shown as 2.012. Recalculating with keep_motor false replaces it by 2 hp =
// 1.4914 kW, and since the required 1.2869 kW has not moved, the margin falls to 1.4914 / 1.2869 -
// 1 = 15.89 %.
TEST_F(Step3Power, WorkedExampleImperial) {
  enter_step3();
  switch_units("imperial");
  // The automatic motor keeps its kW across the switch ...
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, 1.5);
  EXPECT_EQ(screen().motor_power_spin.text(), "2.012");
  EXPECT_EQ(screen().motor_unit.text(), "hp");
  EXPECT_EQ(screen().power_density_spin.text(), "49.94");
  EXPECT_EQ(screen().density_unit.text(), "lb/ft³");
  // ... until a calculation without preservation picks a NEMA rating.
  app->step3.recalculate(/*capture=*/true, /*keep_motor=*/false);
  // The displayed 49.94 lb/ft³ converts back to about 799.96 kg/m³, so taking it as an entry
  // during capture would shift the density and with it the material power.
  EXPECT_DOUBLE_EQ(results().density_kg_m3, 800.0);  // the rounded field did not move it
  EXPECT_NEAR(results().selected_motor_kw, 1.4914, 5e-5);
  EXPECT_EQ(screen().motor_power_spin.text(), "2.000");
  EXPECT_EQ(screen().motor_margin.text(), "15.89%");
  // Back to metric: the density is still exactly the Step 1 value.
  switch_units("metric");
  EXPECT_DOUBLE_EQ(app->state().step3.internal_power_density_kg_m3, 800.0);
  EXPECT_EQ(screen().power_density_spin.text(), "800.0");
}

TEST_F(Step3Power, InclineFactorMultipliesMaterialPowerOnly) {
  enter_step3();
  // This is a copy, not a reference, because the second enter_step3 calculates anew and the level
  // figures must survive as the baseline.
  const PowerResult level = results();
  Step2Outcome inclined;
  inclined.inclination_deg = 15.0;
  enter_step3(inclined);
  EXPECT_EQ(screen().incline_factor.text(), "1.455766");
  EXPECT_DOUBLE_EQ(results().pf_kw, level.pf_kw);
  EXPECT_DOUBLE_EQ(results().pm_kw, level.pm_kw);
  // The factor is written here with six decimals and may be off by 5e-7; times roughly 0.54 kW,
  // that error stays below the 1e-6 tolerance.
  EXPECT_NEAR(results().pm_incline_kw, level.pm_kw * 1.455766, 1e-6);
}

// A flight without a rating in the selected column gets the factor 0, shown as a dash. The
// material power becomes 0 and the subtotal equals friction alone, a figure that could pass for a
// real result, so the open flight check has to keep the review and the next button locked.
TEST_F(Step3Power, CutAndFoldedFlightAtFifteenPercentLeavesFrictionOnly) {
  // Sand's 15 % trough loading selects the 15 % power column, which rates no cut-and-folded flight.
  f.write_reference({grain(),
                     {"Sand", "1/8", "3", "90", "100", "1441.7", "1601.8", "15", "1.7", "B3", "III",
                      "I", "II", ""}});
  // The fixture's app is replaced by one built after the reference data is rewritten, so that Sand
  // can be selected in it.
  app = f.make_app(&prompts);
  Step2Outcome o;
  o.flight_code = option::Flight::cut_folded;
  o.speed_class_code = option::SpeedClass::c15;
  enter_step3(o, "Sand");
  EXPECT_EQ(screen().flight_factor.text(), "—");
  EXPECT_EQ(results().ff, 0.0);
  EXPECT_EQ(results().pm_kw, 0.0);
  EXPECT_GT(results().pf_kw, 0.0);
  EXPECT_DOUBLE_EQ(results().subtotal_kw, results().pf_kw);
  EXPECT_EQ(status3("check_flight_factor3"), "● Required");
  EXPECT_FALSE(screen().review_check.enabled());
  EXPECT_FALSE(screen().next_button.enabled());
}

// Cut flight shows the columns side by side: 1.10 at 15 %, 1.15 at 30 % and 1.20 at 45 %. A custom
// trough names no percentage, so with speed class c45 it reads 1.20 and with c15 it reads 1.10.
TEST_F(Step3Power, FlightFactorColumnFollowsThePowerLoading) {
  // Trough category first; a custom loading takes the speed class's nominal loading.
  using option::Flight;
  using option::SpeedClass;
  using option::Trough;
  struct Case {
    Trough trough_code;
    SpeedClass speed_class;
    Flight flight;
    const char* ff;
  };
  const Case cases[] = {{Trough::c30B, SpeedClass::c30B, Flight::cut, "1.1500"},
                        {Trough::custom, SpeedClass::c45, Flight::cut, "1.2000"},
                        {Trough::custom, SpeedClass::c15, Flight::cut, "1.1000"},
                        {Trough::c45, SpeedClass::c45, Flight::cut_folded, "1.7000"},
                        {Trough::c30A, SpeedClass::c30A, Flight::ribbon, "1.1400"}};
  enter_step3();
  for (const Case& c : cases) {
    // The codes go straight into the state, past the handlers of Steps 1 and 2, so the
    // recalculation has to pick them up from there on each pass.
    app->state().step1.trough_code = c.trough_code;
    app->state().step2.speed_class_code = c.speed_class;
    app->state().step2.flight_code = c.flight;
    app->step3.recalculate(true, false);
    EXPECT_EQ(screen().flight_factor.text(), c.ff)
        << to_code(c.trough_code) << " " << to_code(c.speed_class);
  }
}

TEST_F(Step3Power, LargeScrewsShowTheRegressionNote) {
  Step2Outcome o;
  o.diameter_in = 24;
  enter_step3(o);
  EXPECT_EQ(screen().diameter_factor.text(), "235.0000");
  // The whole phrase is searched for because the incline note starts with "Orvan" too, and a
  // shorter search would match it.
  EXPECT_EQ(screen().notes.text().find("Orvan power-law regression"), std::string::npos);
  // 30 in is not a Step 2 candidate; the state's diameter carries it.
  app->state().selected_candidate->diameter_in = 30;
  // At 24 in the factor 235 carries no marker; at 30 in it comes from the regression, and both the
  // field and the notes must say so.
  app->step3.recalculate(true, false);
  EXPECT_EQ(screen().diameter_factor.text(), "371.5554 (regression)");
  EXPECT_NE(screen().notes.text().find("Orvan power-law regression"), std::string::npos);
  // A language switch recalculates Step 2, which only knows standard diameters: the
  // 30 in screw is set again after it.
  app->set_language("pt");
  app->state().selected_candidate->diameter_in = 30;
  app->step3.recalculate(true, false);
  EXPECT_EQ(screen().diameter_factor.text(), "371.5554 (regressão)");
  EXPECT_NE(screen().notes.text().find("O fator de inclinação Orvan/KWS aplica-se apenas"),
            std::string::npos);
}

TEST_F(Step3Power, EfficiencyFromModeAndMechanisms) {
  enter_step3();
  // Required power is the subtotal times the overload factor, divided by e. The base is taken at e
  // = 1, so e = 0.5 must give exactly twice as much.
  const double base = results().required_kw;
  pick_efficiency_mode("manual");
  {
    // The closing brace ends the LoadingScope before the handler is called by hand, so the handler
    // runs after loading is over.
    LoadingScope loading(app->state().loading);
    screen().manual_efficiency_spin.set_value(0.5);
  }
  app->step3.on_manual_efficiency_changed();
  EXPECT_NEAR(results().required_kw, 2 * base, 1e-12);
  EXPECT_EQ(screen().notes.text().find("No drive mechanism"), std::string::npos);
  // Typed 0 without Return reads as 0: no efficiency, no required power, no motor check.
  screen().manual_efficiency_spin.set_text_from_user("0", 1);
  app->step3.recalculate(/*capture=*/true, /*keep_motor=*/false);
  EXPECT_EQ(screen().combined_efficiency.text(), "—");
  // A zero efficiency must not reach the division: the required power is reported as 0, not as
  // infinity, and the efficiency and motor checks both stay open.
  EXPECT_EQ(results().required_kw, 0.0);
  EXPECT_EQ(status3("check_efficiency3"), "● Required");
  EXPECT_EQ(status3("check_motor3"), "● Required");
  // Mechanisms: V-belt and double helical; the same V-belt twice counts twice.
  pick_efficiency_mode("mechanisms");
  add_drive("vbelt");
  add_drive("helical_double");
  // Efficiencies multiply, so two mechanisms at 0.94 give 0.8836 and the second V-belt lowers that
  // to 0.830584.
  EXPECT_EQ(screen().combined_efficiency.text(), "0.883600");
  add_drive("vbelt");
  EXPECT_NEAR(results().efficiency, 0.94 * 0.94 * 0.94, 1e-12);
  app->step3.clear_drive_mechanisms();
  // With no mechanisms the product is 1.0, which completes the check, unlike the manual 0 above.
  EXPECT_EQ(results().efficiency, 1.0);
  EXPECT_EQ(status3("check_efficiency3"), "✓ Complete");
  EXPECT_NE(screen().notes.text().find("No drive mechanism"), std::string::npos);
}

TEST_F(Step3Power, RequiredPowerBeyondTheSeries) {
  Step2Outcome o;
  o.volume_m3_h = 12.5 * 1000;  // far beyond 315 kW
  o.diameter_in = 24;
  o.length_m = 60;
  enter_step3(o);
  // The rest presumes that no standard motor is large enough, so the test stops here if the duty
  // is too small.
  ASSERT_GT(results().required_kw, 315.0);
  // A rating of 0 means that no motor was found; the margin then shows a dash instead of the -100
  // % that the formula would give.
  EXPECT_EQ(results().selected_motor_kw, 0.0);
  EXPECT_EQ(screen().motor_margin.text(), "—");
  EXPECT_NE(screen().notes.text().find("exceeds the embedded standard motor series"),
            std::string::npos);
  EXPECT_EQ(status3("check_motor3"), "● Required");
  // Manual mode starts from a rating equal to the required power, which passes.
  pick_motor_mode("manual");
  // Equality is enough for the motor check. The note about the series goes away, since a manual
  // rating does not depend on it.
  EXPECT_DOUBLE_EQ(results().selected_motor_kw, results().required_kw);
  EXPECT_EQ(status3("check_motor3"), "✓ Complete");
  EXPECT_EQ(screen().notes.text().find("exceeds the embedded"), std::string::npos);
}

// No step is entered first, so this is the state right after construction. A stored result alone
// does not make the step valid: it is there with zero power, yet validate returns false and the
// upstream check is open.
TEST_F(Step3Power, StartUpCalculatesWithZeroDuty) {
  EXPECT_EQ(app->step3.view_fields().summary.text().substr(0, 5), "Ps = ");  // start-up calculates
  EXPECT_TRUE(app->state().step3_results.has_value());
  EXPECT_EQ(results().subtotal_kw, 0.0);
  EXPECT_EQ(status3("check_upstream3"), "● Required");
  EXPECT_FALSE(app->step3.validate());
}

}  // namespace
}  // namespace orvan::test
