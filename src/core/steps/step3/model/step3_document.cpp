// Step 3's part of a design document: taken from the model and written back into it.

#include "core/state/loading_scope.h"
#include "core/steps/step3/model/step3_model.h"

namespace orvan {

DesignStep3 Step3Model::capture() const {
  const DesignState& st = state();
  DesignStep3 s;
  s.power_density_kg_m3 = st.internal_power_density_kg_m3;
  s.bearing = to_code(st.bearing_code);
  s.efficiency_mode = to_code(st.efficiency_mode_code);
  s.manual_efficiency = screen_.manual_efficiency_spin.get_value();
  s.drive_mechanism = to_code(st.drive_mechanism_code);
  for (const option::Drive drive : st.drive_mechanisms)
    s.drive_mechanisms.emplace_back(to_code(drive));
  s.motor_mode = to_code(st.motor_mode_code);
  s.motor_kw = st.internal_selected_motor_kw;
  s.review = screen_.review_check.checked();
  return s;
}

void Step3Model::apply(const DesignStep3& s) {
  DesignState& st = state();
  LoadingScope loading(st.loading);
  st.internal_power_density_kg_m3 = s.power_density_kg_m3;
  assign_from_code(st.bearing_code, s.bearing);
  assign_from_code(st.efficiency_mode_code, s.efficiency_mode);
  assign_from_code(st.drive_mechanism_code, s.drive_mechanism);
  st.drive_mechanisms.clear();
  for (const std::string& code : s.drive_mechanisms)
    if (const auto drive = from_code<option::Drive>(code)) st.drive_mechanisms.push_back(*drive);
  assign_from_code(st.motor_mode_code, s.motor_mode);
  st.internal_selected_motor_kw = s.motor_kw;
  screen_.manual_efficiency_spin.set_value(s.manual_efficiency);
  screen_.review_check.set_checked(s.review);
  update_numeric_displays();
  render_combo_values();
}

}  // namespace orvan
