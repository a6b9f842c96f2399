/*
 * Exercises switches of unit system and language on an application model and compares what the
 * fields show with what the state holds. A test sets fields or calls step handlers through `app`,
 * switches, then reads texts, captions and state back. The design density and the particle size
 * stay in kg/m³ and mm in the state whichever unit is shown, so a round trip must not lose digits.
 * Translation keys are turned into shown text with `tr`, because the unit selector is matched by
 * the text of the active language.
 */
#include <gtest/gtest.h>

#include "core/base/units.h"
#include "model_test_support.h"

namespace orvan::test {
namespace {

class SwitchTest : public ::testing::Test {
 protected:
  // The reference is written before the application is built, so that "Sand" can be loaded by
  // name; without a table the application reports a missing database, as the last test shows.
  void SetUp() override {
    f.write_reference({sand()});
    app = f.make_app(&prompts);
  }
  // `key` is a translation key, "metric" or "imperial". Setting the text is not enough here: the
  // handler has to be called to make the switch happen.
  void choose_units(const std::string& key) {
    app->header.unit_combo.set_text(app->tr(key));
    app->on_unit_changed();
  }
  // Loads the one material from SetUp and ticks the special review before going on; the tests that
  // call this expect step 1 to be completed afterwards.
  void complete_step1() {
    app->step1.view_fields().material_combo.set_text("Sand");
    app->step1.load_selected_material();
    app->step1.on_special_review_changed(true);
    app->go_to_step2();
  }

