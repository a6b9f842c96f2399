// Step 4 through its model: what it takes over from the earlier steps, the joint
// recommendation and defaults, the torque calculation, the section list, and the language
// and unit switches.

#include <gtest/gtest.h>

#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "step4_support.h"

namespace orvan::test {
namespace {

// Every test gets its own app, whose reference data holds Sand alone. Tests that need a duty set
// the results of the earlier steps through the helpers, then act on Step 4 by a handler or a typed
// text and read the outcome from the state, the torque result and the displayed texts.
class Step4CalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write_reference({sand()});
    app = f.make_app(&prompts);
  }
  Step4Screen& screen() { return app->step4.view_fields(); }
  // The reference points into the app's state, so a test that compares figures across a
  // recalculation has to copy the result first, as the language test does.
  const TorqueResult& result() {
    EXPECT_TRUE(app->state().step4_results.has_value());
    return *app->state().step4_results;
  }
  // Returns the first cell of each row in list order, so index 0 is Section 1.
  std::vector<std::string> section_lines() {
    std::vector<std::string> out;
    for (const ListRow& row : screen().section_torque_list.rows()) out.push_back(row.cells.at(0));
    return out;
  }
  // The code must be one that from_code knows, because its result is dereferenced at once.
  void pick_joint(const char* code) {
    app->step4.on_joint_selected(*from_code<option::Joint>(code));
  }

