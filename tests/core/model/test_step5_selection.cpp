// Step 5 selection side: what entering Step 5 takes over and resets, the recommended
// series, enclosure and seal, the component table and the screw constructions.

#include "step5_support.h"

namespace orvan::test {
namespace {

// Checks what Step 5 selects and recommends from the earlier steps. sync_from_previous(true)
// resets the selections to recommended or default values, while recalculate(false) refreshes the
// texts, the table row and the checklist from the state without reading the fields. The tests
// alter the earlier steps' state directly and then make these calls in that order. The user's own
// choice has to survive a plain recalculation, even where the recommendation moves away from it.
TEST_F(Step5Test, EnteringStep5TakesOverTheEarlierStepsAndResetsTheSelections) {
  // Leftovers of an earlier visit must not survive the reset.
  state().step5.deflection_mode_code = option::DeflectionMode::calculate;
  state().step5.internal_upper_temp_c = 300.0;
  state().step5.fixed_end_code = option::FixedEnd::opposite;
  state().step5.enclosure_code = option::Enclosure::ive;
  screen().hardfacing_check.set_checked(true);
  screen().wear_review_check.set_checked(true);
  enter_step5();

  EXPECT_EQ(screen().material.text(), "Sand");
  EXPECT_EQ(screen().diameter.text(), diameter_display(12, UnitSystem::metric));
  EXPECT_EQ(screen().joint.text(), option_display("en", JOINT_OPTIONS, "j2_7_16"));
  EXPECT_EQ(screen().torque_result.text(), "PASS — selected joint exceeds full motor torque");
  EXPECT_EQ(screen().recommended_series.text(), "Series B — medium duty");  // record "B3"
  // The 2-7/16 in shaft is 2.4375 in, and 2.4375 × 25.4 = 61.91 mm. The table row below is looked
  // up with this diameter.
  EXPECT_EQ(screen().component_shaft.text(), "61.91 mm / 2.4375 in");

  // With a reset the recommended series is also selected, so the series check starts out passing.
  EXPECT_EQ(state().step5.component_series_code, option::ComponentSeries::b);
  EXPECT_EQ(screen().series_combo.text(), "Series B — medium duty");
  EXPECT_EQ(state().step5.deflection_mode_code, option::DeflectionMode::standard);
  // An exact comparison is right here because the default is assigned and not converted from a
  // display unit.
  EXPECT_EQ(state().step5.internal_upper_temp_c, 20.0);
  EXPECT_EQ(state().step5.fixed_end_code, option::FixedEnd::drive);
  EXPECT_EQ(state().step5.enclosure_code, option::Enclosure::ie);
  EXPECT_EQ(state().step5.seal_code, option::Seal::waste);  // abrasiveness III
  EXPECT_FALSE(screen().hardfacing_check.checked());
  EXPECT_FALSE(screen().wear_review_check.checked());

  EXPECT_EQ(screen().span_spin.text(), "0.000");
  EXPECT_EQ(screen().modulus_spin.text(), "200.000");
  EXPECT_EQ(screen().upper_temp_spin.text(), "20.0");
  EXPECT_EQ(screen().allowance_unit.text(), "mm");
  // Standard mode needs no span, so the field is closed even though it shows a value.
  EXPECT_FALSE(screen().span_spin.enabled());

  // Component table: 12 in, 2-7/16 in shaft, series B, helicoid.
  EXPECT_EQ(screen().component_table_row.text(), "D=12 in; shaft=2.4375 in; Series B");
  EXPECT_EQ(screen().screw_number.text(), "12H512*");
  EXPECT_EQ(screen().cover_thickness.text(), "14 Ga.");
  EXPECT_EQ(screen().trough_thickness.text(), "3/16 in");
  // This inertia is the one the calculated deflection uses for the same shaft and screw.
  EXPECT_EQ(screen().pipe_inertia.text(), "3.0200 in⁴");
  EXPECT_EQ(screen().recommended_enclosure.text(), "Class IE — personnel/equipment protection");
  EXPECT_EQ(screen().wear_recommendation.text(), tr("wear_extreme"));

  // Everything passes but the two reviews.
  EXPECT_EQ(row("check_upstream5"), COMPLETE);
  EXPECT_EQ(row("check_component5"), COMPLETE);
  EXPECT_EQ(row("check_series5"), COMPLETE);
  EXPECT_EQ(row("check_deflection5"), COMPLETE);
  EXPECT_EQ(row("check_expansion5"), COMPLETE);
  // Wear is a confirmation by the user, so it stays open although the recommendation is already
  // shown.
  EXPECT_EQ(row("check_wear5"), REQUIRED);
  EXPECT_EQ(row("check_enclosure5"), COMPLETE);
  EXPECT_EQ(row("check_review5"), REQUIRED);
  // The final review waits for the wear review; the two cannot be ticked in either order.
  EXPECT_FALSE(screen().review_check.enabled());
  EXPECT_FALSE(screen().finish_button.enabled());

  // The results record holds the 13 named values.
  ASSERT_TRUE(state().step5_results.has_value());
  // The size check catches a value added to the record or the map without its count being updated.
  const Step5ResultMap map = results().to_map();
  EXPECT_EQ(map.size(), STEP5_RESULT_COUNT);
  EXPECT_EQ(step5_text(map, "screw_number"), "12H512*");
  EXPECT_EQ(step5_text(map, "recommended_enclosure"), "IE");
}

TEST_F(Step5Test, RecommendedSeriesFollowsTheRecordsSeriesText) {
  using option::ComponentSeries;
  struct Case {
    const char* series_text;
    ComponentSeries previous;
    ComponentSeries series;
    const char* shown;
  };
  // The letter decides, in either case and wherever the digit stands: "3d" gives D just as the
  // record's "B3" gives B. In the first two rows the previous series differs from the expected
  // one, so a pass proves that it was replaced.
  const Case cases[] = {
      {"2B", ComponentSeries::a, ComponentSeries::b, "Series B — medium duty"},
      {"3d", ComponentSeries::a, ComponentSeries::d, "Series D — extra heavy duty"},
      // No letter: the series stays.
      {"1", ComponentSeries::c, ComponentSeries::c, "Unknown / not defined"},
      {"", ComponentSeries::d, ComponentSeries::d, "Unknown / not defined"}};
  enter_step5();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.series_text);
    state().current_record->component_bearing_series = c.series_text;
    state().step5.component_series_code = c.previous;
    // The series is chosen in this call and not in the recalculation, so leaving it out would keep
    // the previous series in all cases.
    app->step5.sync_from_previous(true);
    app->step5.recalculate(false);
    EXPECT_EQ(state().step5.component_series_code, c.series);
    EXPECT_EQ(screen().recommended_series.text(), c.shown);
    // Without a recommendation every series passes.
    EXPECT_EQ(row("check_series5"), COMPLETE);
  }
}

