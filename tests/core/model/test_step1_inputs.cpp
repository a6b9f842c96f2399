/*
 * Drives the step 1 handlers and fields of the app and reads back the stored state, the field
 * texts and the row statuses. The fixture writes a reference table holding just the sand record
 * and builds a fresh app on it for each test, so a test starts with no material chosen. Input goes
 * in by three routes: a value committed in a spin box, a direct call to a handler, or a name put
 * in the material box and then loaded. Tests that need other records build a second app on their
 * own folders.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "model_test_support.h"

namespace orvan::test {
namespace {

class Step1Test : public ::testing::Test {
 protected:
  // The table is written first so that it exists by the time make_app builds the app. The app
  // receives the address of prompts, so the recorder has to outlive it.
  void SetUp() override {
    f.write_reference({sand()});
    app = f.make_app(&prompts);
  }
  // Setting the text alone loads nothing; the second call looks the name up and fills the fields.
  // Tests that start here have a record whose checks pass except for the special review.
  void load_sand() {
    app->step1.view_fields().material_combo.set_text("Sand");
    app->step1.load_selected_material();
  }
  // A value committed in a spin box (Return, arrows or step buttons).
  static void commit(SpinField& spin, double value) { spin.set_value(value); }
  // Skips index line breaks to find where the wanted line starts. Too few lines give "(no line)",
  // so a failed comparison shows a readable text instead of throwing from substr.
  std::string summary_line(std::size_t index) const {
    const std::string& s = app->step1.view_fields().summary.text();
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
      start = s.find('\n', start);
      if (start == std::string::npos) return "(no line)";
      ++start;
    }
    // On the last line find returns npos; npos - start is still a huge count, which substr cuts at
    // the end of the string. For "a\nb" and index 1, start is 2 and the result is "b".
    return s.substr(start, s.find('\n', start) - start);
  }
  std::string last_summary_line() const {
    const std::string& s = app->step1.view_fields().summary.text();
    // With no line break in the text, rfind returns npos and adding 1 wraps to 0, so the whole
    // text is returned.
    return s.substr(s.rfind('\n') + 1);
  }

  // Members are destroyed in reverse order: the app goes first, then the prompts it points to,
  // then the folders it was built on. Keep app last.
  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

TEST_F(Step1Test, TroughPercentDerivesTheCategory) {
  using option::Trough;
  // 30 fits two categories, so the earlier one decides: 30B stays 30B, while 15 or no category
  // gives 30A. 15 and 45 have one category each, and a percentage that matches none, such as 31 or
  // 45.5, becomes custom.
  struct Case {
    std::optional<Trough> before;  // category before the entry
    double percent;
    Trough after;
  } cases[] = {
      {Trough::c30B, 30, Trough::c30B},   {Trough::c30A, 30, Trough::c30A},
      {Trough::c15, 30, Trough::c30A},    {std::nullopt, 30, Trough::c30A},
      {Trough::c30B, 31, Trough::custom}, {Trough::custom, 15, Trough::c15},
      {Trough::c30A, 45, Trough::c45},    {Trough::c45, 45.5, Trough::custom},
  };
  // The cases share one app, so each first puts its own starting category in place instead of
  // relying on what the previous case left.
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} then {}", to_code(c.before), c.percent));
    // "No category" cannot be selected through the handler, which takes a Trough, so a full reset
    // produces it.
    if (c.before)
      app->step1.on_trough_selected(*c.before);
    else
      app->step1.reset(/*clear_material=*/true);
    // Stops the test if the starting category was not reached, because the result after the commit
    // would then prove nothing about the transition.
    ASSERT_EQ(app->state().step1.trough_code, c.before);
    commit(app->step1.view_fields().trough_percent_spin, c.percent);
    EXPECT_EQ(app->state().step1.trough_code, c.after);
    EXPECT_EQ(app->step1.view_fields().trough_combo.text(),
              option_display(app->state().language, c.after));
  }
}