  // The app is given a pointer to prompts, so prompts is declared before it: members are destroyed
  // in reverse order, and the app goes first.
  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

TEST_F(Step4CalculationTest, WorkedExamplePassesWithBoltShearLimiting) {
  // 5.5 kW at 100 rpm on a 12-in screw: joint j2, two A307 bolts, no key, C-1018.
  enter_step4(*app);
  EXPECT_EQ(app->state().step4.joint_code, option::Joint::j2);
  EXPECT_EQ(screen().material.text(), "Sand");
  EXPECT_EQ(screen().motor_power.text(), "5.5000 kW / 7.3756 hp");
  EXPECT_EQ(screen().operating_speed.text(), "100.000 rpm");
  EXPECT_EQ(screen().screw_diameter.text(), "304.8 mm (12 in)");
  EXPECT_EQ(screen().component_series.text(), "B3");
  EXPECT_EQ(screen().motor_torque.text(), "525.250 N·m / 4,649 in·lbf");
  EXPECT_EQ(screen().joint_combo.text(), "2 in shaft / 2-1/2 in Sch. 40 pipe / 5/8 in bolt");
  EXPECT_EQ(screen().bolt_grade_combo.text(), "ASTM A307 — standard low-carbon steel");
  EXPECT_EQ(screen().removable_key_combo.text(), "No");
  EXPECT_EQ(screen().shaft_material_combo.text(), "AISI C-1018");
  EXPECT_EQ(screen().bolt_count_spin.text(), "2");

  const TorqueResult& r = result();
  // Torque in N·m is 9550 times kW over rpm: 9550 * 5.5 / 100 = 525.25.
  EXPECT_DOUBLE_EQ(r.required_torque_nm, 525.25);
  // The ratings are tabulated in in·lbf and converted, so the expected values are built the same
  // way instead of from rounded N·m figures.
  EXPECT_DOUBLE_EQ(r.t1_nm, 7600 * NM_PER_IN_LB);
  EXPECT_DOUBLE_EQ(r.t2_nm, 7860 * NM_PER_IN_LB);
  EXPECT_DOUBLE_EQ(r.t3_nm, 14250 * NM_PER_IN_LB);
  EXPECT_DOUBLE_EQ(r.shaft_nm, 7600 * NM_PER_IN_LB);
  EXPECT_EQ(r.limiting_key, "lim_bolt_shear");  // equal to the shaft rating; bolts come first
  EXPECT_TRUE(r.passes);
  EXPECT_DOUBLE_EQ(r.shaft_diameter_in, 2.0);
  EXPECT_DOUBLE_EQ(r.pipe_nominal_in, 2.5);
  EXPECT_DOUBLE_EQ(r.pipe_inertia_in4, 1.53);

  EXPECT_EQ(screen().t1.text(), "858.685 N·m / 7,600 in·lbf");
  EXPECT_EQ(screen().t2.text(), "888.061 N·m / 7,860 in·lbf");
  EXPECT_EQ(screen().t3.text(), "1610.034 N·m / 14,250 in·lbf");
  EXPECT_EQ(screen().shaft_rating.text(), "858.685 N·m / 7,600 in·lbf");
  EXPECT_EQ(screen().allowable_torque.text(), "858.685 N·m / 7,600 in·lbf");
  EXPECT_EQ(screen().limiting_component.text(), "Coupling bolts in shear");
  // Utilization is required over allowable torque, 525.25 / 858.685 = 61.17 %; margin is the
  // inverse ratio less one, 858.685 / 525.25 - 1 = 63.48 %. The two do not add up to 100 %.
  EXPECT_EQ(screen().utilization.text(), "61.17%");
  EXPECT_EQ(screen().margin.text(), "63.48%");
  EXPECT_EQ(screen().result.text(), "PASS — selected joint exceeds full motor torque");
  EXPECT_EQ(screen().result.tone(), Tone::success);
  EXPECT_EQ(screen().summary.text(),
            "Tmotor = 525.250 N·m / 4,649 in·lbf\n"
            "Tallow = 858.685 N·m / 7,600 in·lbf\n"
            "Limiting component: Coupling bolts in shear\n"
            "Torque utilization: 61.17%\n"
            "PASS — selected joint exceeds full motor torque");
}

TEST_F(Step4CalculationTest, OneBoltOnTheSameJointFails) {
  enter_step4(*app);
  type_unconfirmed(screen().bolt_count_spin, "1");
  app->step4.on_numeric_changed();
  const TorqueResult& r = result();
  EXPECT_EQ(app->state().step4.bolt_count, 1);
  EXPECT_DOUBLE_EQ(r.t1_nm, 3800 * NM_PER_IN_LB);
  EXPECT_DOUBLE_EQ(r.t2_nm, 3930 * NM_PER_IN_LB);
  EXPECT_FALSE(r.passes);
  EXPECT_EQ(screen().limiting_component.text(), "Coupling bolts in shear");
  EXPECT_EQ(screen().utilization.text(), "122.34%");
  EXPECT_EQ(screen().margin.text(), "-18.26%");
  EXPECT_EQ(screen().result.text(), "FAIL — increase the limiting component capacity");
  EXPECT_EQ(screen().result.tone(), Tone::error);
  EXPECT_EQ(step4_row(*app, "check_pass4"), "● Required");
}

// The allowable torque is the smallest of the four ratings. Three A325 bolts lift shear to 13725
// in·lbf, but the 3070 in·lbf shaft of this joint is still the lowest, so a better bolt grade
// cannot make the joint pass.
TEST_F(Step4CalculationTest, A325MultipliesOnlyBoltShearAndTheShaftGoverns) {
  enter_step4(*app, {.diameter_in = 9});
  EXPECT_EQ(app->state().step4.joint_code, option::Joint::j1_5);
  type_unconfirmed(screen().bolt_count_spin, "3");
  app->step4.on_bolt_grade_selected(option::BoltGrade::a325);
  EXPECT_EQ(app->state().step4.bolt_grade_code, option::BoltGrade::a325);
  const TorqueResult& r = result();
  EXPECT_DOUBLE_EQ(r.t1_nm, 13725 * NM_PER_IN_LB);
  EXPECT_DOUBLE_EQ(r.t2_nm, 7500 * NM_PER_IN_LB);
  EXPECT_DOUBLE_EQ(r.t3_nm, 7500 * NM_PER_IN_LB);
  EXPECT_DOUBLE_EQ(r.shaft_nm, 3070 * NM_PER_IN_LB);
  EXPECT_EQ(r.limiting_key, "lim_shaft");
  EXPECT_EQ(screen().limiting_component.text(), "Coupling shaft");
  EXPECT_FALSE(r.passes);  // 525.25 N·m on a 346.9 N·m shaft
}

// The removable key lowers only the t3 rating, from 43000 to 23650 in·lbf, and the shaft material
// changes only the shaft rating, from 28350 to 35440. The key stays selected while the material
// changes, so the two choices must not reset each other.
TEST_F(Step4CalculationTest, RemovableKeyAndShaftMaterialChooseTheirColumns) {
  enter_step4(*app, {.diameter_in = 16});
  pick_joint("j3_4");
  EXPECT_DOUBLE_EQ(result().t3_nm, 43000 * NM_PER_IN_LB);
  EXPECT_DOUBLE_EQ(result().shaft_nm, 28350 * NM_PER_IN_LB);
  app->step4.on_removable_key_selected(option::YesNo::yes);
  EXPECT_EQ(app->state().step4.removable_key_code, option::YesNo::yes);
  EXPECT_DOUBLE_EQ(result().t3_nm, 23650 * NM_PER_IN_LB);
  app->step4.on_shaft_material_selected(option::ShaftMaterial::c1045);
  EXPECT_EQ(app->state().step4.shaft_material_code, option::ShaftMaterial::c1045);
  EXPECT_DOUBLE_EQ(result().shaft_nm, 35440 * NM_PER_IN_LB);
  EXPECT_EQ(screen().shaft_material_combo.text(), "AISI C-1045");
}

// The recommendation is read directly after the earlier steps are set, with no sync or
// recalculation of Step 4 between, so it has to depend on the current state alone. Diameter 0
// covers the fallback to j1_5.
TEST_F(Step4CalculationTest, RecommendedJointFollowsTheCandidatePipe) {
  struct Case {
    int diameter;
    const char* joint;
  };
  const Case cases[] = {{6, "j1_5"},     {9, "j1_5"},     {12, "j2"},
                        {14, "j2_7_16"}, {16, "j3_3_5"},  {18, "j3_3_5"},
                        {20, "j3_3_5"},  {24, "j3_7_16"}, {0, "j1_5"}};
  for (const Case& c : cases) {
    set_earlier_steps(*app, {.diameter_in = c.diameter});
    EXPECT_EQ(to_code(app->step4.recommended_joint_code()), c.joint) << c.diameter;
  }
  // Two joints share the 4.5-in pipe: the heavier shaft from 18 in up.
  CandidateResult candidate = *candidate_of(16);
  candidate.pipe_od_in = 4.5;
  // The edited copy is put into the state each time, because changing the local candidate alone
  // would not reach the recommendation.
  app->state().selected_candidate = candidate;
  EXPECT_EQ(to_code(app->step4.recommended_joint_code()), "j3_4");
  candidate.diameter_in = 18;
  app->state().selected_candidate = candidate;
  EXPECT_EQ(to_code(app->step4.recommended_joint_code()), "j3_7_16");
  // Without a candidate the selected diameter decides.
  app->state().selected_candidate.reset();
  // With the candidate gone, 14 in leads to the same joint as the 14 in row of the table above.
  app->state().step2.selected_diameter_in = 14;
  EXPECT_EQ(to_code(app->step4.recommended_joint_code()), "j2_7_16");
}

// sync_from_previous takes over the earlier steps and, with reset_joint true, restores every
// choice and not just the joint; recalculate then works from the fields. 30 m / 3.6576 m = 8.2,
// hence 9 sections.
TEST_F(Step4CalculationTest, EnteringRestoresTheDefaultsAndRecalculatingKeepsTheChoices) {
  enter_step4(*app, {.diameter_in = 12, .length_m = 30.0});
  EXPECT_EQ(app->state().step4.section_count, 9);  // 30 m in 12-ft sections, rounded up
  EXPECT_EQ(section_lines().size(), 9u);
  pick_joint("j3_4");
  app->step4.on_bolt_grade_selected(option::BoltGrade::a325);
  app->step4.on_removable_key_selected(option::YesNo::yes);
  app->step4.on_shaft_material_selected(option::ShaftMaterial::c1045);
  type_unconfirmed(screen().bolt_count_spin, "3");
  type_unconfirmed(screen().section_count_spin, "4");
  // Both counts were typed without being confirmed, and one recalculation has to read the two
  // fields.
  app->step4.recalculate();

  // The candidate changes: without a reset every choice stays.
  set_earlier_steps(*app, {.diameter_in = 24, .length_m = 30.0});
  // The 24 in candidate would lead to j3_7_16, so keeping j3_4 shows that the user's joint wins
  // until a reset is asked for.
  app->step4.sync_from_previous(/*reset_joint=*/false);
  app->step4.recalculate();
  EXPECT_EQ(app->state().step4.joint_code, option::Joint::j3_4);
  EXPECT_EQ(app->state().step4.bolt_grade_code, option::BoltGrade::a325);
  EXPECT_EQ(app->state().step4.bolt_count, 3);
  EXPECT_EQ(app->state().step4.removable_key_code, option::YesNo::yes);
  EXPECT_EQ(app->state().step4.shaft_material_code, option::ShaftMaterial::c1045);
  EXPECT_EQ(app->state().step4.section_count, 4);
  EXPECT_EQ(screen().screw_diameter.text(), "609.6 mm (24 in)");

  // Entering again restores every default.
  app->step4.sync_from_previous(/*reset_joint=*/true);
  app->step4.recalculate();
  EXPECT_EQ(app->state().step4.joint_code, option::Joint::j3_7_16);
  EXPECT_EQ(app->state().step4.bolt_grade_code, option::BoltGrade::a307);
  EXPECT_EQ(app->state().step4.bolt_count, 2);
  EXPECT_EQ(screen().bolt_count_spin.text(), "2");
  EXPECT_EQ(app->state().step4.removable_key_code, option::YesNo::no);
  EXPECT_EQ(app->state().step4.shaft_material_code, option::ShaftMaterial::c1018);
  EXPECT_EQ(app->state().step4.section_count, 9);
  EXPECT_EQ(screen().section_count_spin.text(), "9");
}

TEST_F(Step4CalculationTest, SectionCountFromTheConveyorLength) {
  struct Case {
    double length_m;
    int state_count;
    const char* spin;
  };
  // 12 ft = 3.6576 m; a zero length keeps the previous count; 200 m needs 55 sections,
  // which the field holds as its maximum of 50.
  const Case cases[] = {
      {3.6576, 1, "1"}, {3.7, 2, "2"}, {30.0, 9, "9"}, {0.0, 9, "9"}, {200.0, 55, "50"}};
  complete_step1(*app);
  for (const Case& c : cases) {
    set_earlier_steps(*app, {.length_m = c.length_m});
    app->step4.sync_from_previous(/*reset_joint=*/true);
    EXPECT_EQ(app->state().step4.section_count, c.state_count) << c.length_m;
    EXPECT_EQ(screen().section_count_spin.text(), c.spin) << c.length_m;
  }
  // The loop only syncs, so the state may still hold 55 while the field shows 50. Recalculating
  // reads the field back, and from then on state, field and list agree on 50.
  app->step4.recalculate();
  EXPECT_EQ(app->state().step4.section_count, 50);
  EXPECT_EQ(section_lines().size(), 50u);
}

// Section i of n carries (n - i + 1) / n of the motor torque, so with four sections the second
// carries 3/4 and the last 1/4. 393.9375 prints as 393.938 and 131.3125 as 131.312, since exact
// ties go to the even digit.
TEST_F(Step4CalculationTest, SectionListCarriesFallingShares) {
  enter_step4(*app, {.length_m = 14.0});  // 4 sections
  EXPECT_EQ(section_lines(),
            (std::vector<std::string>{"Section 1: 100.0% — 525.250 N·m / 4,649 in·lbf",
                                      "Section 2: 75.0% — 393.938 N·m / 3,487 in·lbf",
                                      "Section 3: 50.0% — 262.625 N·m / 2,324 in·lbf",
                                      "Section 4: 25.0% — 131.312 N·m / 1,162 in·lbf"}));
  // The list follows the count at once.
  type_unconfirmed(screen().section_count_spin, "2");
  app->step4.on_numeric_changed();
  EXPECT_EQ(section_lines(),
            (std::vector<std::string>{"Section 1: 100.0% — 525.250 N·m / 4,649 in·lbf",
                                      "Section 2: 50.0% — 262.625 N·m / 2,324 in·lbf"}));
}

TEST_F(Step4CalculationTest, TypedCountsAreRoundedHalfToEvenAndClamped) {
  enter_step4(*app);
  struct Case {
    const char* typed;
    int bolts;
  };
  const Case cases[] = {{"5", 3}, {"2.5", 2}, {"1.5", 2}, {"0", 1}, {"-4", 1}, {"2,6", 3}};
  for (const Case& c : cases) {
    type_unconfirmed(screen().bolt_count_spin, c.typed);
    app->step4.recalculate();
    EXPECT_EQ(app->state().step4.bolt_count, c.bolts) << c.typed;
    // The field shows the count the ratings were taken for.
    EXPECT_EQ(screen().bolt_count_spin.text(), std::to_string(c.bolts)) << c.typed;
    // The bearing rating is 3930 in·lbf per bolt, which shows that the calculation used the
    // rounded and clamped count and not the typed text.
    EXPECT_DOUBLE_EQ(result().t2_nm, 3930.0 * c.bolts * NM_PER_IN_LB) << c.typed;
  }
  type_unconfirmed(screen().section_count_spin, "70");
  app->step4.recalculate();
  EXPECT_EQ(app->state().step4.section_count, 50);
}

TEST_F(Step4CalculationTest, TextThatIsNoNumberKeepsTheCountAndSaysSo) {
  enter_step4(*app);
  // The count is first moved off its default of 2, so that keeping the last value can be told
  // apart from falling back to the default.
  type_unconfirmed(screen().bolt_count_spin, "3");
  app->step4.recalculate();
  type_unconfirmed(screen().bolt_count_spin, "three");
  app->step4.on_numeric_changed();
  EXPECT_EQ(app->state().step4.bolt_count, 3);
  EXPECT_EQ(screen().bolt_count_spin.text(), "3");
  EXPECT_NE(app->status.text().find("“three” is not a number"), std::string::npos);
  // Return on such text brings back the value and says so too.
  screen().section_count_spin.set_text_from_user("x", 1);
  // The same refusal is reached by a second path, through the field's own validation instead of
  // the step's numeric handler.
  screen().section_count_spin.validate_and_call();
  EXPECT_EQ(screen().section_count_spin.text(), "3");  // 10 m: three sections
  EXPECT_NE(app->status.text().find("“x” is not a number"), std::string::npos);
}

// Zero required torque must not pass merely because each rating exceeds it. The margin would
// divide by that zero and shows a dash, while utilization divides by the allowable torque and is a
// true 0 %.
TEST_F(Step4CalculationTest, NoMotorPowerGivesNoTorqueAndFails) {
  enter_step4(*app, {.motor_kw = 0.0});
  EXPECT_EQ(screen().motor_power.text(), "—");
  EXPECT_EQ(screen().motor_torque.text(), "—");
  EXPECT_EQ(screen().margin.text(), "—");
  EXPECT_EQ(screen().utilization.text(), "0.00%");  // the joint still has its ratings
  EXPECT_EQ(screen().allowable_torque.text(), "858.685 N·m / 7,600 in·lbf");
  EXPECT_EQ(screen().result.text(), "FAIL — increase the limiting component capacity");
  EXPECT_FALSE(result().passes);
  EXPECT_EQ(section_lines().front(), "Section 1: 100.0% — —");
  EXPECT_EQ(step4_row(*app, "check_torque4"), "● Required");
  EXPECT_EQ(step4_row(*app, "check_upstream4"), "● Required");
  // Without Step 3's result at all, and without any speed, the same.
  app->state().step3_results.reset();
  app->step4.recalculate();
  EXPECT_EQ(screen().motor_power.text(), "—");
  EXPECT_DOUBLE_EQ(result().required_torque_nm, 0.0);
  // This puts a motor back into Step 3's result, so the missing speed is now the only reason for
  // the zero torque, and the division by rpm has to be avoided.
  set_earlier_steps(*app, {.rpm = 0.0});
  app->step4.recalculate();
  EXPECT_EQ(screen().operating_speed.text(), "—");
  EXPECT_DOUBLE_EQ(result().required_torque_nm, 0.0);
}

// Solving the torque formula for power gives 858.685 * 100 / 9550, about 8.99 kW. The comparison
// has to include equality, and the factor 1 + 1e-9 adds less than a millionth of a N·m, so a
// tolerance as wide as that would break the last assertion.
TEST_F(Step4CalculationTest, AllowableExactlyEqualToTheMotorTorquePasses) {
  // The motor whose torque at 100 rpm is the j2 bolt-shear rating itself.
  const double allowable = 7600 * NM_PER_IN_LB;
  enter_step4(*app, {.motor_kw = allowable * 100.0 / 9550.0});
  EXPECT_NEAR(result().required_torque_nm, allowable, 1e-12);
  EXPECT_TRUE(result().passes);
  EXPECT_EQ(screen().utilization.text(), "100.00%");
  // A hair more (well beyond the rounding of the division) fails.
  set_earlier_steps(*app, {.motor_kw = allowable * 100.0 / 9550.0 * (1 + 1e-9)});
  app->step4.recalculate();
  EXPECT_FALSE(result().passes);
}

// Step 4 must also calculate when no earlier step has been filled in. The fallback joint still has
// ratings, so the allowable torque is shown, its 3070 in·lbf shaft governing, while the missing
// torque makes the result a failure.
TEST_F(Step4CalculationTest, NothingImportedShowsDashes) {
  app->step4.sync_from_previous(/*reset_joint=*/true);
  app->step4.recalculate();
  EXPECT_EQ(screen().material.text(), "—");
  EXPECT_EQ(screen().screw_diameter.text(), "—");
  EXPECT_EQ(screen().operating_speed.text(), "—");
  EXPECT_EQ(app->state().step4.joint_code, option::Joint::j1_5);
  EXPECT_EQ(screen().summary.text(),
            "Tmotor = —\n"
            "Tallow = 346.863 N·m / 3,070 in·lbf\n"
            "Limiting component: Coupling shaft\n"
            "Torque utilization: 0.00%\n"
            "FAIL — increase the limiting component capacity");
}

TEST_F(Step4CalculationTest, LanguageSwitchRewordsEverythingAndKeepsTheEntries) {
  enter_step4(*app, {.length_m = 7.0});
  pick_joint("j3_4");
  app->step4.on_removable_key_selected(option::YesNo::yes);
  type_unconfirmed(screen().bolt_count_spin, "3");
  app->step4.on_numeric_changed();
  // A copy is kept because the language switch recalculates, and the comparisons further down need
  // the earlier figures.
  const TorqueResult before = result();

  app->set_language("pt");
  // The earlier steps are put back after the switch and before the assertions, which expect the
  // same motor, speed and length as before.
  restore_earlier_steps(*app, {.length_m = 7.0});
  EXPECT_EQ(app->state().step4.joint_code, option::Joint::j3_4);
  EXPECT_EQ(app->state().step4.removable_key_code, option::YesNo::yes);
  EXPECT_EQ(app->state().step4.bolt_count, 3);
  EXPECT_EQ(screen().removable_key_combo.text(), option_display("pt", YES_NO_OPTIONS, "yes"));
  EXPECT_EQ(screen().joint_combo.entries(), option_texts("pt", JOINT_OPTIONS));
  EXPECT_EQ(screen().limiting_component.text(), tr("pt", before.limiting_key));
  EXPECT_EQ(screen().result.text(), tr("pt", "torque_pass"));
  // rfind with start position 0 tests for a prefix. 7 m gives two sections, so the second carries
  // 50 %.
  EXPECT_EQ(section_lines().at(1).rfind("Seção 2: 50.0% — ", 0), 0u);
  EXPECT_NE(screen().summary.text().find(tr("pt", "limiting_component") + ": "), std::string::npos);
  EXPECT_DOUBLE_EQ(result().allowable_nm, before.allowable_nm);

  app->set_language("en");
  restore_earlier_steps(*app, {.length_m = 7.0});
  EXPECT_EQ(section_lines().at(1).rfind("Section 2: 50.0% — ", 0), 0u);
  EXPECT_EQ(screen().removable_key_combo.text(), "Yes");
}

TEST_F(Step4CalculationTest, UnitSwitchChangesOnlyTheDiameterDisplay) {
  enter_step4(*app);
  // A 12 in screw gets j2 by default, so a different joint is picked to make a silent reset by the
  // unit switch visible.
  pick_joint("j2_7_16");
  const std::string torque = screen().motor_torque.text();
  // Setting the combo's text is followed by an explicit call of the handler, and the text must be
  // the translated one, as the user would see it.
  app->header.unit_combo.set_text(app->tr("imperial"));
  app->on_unit_changed();
  // The switch recalculated the real Steps 2 and 3, whose results differ from the
  // stand-ins (and so lock what follows them): put the stand-ins back.
  restore_earlier_steps(*app);
  EXPECT_EQ(screen().screw_diameter.text(), "12 in (304.8 mm)");
  // Torque is displayed in both units in a fixed order, so this text stays the same, while the
  // diameter swaps which unit comes first.
  EXPECT_EQ(screen().motor_torque.text(), torque);
  EXPECT_EQ(app->state().step4.joint_code, option::Joint::j2_7_16);
  EXPECT_EQ(screen().joint_combo.text(), "2-7/16 in shaft / 3 in Sch. 40 pipe / 5/8 in bolt");
}

}  // namespace
}  // namespace orvan::test