TEST_F(Step5Test, EnclosureAndSealFollowTheStep1Codes) {
  using option::Abrasion;
  struct Case {
    std::set<std::string> special;
    std::optional<Abrasion> abrasion;
    const char* enclosure;
    const char* seal;
  };
  const Case cases[] = {{{"F", "H"}, Abrasion::class_iii, "IIIE", "waste"},
                        {{"L"}, Abrasion::class_ii, "IIIE", "felt"},
                        {{"G"}, Abrasion::class_i, "IIE", "lip"},
                        {{"F", "V"}, std::nullopt, "IIE", "lip"},
                        {{}, Abrasion::class_ii, "IE", "felt"}};
  enter_step5();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enclosure);
    state().step1.special_codes = c.special;
    state().step1.abrasion_code = c.abrasion;
    // The reset makes both selections follow the new codes; without it the enclosure of the
    // previous case would stay.
    app->step5.sync_from_previous(true);
    app->step5.recalculate(false);
    EXPECT_EQ(to_code(state().step5.enclosure_code), c.enclosure);
    EXPECT_EQ(to_code(state().step5.seal_code), c.seal);
    // Selection and recommendation are compared separately, as they part once the user chooses
    // another enclosure.
    EXPECT_EQ(screen().enclosure_combo.text(),
              option_display("en", ENCLOSURE_OPTIONS, c.enclosure));
    EXPECT_EQ(screen().recommended_enclosure.text(),
              option_display("en", ENCLOSURE_OPTIONS, c.enclosure));
  }
  // A recalculation never overrides the user's enclosure, only the recommendation moves.
  app->step5.on_enclosure_selected(option::Enclosure::ive);
  state().step1.special_codes = {"H"};
  // No synchronisation here: H moves the recommendation to IIIE, while the chosen IVE stays and
  // still satisfies the check.
  app->step5.recalculate(false);
  EXPECT_EQ(state().step5.enclosure_code, option::Enclosure::ive);
  EXPECT_EQ(screen().recommended_enclosure.text(), option_display("en", ENCLOSURE_OPTIONS, "IIIE"));
  EXPECT_EQ(row("check_enclosure5"), COMPLETE);
}

