// Step 5 inputs: the reaction of every Step 5 field. Each change ends in the Step 5 change
// handling, which clears the completion and the final review and recalculates.

#include <array>

#include "core/steps/step5/model/step5_model.h"

namespace orvan {

void Step5Model::on_component_series_selected(option::ComponentSeries series) {
  state().step5.component_series_code = series;
  host_.configure_combo(screen_.series_combo, series);
  // A construction the new series does not offer is corrected before the calculation.
  render_screw_construction_options();
  mark_dirty();
}

void Step5Model::on_screw_construction_selected(option::ScrewConstruction construction) {
  // The list shows only the constructions on offer, so the text is set without a new list.
  state().step5.screw_construction_code = construction;
  screen_.construction_combo.set_text(option_display(state().language, construction));
  mark_dirty();
}

template <OptionEnum E>
void Step5Model::pick(ComboField& combo, E& target, E value) {
  target = value;
  host_.configure_combo(combo, value);
  // The deflection inputs follow the mode at once, also while loading.
  update_control_states();
  mark_dirty();
}

void Step5Model::on_deflection_mode_selected(option::DeflectionMode mode) {
  pick(screen_.deflection_mode_combo, state().step5.deflection_mode_code, mode);
}

void Step5Model::on_screw_material_selected(option::ExpansionMaterial material) {
  pick(screen_.screw_material_combo, state().step5.screw_material_code, material);
}

void Step5Model::on_trough_material_selected(option::ExpansionMaterial material) {
  pick(screen_.trough_material_combo, state().step5.trough_material_code, material);
}

void Step5Model::on_fixed_end_selected(option::FixedEnd end) {
  pick(screen_.fixed_end_combo, state().step5.fixed_end_code, end);
}

void Step5Model::on_enclosure_selected(option::Enclosure enclosure) {
  pick(screen_.enclosure_combo, state().step5.enclosure_code, enclosure);
}

void Step5Model::on_seal_selected(option::Seal seal) {
  pick(screen_.seal_combo, state().step5.seal_code, seal);
}

void Step5Model::on_numeric_changed() {
  if (state().loading) return;
  mark_dirty();
}

void Step5Model::toggle(CheckField& check, bool checked) {
  check.set_checked(checked);
  mark_dirty();
}

void Step5Model::on_hardfacing_toggled(bool checked) { toggle(screen_.hardfacing_check, checked); }
void Step5Model::on_liner_toggled(bool checked) { toggle(screen_.liner_check, checked); }
void Step5Model::on_wide_clearance_toggled(bool checked) {
  toggle(screen_.wide_clearance_check, checked);
}
void Step5Model::on_rider_bars_toggled(bool checked) { toggle(screen_.rider_bars_check, checked); }
void Step5Model::on_wear_review_toggled(bool checked) {
  toggle(screen_.wear_review_check, checked);
}

void Step5Model::on_recalculate_requested() {
  const DesignState& s = state();
  const auto inputs = [&s] {
    return std::array<double, 6>{s.step5.internal_unsupported_span_m, s.step5.internal_screw_weight_kg,
                                 s.step5.internal_elastic_modulus_pa, s.step5.internal_lower_temp_c,
                                 s.step5.internal_upper_temp_c,       s.step5.internal_expansion_allowance_m};
  };
  const std::array<double, 6> before = inputs();
  capture_displays_to_internal();
  if (inputs() != before) {
    mark_dirty();
    return;
  }
  recalculate(/*capture=*/true);
}

void Step5Model::on_review_toggled(bool checked) {
  screen_.review_check.set_checked(checked);
  // Withdrawing the final review withdraws the completion it allowed.
  if (!checked && state().step5.completed) {
    mark_dirty();
    return;
  }
  validate();
}

}  // namespace orvan
