// Step 2 inputs: the reaction of every Step 2 field, combo box, check box and the
// candidate table.

#include <charconv>

#include "core/i18n/options.h"
#include "core/state/loading_scope.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step2/step2_tables.h"

namespace orvan {

template <OptionEnum E, class Target>
void Step2Model::pick(ComboField& combo, Target& target, E value) {
  target = value;
  host_.configure_combo(combo, value);
}

void Step2Model::on_input_changed() {
  if (state().loading) return;
  capture_displays_to_internal();
  mark_dirty();
}

void Step2Model::on_conveyor_type_selected(option::ConveyorType type) {
  pick(screen_.conveyor_type_combo, state().step2.conveyor_type_code, type);
  mark_dirty();
}

void Step2Model::on_capacity_basis_selected(option::CapacityBasis basis) {
  capture_displays_to_internal();  // under the basis the field showed until now
  const option::CapacityBasis old_basis = state().step2.capacity_basis_code;
  pick(screen_.capacity_basis_combo, state().step2.capacity_basis_code, basis);
  if (basis != old_basis) {
    LoadingScope loading(state().loading);
    update_numeric_displays();
  }
  mark_dirty();
}

void Step2Model::on_housing_selected(option::Housing housing) {
  pick(screen_.housing_combo, state().step2.housing_code, housing);
  mark_dirty();
}

void Step2Model::on_pitch_selected(option::Pitch pitch) {
  DesignState& s = state();
  const bool was_custom = s.step2.pitch_code == option::Pitch::custom;
  if (was_custom && pitch != option::Pitch::custom) s.custom_pitch_ratio = s.step2.pitch_ratio;
  pick(screen_.pitch_combo, s.step2.pitch_code, pitch);
  std::optional<double> ratio = pitch_ratio_of(pitch);
  // Custom again: the ratio the engineer gave it; the first time, the one shown until now.
  if (!ratio && !was_custom) ratio = s.custom_pitch_ratio;
  if (ratio) {
    LoadingScope loading(s.loading);
    screen_.pitch_ratio_spin.set_value(*ratio);
  }
  update_control_states();
  mark_dirty();
}

void Step2Model::on_flight_selected(option::Flight flight) {
  // The list shows only the flights on offer, so the text is set without a new list.
  state().step2.flight_code = flight;
  screen_.flight_combo.set_text(option_display(state().language, flight));
  mark_dirty();
}

void Step2Model::on_paddles_selected(int count) {
  state().step2.paddle_count = count;
  screen_.paddles_combo.set_text(std::to_string(count));
  mark_dirty();
}

void Step2Model::on_speed_class_selected(option::SpeedClass speed_class) {
  pick(screen_.speed_class_combo, state().step2.speed_class_code, speed_class);
  mark_dirty();
}

void Step2Model::on_selection_mode_selected(option::SelectionMode mode) {
  pick(screen_.selection_mode_combo, state().step2.selection_mode_code, mode);
  if (mode == option::SelectionMode::manual && state().step2.selected_diameter_in == 0) {
    state().step2.selected_diameter_in = 6;
    screen_.diameter_combo.set_text(host_.diameter_display(6));
  }
  update_control_states();
  mark_dirty();
}

void Step2Model::on_diameter_selected(int diameter_in) {
  screen_.diameter_combo.set_text(host_.diameter_display(diameter_in));
  state().step2.selected_diameter_in = diameter_in;
  mark_dirty();
}

void Step2Model::on_operating_rpm_changed() {
  if (state().loading) return;
  // No speed is no choice: the run's recommended speed takes its place, as it does when a
  // design with none is opened.
  if (!(operating_speed_rpm() > 0)) {
    mark_dirty();
    return;
  }
  // The candidates and the selection stay; only the figures at the new speed change.
  update_selected_results();
  host_.mark_step2_dirty_without_recalculation();
}

void Step2Model::on_incline_review_toggled(InclineReview box, bool checked) {
  if (state().loading) return;
  CheckField* fields[] = {&screen_.incline_close_review, &screen_.incline_hanger_review,
                          &screen_.incline_buildup_review, &screen_.incline_manufacturer_review};
  fields[static_cast<int>(box)]->set_checked(checked);
  mark_dirty();
}

void Step2Model::on_review_toggled(bool checked) {
  if (state().loading) return;
  screen_.review_check.set_checked(checked);
  if (!checked) host_.review_withdrawn(2);
  validate();
}

void Step2Model::use_candidate_from_tree(std::optional<std::size_t> row) {
  if (!row || *row >= result_.candidates.size()) return;
  state().step2.selection_mode_code = option::SelectionMode::manual;
  state().step2.selected_diameter_in = result_.candidates[*row].diameter_in;
  host_.configure_combo(screen_.selection_mode_combo, state().step2.selection_mode_code);
  update_control_states();
  mark_dirty();
}

}  // namespace orvan