TEST_F(Step5Test, EighteenInchScrewIsSectionalOnlyAndTwelveInchKeepsTheChoice) {
  // The usual start is a helicoid screw, which this size does not offer, so the selection has to
  // move to the sectional one without the user.
  enter_step5({.diameter_in = 18, .joint_code = option::Joint::j3_7_16});
  EXPECT_EQ(screen().construction_combo.entries(), ComboField::Entries{"Sectional screw"});
  EXPECT_EQ(screen().construction_combo.text(), "Sectional screw");
  // The list's one row is the sectional screw.
  EXPECT_EQ(app->step5.offered_constructions(),
            std::vector<option::ScrewConstruction>{option::ScrewConstruction::sectional});
  EXPECT_EQ(state().step5.screw_construction_code, option::ScrewConstruction::sectional);
  EXPECT_EQ(screen().screw_number.text(), "18S716");  // series B
  // Changing the series looks the row up again, and the construction must not fall back to
  // helicoid on the way.
  pick_series(option::ComponentSeries::a);
  EXPECT_EQ(state().step5.screw_construction_code, option::ScrewConstruction::sectional);
  EXPECT_EQ(screen().screw_number.text(), "18S712");

  // Back on a 12-in screw both are offered again; the sectional choice stays.
  set_earlier_steps({.diameter_in = 12, .joint_code = option::Joint::j2_7_16});
  app->step5.recalculate(false);
  EXPECT_EQ(screen().construction_combo.entries(),
            (ComboField::Entries{"Helicoid screw", "Sectional screw"}));
  // Same order as the combo's entries above. A row picked in the list is turned into a
  // construction by its position, so the two must stay in step.
  EXPECT_EQ(app->step5.offered_constructions(),
            (std::vector<option::ScrewConstruction>{option::ScrewConstruction::helicoid,
                                                    option::ScrewConstruction::sectional}));
  EXPECT_EQ(state().step5.screw_construction_code, option::ScrewConstruction::sectional);
  // Each series refreshes the list again, which must not reset a choice that is still on offer.
  for (const option::ComponentSeries series :
       {option::ComponentSeries::a, option::ComponentSeries::b, option::ComponentSeries::c,
        option::ComponentSeries::d}) {
    pick_series(series);
    EXPECT_EQ(state().step5.screw_construction_code, option::ScrewConstruction::sectional)
        << to_code(series);
  }
}

TEST_F(Step5Test, TwelveInchSeriesDSectionalReadsItsTableRow) {
  enter_step5();
  pick_series(option::ComponentSeries::d);
  // The series is already D, so this picks between the two screws of one table row.
  app->step5.on_screw_construction_selected(option::ScrewConstruction::sectional);
  EXPECT_EQ(state().step5.screw_construction_code, option::ScrewConstruction::sectional);
  EXPECT_EQ(screen().construction_combo.text(), "Sectional screw");
  EXPECT_EQ(screen().component_table_row.text(), "D=12 in; shaft=2.4375 in; Series D");
  EXPECT_EQ(screen().screw_number.text(), "12S524*");
  // The trough is thicker than the 3/16 in of series B, while the cover stays at 14 Ga.
  EXPECT_EQ(screen().trough_thickness.text(), "1/4 in");
  EXPECT_EQ(screen().cover_thickness.text(), "14 Ga.");
  // The first 18 characters are the whole first line: 10 for "Series D: ", 7 for the screw number
  // and 1 for the line break.
  EXPECT_EQ(screen().summary.text().substr(0, 18), "Series D: 12S524*\n");
}