TEST_F(Step1Test, TroughCategoryWritesItsPercentWithoutTheFieldHandler) {
  app->step1.on_trough_selected(option::Trough::c30B);
  // The percentage handler would have made it 30A.
  EXPECT_EQ(app->state().step1.trough_code, option::Trough::c30B);
  EXPECT_EQ(app->step1.view_fields().trough_combo.text(),
            "30B% — very abrasive / average flowability");
  EXPECT_EQ(app->step1.view_fields().trough_percent_spin.text(), "30.0");
  // The loading flag silences the change handlers. If it stayed up after the percentage was
  // written, later edits by the user would be ignored.
  EXPECT_FALSE(app->state().loading);
  // Custom has no percentage of its own to write, so the 30.0 from the previous category stays as
  // a starting point.
  app->step1.on_trough_selected(option::Trough::custom);
  EXPECT_EQ(app->state().step1.trough_code, option::Trough::custom);
  EXPECT_EQ(app->step1.view_fields().trough_percent_spin.text(), "30.0");  // left unchanged
}

// The first edit of a table value makes it user-defined. A source picked by hand after that has to
// survive further edits, so 1.6 replaces the number but leaves the laboratory source in place.
TEST_F(Step1Test, MfSourceTurnsUserDefinedOnlyOnce) {
  load_sand();
  ASSERT_EQ(app->state().step1.mf_source_code, option::MfSource::table);
  commit(app->step1.view_fields().mf_selected_spin, 1.5);
  EXPECT_EQ(app->state().step1.mf_source_code, option::MfSource::user);
  EXPECT_EQ(app->step1.view_fields().mf_source_combo.text(), "User-defined");
  app->step1.on_mf_source_selected(option::MfSource::laboratory);
  commit(app->step1.view_fields().mf_selected_spin, 1.6);
  EXPECT_EQ(app->state().step1.mf_source_code, option::MfSource::laboratory);
  EXPECT_EQ(app->step1.view_fields().mf_source_combo.text(), "Laboratory measurement");
}

// Unticking discards the lump details rather than hiding them: class 3 and its ratio of 4.50 are
// gone, and ticking again does not bring them back. The row then asks for input, since lumps are
// declared without a class.
TEST_F(Step1Test, UntickingLumpsResetsBehaviourAndClass) {
  app->step1.on_contains_lumps_changed(true);
  EXPECT_TRUE(app->step1.view_fields().lump_class_combo.enabled());
  app->step1.on_lump_behavior_selected(option::LumpBehavior::degradable);
  app->step1.on_lump_class_selected(option::LumpClass::class3);
  EXPECT_EQ(app->step1.view_fields().lump_class_combo.text(),
            "Class 3 — approximately 95% large lumps");
  EXPECT_EQ(app->step1.view_fields().lump_ratio.text(), "4.50");
  app->step1.on_contains_lumps_changed(false);
  EXPECT_EQ(app->state().step1.lump_behavior_code, option::LumpBehavior::not_applicable);
  EXPECT_FALSE(app->state().step1.lump_class_code.has_value());
  EXPECT_EQ(app->step1.view_fields().lump_behavior_combo.text(), "Not applicable");
  EXPECT_EQ(app->step1.view_fields().lump_class_combo.text(), "");
  EXPECT_EQ(app->step1.view_fields().lump_ratio.text(), "—");
  EXPECT_FALSE(app->step1.view_fields().lump_class_combo.enabled());
  app->step1.on_contains_lumps_changed(true);  // ticking again changes nothing stored
  EXPECT_EQ(app->state().step1.lump_behavior_code, option::LumpBehavior::not_applicable);
  EXPECT_FALSE(app->state().step1.lump_class_code.has_value());
  EXPECT_EQ(row_status(*app, "check_lumps"), "● Required");
}

