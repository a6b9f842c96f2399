/*
 * Checks the rows that gate Step 2 and the boxes and notes tied to them. Each row reads as
 * complete, required, recommended or not required, and a required row keeps the final review box
 * disabled. Ticking that box enables the Next button, and a later change clears it again. The
 * tests raise the inclination, leave inputs out, type values out of range or declare lumps, and
 * then compare the row texts, tones and enabled states.
 */
#include "step2_support.h"

namespace orvan::test {
namespace {

// One inclination with the review boxes left clear: which rows block, which advise and
// how the four boxes look.
struct InclineCase {
  // Inclination in degrees, followed by the expected row texts. The tones belong to three of the
  // four review boxes: disabled on the level, error where the review is required, neutral where it
  // is not.
  double theta;
  std::string close, reduced_pitch, tubular, hanger, buildup, manufacturer;
  bool boxes_enabled;
  Tone close_tone;
  Tone hanger_tone;
  Tone manufacturer_tone;
};

TEST_F(Step2Test, InclinationDecidesWhichReviewsAreRequired) {
  complete_step1();
  enter_duty();
  // Zero clearance and unticked boxes keep the close-clearance row unsatisfied on each incline
  // below.
  s2().tip_clearance_spin.set_value(0.0);
  const std::string nr = app->tr("not_required"), ok = complete_text(), req = required_text(),
                    rec = recommended_text();
  // The demands grow with the angle. At 10° close clearance and build-up are required, at 20° the
  // hanger joins them while pitch and housing become advice, and at 30° the manufacturer's review
  // turns from recommended to required.
  const InclineCase cases[] = {
      {0, nr, nr, nr, nr, nr, nr, false, Tone::disabled, Tone::disabled, Tone::disabled},
      {10, req, nr, nr, nr, req, rec, true, Tone::error, Tone::neutral, Tone::neutral},
      {20, req, rec, rec, req, req, rec, true, Tone::error, Tone::error, Tone::neutral},
      {30, req, rec, rec, req, req, req, true, Tone::error, Tone::error, Tone::error},
  };
  for (const InclineCase& c : cases) {
    SCOPED_TRACE(c.theta);
    s2().inclination_spin.set_value(c.theta);
    EXPECT_EQ(status("check_close_clearance2"), c.close);
    EXPECT_EQ(status("check_reduced_pitch2"), c.reduced_pitch);
    EXPECT_EQ(status("check_tubular2"), c.tubular);
    EXPECT_EQ(status("check_hanger_deflection2"), c.hanger);
    EXPECT_EQ(status("check_buildup2"), c.buildup);
    EXPECT_EQ(status("check_manufacturer2"), c.manufacturer);
    EXPECT_EQ(s2().tip_clearance_spin.enabled(), c.boxes_enabled);
    for (CheckField* box : s2().incline_reviews()) EXPECT_EQ(box->enabled(), c.boxes_enabled);
    EXPECT_EQ(s2().incline_close_review.tone(), c.close_tone);
    EXPECT_EQ(s2().incline_hanger_review.tone(), c.hanger_tone);
    EXPECT_EQ(s2().incline_manufacturer_review.tone(), c.manufacturer_tone);
    // Each inclined case leaves at least one required row open, so the final review is available
    // on the level alone.
    EXPECT_EQ(s2().review_check.enabled(), c.theta == 0);
  }
}

TEST_F(Step2Test, TickingTheRequiredReviewsAtThirtyDegreesCompletesStep2) {
  complete_step1();
  enter_duty();
  s2().inclination_spin.set_value(30.0);
  s2().tip_clearance_spin.set_value(6.0);
  step2().on_incline_review_toggled(InclineReview::close_clearance, true);
  step2().on_incline_review_toggled(InclineReview::hanger, true);
  step2().on_incline_review_toggled(InclineReview::buildup, true);
  // With three of the four boxes ticked, the manufacturer's review alone still holds the final
  // review back.
  EXPECT_EQ(status("check_manufacturer2"), required_text());
  EXPECT_FALSE(s2().review_check.enabled());
  step2().on_incline_review_toggled(InclineReview::manufacturer, true);
  EXPECT_EQ(s2().incline_manufacturer_review.tone(), Tone::text);
  EXPECT_EQ(status("check_manufacturer2"), complete_text());
  // Advice never blocks: U-trough and standard pitch stay recommended changes.
  EXPECT_EQ(status("check_tubular2"), recommended_text());
  EXPECT_EQ(tone("check_tubular2"), Tone::warning);
  // The speed and diameter rows are printed on failure because they can also block the review
  // while all the incline boxes are ticked.
  ASSERT_TRUE(s2().review_check.enabled()) << status("check_speed2") << status("check_diameter2");
  step2().on_review_toggled(true);
  EXPECT_EQ(status("check_review2"), complete_text());
  EXPECT_EQ(s2().review_check.tone(), Tone::text);
  EXPECT_TRUE(s2().next_button.enabled());
  app->go_to_step3();
  EXPECT_TRUE(st().step2_completed);

  // Back to the level: the boxes clear themselves and nothing is required of them.
  s2().inclination_spin.set_value(0.0);
  for (CheckField* box : s2().incline_reviews()) EXPECT_FALSE(box->checked());
  EXPECT_FALSE(st().step2_completed);
  EXPECT_FALSE(app->step_tabs[2].enabled());
}

TEST_F(Step2Test, NotesAtThirtyDegreesInOrderAndInDangerColour) {
  complete_step1();
  enter_duty();
  s2().inclination_spin.set_value(30.0);
  // The expected text is built in display order with a blank line between notes, so a missing,
  // extra or misplaced note fails the comparison. The bearing note, the sole one at start-up,
  // stays last.
  std::string expected;
  for (const char* key :
       {"incline_25_45_warning", "u_trough_warning", "standard_pitch_incline_warning",
        "close_clearance_required_warning", "hanger_review_required_warning",
        "manufacturer_required_warning", "incline_fit_note", "bearing_pending"}) {
    if (!expected.empty()) expected += "\n\n";
    expected += app->tr(key);
  }
  EXPECT_EQ(s2().notes.text(), expected);
  // The whole block has a single tone. Here the required reviews turn it to error, although the
  // neutral bearing note is part of it.
  EXPECT_EQ(s2().notes.tone(), Tone::error);
}

TEST_F(Step2Test, ReviewIsClearedByAnyChangeAndTheButtonFollowsIt) {
  complete_step1();
  enter_duty();
  ASSERT_TRUE(s2().review_check.enabled());
  EXPECT_FALSE(s2().next_button.enabled());
  step2().on_review_toggled(true);
  EXPECT_TRUE(s2().next_button.enabled());
  // 85 rpm lies between the required 81 and the allowable 100, so no row fails. The edit itself is
  // what clears the review.
  s2().operating_rpm_spin.set_value(85.0);  // even the speed must be reviewed again
  EXPECT_FALSE(s2().review_check.checked());
  EXPECT_FALSE(s2().next_button.enabled());
  step2().on_review_toggled(true);
  step2().on_housing_selected(option::Housing::tubular);
  EXPECT_FALSE(s2().review_check.checked());
  EXPECT_EQ(status("check_review2"), required_text());
}

TEST_F(Step2Test, MissingInputsFailTheirRows) {
  complete_step1();
  EXPECT_EQ(status("check_capacity2"), required_text());
  EXPECT_EQ(status("check_volume2"), required_text());
  EXPECT_EQ(status("check_length2"), required_text());
  // Density is carried over from Step 1, so it is complete before any Step 2 entry is made.
  EXPECT_EQ(status("check_density2"), complete_text());
  // No candidate: rows 15 to 17 fail; no lumps declared shows row 16 as not required.
  EXPECT_EQ(status("check_diameter2"), required_text());
  EXPECT_EQ(status("check_lumps2"), app->tr("not_required"));
  EXPECT_EQ(status("check_speed2"), required_text());
  EXPECT_FALSE(s2().review_check.enabled());
  EXPECT_EQ(s2().lump_status.text(), app->tr("no_candidate"));
  EXPECT_EQ(s2().pipe_od.text(), "—");
  enter_duty();
  // A feeder fails the capacity row even though a duty has been entered, so the review stays
  // closed and the notes turn to a warning.
  step2().on_conveyor_type_selected(option::ConveyorType::feeder);
  EXPECT_EQ(status("check_capacity2"), required_text());
  EXPECT_EQ(s2().notes.tone(), Tone::warning);
  EXPECT_FALSE(s2().review_check.enabled());
}

TEST_F(Step2Test, InclinationTypedAboveTheRangeFailsUntilConfirmed) {
  complete_step1();
  enter_duty();
  // The text is placed in the field without being confirmed. Validation judges the typed 50
  // against the maximum of 45 and does not clamp it, and confirming the field is what brings it
  // into range.
  s2().inclination_spin.set_text_from_user("50", 2);
  step2().validate();
  EXPECT_EQ(status("check_inclination2"), required_text());
  s2().inclination_spin.validate_and_call();  // Return clamps to 45
  EXPECT_EQ(s2().inclination_spin.text(), "45.00");
  EXPECT_NE(status("check_inclination2"), required_text());
}

TEST_F(Step2Test, NoPassingCandidateInAutomaticModeLeavesTheSpeedAtZero) {
  complete_step1();
  // 2000 t/h is more than any diameter can carry within its limit. Automatic mode then stores
  // diameter 0 and a blank choice, unlike manual mode, which keeps a failing screw.
  enter_duty(2000.0);
  EXPECT_FALSE(st().selected_candidate);
  EXPECT_EQ(st().step2.selected_diameter_in, 0);
  EXPECT_EQ(s2().diameter_combo.text(), "");
  EXPECT_EQ(s2().operating_rpm_spin.text(), "0.0");
  EXPECT_EQ(s2().summary.text(), app->tr("no_candidate"));
  EXPECT_EQ(status("check_diameter2"), required_text());
}

}  // namespace
}  // namespace orvan::test

