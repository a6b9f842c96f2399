// Editable numeric fields follow the unit system; the state keeps SI values. A switch
// captures the shown values under the old system, then rewrites the fields.

#include "core/app/screw_conveyor_app.h"
#include "core/state/loading_scope.h"

namespace orvan {

void ScrewConveyorApp::on_unit_changed() {
  if (picked_unit_system() == state_.unit_system) return;
  // Typed text belongs to the old system: confirmed in it before the fields convert.
  commit_pending_edits();
  // Only an open later step can be left behind by what the switch recalculates.
  const bool open = reached(2);
  const StepOutcomes before = open ? step_outcomes() : StepOutcomes{};
  if (!switch_unit_system()) return;
  step2.render_combo_values();
  step3.render_combo_values();
  step4.render_combo_values();
  step5.render_combo_values();
  step2.recalculate(/*reset_operating_speed=*/false, /*capture=*/false);
  recalculate_steps3_to_5_keeping_entries();
  step1.validate();
  if (open) settle_moved_steps(before, 2);
}

std::string ScrewConveyorApp::picked_unit_system() const {
  return header.unit_combo.text() == tr("metric") ? "metric" : "imperial";
}

bool ScrewConveyorApp::switch_unit_system() {
  const std::string new_system = picked_unit_system();
  if (new_system == state_.unit_system) return false;
  step1.revert_unreadable_numbers();
  step1.capture_displays_to_internal();
  step2.capture_displays_to_internal();
  step3.capture_displays_to_internal();
  step5.capture_displays_to_internal();
  state_.unit_system = new_system;
  LoadingScope loading(state_.loading);
  step1.update_numeric_displays();
  step2.update_numeric_displays();
  step3.update_numeric_displays();
  step5.update_numeric_displays();
  // A value beyond the new system's range is cut to it where the field shows it (an
  // imperial 625 lb/ft³ is 10,000 kg/m³ in metric): the design takes what is shown. Every
  // other value is kept exactly, as the fields show it.
  step1.capture_displays_to_internal();
  step2.capture_displays_to_internal();
  step3.capture_displays_to_internal();
  step5.capture_displays_to_internal();
  return true;
}

void ScrewConveyorApp::update_step5_numeric_displays() {
  LoadingScope loading(state_.loading);
  step5.update_numeric_displays();
}

}  // namespace orvan