// Behaviour and class are not enough for the lump row; it also needs a size given as a number. The
// particle row is more lenient and accepts "irregular" by itself, so the two rows disagree in the
// middle of this test.
TEST_F(Step1Test, LumpRowNeedsANumericSize) {
  load_sand();
  app->step1.on_contains_lumps_changed(true);
  app->step1.on_lump_behavior_selected(option::LumpBehavior::hard);
  app->step1.on_lump_class_selected(option::LumpClass::class1);
  EXPECT_EQ(row_status(*app, "check_lumps"), "✓ Complete");
  app->step1.on_particle_mode_selected(option::ParticleMode::irregular);
  EXPECT_EQ(row_status(*app, "check_lumps"), "● Required");
  EXPECT_EQ(row_status(*app, "check_particle"), "✓ Complete");
  // A committed size makes the designation numeric again.
  commit(app->step1.view_fields().particle_spin, 20);
  EXPECT_EQ(app->state().step1.particle_mode_code, option::ParticleMode::numeric);
  EXPECT_EQ(app->step1.view_fields().particle_mode_combo.text(), "Numeric maximum size");
  EXPECT_EQ(row_status(*app, "check_lumps"), "✓ Complete");
  // Zero leaves the designation alone but fails the numeric size.
  commit(app->step1.view_fields().particle_spin, 0);
  EXPECT_EQ(app->state().step1.particle_mode_code, option::ParticleMode::numeric);
  EXPECT_EQ(row_status(*app, "check_particle"), "● Required");
}

TEST_F(Step1Test, DensityRowAndTheOutsideRangeWarning) {
  // The row passes when minimum and design are above zero and the maximum is not below the
  // minimum; equal bounds are fine. The warning is judged separately: 1200 against 800 to 1000
  // passes and warns, while 1000 against 1000 to 900 fails and warns.
  struct Case {
    double min, max, design;
    bool passes;
    bool warning;
  } cases[] = {
      {1000, 900, 1000, false, true},  // max below min; design above max
      {800, 1000, 1200, true, true},   // outside the range does not fail the row
      {800, 1000, 800, true, false},   // bounds are inclusive
      {800, 1000, 1000, true, false}, {0, 1000, 900, false, false},
      {800, 1000, 0, false, false},  // a zero design gives no warning
      {800, 800, 800, true, false},
  };
  // The three commits run one after another, so in between the fields mix values of this case and
  // the previous one. The checks wait until the third value is in.
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} / {} / {}", c.min, c.max, c.design));
    commit(app->step1.view_fields().density_min_spin, c.min);
    commit(app->step1.view_fields().density_max_spin, c.max);
    commit(app->step1.view_fields().density_design_spin, c.design);
    EXPECT_EQ(row_status(*app, "check_density"), c.passes ? "✓ Complete" : "● Required");
    // The warning is expected as the last line of the summary. Without it the last line is a
    // different one, so comparing that line covers both outcomes.
    const bool warned =
        last_summary_line() == "⚠ The design density is outside the selected density range.";
    EXPECT_EQ(warned, c.warning) << app->step1.view_fields().summary.text();
  }
}

// The review confirms a complete set of inputs, so a failing check takes the tick away and locks
// the box. Repairing the value unlocks the box but does not restore the tick, and the next button
// stays off until the user confirms again.
TEST_F(Step1Test, ReviewBoxIsUntickedWhenAnotherCheckFails) {
  load_sand();
  app->step1.on_special_review_changed(true);
  // Shows that the failing factor below is what turns the button off, not some check that was
  // failing before.
  ASSERT_TRUE(app->step1.view_fields().next_button.enabled());
  commit(app->step1.view_fields().mf_selected_spin, 0);
  EXPECT_FALSE(app->step1.view_fields().special_review_check.checked());
  EXPECT_FALSE(app->step1.view_fields().special_review_check.enabled());
  EXPECT_EQ(app->step1.view_fields().special_review_check.tone(), Tone::error);
  EXPECT_EQ(row_status(*app, "check_mf"), "● Required");
  EXPECT_EQ(row_status(*app, "check_special"), "● Required");
  EXPECT_FALSE(app->step1.view_fields().next_button.enabled());
  commit(app->step1.view_fields().mf_selected_spin, 1.2);
  EXPECT_TRUE(app->step1.view_fields().special_review_check.enabled());
  EXPECT_FALSE(app->step1.view_fields().special_review_check.checked());  // must be ticked again
  EXPECT_FALSE(app->step1.view_fields().next_button.enabled());
}

