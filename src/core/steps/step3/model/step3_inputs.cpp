// Step 3 inputs: the reaction of every Step 3 field, the drive-mechanism list and the
// stepping of a manual motor rating through the standard series.

#include "core/base/units.h"
#include "core/i18n/options.h"
#include "core/state/loading_scope.h"
#include "core/steps/step3/drive_motor.h"
#include "core/steps/step3/model/step3_model.h"

namespace orvan {

void Step3Model::on_power_density_changed() {
  if (state().loading) return;
  mark_dirty();
}

void Step3Model::on_bearing_selected(option::Bearing bearing) {
  if (state().loading) return;
  state().step3.bearing_code = bearing;
  host_.configure_combo(screen_.bearing_combo, bearing);
  mark_dirty();
}

void Step3Model::on_efficiency_mode_selected(option::EfficiencyMode mode) {
  if (state().loading) return;
  state().step3.efficiency_mode_code = mode;
  host_.configure_combo(screen_.efficiency_mode_combo, mode);
  update_control_states();
  mark_dirty();
}

void Step3Model::on_manual_efficiency_changed() {
  if (state().loading || state().step3.efficiency_mode_code != option::EfficiencyMode::manual) return;
  mark_dirty();
}

void Step3Model::on_motor_mode_selected(option::MotorMode mode) {
  if (state().loading) return;
  // Capture under the old mode first, so a manual rating typed but not confirmed stays.
  capture_displays_to_internal();
  DesignState& s = state();
  s.step3.motor_mode_code = mode;
  host_.configure_combo(screen_.motor_mode_combo, mode);
  if (s.step3.motor_mode_code == option::MotorMode::manual && !(s.step3.internal_selected_motor_kw > 0.0)) {
    s.step3.internal_selected_motor_kw = s.step3_results ? s.step3_results->required_kw : 0.0;
  }
  // The calculation captures the motor field in manual mode: it has to show the rating
  // the manual mode starts from.
  {
    LoadingScope loading(s.loading);
    update_numeric_displays();
  }
  update_control_states();
  mark_dirty();
}

void Step3Model::on_motor_power_changed() {
  if (state().loading || state().step3.motor_mode_code != option::MotorMode::manual) return;
  mark_dirty();
}

void Step3Model::on_drive_mechanism_selected(option::Drive drive) {
  if (state().loading) return;
  screen_.drive_combo.set_text(option_display(state().language, drive));
}

void Step3Model::on_review_toggled(bool checked) {
  if (state().loading) return;
  screen_.review_check.set_checked(checked);
  if (!checked) host_.review_withdrawn(3);
  validate();
}

// ---- drive list ----

void Step3Model::add_drive_mechanism() {
  DesignState& s = state();
  if (s.step3.efficiency_mode_code == option::EfficiencyMode::manual) return;
  // The mechanism shown in the list box, the last one added when it shows none.
  if (const auto row = screen_.drive_combo.current_index())
    s.step3.drive_mechanism_code = option_at<option::Drive>(*row).value_or(s.step3.drive_mechanism_code);
  s.step3.drive_mechanisms.push_back(s.step3.drive_mechanism_code);
  render_drive_list();
  screen_.drive_list.set_highlighted(s.step3.drive_mechanisms.size() - 1);
  mark_dirty();
}

void Step3Model::clear_drive_mechanisms() {
  state().step3.drive_mechanisms.clear();
  render_drive_list();
  mark_dirty();
}

void Step3Model::navigate_drive_list(int direction) {
  const auto target = navigate_drive_index(screen_.drive_list.highlighted(),
                                           screen_.drive_list.rows().size(), direction);
  if (target) screen_.drive_list.set_highlighted(*target);
}

void Step3Model::on_drive_row_highlighted(int row) {
  const std::size_t n = screen_.drive_list.rows().size();
  if (row < 0 || static_cast<std::size_t>(row) >= n) {
    screen_.drive_list.set_highlighted(std::nullopt);
  } else {
    screen_.drive_list.set_highlighted(static_cast<std::size_t>(row));
  }
}

// ---- manual motor rating ----

void Step3Model::step_standard_motor(int direction) {
  DesignState& s = state();
  if (s.loading || s.step3.motor_mode_code != option::MotorMode::manual) return;
  const UnitSystem units = imperial() ? UnitSystem::imperial : UnitSystem::metric;
  const MotorStep target =
      orvan::step_standard_motor(screen_.motor_power_spin.get_value(), direction, units);
  {
    LoadingScope loading(s.loading);
    screen_.motor_power_spin.set_value(target.field_value);
  }
  s.step3.internal_selected_motor_kw = target.motor_kw;
  mark_dirty();
}

}  // namespace orvan
