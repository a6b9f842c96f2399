// Step 1 model: its field set-up, entry modes, unit conversion of its numeric fields and
// the rendering of its coded lists.

#include "core/steps/step1/model/step1_model.h"

#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/materials/material_database.h"
#include "core/materials/text.h"

namespace orvan {

Step1Model::Step1Model(StepHost& host) : host_(host) {
  screen_.validation_rows = make_validation_rows(
      {"check_material", "check_particle", "check_density", "check_classification", "check_trough",
       "check_mf", "check_special", "check_lumps"});
  // The fields that only edit an input write it into the step's inputs as they change.
  DesignStep1& in = host_.state().step1;
  screen_.contains_lumps_check.bind_value(&in.contains_lumps);
  screen_.angle_repose_spin.bind_value(&in.angle_repose_deg);
  screen_.trough_percent_spin.bind_value(&in.trough_percent);
  screen_.mf_selected_spin.bind_value(&in.material_factor);
  screen_.special_review_check.bind_value(&in.special_review);
  auto command = [this](void (Step1Model::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };
  screen_.particle_spin.set_command(command(&Step1Model::on_particle_value_changed));
  screen_.density_min_spin.set_command(command(&Step1Model::on_density_value_changed));
  screen_.density_max_spin.set_command(command(&Step1Model::on_density_value_changed));
  screen_.density_design_spin.set_command(command(&Step1Model::on_density_value_changed));
  screen_.angle_repose_spin.set_command(command(&Step1Model::on_angle_repose_changed));
  screen_.trough_percent_spin.set_command(command(&Step1Model::on_trough_percent_changed));
  screen_.mf_selected_spin.set_command(command(&Step1Model::on_mf_value_changed));
  for (SpinField* spin : screen_.spins())
    spin->set_reject_command(
        [this](const std::string& text) { host_.report_rejected_number(text); });
  screen_.material_combo.set_editable(true);
  screen_.particle_unit.set_text("mm");
  screen_.density_unit.set_text("kg/m³");
  screen_.lump_ratio.set_text("—");
  screen_.lump_behavior_combo.set_enabled(false);
  screen_.lump_class_combo.set_enabled(false);
  screen_.special_review_check.set_enabled(false);
  screen_.special_review_check.set_tone(Tone::error);
  screen_.next_button.set_enabled(false);
}

void Step1Model::activate_manual_entry_mode() {
  state().current_record.reset();
  state().custom_material_mode = true;
  state().step1.user_modified = true;
  screen_.material_code.set_text(tr("material_code_unavailable"));
  show_data_status(DataStatus::manual_entry);
  screen_.view_table_button.set_enabled(!host_.materials().records().empty());
  host_.set_status(tr("database_missing"), Tone::neutral);
}

void Step1Model::synchronize_material_entry_mode() {
  const std::string text(trim_text(screen_.material_combo.text()));
  if (text.empty()) return;
  // A material entered by hand stays so when a table has a record of the same name that
  // was never loaded (one saved later, say): the record is not what the engineer entered.
  const bool entered_by_hand = state().custom_material_mode && !state().current_record;
  if (entered_by_hand || host_.materials().find(text) == nullptr || text == tr("custom_option")) {
    state().current_record.reset();
    state().custom_material_mode = true;
    // This runs at every keystroke of the material code field: a code the user typed
    // for a manual material must survive it, so the note only fills an empty field.
    if (trim_text(screen_.material_code.text()).empty())
      screen_.material_code.set_text(tr("material_code_unavailable"));
    show_data_status(DataStatus::manual_entry);
  }
}

// ---- units ----

void Step1Model::capture_displays_to_internal() {
  DesignState& s = state();
  const bool imperial = s.unit_system == "imperial";
  // A field still showing the held value keeps it exactly (see SpinField::shows).
  s.step1.internal_particle_mm = screen_.particle_spin.held_or_shown(
      s.step1.internal_particle_mm.value_or(0.0), imperial ? MM_PER_IN : 1.0);
  const double f = imperial ? KG_M3_PER_LB_FT3 : 1.0;
  s.step1.internal_density_min_kg_m3 =
      screen_.density_min_spin.held_or_shown(s.step1.internal_density_min_kg_m3, f);
  s.step1.internal_density_max_kg_m3 =
      screen_.density_max_spin.held_or_shown(s.step1.internal_density_max_kg_m3, f);
  s.step1.internal_density_design_kg_m3 =
      screen_.density_design_spin.held_or_shown(s.step1.internal_density_design_kg_m3, f);
}

void Step1Model::update_numeric_displays() {
  const DesignState& s = state();
  const bool imperial = s.unit_system == "imperial";
  screen_.particle_spin.configure(step1_input::particle_mm.shown(imperial));
  screen_.particle_unit.set_text(imperial ? "in" : "mm");
  screen_.density_min_spin.configure(step1_input::density_min.shown(imperial));
  screen_.density_max_spin.configure(step1_input::density_max.shown(imperial));
  screen_.density_design_spin.configure(step1_input::density_design.shown(imperial));
  screen_.density_unit.set_text(imperial ? "lb/ft³" : "kg/m³");
  const double particle_mm = s.step1.internal_particle_mm.value_or(0.0);
  screen_.particle_spin.set_value(imperial ? particle_mm / MM_PER_IN : particle_mm);
  const double f = imperial ? KG_M3_PER_LB_FT3 : 1.0;
  screen_.density_min_spin.set_value(s.step1.internal_density_min_kg_m3 / f);
  screen_.density_max_spin.set_value(s.step1.internal_density_max_kg_m3 / f);
  screen_.density_design_spin.set_value(s.step1.internal_density_design_kg_m3 / f);
}

void Step1Model::revert_unreadable_numbers() {
  // The unit fields are rewritten after a switch; unreadable typed text would come back
  // as 0 and take the previous value with it.
  for (SpinField* spin : {&screen_.particle_spin, &screen_.density_min_spin,
                          &screen_.density_max_spin, &screen_.density_design_spin}) {
    const std::string typed = spin->text();
    if (spin->revert_unreadable()) host_.report_rejected_number(typed);
  }
}

// ---- language ----

std::shared_ptr<const ComboField::Entries> Step1Model::all_material_entries() {
  const std::string& language = state().language;
  std::shared_ptr<const ComboField::Entries>& entries = all_material_entries_[language];
  if (!entries) {
    const MaterialDatabase& materials = host_.materials();
    ComboField::Entries names;
    names.reserve(materials.size() + 1);
    for (const auto& r : materials.records())
      names.push_back(r.display_name.empty() ? r.name : r.display_name);
    names.push_back(tr("custom_option"));
    entries = std::make_shared<const ComboField::Entries>(std::move(names));
  }
  return entries;
}

void Step1Model::render_combo_values() {
  const DesignState& s = state();
  screen_.material_combo.set_entries(all_material_entries());
  host_.configure_combo(screen_.particle_mode_combo, s.step1.particle_mode_code);
  host_.configure_combo(screen_.lump_behavior_combo, s.step1.lump_behavior_code);
  host_.configure_combo(screen_.lump_class_combo, s.step1.lump_class_code);
  host_.configure_combo(screen_.density_source_combo, s.step1.density_source_code);
  host_.configure_combo(screen_.flow_combo, s.step1.flow_code);
  host_.configure_combo(screen_.abrasion_combo, s.step1.abrasion_code);
  host_.configure_combo(screen_.corrosion_combo, s.step1.corrosion_code);
  host_.configure_combo(screen_.trough_combo, s.step1.trough_code);
  host_.configure_combo(screen_.mf_source_combo, s.step1.mf_source_code);
  update_lump_ratio();
}

Step1Model::ProgramNotes Step1Model::program_notes_shown() const {
  ProgramNotes notes;
  notes.placeholder = state().custom_material_mode &&
                      trim_text(screen_.material_combo.text()) == tr("custom_option");
  notes.code_note = screen_.material_code.text() == tr("material_code_unavailable");
  return notes;
}

void Step1Model::reword_program_notes(ProgramNotes notes) {
  // The code field's "no reference code" note was written by the program, not typed, so it
  // follows the language like the placeholder; a code the user typed is never touched.
  if (notes.placeholder) screen_.material_combo.set_text(tr("custom_option"));
  if (notes.code_note) screen_.material_code.set_text(tr("material_code_unavailable"));
}

std::string Step1Model::material_name() const {
  return std::string(trim_text(screen_.material_combo.text()));
}

double Step1Model::selected_material_factor() const { return state().step1.material_factor; }

double Step1Model::trough_loading_percent() const { return state().step1.trough_percent; }

}  // namespace orvan
