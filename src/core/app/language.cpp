// The language switch and the full re-rendering that follows it.

#include "core/app/screw_conveyor_app.h"
#include "core/i18n/catalogue.h"

namespace orvan {

void ScrewConveyorApp::set_language(const std::string& code) {
  if (!is_language(code)) return;
  if (code != state_.language) {
    commit_pending_edits();
    ++language_revision_;
  }
  const Step1Model::ProgramNotes notes = step1.program_notes_shown();
  const bool open = reached(2);  // see on_unit_changed
  const StepOutcomes before = open ? step_outcomes() : StepOutcomes{};
  state_.language = code;
  step1.reword_program_notes(notes);
  apply_language();
  if (open) settle_moved_steps(before, 2);
  set_status(database_status(), Tone::neutral);
}

void ScrewConveyorApp::apply_language() {
  // Captions of registered widgets and tooltips are re-applied by the front end, which
  // watches `language`; the model re-renders everything it composes itself.
  refresh_tab_captions();
  header.unit_combo.set_entries({tr("metric"), tr("imperial")});
  header.unit_combo.set_text(state_.unit_system == "metric" ? tr("metric") : tr("imperial"));
  step1.render_combo_values();
  step2.render_combo_values();
  step3.render_combo_values();
  step4.render_combo_values();
  step5.render_combo_values();
  step1.refresh_special_tags();
  step1.refresh_recommendations();
  step2.sync_from_step1();
  step2.recalculate(/*reset_operating_speed=*/false, /*capture=*/false);
  recalculate_steps3_to_5_keeping_entries();
  for (int step = 2; step <= 5; ++step) render_reset_notice(step);
  step1.validate();
}

void ScrewConveyorApp::recalculate_steps3_to_5_keeping_entries() {
  step3.sync_from_previous(/*reset_power_density=*/false);
  step3.recalculate(/*capture=*/false, /*keep_motor=*/true);
  step4.sync_from_previous(/*reset_joint=*/false);
  step4.recalculate();
  step5.sync_from_previous(/*reset_defaults=*/false);
  step5.recalculate(/*capture=*/false);
}

}  // namespace orvan
