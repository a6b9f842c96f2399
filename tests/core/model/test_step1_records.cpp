/*
 * Loads reference records by name and checks how their raw table texts turn into codes, numbers,
 * field texts and row statuses. One table with a record per situation is written before the app is
 * built, and the case tables refer to those records by name. Several tests load many records in
 * one app, so they also show that a load replaces what the previous record left. The later tests
 * go on from a loaded record to edits, the special code dialog and manual names.
 */
#include <gtest/gtest.h>

#include "model_test_support.h"

namespace orvan::test {
namespace {

// One reference table holding every record the cases below load.
class RecordTest : public ::testing::Test {
 protected:
  // rows has its default initializer, so it is already filled when this runs.
  void SetUp() override {
    f.write_reference(rows);
    app = f.make_app(&prompts);
  }
  // A name missing from the table is no error here: the app switches to manual entry with cleared
  // values. A misspelt name in a case therefore shows up as wrong field values, not as a failed
  // load.
  void load(const std::string& name) {
    app->step1.view_fields().material_combo.set_text(name);
    app->step1.load_selected_material();
  }

  // Names are the keys the tests load by, so a rename has to be made in the cases too. Fields left
  // out keep the defaults of Mat, and those named must follow its declaration order.
  std::vector<Mat> rows = {
      sand(),
      {.name = "Lumpy ore", .particle_in = "+3", .particle_mm = "+75", .min_kg = "1800"},
      {.name = "Exact", .particle_mm = "12.7"},
      {.name = "Above", .particle_mm = "12.8"},
      {.name = "Range", .particle_in = "1/4 to 1", .particle_mm = "6 to 25"},
      {.name = "Fibre", .particle_in = "Fibers", .particle_mm = "Fibers"},
      {.name = "Fines", .particle_in = "•", .particle_mm = "95%"},
      {.name = "Shreds", .particle_mm = "Shredded"},
      {.name = "Pounds only", .min_lb = "50", .max_lb = "60"},
      {.name = "No maximum", .min_kg = "800", .max_kg = "0"},
      {.name = "Both units", .min_lb = "1", .max_lb = "2", .min_kg = "900", .max_kg = "1000"},
      {.name = "Trough 30B", .trough = "30B%"},
      {.name = "Trough 25", .trough = "25"},
      {.name = "Trough none"},
      {.name = "Trough 45", .trough = " 45 "},
      {.name = "MF range", .mf = "1.0-1.4"},
      {.name = "MF zero", .mf = "0"},
      {.name = "Codes", .abrasion = " ii ", .corrosion = "i", .flow = "iv", .notes = "A, X;V"},
      {.name = "Odd classes", .abrasion = "IV", .corrosion = "2", .flow = "V"},
  };
  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

TEST_F(RecordTest, ParticleSizeDesignationAndLumps) {
  using option::LumpBehavior;
  using option::ParticleMode;
  const LumpBehavior hard = LumpBehavior::hard, none = LumpBehavior::not_applicable;
  // The size is the number in the mm text, or the upper end of a range: "6 to 25" gives 25. Lumps
  // are assumed above 12.7 mm, so 12.7 stays without and 12.8 gets hard lumps. Words select a
  // designation, and "95%" is not taken as a size.
  struct Case {
    const char* name;
    const char* reference;
    ParticleMode mode;
    const char* spin;
    bool lumps;
    LumpBehavior behaviour;
  } cases[] = {
      {"Lumpy ore", "+3 in | +75 mm", ParticleMode::numeric, "75.000", true, hard},
      {"Exact", "12.7 mm", ParticleMode::numeric, "12.700", false, none},
      {"Above", "12.8 mm", ParticleMode::numeric, "12.800", true, hard},
      {"Range", "1/4 to 1 | 6 to 25", ParticleMode::numeric, "25.000", true, hard},
      {"Fibre", "Fibers | Fibers", ParticleMode::fibrous, "0.000", false, none},
      {"Fines", "• | 95%", ParticleMode::not_specified, "0.000", false, none},
      {"Shreds", "Shredded", ParticleMode::shredded, "0.000", false, none},
      {"Trough none", "—", ParticleMode::not_specified, "0.000", false, none},
  };
  // The order helps: "Fibre" comes right after "Range", so lumps or a size left over from the
  // earlier load would fail here.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.name);
    EXPECT_EQ(app->step1.view_fields().reference_particle.text(), c.reference);
    EXPECT_EQ(app->state().step1.particle_mode_code, c.mode);
    EXPECT_EQ(app->step1.view_fields().particle_spin.text(), c.spin);
    EXPECT_EQ(app->step1.view_fields().contains_lumps_check.checked(), c.lumps);
    EXPECT_EQ(app->state().step1.lump_behavior_code, c.behaviour);
    // A load can assume lumps and their behaviour from the size but does not pick a class, so the
    // ratio has nothing to show.
    EXPECT_FALSE(app->state().step1.lump_class_code.has_value());
    EXPECT_EQ(app->step1.view_fields().lump_behavior_combo.enabled(), c.lumps);
    EXPECT_EQ(app->step1.view_fields().lump_class_combo.enabled(), c.lumps);
    EXPECT_EQ(app->step1.view_fields().lump_ratio.text(), "—");
    // Assumed lumps still need a class from the user.
    EXPECT_EQ(row_status(*app, "check_lumps"), c.lumps ? "● Required" : "Not required");
    // A loaded record passes this row even with a size of 0.000, because a designation other than
    // numeric needs no number.
    EXPECT_EQ(row_status(*app, "check_particle"), "✓ Complete");
  }
}

// The load supplies the hard behaviour and the numeric size of 75 mm, so the class is the one
// thing missing. Choosing it completes the row and brings up the ratio.
TEST_F(RecordTest, LumpyRecordShowsItsBehaviourAndNeedsAClass) {
  load("Lumpy ore");
  EXPECT_EQ(app->step1.view_fields().particle_mode_combo.text(), "Numeric maximum size");
  EXPECT_EQ(app->step1.view_fields().lump_behavior_combo.text(),
            "Hard — does not break during conveying");
  EXPECT_EQ(app->step1.view_fields().lump_class_combo.text(), "");
  app->step1.on_lump_class_selected(option::LumpClass::class2);
  EXPECT_EQ(app->state().step1.lump_class_code, option::LumpClass::class2);
  EXPECT_EQ(app->step1.view_fields().lump_class_combo.text(), "Class 2 — up to 25% large lumps");
  EXPECT_EQ(app->step1.view_fields().lump_ratio.text(), "2.50");
  EXPECT_EQ(row_status(*app, "check_lumps"), "✓ Complete");
}

// The numeric size is shown in both units, 12.7 / 25.4 = 0.5 in. Otherwise the label of the
// designation takes its place, so a size of zero is not shown as a measurement.
TEST_F(RecordTest, NonNumericSizesShowTheDesignationInTheSummary) {
  load("Fibre");
  EXPECT_EQ(app->step1.format_particle_both_units(), "Fibrous");
  load("Fines");
  EXPECT_EQ(app->step1.format_particle_both_units(), "Not specified / non-dimensional entry");
  load("Exact");
  EXPECT_EQ(app->step1.format_particle_both_units(), "12.700 mm / 0.5000 in");
}

TEST_F(RecordTest, Densities) {
  // The design density starts at the minimum. A maximum of 0 counts as absent and takes the
  // minimum, hence 800 three times. "Both units" has 1 and 2 in the pound columns, so a result
  // taken from them would stand out.
  struct Case {
    const char* name;
    const char *min, *max, *design;
  } cases[] = {
      // 50 and 60 lb/ft³ converted: 800.923..., 961.107...
      {"Pounds only", "800.9", "961.1", "800.9"},
      {"No maximum", "800.0", "800.0", "800.0"},
      {"Both units", "900.0", "1000.0", "900.0"},  // kg/m³ columns win
      {"Trough none", "0.0", "0.0", "0.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.name);
    EXPECT_EQ(app->step1.view_fields().density_min_spin.text(), c.min);
    EXPECT_EQ(app->step1.view_fields().density_max_spin.text(), c.max);
    EXPECT_EQ(app->step1.view_fields().density_design_spin.text(), c.design);
    EXPECT_EQ(app->state().step1.density_source_code, option::DensitySource::table);
  }
  // The loop ended on a record without densities, so this one has to be loaded again.
  load("Pounds only");
  // Held as converted, not as rounded for the field: a unit switch is a view of it.
  EXPECT_DOUBLE_EQ(app->state().step1.internal_density_max_kg_m3, 60 * KG_M3_PER_LB_FT3);
}

TEST_F(RecordTest, TroughLoading) {
  // Spaces and the percent sign are ignored when the text is matched. 25 is no listed category, so
  // it becomes custom and keeps its number. Without a text the field falls back to 1.0, but the
  // row still fails because no category is set.
  struct Case {
    const char* name;
    std::optional<option::Trough> trough;
    const char* percent;
    const char* combo;
  } cases[] = {
      {"Trough 30B", option::Trough::c30B, "30.0", "30B% — very abrasive / average flowability"},
      {"Trough 25", option::Trough::custom, "25.0", "Custom trough loading"},
      {"Trough none", std::nullopt, "1.0", ""},
      {"Trough 45", option::Trough::c45, "45.0", "45% — light / non-abrasive / very free-flowing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.name);
    EXPECT_EQ(app->state().step1.trough_code, c.trough);
    EXPECT_EQ(app->step1.view_fields().trough_percent_spin.text(), c.percent);
    EXPECT_EQ(app->step1.view_fields().trough_combo.text(), c.combo);
    EXPECT_EQ(row_status(*app, "check_trough"), c.trough ? "✓ Complete" : "● Required");
  }
}

TEST_F(RecordTest, MaterialFactor) {
  // The selected factor is the upper end of a range, so "1.0-1.4" gives 1.40, while the
  // recommended field keeps the text of the table. Both a written 0 and a missing value end at
  // 0.00 and fail the row.
  struct Case {
    const char* name;
    const char* recommended;
    const char* selected;
    bool passes;
  } cases[] = {
      {"MF range", "1.0-1.4", "1.40", true},
      {"MF zero", "0", "0.00", false},
      {"Trough none", "—", "0.00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.name);
    EXPECT_EQ(app->step1.view_fields().mf_recommended.text(), c.recommended);
    EXPECT_EQ(app->step1.view_fields().mf_selected_spin.text(), c.selected);
    EXPECT_EQ(app->state().step1.mf_source_code, option::MfSource::table);
    EXPECT_EQ(row_status(*app, "check_mf"), c.passes ? "✓ Complete" : "● Required");
  }
}

TEST_F(RecordTest, ClassesAreNormalisedAndUnknownSpecialCodesKept) {
  // Class texts are trimmed and matched without regard to case, so " ii " is class II. The notes
  // are split at commas and semicolons, which is why "A, X;V" gives three codes.
  load("Codes");
  EXPECT_EQ(app->state().step1.flow_code, option::Flow::class_iv);
  EXPECT_EQ(app->state().step1.abrasion_code, option::Abrasion::class_ii);
  EXPECT_EQ(app->state().step1.corrosion_code, option::Corrosion::class_i);
  EXPECT_EQ(app->state().step1.special_codes, (std::set<std::string>{"A", "V", "X"}));
  // Guards the access to index 2 below. The rows are sorted as A, V, X, so the unknown code comes
  // last.
  ASSERT_EQ(app->step1.view_fields().special_tags.rows().size(), 3u);
  // A code the table lacks shows itself as title and description.
  EXPECT_EQ(app->step1.view_fields().special_tags.rows()[2].cells,
            (std::vector<std::string>{"X", "X", "X"}));
  EXPECT_EQ(app->step1.view_fields().vertical_suitability.text(), "Yes");
  EXPECT_EQ(app->step1.view_fields().consult_manufacturer.text(), "No");
}

// A class a hand-edited table writes outside its list is no choice: the engineer picks one.
TEST_F(RecordTest, ClassesOutsideTheirListsAreLeftToChoose) {
  // The lists differ by field: IV is a valid flow class but not a valid abrasion class. The
  // corrosion text "2" is not read as II either, so nothing is guessed from a near match.
  load("Odd classes");
  EXPECT_FALSE(app->state().step1.flow_code.has_value());
  EXPECT_FALSE(app->state().step1.abrasion_code.has_value());
  EXPECT_FALSE(app->state().step1.corrosion_code.has_value());
  for (const ComboField* combo :
       {&app->step1.view_fields().flow_combo, &app->step1.view_fields().abrasion_combo,
        &app->step1.view_fields().corrosion_combo})
    EXPECT_EQ(combo->text(), "");
  EXPECT_EQ(row_status(*app, "check_classification"), "● Required");
}

TEST_F(RecordTest, ApplyOfTheSpecialDialogDropsCodesTheTableLacks) {
  load("Codes");
  std::set<std::string> ticked;
  // Repeats what the dialog does when it is opened and applied without touching a box. X has no
  // row there, so it cannot be ticked.
  for (const auto& row : app->step1.special_dialog_rows())
    if (row.checked) ticked.insert(row.code);
  EXPECT_EQ(ticked, (std::set<std::string>{"A", "V"}));
  // Applying replaces the whole set instead of merging, so X is lost and the record counts as
  // modified although no box was changed.
  app->step1.apply_special_dialog(ticked);
  EXPECT_EQ(app->state().step1.special_codes, (std::set<std::string>{"A", "V"}));
  EXPECT_TRUE(app->state().step1.user_modified);
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "User-modified");
}

// Works without a loaded record, so the bullet is the one source of the manufacturer notice. It is
// marked in the error tone, and removing it turns the notice back to "No" while the other three
// codes stay.
TEST_F(RecordTest, SpecialTagsPutTheBulletLastAndRemoveOnPress) {
  app->step1.apply_special_dialog({"•", "V", "A", "F"});
  std::vector<std::string> order;
  for (const auto& row : app->step1.view_fields().special_tags.rows())
    order.push_back(row.cells[0]);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "F", "V", "•"}));
  EXPECT_EQ(app->step1.view_fields().special_tags.rows().back().tone, Tone::error);
  EXPECT_EQ(app->step1.view_fields().special_tags.rows().front().tone, Tone::neutral);
  EXPECT_EQ(app->step1.view_fields().consult_manufacturer.text(), "Yes");
  app->step1.remove_special_code("•");
  EXPECT_EQ(app->step1.view_fields().consult_manufacturer.text(), "No");
  EXPECT_EQ(app->step1.view_fields().special_tags.rows().size(), 3u);
}

TEST_F(RecordTest, LoadingAReferenceRecord) {
  load("sand");  // the lookup folds case
  ASSERT_TRUE(app->state().current_record.has_value());
  EXPECT_EQ(app->state().current_record->name, "Sand");
  // The name typed in lower case is replaced by the spelling in the table.
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "Sand");
  EXPECT_FALSE(app->state().custom_material_mode);
  // Filling the fields must not count as an edit by the user, and the loading flag checked further
  // down has to be lowered again once the load is done.
  EXPECT_FALSE(app->state().step1.user_modified);
  EXPECT_EQ(app->step1.view_fields().material_code.text(), "Manual entry / no reference code");
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "Reference database values");
  EXPECT_EQ(app->step1.view_fields().component_series.text(), "B3");
  EXPECT_EQ(app->step1.view_fields().component_duty.text(), "B — Medium duty");
  EXPECT_EQ(app->step1.view_fields().bearing_series.text(), "3 — abrasive");
  EXPECT_EQ(app->status.text(), "Material loaded: Sand");
  EXPECT_EQ(app->status.tone(), Tone::success);
  EXPECT_FALSE(app->state().loading);
  // Every check but the review passes; the review box opens.
  EXPECT_TRUE(app->step1.view_fields().special_review_check.enabled());
  // No record can supply the review, so even a complete one keeps the next button off until the
  // user ticks the box.
  EXPECT_EQ(row_status(*app, "check_special"), "● Required");
  EXPECT_FALSE(app->step1.view_fields().next_button.enabled());
  app->step1.on_special_review_changed(true);
  EXPECT_TRUE(app->step1.view_fields().next_button.enabled());
  EXPECT_EQ(app->step1.view_fields().special_review_check.tone(), Tone::text);
}