namespace orvan::test {
namespace {

// Lumps declared in Step 1 against the 9 in screw (class 2: 1.5 in = 38.1 mm allowed).
TEST_F(Step2Test, LumpAllowanceDecidesTheLumpRow) {
  // One declared lump with the texts expected in the candidate table, the allowance field and the
  // lump row, and whether the 9 in screw passes.
  struct Case {
    double particle_mm;
    option::LumpBehavior behaviour;
    std::string table_cell, allowance, row;
    bool nine_passes;
  };
  // 1.5 in × 25.4 = 38.1 mm is still accepted and 38.2 is not, so the limit is inclusive. Easily
  // broken lumps have no limit applied: the allowance reads as not required, yet the row counts as
  // complete because lumps were declared.
  const Case cases[] = {
      {38.1, option::LumpBehavior::hard, "38.1", "38.1 mm / 1.5 in", "✓ Complete", true},
      {38.2, option::LumpBehavior::hard, "38.1", "38.1 mm / 1.5 in", "● Required", false},
      {38.2, option::LumpBehavior::easily_broken, "—", "Not required", "✓ Complete", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.particle_mm) + " " + std::string(to_code(c.behaviour)));
    // Running the fixture's set-up again for each case keeps the previous lump data and manual
    // selection out of the next one.
    SetUp();
    app->step1.view_fields().material_combo.set_text("Sand");
    app->step1.load_selected_material();
    app->step1.view_fields().density_design_spin.set_value(800.0);
    app->step1.on_trough_selected(option::Trough::c30A);
    app->step1.view_fields().particle_spin.set_value(c.particle_mm);
    app->step1.on_contains_lumps_changed(true);
    app->step1.on_lump_behavior_selected(c.behaviour);
    app->step1.on_lump_class_selected(option::LumpClass::class2);
    app->step1.on_special_review_changed(true);
    app->go_to_step2();
    ASSERT_TRUE(app->step_tabs[1].enabled());
    enter_duty();
    // Picking the row switches to manual mode, which holds on to the 9 in screw even when it
    // fails, so its lump figures can be read in all three cases.
    step2().use_candidate_from_tree(index_of(9));
    EXPECT_EQ(row_of(9)->cells[5], c.table_cell);
    EXPECT_EQ(row_of(9)->tone, c.nine_passes ? Tone::success : Tone::error);
    EXPECT_EQ(s2().lump_allowance.text(), c.allowance);
    EXPECT_EQ(s2().lump_status.text(), c.nine_passes ? "PASS" : "FAIL");
    EXPECT_EQ(status("check_lumps2"), c.row);
    // Automatic mode goes past a diameter that fails on lumps.
    step2().on_selection_mode_selected(option::SelectionMode::automatic);
    EXPECT_EQ(st().step2.selected_diameter_in, c.nine_passes ? 9 : 12);
  }
}

}  // namespace
}  // namespace orvan::test
