// Step 2's part of a design document: taken from the model and written back into it.

#include "core/state/loading_scope.h"
#include "core/steps/step2/model/step2_model.h"

namespace orvan {

DesignStep2 Step2Model::capture() const {
  const DesignState& st = state();
  DesignStep2 s;
  s.conveyor_type = to_code(st.conveyor_type_code);
  s.capacity_basis = to_code(st.capacity_basis_code);
  s.required_mass_kg_h = st.internal_required_mass_kg_h;
  s.required_volume_m3_h = st.internal_required_volume_m3_h;
  s.design_factor = screen_.design_factor_spin.get_value();
  s.length_m = st.internal_conveyor_length_m;
  s.inclination_deg = screen_.inclination_spin.get_value();
  s.tip_clearance_mm = st.internal_tip_clearance_mm;
  s.housing = to_code(st.housing_code);
  s.pitch = to_code(st.pitch_code);
  s.pitch_ratio = screen_.pitch_ratio_spin.get_value();
  s.flight = to_code(st.flight_code);
  s.paddles = st.paddle_count;
  s.speed_class = to_code(st.speed_class_code);
  s.user_rpm_limit = screen_.user_rpm_limit_spin.get_value();
  s.selection_mode = to_code(st.selection_mode_code);
  s.diameter_in = st.selected_diameter_in;
  s.operating_rpm = screen_.operating_rpm_spin.get_value();
  s.incline_close_review = screen_.incline_close_review.checked();
  s.incline_hanger_review = screen_.incline_hanger_review.checked();
  s.incline_buildup_review = screen_.incline_buildup_review.checked();
  s.incline_manufacturer_review = screen_.incline_manufacturer_review.checked();
  s.review = screen_.review_check.checked();
  return s;
}

void Step2Model::apply(const DesignStep2& s) {
  DesignState& st = state();
  LoadingScope loading(st.loading);
  assign_from_code(st.conveyor_type_code, s.conveyor_type);
  assign_from_code(st.capacity_basis_code, s.capacity_basis);
  st.internal_required_mass_kg_h = s.required_mass_kg_h;
  st.internal_required_volume_m3_h = s.required_volume_m3_h;
  st.internal_conveyor_length_m = s.length_m;
  st.internal_tip_clearance_mm = s.tip_clearance_mm;
  assign_from_code(st.housing_code, s.housing);
  assign_from_code(st.pitch_code, s.pitch);
  assign_from_code(st.flight_code, s.flight);
  st.paddle_count = s.paddles;
  st.speed_class_code = from_code<option::SpeedClass>(s.speed_class);
  assign_from_code(st.selection_mode_code, s.selection_mode);
  st.selected_diameter_in = s.diameter_in;
  screen_.design_factor_spin.set_value(s.design_factor);
  screen_.inclination_spin.set_value(s.inclination_deg);
  screen_.pitch_ratio_spin.set_value(s.pitch_ratio);
  screen_.user_rpm_limit_spin.set_value(s.user_rpm_limit);
  screen_.operating_rpm_spin.set_value(s.operating_rpm);
  screen_.incline_close_review.set_checked(s.incline_close_review);
  screen_.incline_hanger_review.set_checked(s.incline_hanger_review);
  screen_.incline_buildup_review.set_checked(s.incline_buildup_review);
  screen_.incline_manufacturer_review.set_checked(s.incline_manufacturer_review);
  screen_.review_check.set_checked(s.review);
  update_numeric_displays();
  // The lists as the screen shows them once Step 1 has arrived: the speed class follows the
  // trough loading first, and the flights on offer follow both. Rendered before that, a
  // flight offered at the synchronised class could be dropped for the standard one.
  sync_from_step1();
  render_combo_values();
}

}  // namespace orvan