TEST_F(Step5Test, APairWithoutATableRowLeavesTheComponentCheckRequired) {
  // A 6 in screw on a 2 in shaft has no row in the component table.
  enter_step5({.diameter_in = 6, .joint_code = option::Joint::j2});
  EXPECT_EQ(screen().component_table_row.text(), tr("component_unavailable"));
  for (const option::ComponentSeries series :
       {option::ComponentSeries::a, option::ComponentSeries::b, option::ComponentSeries::c,
        option::ComponentSeries::d}) {
    // All four series are tried, because the missing row depends on the diameter and shaft and no
    // series can supply it.
    pick_series(series);
    EXPECT_EQ(screen().screw_number.text(), "—");
    EXPECT_EQ(screen().cover_thickness.text(), "—");
    EXPECT_EQ(screen().trough_thickness.text(), "—");
    EXPECT_EQ(row("check_component5"), REQUIRED) << to_code(series);
    EXPECT_FALSE(results().component_available);
  }
  // Both constructions are offered when the table says nothing.
  EXPECT_EQ(screen().construction_combo.entries().size(), 2u);
}

TEST_F(Step5Test, SeriesBelowTheRecommendationFailsAndLocksTheFinalReview) {
  enter_step5();  // B recommended
  // Ticked first, so that the series is the single item deciding whether the final review is open.
  app->step5.on_wear_review_toggled(true);
  EXPECT_TRUE(screen().review_check.enabled());
  pick_series(option::ComponentSeries::a);
  EXPECT_EQ(row("check_series5"), REQUIRED);
  EXPECT_FALSE(screen().review_check.enabled());
  app->step5.on_review_toggled(true);  // cannot stick while an item fails
  EXPECT_FALSE(screen().review_check.checked());
  EXPECT_FALSE(screen().finish_button.enabled());
  // The check asks for at least the recommended series, so C passes where B is recommended.
  pick_series(option::ComponentSeries::c);
  EXPECT_EQ(row("check_series5"), COMPLETE);
  EXPECT_TRUE(screen().review_check.enabled());
}

TEST_F(Step5Test, WithoutStep4TheUpstreamCheckFails) {
  struct Case {
    bool completed;
    bool passes;
    const char* torque_text;
  };
  // Each case breaks one of the two conditions. The torque text follows the pass flag alone, while
  // the upstream row needs both the flag and a completed Step 4.
  const Case cases[] = {{true, false, "FAIL — increase the limiting component capacity"},
                        {false, true, "PASS — selected joint exceeds full motor torque"}};
  enter_step5();
  for (const Case& c : cases) {
    state().step4_completed = c.completed;
    // Writes through the optional, so it needs results to be present; the reset therefore comes
    // after the loop.
    state().step4_results->passes = c.passes;
    app->step5.recalculate(false);
    EXPECT_EQ(screen().torque_result.text(), c.torque_text);
    EXPECT_EQ(row("check_upstream5"), REQUIRED);
  }
  // No Step 4 results at all: no shaft, no table row, the fail text.
  state().step4_results.reset();
  app->step5.recalculate(false);
  // Missing results read as a failure and not as unknown, so an absent Step 4 can never show as a
  // pass.
  EXPECT_EQ(screen().torque_result.text(), "FAIL — increase the limiting component capacity");
  EXPECT_EQ(screen().component_table_row.text(), tr("component_unavailable"));
  EXPECT_EQ(screen().pipe_inertia.text(), "—");
}

}  // namespace
}  // namespace orvan::test