// Validation reads the text in the field, not the last committed value. "abc" counts as 0 here,
// which fails the density row and is also stored as the design density.
TEST_F(Step1Test, UnconfirmedTypedTextIsReadByTheValidation) {
  load_sand();
  app->step1.on_special_review_changed(true);
  app->step1.view_fields().density_design_spin.set_text_from_user("abc",
                                                                  3);  // typed, not confirmed
  EXPECT_FALSE(app->step1.validate());
  EXPECT_EQ(row_status(*app, "check_density"), "● Required");
  EXPECT_EQ(app->state().step1.internal_density_design_kg_m3, 0.0);
}

TEST_F(Step1Test, ComponentSeriesDescription) {
  // Letters select the duty and digits the bearing classes. Case and spaces do not matter,
  // repeated digits merge and the output is sorted: "3 2 5 0 3" has no letter, drops 5 and 0, and
  // lists 2 and then 3.
  struct Case {
    const char* language;
    const char* series;
    const char* duty;
    const char* bearing;
  } cases[] = {
      {"en", "B3", "B — Medium duty", "3 — abrasive"},
      {"pt", "B3", "B — Média", "3 — abrasivo"},
      {"en", "2 3 a", "A — Light duty", "2 — slightly abrasive, 3 — abrasive"},
      {"pt", "2 3 a", "A — Leve", "2 — levemente abrasivo, 3 — abrasivo"},
      {"en", "3 2 5 0 3", "Unknown / not defined", "2 — slightly abrasive, 3 — abrasive"},
      {"en", "d41", "D — Extra heavy duty", "1 — non-abrasive, 4 — extremely abrasive"},
      {"en", "", "Unknown / not defined", "Unknown / not defined"},
      {"pt", "X", "Desconhecido / não definido", "Desconhecido / não definido"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.language, c.series));
    // The language is written straight into the state, without redrawing the view, because
    // component_description reads it at the time of the call.
    app->state().language = c.language;
    const auto [duty, bearing] = app->step1.component_description(c.series);
    EXPECT_EQ(duty, c.duty);
    EXPECT_EQ(bearing, c.bearing);
  }
}

// An empty series must not leave a blank field: the series row shows the same text as the duty and
// bearing rows derived from it.
TEST_F(Step1Test, EmptySeriesShowsUnknownInAllThreeRows) {
  Folders g;
  Mat m = sand();
  m.series = "";
  g.write_reference({m});
  auto other = g.make_app(nullptr);
  other->step1.view_fields().material_combo.set_text("Sand");
  other->step1.load_selected_material();
  EXPECT_EQ(other->step1.view_fields().component_series.text(), "Unknown / not defined");
  EXPECT_EQ(other->step1.view_fields().component_duty.text(), "Unknown / not defined");
  EXPECT_EQ(other->step1.view_fields().bearing_series.text(), "Unknown / not defined");
}

TEST_F(Step1Test, SummaryLinesInBothLanguages) {
  load_sand();
  // The codes go in as V, A and are expected in the summary as A, V, so the order of ticking has
  // no effect.
  app->step1.apply_special_dialog({"V", "A"});
  app->step1.on_special_review_changed(true);
  const std::vector<std::string> en = {
      "✓ Sand",
      "Particle: 3.000 mm / 0.1181 in",
      "Design density: 1441.7 kg/m³ / 90.00 lb/ft³",
      "Flowability: II — Free-flowing",
      "Abrasiveness: III — Extremely abrasive",
      "Trough loading: 30B (30.0%)",
      "MF: 1.70",
      "Special codes: A, V",
  };
  for (std::size_t i = 0; i < en.size(); ++i) EXPECT_EQ(summary_line(i), en[i]);
  EXPECT_EQ(app->step1.view_fields().summary.text().find("⚠"), std::string::npos);

  // Switching the language alone rebuilds the summary; no handler is called afterwards. Labels
  // change, but numbers keep the decimal point in Portuguese too.
  app->set_language("pt");
  EXPECT_EQ(summary_line(0), "✓ Sand");
  EXPECT_EQ(summary_line(1), "Partícula: 3.000 mm / 0.1181 in");
  // rfind with position 0 can match only at the start of the line, so this tests the prefix and
  // leaves the rest of the line open.
  EXPECT_EQ(summary_line(2).rfind("Densidade de projeto: ", 0), 0u);
  EXPECT_EQ(summary_line(3).rfind("Escoabilidade: II — ", 0), 0u);
  EXPECT_EQ(summary_line(4).rfind("Abrasividade: III — ", 0), 0u);
  EXPECT_EQ(summary_line(5), "Carregamento: 30B (30.0%)");
  EXPECT_EQ(summary_line(6), "MF: 1.70");
  EXPECT_EQ(summary_line(7), "Códigos especiais: A, V");
}

