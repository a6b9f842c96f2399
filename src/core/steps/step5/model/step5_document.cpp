// Step 5's part of a design document: taken from the model and written back into it.

#include "core/state/loading_scope.h"
#include "core/steps/step5/model/step5_model.h"

namespace orvan {

DesignStep5 Step5Model::capture() const {
  const DesignState& st = state();
  DesignStep5 s;
  s.component_series = to_code(st.component_series_code);
  s.screw_construction = to_code(st.screw_construction_code);
  s.deflection_mode = to_code(st.deflection_mode_code);
  s.span_m = st.internal_unsupported_span_m;
  s.screw_weight_kg = st.internal_screw_weight_kg;
  s.elastic_modulus_pa = st.internal_elastic_modulus_pa;
  s.lower_temp_c = st.internal_lower_temp_c;
  s.upper_temp_c = st.internal_upper_temp_c;
  s.screw_material = to_code(st.screw_material_code);
  s.trough_material = to_code(st.trough_material_code);
  s.fixed_end = to_code(st.fixed_end_code);
  s.expansion_allowance_m = st.internal_expansion_allowance_m;
  s.hardfacing = screen_.hardfacing_check.checked();
  s.liner = screen_.liner_check.checked();
  s.wide_clearance = screen_.wide_clearance_check.checked();
  s.rider_bars = screen_.rider_bars_check.checked();
  s.wear_review = screen_.wear_review_check.checked();
  s.enclosure = to_code(st.enclosure_code);
  s.seal = to_code(st.seal_code);
  s.review = screen_.review_check.checked();
  s.completed = st.step5_completed;
  return s;
}

void Step5Model::apply(const DesignStep5& s) {
  DesignState& st = state();
  LoadingScope loading(st.loading);
  assign_from_code(st.component_series_code, s.component_series);
  assign_from_code(st.screw_construction_code, s.screw_construction);
  assign_from_code(st.deflection_mode_code, s.deflection_mode);
  st.internal_unsupported_span_m = s.span_m;
  st.internal_screw_weight_kg = s.screw_weight_kg;
  st.internal_elastic_modulus_pa = s.elastic_modulus_pa;
  st.internal_lower_temp_c = s.lower_temp_c;
  st.internal_upper_temp_c = s.upper_temp_c;
  assign_from_code(st.screw_material_code, s.screw_material);
  assign_from_code(st.trough_material_code, s.trough_material);
  assign_from_code(st.fixed_end_code, s.fixed_end);
  st.internal_expansion_allowance_m = s.expansion_allowance_m;
  assign_from_code(st.enclosure_code, s.enclosure);
  assign_from_code(st.seal_code, s.seal);
  // Completion is the engineer's act: it comes back only when the replayed step validates.
  st.step5_completed = false;
  screen_.hardfacing_check.set_checked(s.hardfacing);
  screen_.liner_check.set_checked(s.liner);
  screen_.wide_clearance_check.set_checked(s.wide_clearance);
  screen_.rider_bars_check.set_checked(s.rider_bars);
  screen_.wear_review_check.set_checked(s.wear_review);
  screen_.review_check.set_checked(s.review);
  update_numeric_displays();
  render_combo_values();
}

}  // namespace orvan
