// Step 3 inputs: the reaction of every Step 3 field, the drive-mechanism list and the
// stepping of a manual motor rating through the standard series.

#include "core/base/units.h"
#include "core/i18n/options.h"
#include "core/state/loading_scope.h"
#include "core/steps/step3/drive_motor.h"
#include "core/steps/step3/model/step3_model.h"

namespace orvan {

void Step3Model::pick_code(ComboField& combo, OptionList list, std::string& code,
                           const std::string& text, const char* fallback) {
  combo.set_text(text);
  const std::string_view picked = _option_code(state().language, list, text);
  code = picked.empty() ? std::string(fallback) : std::string(picked);
}

void Step3Model::on_power_density_changed() {
  if (state()._loading) return;
  mark_dirty();
}

void Step3Model::on_bearing_selected(const std::string& text) {
  if (state()._loading) return;
  pick_code(screen.bearing_combo, BEARING_OPTIONS, state().bearing_code, text, "none");
  mark_dirty();
}

void Step3Model::on_efficiency_mode_selected(const std::string& text) {
  if (state()._loading) return;
  pick_code(screen.efficiency_mode_combo, EFFICIENCY_MODE_OPTIONS, state().efficiency_mode_code,
            text, "mechanisms");
  update_control_states();
  mark_dirty();
}

void Step3Model::on_manual_efficiency_changed() {
  if (state()._loading || state().efficiency_mode_code != "manual") return;
  mark_dirty();
}

void Step3Model::on_motor_mode_selected(const std::string& text) {
  if (state()._loading) return;
  // Capture under the old mode first, so a manual rating typed but not confirmed stays.
  capture_displays_to_internal();
  DesignState& s = state();
  pick_code(screen.motor_mode_combo, MOTOR_MODE_OPTIONS, s.motor_mode_code, text, "auto");
  if (s.motor_mode_code == "manual" && !(s.internal_selected_motor_kw > 0.0)) {
    s.internal_selected_motor_kw = s.step3_results ? s.step3_results->required_kw : 0.0;
  }
  // The calculation captures the motor field in manual mode: it has to show the rating
  // the manual mode starts from.
  {
    LoadingScope loading(s._loading);
    update_numeric_displays();
  }
  update_control_states();
  mark_dirty();
}

void Step3Model::on_motor_power_changed() {
  if (state()._loading || state().motor_mode_code != "manual") return;
  mark_dirty();
}

void Step3Model::on_drive_mechanism_selected(const std::string& text) {
  if (state()._loading) return;
  screen.drive_combo.set_text(text);
}

void Step3Model::on_review_toggled(bool checked) {
  if (state()._loading) return;
  screen.review_check.set_checked(checked);
  validate();
}

// ---- drive list ----

void Step3Model::add_drive_mechanism() {
  DesignState& s = state();
  if (s.efficiency_mode_code == "manual") return;
  std::string code(_option_code(s.language, DRIVE_OPTIONS, screen.drive_combo.text()));
  if (code.empty()) code = s.drive_mechanism_code;
  if (code.empty()) return;
  s.drive_mechanism_code = code;
  s.drive_mechanisms.push_back(code);
  render_drive_list();
  screen.drive_list.set_highlighted(s.drive_mechanisms.size() - 1);
  mark_dirty();
}

void Step3Model::clear_drive_mechanisms() {
  state().drive_mechanisms.clear();
  render_drive_list();
  mark_dirty();
}

void Step3Model::navigate_drive_list(int direction) {
  const auto target = navigate_drive_index(screen.drive_list.highlighted(),
                                           screen.drive_list.rows().size(), direction);
  if (target) screen.drive_list.set_highlighted(*target);
}

void Step3Model::on_drive_row_highlighted(int row) {
  const std::size_t n = screen.drive_list.rows().size();
  if (row < 0 || static_cast<std::size_t>(row) >= n) {
    screen.drive_list.set_highlighted(std::nullopt);
  } else {
    screen.drive_list.set_highlighted(static_cast<std::size_t>(row));
  }
}

// ---- manual motor rating ----

void Step3Model::step_standard_motor(int direction) {
  DesignState& s = state();
  if (s._loading || s.motor_mode_code != "manual") return;
  const UnitSystem units = imperial() ? UnitSystem::imperial : UnitSystem::metric;
  const MotorStep target =
      orvan::step_standard_motor(screen.motor_power_spin.get_value(), direction, units);
  {
    LoadingScope loading(s._loading);
    screen.motor_power_spin.set_value(target.field_value);
  }
  s.internal_selected_motor_kw = target.motor_kw;
  mark_dirty();
}

}  // namespace orvan