// Nothing is touched after SetUp. A missing density shows a dash, but the factor shows 0.00 and
// the trough percentage its starting value of 1.0, although no category is chosen.
TEST_F(Step1Test, EmptySummary) {
  EXPECT_EQ(app->step1.view_fields().summary.text(),
            "● —\nParticle: Not specified / non-dimensional entry\nDesign density: —\n"
            "Flowability: —\nAbrasiveness: —\nTrough loading: — (1.0%)\nMF: 0.00\n"
            "Special codes: —");
}

TEST_F(Step1Test, FilterListsAtMost150MatchesThenTheCustomEntry) {
  std::vector<Mat> rows;
  // Padding to three digits makes name order and number order agree, so the 150th match is "Cement
  // 149" whichever of the two the list follows.
  for (int i = 0; i < 200; ++i) rows.push_back({.name = fmt::format("Cement {:03}", i)});
  rows.push_back({.name = "Clay"});
  rows.push_back({.name = "Straße"});
  Folders g;
  g.write_reference(rows);
  auto big = g.make_app(nullptr);

  big->step1.view_fields().material_combo.set_text("cem");
  big->step1.filter_material_list();
  const auto& entries = big->step1.view_fields().material_combo.entries();
  // 200 names match, the list is cut at 150 and the custom entry is added on top, so the user can
  // still pick it when matches are left out.
  ASSERT_EQ(entries.size(), 151u);
  EXPECT_EQ(entries.front(), "Cement 000");
  EXPECT_EQ(entries[149], "Cement 149");
  EXPECT_EQ(entries.back(), "Custom / material not listed");

  // The surrounding spaces are ignored and ß folds to ss, so both sides become "strasse". Plain
  // lower-casing would leave the ß and find nothing.
  big->step1.view_fields().material_combo.set_text("  STRASSE ");  // full case folding
  big->step1.filter_material_list();
  EXPECT_EQ(big->step1.view_fields().material_combo.entries(),
            (std::vector<std::string>{"Straße", "Custom / material not listed"}));

  big->step1.view_fields().material_combo.set_text("zzz");
  big->step1.filter_material_list();
  EXPECT_EQ(big->step1.view_fields().material_combo.entries(),
            std::vector<std::string>{"Custom / material not listed"});

  big->step1.view_fields().material_combo.set_text("");
  // The cap applies to filtered lists only: 200 cements, two other names and the custom entry make
  // 203.
  big->step1.filter_material_list();
  EXPECT_EQ(big->step1.view_fields().material_combo.entries().size(),
            203u);  // empty text: everything

  // Typing filters only: nothing is validated or loaded.
  EXPECT_FALSE(big->state().current_record.has_value());
  EXPECT_EQ(row_status(*big, "check_material"), "● Required");
}

TEST_F(Step1Test, TypedMaterialCodeOfAManualMaterialSurvivesItsKeystrokes) {
  app->step1.view_fields().material_combo.set_text("Mystery powder");
  app->step1.load_selected_material();
  EXPECT_EQ(app->step1.view_fields().material_code.text(), "Manual entry / no reference code");
  // An empty text gets the placeholder, but a partial code such as "4" must stay as typed;
  // replacing it would destroy the user's input between two keys.
  for (const char* typed : {"", "4", "45B", "45B2PQ"}) {  // one change handling per key
    SCOPED_TRACE(typed);
    app->step1.on_material_code_changed(typed);
    EXPECT_EQ(app->step1.view_fields().material_code.text(),
              *typed ? typed : "Manual entry / no reference code");
  }
  EXPECT_TRUE(app->state().custom_material_mode);
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "Manual material entry");
}

