// Step 5 engineering checks through the model: deflection, thermal expansion, the notes,
// and the numeric fields across unit and language switches.

#include "step5_support.h"

namespace orvan::test {
namespace {

// Checks the Step 5 engineering figures by typing into the screen's fields and reading the
// displayed texts, the checklist rows and the state. Entries are shown in the chosen unit system
// but held in SI units and degrees Celsius, and a recalculation with capture is what reads the
// fields back into the state. The expected values are worked figures, so a change in a formula, a
// conversion or a rounding shows up here. Later tests switch units and language to prove that a
// switch alters the display and leaves the selections alone.
TEST_F(Step5Test, DeflectionWorkedExampleFailsAndIsReferred) {
  enter_step5();  // I = 3.02 in⁴
  // Standard mode keeps these three inputs disabled; choosing calculate opens them.
  pick_mode(option::DeflectionMode::calculate);
  EXPECT_TRUE(screen().span_spin.enabled());
  EXPECT_TRUE(screen().weight_spin.enabled());
  EXPECT_TRUE(screen().modulus_spin.enabled());
  // Calculate mode without inputs: "0", referred, not assessed.
  EXPECT_EQ(screen().deflection.text(), "0");
  EXPECT_EQ(screen().deflection_result.text(),
            "Exceeds 0.25 in — refer to the screw-conveyor manufacturer");
  EXPECT_EQ(row("check_deflection5"), REQUIRED);

  enter(screen().span_spin, 4.0);
  // The figure matches a simply supported beam under uniform load, 5WL³/(384EI): 5 × 4903 N × 64
  // m³ / (384 × 200e9 Pa × 1.257e-6 m⁴) = 0.01625 m, or 0.6399 in. That is above the 0.25 in
  // limit.
  enter(screen().weight_spin, 500.0);
  EXPECT_EQ(state().step5.internal_unsupported_span_m, 4.0);
  EXPECT_EQ(state().step5.internal_screw_weight_kg, 500.0);
  EXPECT_EQ(screen().deflection.text(), "16.253 mm / 0.6399 in");
  // The tolerance is half a unit in the fourth decimal, the precision of the displayed text.
  EXPECT_NEAR(results().deflection_in, 0.6399, 5e-5);
  EXPECT_EQ(screen().deflection_result.text(),
            "Exceeds 0.25 in — refer to the screw-conveyor manufacturer");
  EXPECT_EQ(row("check_deflection5"), REQUIRED);
  // The summary must carry the same rounded pair as the field, so both have to be formatted alike.
  EXPECT_NE(screen().summary.text().find("Calculated midspan deflection: 16.253 mm / 0.6399 in"),
            std::string::npos);

  // A shorter span passes: (2/4)³ × 0.6399 = 0.080 in.
  enter(screen().span_spin, 2.0);
  EXPECT_EQ(screen().deflection_result.text(),
            "Within the general 0.25 in CEMA referral threshold");
  EXPECT_EQ(row("check_deflection5"), COMPLETE);

  // Back to standard: inputs disabled but kept, the check passes regardless.
  enter(screen().span_spin, 4.0);
  pick_mode(option::DeflectionMode::standard);
  EXPECT_FALSE(screen().span_spin.enabled());
  EXPECT_EQ(screen().span_spin.text(), "4.000");
  // A dash means that no deflection was calculated, unlike the "0" that calculate mode shows while
  // inputs are missing.
  EXPECT_EQ(screen().deflection.text(), "—");
  EXPECT_EQ(screen().deflection_result.text(), tr("standard_deflection_note"));
  EXPECT_EQ(row("check_deflection5"), COMPLETE);
  // The failing figure returns without typing anything, because the disabled fields kept 4 m and
  // 500 kg.
  pick_mode(option::DeflectionMode::calculate);
  EXPECT_EQ(screen().deflection.text(), "16.253 mm / 0.6399 in");
}

TEST_F(Step5Test, ThermalExpansionWorkedExampleAndItsEdges) {
  enter_step5({.length_m = 20.0});
  // Equal temperatures and no allowance: nothing grows, the check passes.
  EXPECT_EQ(screen().screw_expansion.text(), "0.000 mm / 0.0000 in");
  EXPECT_EQ(screen().required_allowance.text(), "0.000 mm / 0.0000 in");
  EXPECT_EQ(row("check_expansion5"), COMPLETE);

  app->step5.on_trough_material_selected(option::ExpansionMaterial::stainless);
  // The lower temperature is still 20 °C, so the rise is 100 °C over 20 m. The screw grows 20 ×
  // 100 × 11.7e-6 = 0.0234 m and the stainless trough 20 × 100 × 17.82e-6 = 0.03564 m.
  enter(screen().upper_temp_spin, 120.0);
  EXPECT_EQ(screen().screw_expansion.text(), "23.400 mm / 0.9213 in");
  EXPECT_EQ(screen().trough_expansion.text(), "35.640 mm / 1.4031 in");
  EXPECT_EQ(screen().differential_expansion.text(), "12.240 mm / 0.4819 in");
  // The requirement equals the larger of the two growths, here the trough's, and not their 12.240
  // mm difference.
  EXPECT_EQ(screen().required_allowance.text(), "35.640 mm / 1.4031 in");
  EXPECT_EQ(row("check_expansion5"), REQUIRED);

  struct Case {
    double allowance_mm;
    bool passes;
  };
  // The middle case sits on the boundary: an allowance equal to the requirement is enough, while
  // 35.0 falls 0.64 mm short.
  for (const Case c : {Case{35.0, false}, Case{35.640, true}, Case{50.0, true}}) {
    enter(screen().allowance_spin, c.allowance_mm);
    EXPECT_EQ(row("check_expansion5"), c.passes ? COMPLETE : REQUIRED) << c.allowance_mm;
  }

  // Same material on both: no differential.
  app->step5.on_trough_material_selected(option::ExpansionMaterial::carbon);
  EXPECT_EQ(screen().differential_expansion.text(), "0.000 mm / 0.0000 in");

  // Upper below lower: no growth, and the check fails however large the allowance.
  enter(screen().allowance_spin, 10000.0);
  enter(screen().lower_temp_spin, 50.0);
  enter(screen().upper_temp_spin, 20.0);
  // Growth stops at zero instead of going negative. The row must still fail, since comparing 10000
  // mm with a zero requirement alone would let reversed temperatures pass.
  EXPECT_EQ(screen().required_allowance.text(), "0.000 mm / 0.0000 in");
  EXPECT_EQ(row("check_expansion5"), REQUIRED);
}

TEST_F(Step5Test, NotesListProvisionsInTableOrderAndWarnAboutTheFixedEnd) {
  enter_step5();
  // Built with the English texts, so it can be compared again only after the language is back to
  // English.
  const std::string base = tr("maintenance_wear_note") + "\n" + tr("expansion_note");
  EXPECT_EQ(screen().construction_notes.text(), base);
  // Rider bars are ticked first, yet hardfacing is listed first. The order comes from the table
  // and not from the order of ticking.
  app->step5.on_rider_bars_toggled(true);
  app->step5.on_hardfacing_toggled(true);
  EXPECT_EQ(screen().construction_notes.text(),
            base + "\nSelected wear provisions: Weld-on hardfacing, Rider bars");
  // The end other than the drive end adds one warning line after the provisions; the selection
  // itself is accepted.
  app->step5.on_fixed_end_selected(option::FixedEnd::opposite);
  EXPECT_EQ(state().step5.fixed_end_code, option::FixedEnd::opposite);
  EXPECT_EQ(screen().construction_notes.text(),
            base +
                "\nSelected wear provisions: Weld-on hardfacing, Rider bars"
                "\n⚠ The selected fixed end differs from the CEMA general recommendation.");

  app->set_language("pt");
  const std::string& notes = screen().construction_notes.text();
  // The heading is spelled out but the provision names come from tr(), which now answers in
  // Portuguese.
  EXPECT_NE(notes.find("\nProteções selecionadas: " + tr("hardfacing") + ", " + tr("rider_bars")),
            std::string::npos);
  EXPECT_NE(notes.find("\n⚠ A extremidade fixa difere da recomendação geral CEMA."),
            std::string::npos);

  app->set_language("en");
  app->step5.on_fixed_end_selected(option::FixedEnd::drive);
  app->step5.on_rider_bars_toggled(false);
  app->step5.on_hardfacing_toggled(false);
  EXPECT_EQ(screen().construction_notes.text(), base);
}

TEST_F(Step5Test, UnitSwitchConvertsTheFieldsAndKeepsTheValues) {
  enter_step5();
  pick_mode(option::DeflectionMode::calculate);
  enter(screen().span_spin, 4.0);
  enter(screen().weight_spin, 500.0);
  enter(screen().upper_temp_spin, 120.0);
  enter(screen().allowance_spin, 25.4);

  // The handler takes no argument, so the combo has to show the new unit system before it is
  // called.
  app->header.unit_combo.set_text(tr("imperial"));
  app->on_unit_changed();
  // 4 m / 0.3048 = 13.123 ft. Likewise 500 kg is 1102.311 lb, 120 °C is 120 × 9/5 + 32 = 248 °F,
  // and 25.4 mm is 1 in.
  EXPECT_EQ(screen().span_spin.text(), "13.123");
  EXPECT_EQ(screen().weight_spin.text(), "1102.311");
  EXPECT_EQ(screen().modulus_spin.text(), "29.008");
  EXPECT_EQ(screen().upper_temp_spin.text(), "248.0");
  EXPECT_EQ(screen().lower_temp_spin.text(), "68.0");
  EXPECT_EQ(screen().allowance_spin.text(), "1.000");
  EXPECT_EQ(screen().span_unit.text(), "ft");
  EXPECT_EQ(screen().weight_unit.text(), "lb");
  EXPECT_EQ(screen().modulus_unit.text(), "10⁶ psi");
  EXPECT_EQ(screen().temperature_unit.text(), "°F");
  EXPECT_EQ(screen().allowance_unit.text(), "in");
  EXPECT_EQ(state().step5.deflection_mode_code, option::DeflectionMode::calculate);
  // The results do not move with the display (modulus is only read back on a capture).
  EXPECT_EQ(screen().deflection.text(), "16.253 mm / 0.6399 in");
  EXPECT_FALSE(state().step5.completed);

  // The next capture keeps the held 200 GPa, which the field still shows as 29.008 × 10⁶ psi:
  // a switch is a view.
  app->step5.recalculate(/*capture=*/true);
  // Reading the rounded 29.008 back would give about 200.003 GPa, so a field nobody has edited
  // must not overwrite the held value.
  EXPECT_DOUBLE_EQ(state().step5.internal_elastic_modulus_pa, 200e9);
  EXPECT_NEAR(state().step5.internal_upper_temp_c, 120.0, 1e-9);

  app->header.unit_combo.set_text(tr("metric"));
  app->on_unit_changed();
  EXPECT_EQ(screen().span_spin.text(), "4.000");
  EXPECT_EQ(screen().weight_spin.text(), "500.000");
  EXPECT_EQ(screen().modulus_spin.text(), "200.000");
  EXPECT_EQ(screen().upper_temp_spin.text(), "120.0");
  EXPECT_EQ(screen().allowance_spin.text(), "25.400");
}

TEST_F(Step5Test, HotUpperTemperatureIsClampedByTheImperialField) {
  enter_step5();
  enter(screen().upper_temp_spin, 1500.0);
  app->header.unit_combo.set_text(tr("imperial"));
  app->on_unit_changed();
  // 1500 °C would be 2732 °F, above the field's limit of 2000 °F, so the field shows the limit.
  EXPECT_EQ(screen().upper_temp_spin.text(), "2000.0");
  app->step5.recalculate(/*capture=*/true);
  // Here the switch does change the value once captured: the clamped 2000 °F becomes about 1093.3
  // °C.
  EXPECT_NEAR(state().step5.internal_upper_temp_c, (2000.0 - 32.0) * 5.0 / 9.0, 1e-9);
}

TEST_F(Step5Test, LanguageSwitchKeepsEveryEntryAndRewordsTheTexts) {
  enter_step5();
  pick_series(option::ComponentSeries::c);
  app->step5.on_screw_construction_selected(option::ScrewConstruction::sectional);
  pick_mode(option::DeflectionMode::calculate);
  enter(screen().weight_spin, 123.0);
  app->step5.on_seal_selected(option::Seal::specialist);
  app->step5.on_liner_toggled(true);
  app->step5.on_wear_review_toggled(true);

  app->set_language("pt");
  restore_earlier_steps();
  // The state holds option codes and not display texts, so the selections survive while the combos
  // are reworded.
  EXPECT_EQ(state().step5.component_series_code, option::ComponentSeries::c);
  EXPECT_EQ(state().step5.screw_construction_code, option::ScrewConstruction::sectional);
  EXPECT_EQ(state().step5.deflection_mode_code, option::DeflectionMode::calculate);
  EXPECT_EQ(state().step5.seal_code, option::Seal::specialist);
  EXPECT_EQ(screen().weight_spin.text(), "123.000");
  EXPECT_TRUE(screen().liner_check.checked());
  EXPECT_TRUE(screen().wear_review_check.checked());
  EXPECT_TRUE(screen().span_spin.enabled());
  EXPECT_EQ(screen().series_combo.text(), option_display("pt", option::ComponentSeries::c));
  EXPECT_EQ(screen().seal_combo.text(), option_display("pt", SEAL_OPTIONS, "specialist"));
  EXPECT_EQ(screen().construction_combo.text(),
            option_display("pt", option::ScrewConstruction::sectional));
  EXPECT_EQ(screen().wear_recommendation.text(), tr("wear_extreme"));
  // A weight without a span gives no usable deflection, so the referral text stays and just its
  // language changes.
  EXPECT_EQ(screen().deflection_result.text(), tr("deflection_refer"));
  EXPECT_EQ(screen().torque_result.text(), tr("torque_pass"));
  EXPECT_EQ(row("check_wear5"), "✓ " + tr("complete"));
  EXPECT_NE(screen().summary.text().find(tr("enclosure_class") + ": "), std::string::npos);
  // Selecting must still work after the combos were refilled in another language.
  app->step5.on_screw_material_selected(option::ExpansionMaterial::aluminum);
  EXPECT_EQ(state().step5.screw_material_code, option::ExpansionMaterial::aluminum);
}

TEST_F(Step5Test, UnreadableNumberComesBackInsteadOfReadingAsZero) {
  enter_step5();
  enter(screen().allowance_spin, 40.0);
  screen().allowance_spin.set_text_from_user("4o", 2);           // never confirmed
  // Changing any selection like this one also reads the numeric fields, so the bad text is met
  // here although its own field was never confirmed.
  app->step5.on_fixed_end_selected(option::FixedEnd::opposite);  // recalculates with capture
  EXPECT_EQ(screen().allowance_spin.text(), "40.000");
  // The field shows millimetres and the state holds metres, so 40 mm is stored as 0.040.
  EXPECT_DOUBLE_EQ(state().step5.internal_expansion_allowance_m, 0.040);
  EXPECT_EQ(app->status.text(), "“4o” is not a number; the previous value was kept.");
  // Typed but unconfirmed numbers count.
  screen().allowance_spin.set_text_from_user("45", 2);
  app->step5.recalculate(/*capture=*/true);
  EXPECT_DOUBLE_EQ(state().step5.internal_expansion_allowance_m, 0.045);
}

}  // namespace
}  // namespace orvan::test
