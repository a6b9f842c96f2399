// Step 1's part of a design document: taken from the model and written back into it.

#include "core/materials/material_database.h"
#include "core/materials/text.h"
#include "core/state/loading_scope.h"
#include "core/steps/step1/model/step1_model.h"

namespace orvan {

DesignStep1 Step1Model::capture() const {
  const DesignState& st = state();
  DesignStep1 s;
  s.material_name = material_name();
  // The custom entry and the program's "no code" note are the program's words, not the
  // engineer's: they are written again on opening, in the document's language.
  if (s.material_name == tr("custom_option")) s.material_name.clear();
  s.material_code = std::string(trim_text(screen_.material_code.text()));
  if (s.material_code == tr("material_code_unavailable")) s.material_code.clear();
  s.from_table = st.current_record.has_value();
  s.modified = st.user_modified;
  s.particle_mm = st.internal_particle_mm;
  s.particle_mode = to_code(st.particle_mode_code);
  s.contains_lumps = screen_.contains_lumps_check.checked();
  s.lump_behavior = to_code(st.lump_behavior_code);
  s.lump_class = to_code(st.lump_class_code);
  s.density_min_kg_m3 = st.internal_density_min_kg_m3;
  s.density_max_kg_m3 = st.internal_density_max_kg_m3;
  s.density_design_kg_m3 = st.internal_density_design_kg_m3;
  s.density_source = to_code(st.density_source_code);
  s.flow = to_code(st.flow_code);
  s.angle_repose_deg = screen_.angle_repose_spin.get_value();
  s.abrasion = to_code(st.abrasion_code);
  s.corrosion = to_code(st.corrosion_code);
  s.trough = to_code(st.trough_code);
  s.trough_percent = screen_.trough_percent_spin.get_value();
  s.mf_source = to_code(st.mf_source_code);
  s.material_factor = screen_.mf_selected_spin.get_value();
  s.special_codes.assign(st.special_codes.begin(), st.special_codes.end());
  s.special_review = screen_.special_review_check.checked();
  return s;
}

// The handlers run with the loading flag raised, so that none of them validates or marks
// the material as modified on its own; the caller validates once, with the document's
// modified flag in place, as the engineer last saw it.
void Step1Model::apply(const DesignStep1& s) {
  DesignState& st = state();
  // The material first, as the engineer picks it: a table record when this machine's
  // tables hold it, otherwise a manual material of that name. A material that was entered
  // by hand stays so, even when a table has since gained one of the same name.
  const bool from_table = s.from_table && host_.materials().find(s.material_name) != nullptr;
  if (from_table) {
    screen_.material_combo.set_text(s.material_name);
    load_selected_material_unchecked();
  } else if (!s.material_name.empty()) {
    load_manual_material_unchecked(s.material_name);
  } else if (s.modified) {
    screen_.material_combo.set_text(tr("custom_option"));
    load_selected_material_unchecked();
  }
  {
    LoadingScope loading(st.loading);
    on_contains_lumps_changed(s.contains_lumps);
    st.internal_particle_mm = s.particle_mm;
    assign_from_code(st.particle_mode_code, s.particle_mode);
    assign_from_code(st.lump_behavior_code, s.lump_behavior);
    st.lump_class_code = from_code<option::LumpClass>(s.lump_class);
    st.internal_density_min_kg_m3 = s.density_min_kg_m3;
    st.internal_density_max_kg_m3 = s.density_max_kg_m3;
    st.internal_density_design_kg_m3 = s.density_design_kg_m3;
    assign_from_code(st.density_source_code, s.density_source);
    st.flow_code = from_code<option::Flow>(s.flow);
    st.abrasion_code = from_code<option::Abrasion>(s.abrasion);
    st.corrosion_code = from_code<option::Corrosion>(s.corrosion);
    st.trough_code = from_code<option::Trough>(s.trough);
    assign_from_code(st.mf_source_code, s.mf_source);
    st.special_codes = {s.special_codes.begin(), s.special_codes.end()};
    if (!s.material_code.empty()) screen_.material_code.set_text(s.material_code);
    screen_.angle_repose_spin.set_value(s.angle_repose_deg);
    screen_.trough_percent_spin.set_value(s.trough_percent);
    screen_.mf_selected_spin.set_value(s.material_factor);
    update_numeric_displays();
    render_combo_values();  // with the lump ratio of the class
    refresh_special_tags();
    on_special_review_changed(s.special_review);
  }
  st.user_modified = s.modified;
  refresh_recommendations();
}

}  // namespace orvan