TEST_F(Step1Test, NumberFieldKeepsItsValueWhenReturnConfirmsText) {
  load_sand();
  // Confirming works differently from validation, which reads bad text as 0: validate_and_call
  // puts the held value back and reports the rejected text in the status line.
  SpinField& design = app->step1.view_fields().density_design_spin;
  design.set_text_from_user("l44O", 4);  // letters where digits were meant
  design.validate_and_call();
  EXPECT_EQ(design.text(), "1441.7");
  EXPECT_DOUBLE_EQ(app->state().step1.internal_density_design_kg_m3, 1441.7);
  EXPECT_EQ(app->status.text(), "“l44O” is not a number; the previous value was kept.");
  EXPECT_FALSE(app->state().step1.user_modified);  // nothing changed, so no change handling ran
  app->set_language("pt");
  app->step1.view_fields().mf_selected_spin.set_text_from_user("um", 2);
  app->step1.view_fields().mf_selected_spin.validate_and_call();
  EXPECT_EQ(app->step1.view_fields().mf_selected_spin.text(), "1.70");
  EXPECT_EQ(app->status.text(), "“um” não é um número; o valor anterior foi mantido.");
}

TEST_F(Step1Test, UnitSwitchDoesNotTurnUnreadableTextIntoZero) {
  load_sand();
  app->step1.view_fields().density_min_spin.set_text_from_user("??", 2);  // typed, never confirmed
  app->header.unit_combo.set_text(app->tr("imperial"));
  app->on_unit_changed();
  EXPECT_EQ(app->step1.view_fields().density_min_spin.text(), "90.00");  // 1441.7 kg/m³
  EXPECT_EQ(app->status.text(), "“??” is not a number; the previous value was kept.");
}

TEST_F(Step1Test, HandlersDoNothingWhileLoading) {
  // With the flag down these commits would make the factor user-defined, the trough category 45
  // and the particle size numeric. The flag is lowered before the checks, which expect the values
  // of an untouched app.
  app->state().loading = true;
  commit(app->step1.view_fields().mf_selected_spin, 2.0);
  commit(app->step1.view_fields().trough_percent_spin, 45);
  commit(app->step1.view_fields().particle_spin, 10);
  app->state().loading = false;
  EXPECT_EQ(app->state().step1.mf_source_code, option::MfSource::table);
  EXPECT_FALSE(app->state().step1.trough_code.has_value());
  EXPECT_EQ(app->state().step1.particle_mode_code, option::ParticleMode::not_specified);
  EXPECT_FALSE(app->state().step1.user_modified);
}

// Loading sand and ticking the review first gives the reset something to clear. Passing true
// empties the material name as well, and the status line returns from the load message to its
// neutral ready text.
TEST_F(Step1Test, ResetClearsEverything) {
  load_sand();
  app->step1.on_special_review_changed(true);
  app->step1.reset(/*clear_material=*/true);
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "");
  EXPECT_FALSE(app->state().current_record.has_value());
  EXPECT_FALSE(app->state().step1.user_modified);
  EXPECT_FALSE(app->state().step1.flow_code.has_value());
  EXPECT_FALSE(app->state().step1.trough_code.has_value());
  EXPECT_TRUE(app->state().step1.special_codes.empty());
  EXPECT_FALSE(app->step1.view_fields().special_review_check.checked());
  EXPECT_EQ(app->step1.view_fields().trough_percent_spin.text(), "1.0");
  EXPECT_EQ(app->step1.view_fields().mf_selected_spin.text(), "0.00");
  EXPECT_EQ(app->step1.view_fields().mf_recommended.text(), "");
  EXPECT_EQ(app->step1.view_fields().reference_particle.text(), "");
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "—");
  EXPECT_EQ(app->status.text(), app->tr("ready"));
  EXPECT_EQ(app->status.tone(), Tone::neutral);
}

}  // namespace
}  // namespace orvan::test