  // `app` is declared last and therefore destroyed first, while the folders and the prompts it was
  // given a pointer to still exist.
  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

TEST_F(SwitchTest, DensityRoundTripKeepsTheValue) {
  app->step1.view_fields().density_design_spin.set_value(1000.0);
  choose_units("imperial");
  EXPECT_EQ(app->state().unit_system, "imperial");
  EXPECT_EQ(app->step1.view_fields().density_design_spin.text(), "62.43");
  EXPECT_EQ(app->step1.view_fields().density_unit.text(), "lb/ft³");
  EXPECT_EQ(app->step1.view_fields().density_design_spin.to(), 625);
  EXPECT_EQ(app->step1.view_fields().density_design_spin.decimals(), 2);
  // A switch is a view: the value is kept exactly while the field shows it.
  EXPECT_DOUBLE_EQ(app->state().step1.internal_density_design_kg_m3, 1000.0);
  choose_units("metric");
  EXPECT_EQ(app->step1.view_fields().density_design_spin.text(), "1000.0");
  EXPECT_EQ(app->step1.view_fields().density_unit.text(), "kg/m³");
  EXPECT_DOUBLE_EQ(app->state().step1.internal_density_design_kg_m3, 1000.0);
  // A value the engineer types in imperial is taken as typed; typing what the field shows
  // already is no change.
  choose_units("imperial");
  app->step1.view_fields().density_design_spin.set_value(62.43);
  EXPECT_DOUBLE_EQ(app->state().step1.internal_density_design_kg_m3, 1000.0);
  // One step of the last decimal is a real edit: 62.44 lb/ft³ is stored as about 1000.19 kg/m³.
  app->step1.view_fields().density_design_spin.set_value(62.44);
  EXPECT_DOUBLE_EQ(app->state().step1.internal_density_design_kg_m3, 62.44 * KG_M3_PER_LB_FT3);
}

// 12.7 mm is exactly half an inch, so the conversion itself adds no rounding; the two units differ
// in decimals shown, four for inches and three for millimetres.
TEST_F(SwitchTest, ParticleRoundTripIsExact) {
  app->step1.view_fields().particle_spin.set_value(12.7);
  choose_units("imperial");
  EXPECT_EQ(app->step1.view_fields().particle_spin.text(), "0.5000");
  EXPECT_EQ(app->step1.view_fields().particle_unit.text(), "in");
  choose_units("metric");
  EXPECT_EQ(app->step1.view_fields().particle_spin.text(), "12.700");
  EXPECT_DOUBLE_EQ(*app->state().step1.internal_particle_mm, 12.7);
}

// The text is put in without confirming it, and with a decimal comma. A switch that converted the
// last confirmed value would lose what was typed.
TEST_F(SwitchTest, TypedButUnconfirmedValueIsCapturedBeforeTheSwitch) {
  app->step1.view_fields().density_min_spin.set_text_from_user("1201,5", 6);
  choose_units("imperial");
  EXPECT_EQ(app->step1.view_fields().density_min_spin.text(), "75.01");  // 1201.5 / 16.018...
}

// The imperial limit of 625 lies slightly above the metric limit of 10000, so a value accepted in
// one system can be out of range in the other.
TEST_F(SwitchTest, ImperialValuesAboveTheMetricBoundAreCut) {
  choose_units("imperial");
  app->step1.view_fields().density_max_spin.set_value(625);  // 10011.5 kg/m³
  choose_units("metric");
  EXPECT_EQ(app->step1.view_fields().density_max_spin.text(), "10000.0");
}

// Relies on the application starting in metric. The overlong text serves as a probe: five decimals
// survive only if nothing formats the field again.
TEST_F(SwitchTest, SameUnitSystemDoesNothing) {
  app->step1.view_fields().density_min_spin.set_text_from_user("12.34567",
                                                               0);  // would be reformatted
  const auto summary_revision = app->step1.view_fields().summary.revision();
  choose_units("metric");
  EXPECT_EQ(app->step1.view_fields().density_min_spin.text(), "12.34567");
  EXPECT_EQ(app->step1.view_fields().summary.revision(),
            summary_revision);  // not even a validation
}

TEST_F(SwitchTest, UnitSwitchChangesNoStepState) {
  complete_step1();
  choose_units("imperial");
  EXPECT_TRUE(app->state().step1_completed);
  EXPECT_TRUE(app->step_tabs[1].enabled());
  EXPECT_EQ(app->step_tabs[0].caption(), "✓ Step 1 — Bulk Material Characteristics");
  EXPECT_EQ(app->status.text(), "Step 1 complete. Step 2 is now available.");
  EXPECT_FALSE(app->state().loading);
}

// The imperial choice has to survive the translation of the list, and the translated text has to
// be understood as a choice afterwards.
TEST_F(SwitchTest, UnitSelectorFollowsTheLanguage) {
  choose_units("imperial");
  app->set_language("pt");
  EXPECT_EQ(app->header.unit_combo.entries(),
            (std::vector<std::string>{"Métrico (SI)", "Imperial (US)"}));
  EXPECT_EQ(app->header.unit_combo.text(), "Imperial (US)");
  choose_units("metric");  // the Portuguese text of `metric`
  EXPECT_EQ(app->state().unit_system, "metric");
}

TEST_F(SwitchTest, LanguageRoundTripRestoresEveryText) {
  complete_step1();
  app->go_back(0);
  app->step1.on_flow_selected(option::Flow::class_iii);
  auto snapshot = [this] {
    std::vector<std::string> s;
    for (const auto& t : app->step_tabs) s.push_back(t.caption());
    for (const ComboField* c :
         {&app->step1.view_fields().flow_combo, &app->step1.view_fields().trough_combo,
          &app->step1.view_fields().particle_mode_combo, &app->header.unit_combo})
      s.push_back(c->text());
    for (const auto& r : app->step1.view_fields().validation_rows)
      s.push_back(shown(*app, r.status));
    s.push_back(app->step1.view_fields().summary.text());
    s.push_back(app->step1.view_fields().component_duty.text());
    s.push_back(app->step1.view_fields().data_status.text());
    return s;
  };
  // English is already active, but setting it again makes the baseline come out of a language
  // switch, like the snapshot it is compared with at the end.
  app->set_language("en");
  const auto english = snapshot();
  app->set_language("pt");
  EXPECT_EQ(app->step1.view_fields().flow_combo.text(), "III — Escoabilidade média");
  EXPECT_EQ(app->state().step1.flow_code, option::Flow::class_iii);
  EXPECT_EQ(app->step_tabs[1].caption(), "Etapa 2 — Diâmetro e rotação");
  // Guards the comparison below: if nothing were translated, the round trip would pass without
  // testing anything.
  EXPECT_NE(snapshot(), english);
  app->set_language("en");
  EXPECT_EQ(snapshot(), english);
  EXPECT_EQ(app->step1.view_fields().flow_combo.text(), "III — Average flowability");
}

// Unlike a unit switch, which leaves the status text alone, a language switch puts the neutral
// "ready" text back, while the completion of step 1 stays.
TEST_F(SwitchTest, LanguageSwitchKeepsStepStateAndResetsTheStatus) {
  complete_step1();
  app->set_language("pt");
  EXPECT_TRUE(app->state().step1_completed);
  EXPECT_TRUE(app->step_tabs[1].enabled());
  EXPECT_EQ(app->step_tabs[0].caption(), "✓ Etapa 1 — Características do material");
  EXPECT_EQ(app->status.text(), app->tr("ready"));
  EXPECT_EQ(app->status.tone(), Tone::neutral);
  // The active language again: not short-cut, the status is reset once more.
  app->set_status("something", Tone::success);
  app->set_language("pt");
  EXPECT_EQ(app->status.text(), app->tr("ready"));
}

TEST_F(SwitchTest, PlaceholderFollowsTheLanguageTypedNameDoesNot) {
  app->step1.view_fields().material_combo.set_text("Custom / material not listed");
  app->step1.load_selected_material();
  app->set_language("pt");
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "Personalizado / material não listado");
  EXPECT_EQ(app->step1.view_fields().material_combo.entries().back(),
            "Personalizado / material não listado");
  // An empty text filters nothing out: the reference material comes first and the translated
  // placeholder closes the list.
  app->step1.view_fields().material_combo.set_text("");
  app->step1.filter_material_list();
  EXPECT_EQ(app->step1.view_fields().material_combo.entries(),
            (std::vector<std::string>{"Sand", "Personalizado / material não listado"}));
  app->step1.view_fields().material_combo.set_text("Personalizado / material não listado");
  app->set_language("en");
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "Custom / material not listed");

