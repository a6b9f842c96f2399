// Step 2 inputs: the reaction of every Step 2 field, combo box, check box and the
// candidate table.

#include <charconv>

#include "core/i18n/options.h"
#include "core/state/loading_scope.h"
#include "core/steps/step2/model/step2_model.h"

namespace orvan {

void Step2Model::pick_code(ComboField& combo, OptionList list, std::string& code,
                           const std::string& text) {
  combo.set_text(text);
  code = std::string(option_code(state().language, list, text));
}

void Step2Model::on_input_changed() {
  if (state().loading) return;
  capture_displays_to_internal();
  mark_dirty();
}

void Step2Model::on_conveyor_type_selected(const std::string& text) {
  pick_code(screen.conveyor_type_combo, CONVEYOR_TYPE_OPTIONS, state().conveyor_type_code, text);
  mark_dirty();
}

void Step2Model::on_capacity_basis_selected(const std::string& text) {
  capture_displays_to_internal();  // under the basis the field showed until now
  const std::string old_code = state().capacity_basis_code;
  std::string code(option_code(state().language, CAPACITY_BASIS_OPTIONS, text));
  if (code.empty()) code = "mass";
  state().capacity_basis_code = code;
  host_.configure_combo(screen.capacity_basis_combo, CAPACITY_BASIS_OPTIONS, code);
  if (code != old_code) {
    LoadingScope loading(state().loading);
    update_numeric_displays();
  }
  mark_dirty();
}

void Step2Model::on_housing_selected(const std::string& text) {
  pick_code(screen.housing_combo, HOUSING_OPTIONS, state().housing_code, text);
  mark_dirty();
}

void Step2Model::on_pitch_selected(const std::string& text) {
  pick_code(screen.pitch_combo, PITCH_OPTIONS, state().pitch_code, text);
  const std::string& code = state().pitch_code;
  double ratio = 0.0;
  if (code == "standard") ratio = 1.0;
  if (code == "short") ratio = 2.0 / 3.0;
  if (code == "half") ratio = 0.5;
  if (code == "long") ratio = 1.5;
  if (ratio > 0) {
    LoadingScope loading(state().loading);
    screen.pitch_ratio_spin.set_value(ratio);
  }
  update_control_states();
  mark_dirty();
}

void Step2Model::on_flight_selected(const std::string& text) {
  pick_code(screen.flight_combo, FLIGHT_OPTIONS, state().flight_code, text);
  mark_dirty();
}

void Step2Model::on_paddles_selected(const std::string& text) {
  screen.paddles_combo.set_text(text);
  int count = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, count).ptr != end) count = 0;
  state().paddle_count = count;
  mark_dirty();
}

void Step2Model::on_speed_class_selected(const std::string& text) {
  pick_code(screen.speed_class_combo, SPEED_CLASS_OPTIONS, state().speed_class_code, text);
  mark_dirty();
}

void Step2Model::on_selection_mode_selected(const std::string& text) {
  pick_code(screen.selection_mode_combo, SELECTION_MODE_OPTIONS, state().selection_mode_code, text);
  if (state().selection_mode_code == "manual" && state().selected_diameter_in == 0) {
    state().selected_diameter_in = 6;
    screen.diameter_combo.set_text(host_.diameter_display(6));
  }
  update_control_states();
  mark_dirty();
}

void Step2Model::on_diameter_selected(const std::string& text) {
  screen.diameter_combo.set_text(text);
  if (const std::optional<int> d = parse_diameter_text(text)) state().selected_diameter_in = *d;
  mark_dirty();
}

void Step2Model::on_operating_rpm_changed() {
  if (state().loading) return;
  // The candidates and the selection stay; only the figures at the new speed change.
  update_selected_results();
  host_.mark_step2_dirty_without_recalculation();
}

void Step2Model::on_incline_review_toggled(InclineReview box, bool checked) {
  if (state().loading) return;
  CheckField* fields[] = {&screen.incline_close_review, &screen.incline_hanger_review,
                          &screen.incline_buildup_review, &screen.incline_manufacturer_review};
  fields[static_cast<int>(box)]->set_checked(checked);
  mark_dirty();
}

void Step2Model::on_review_toggled(bool checked) {
  if (state().loading) return;
  screen.review_check.set_checked(checked);
  validate();
}

void Step2Model::use_candidate_from_tree(std::optional<std::size_t> row) {
  if (!row || *row >= result_.candidates.size()) return;
  state().selection_mode_code = "manual";
  state().selected_diameter_in = result_.candidates[*row].diameter_in;
  host_.configure_combo(screen.selection_mode_combo, SELECTION_MODE_OPTIONS, "manual");
  update_control_states();
  mark_dirty();
}

}  // namespace orvan
