// Step 1's part of a design document: taken from the model and written back into it.

#include <tuple>

#include "core/materials/material_database.h"
#include "core/materials/text.h"
#include "core/state/loading_scope.h"
#include "core/steps/step1/model/step1_model.h"

namespace orvan {

DesignStep1 Step1Model::capture() const {
  DesignStep1 s = state().step1;
  std::tie(s.material_name, s.material_code) = document_material_names();
  s.custom_entry = material_name() == tr("custom_option");
  s.code_note = trim_text(screen_.material_code.text()) == tr("material_code_unavailable");
  const std::optional<MaterialRecord>& record = state().current_record;
  s.from_table = record.has_value();
  s.record_name = record && record->display_name != s.material_name ? record->display_name : "";
  s.manual_entry = !record && state().custom_material_mode;
  s.reference_particle = record ? "" : screen_.reference_particle.text();
  s.recommended_mf = record ? "" : screen_.mf_recommended.text();
  return s;
}

std::pair<std::string, std::string> Step1Model::document_material_names() const {
  // What names the material is written from the material the step holds. The custom
  // entry and the program's "no code" note are the program's words, not the engineer's:
  // they are written again on opening, in the document's language.
  std::string name = material_name();
  if (name == tr("custom_option")) name.clear();
  std::string code(trim_text(screen_.material_code.text()));
  if (code == tr("material_code_unavailable")) code.clear();
  return {std::move(name), std::move(code)};
}

// The handlers run with the loading flag raised, so that none of them validates or marks
// the material as modified on its own; the caller validates once, with the document's
// modified flag in place, as the engineer last saw it.
void Step1Model::apply(const DesignStep1& s) {
  DesignState& st = state();
  // The material first, as the engineer picks it: a table record when this machine's
  // tables hold it, otherwise a manual material of that name. A material that was entered
  // by hand stays so, even when a table has since gained one of the same name.
  const std::string& record = s.record_name.empty() ? s.material_name : s.record_name;
  const bool from_table = s.from_table && host_.materials().find(record) != nullptr;
  if (from_table) {
    screen_.material_combo.set_text(record);
    load_selected_material_unchecked();
    // Renamed after loading: the record stays, the field shows the engineer's name.
    if (record != s.material_name) screen_.material_combo.set_text(s.material_name);
  } else if (s.manual_entry || !s.material_name.empty()) {  // a named one is always manual
    load_manual_material_unchecked(s.material_name);
    if (s.custom_entry) screen_.material_combo.set_text(tr("custom_option"));
    screen_.reference_particle.set_text(s.reference_particle);
    screen_.mf_recommended.set_text(s.recommended_mf);
  }
  {
    LoadingScope loading(st.loading);
    DesignStep1& in = st.step1;
    on_contains_lumps_changed(s.contains_lumps);
    in.internal_particle_mm = s.internal_particle_mm;
    in.particle_mode_code = s.particle_mode_code;
    in.lump_behavior_code = s.lump_behavior_code;
    in.lump_class_code = s.lump_class_code;
    in.internal_density_min_kg_m3 = s.internal_density_min_kg_m3;
    in.internal_density_max_kg_m3 = s.internal_density_max_kg_m3;
    in.internal_density_design_kg_m3 = s.internal_density_design_kg_m3;
    in.density_source_code = s.density_source_code;
    in.flow_code = s.flow_code;
    in.abrasion_code = s.abrasion_code;
    in.corrosion_code = s.corrosion_code;
    in.trough_code = s.trough_code;
    in.mf_source_code = s.mf_source_code;
    in.special_codes = s.special_codes;
    const bool note = s.code_note && s.material_code.empty();
    screen_.material_code.set_text(note ? tr("material_code_unavailable") : s.material_code);
    screen_.angle_repose_spin.set_value(s.angle_repose_deg);
    screen_.trough_percent_spin.set_value(s.trough_percent);
    screen_.mf_selected_spin.set_value(s.material_factor);
    update_numeric_displays();
    render_combo_values();  // with the lump ratio of the class
    refresh_special_tags();
    on_special_review_changed(s.special_review);
  }
  st.step1.user_modified = s.user_modified;
  refresh_recommendations();
}

}  // namespace orvan