  app->step1.view_fields().material_combo.set_text("Gravel, washed");
  app->mark_step1_dirty();
  app->set_language("pt");
  EXPECT_EQ(app->step1.view_fields().material_combo.text(), "Gravel, washed");
  // English-only texts stay English in Portuguese.
  EXPECT_EQ(app->step1.view_fields().data_status.text(), "Manual material entry");
}

TEST_F(SwitchTest, CodeFieldNoteFollowsTheLanguageTypedCodeDoesNot) {
  app->step1.view_fields().material_combo.set_text("Sand");
  app->step1.load_selected_material();
  app->set_language("pt");
  EXPECT_EQ(app->step1.view_fields().material_code.text(), app->tr("material_code_unavailable"));
  // Rules out that `tr` merely returned the English note, which would satisfy the line above.
  EXPECT_NE(app->step1.view_fields().material_code.text(), "Manual entry / no reference code");
  app->set_language("en");
  EXPECT_EQ(app->step1.view_fields().material_code.text(), "Manual entry / no reference code");

  app->step1.on_material_code_changed("45A2X");
  app->set_language("pt");
  EXPECT_EQ(app->step1.view_fields().material_code.text(), "45A2X");
}

// Codes are matched exactly: another language, an empty code, capitals and a regional form are
// refused alike. The unchanged revision shows that the captions were not rewritten either.
TEST_F(SwitchTest, UnsupportedLanguageChangesNothing) {
  app->set_status("kept", Tone::success);
  const auto tab_revision = app->step_tabs[0].revision();
  for (const char* code : {"de", "", "EN", "pt-BR"}) {
    SCOPED_TRACE(code);
    app->set_language(code);
    EXPECT_EQ(app->state().language, "en");
    EXPECT_EQ(app->status.text(), "kept");
    EXPECT_EQ(app->step_tabs[0].revision(), tab_revision);
  }
}

// `g` gets no reference table, so the status after the switch is the missing database text instead
// of "ready".
TEST_F(SwitchTest, WithoutReferenceTableTheLanguageSwitchShowsDatabaseMissing) {
  Folders g;
  auto manual = g.make_app(nullptr);
  manual->set_language("pt");
  EXPECT_EQ(manual->status.text(), manual->tr("database_missing"));
  EXPECT_NE(manual->status.text(),
            "No reference material database is installed. Manual material entry is active.");
}

}  // namespace
}  // namespace orvan::test
