// Results that moved without an edit: a step recalculated by a forward button pressed
// again, a Recalculate button or a switch locks what depends on it, as an edit does.

#include "core/app/screw_conveyor_app.h"

namespace orvan {

// Copies the inputs and results of Steps 2 to 5 before a recalculation and compares them with
// those after it. The first open step that differs is handled as changed: its review is unticked,
// its completion or the later steps are dealt with, and it is validated again. The copy must
// therefore be taken before anything is recalculated.
ScrewConveyorApp::StepOutcomes ScrewConveyorApp::step_outcomes() const {
  return {state_.step2,   state_.step2_candidates, state_.selected_candidate,
          state_.step3,   state_.step3_results,    state_.step4,
          state_.step4_results, state_.step5,      state_.step5_results};
}

bool ScrewConveyorApp::StepOutcomes::same(int step, const StepOutcomes& o) const {
  switch (step) {
    case 2:
      return step2 == o.step2 && step2_candidates == o.step2_candidates &&
             selected_candidate == o.selected_candidate;
    case 3:
      return step3 == o.step3 && step3_results == o.step3_results;
    case 4:
      return step4 == o.step4 && step4_results == o.step4_results;
    case 5:
      return step5 == o.step5 && step5_results == o.step5_results;
    default:
      return true;
  }
}

void ScrewConveyorApp::handle_step_changed(int step) {
  untick_review(step);
  if (step == 5) {
    // No step follows Step 5, so only its completion and the tab captions change.
    state_.step5.completed = false;
    refresh_tab_captions();
  } else {
    lock_after_change(step);
  }
  switch (step) {
    case 2:
      step2.validate();
      break;
    case 3:
      step3.validate();
      break;
    case 4:
      step4.validate();
      break;
    default:
      step5.validate();
      break;
  }
}

void ScrewConveyorApp::settle_moved_steps(const StepOutcomes& before, int from) {
  const StepOutcomes after = step_outcomes();
  // A start at 1 is raised to 2, and the scan ends at the first step not yet open.
  for (int step = std::max(from, 2); step <= 5 && reached(step); ++step) {
    if (after.same(step, before)) continue;
    handle_step_changed(step);
    // One step is enough, since handling it locks those after it.
    return;
  }
}

void ScrewConveyorApp::review_withdrawn(int step) {
  // While fields are being loaded, a withdrawn review locks nothing.
  if (!state_.loading) lock_after_change(step);
}

void ScrewConveyorApp::on_recalculate_requested(int step) {
  // Taken before the pending edits are confirmed, so what they move is noticed too.
  const StepOutcomes before = step_outcomes();
  switch (step) {
    case 2:
      commit_pending_edits();
      step2.recalculate(/*reset_operating_speed=*/true, /*capture=*/true);
      break;
    case 4:
      step4.on_recalculate_requested();
      break;
    case 5:
      step5.on_recalculate_requested();
      break;
    default:
      return;
  }
  settle_moved_steps(before, step);
}

}  // namespace orvan