TEST_F(RecordTest, LoadSelectedMaterialWithEmptyUnlistedOrPlaceholderText) {
  // A text of spaces counts as empty: the user gets one message.
  app->step1.view_fields().material_combo.set_text("   ");
  app->step1.load_selected_material();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].kind, "info");
  EXPECT_EQ(prompts.messages[0].title, "Bulk material");
  EXPECT_EQ(prompts.messages[0].text,
            "Select a material from the list or enter a custom material name.");

  // Sand goes in first so that the unlisted name has loaded values to clear; without it the empty
  // flow class and zero density would prove nothing.
  load("Sand");
  load("  Mystery powder ");
  EXPECT_FALSE(app->state().current_record.has_value());
  EXPECT_TRUE(app->state().custom_material_mode);
  EXPECT_TRUE(app->state().step1.user_modified);
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "Mystery powder");
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "Manual material entry");
  EXPECT_FALSE(app->state().step1.flow_code.has_value());  // the reset cleared the loaded values
  EXPECT_EQ(app->step1.view_fields().density_min_spin.text(), "0.0");

  // The list entry for unlisted materials is itself accepted as a name and leads to manual entry,
  // with no real name required.
  load("Custom / material not listed");
  EXPECT_TRUE(app->state().custom_material_mode);
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "Custom / material not listed");
  EXPECT_EQ(app->step1.view_fields().material_code.text(), "Manual entry / no reference code");
  EXPECT_EQ(app->status.tone(), Tone::success);
  EXPECT_EQ(row_status(*app, "check_material"), "✓ Complete");  // the placeholder counts
}

// Unlike loading an unlisted name, which clears the inputs, editing the name of a loaded record
// drops the record but keeps its values as a starting point. The switch happens when the next
// change is handled, here that of the material code.
TEST_F(RecordTest, EditingALoadedNameIntoAnUnlistedOneKeepsTheValues) {
  load("Sand");
  app->step1.view_fields().material_combo.set_text("Sand, wet");
  app->step1.on_material_code_changed("X-1");
  EXPECT_FALSE(app->state().current_record.has_value());
  EXPECT_TRUE(app->state().custom_material_mode);
  EXPECT_EQ(app->state().step1.flow_code, option::Flow::class_ii);
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "Manual material entry");
  // A listed name typed without loading does not load it.
  app->step1.view_fields().material_combo.set_text("Exact");
  app->mark_step1_dirty();
  EXPECT_FALSE(app->state().current_record.has_value());
  EXPECT_EQ(app->state().step1.flow_code, option::Flow::class_ii);
}

}  // namespace
}  // namespace orvan::test
