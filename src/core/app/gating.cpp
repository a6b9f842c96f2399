// Workflow gating: tab states and captions, forward navigation, change handling of each
// step and the locks that reopen later steps when an earlier one changes.

#include "core/app/screw_conveyor_app.h"

namespace orvan {

namespace {
constexpr const char* CHECK_PREFIX = "✓ ";  // U+2713 and a blank
const char* const TAB_KEYS[5] = {"step1", "step2", "step3", "step4", "step5"};
const char* const INVALID_KEYS[5] = {"step1_invalid", "step2_invalid", "step3_invalid",
                                     "step4_invalid", "step5_invalid"};
const char* const COMPLETE_KEYS[5] = {"step1_complete", "step2_complete", "step3_complete",
                                      "step4_complete", "step5_complete"};
}  // namespace

void ScrewConveyorApp::select_tab(int index) {
  if (index < 0 || index > 4 || !reached(index + 1)) return;
  selected_tab_ = index;
  ++selected_tab_revision_;
}

void ScrewConveyorApp::go_back(int to_index) { select_tab(to_index); }

void ScrewConveyorApp::refresh_tab_captions() {
  for (int step = 1; step <= 5; ++step) {
    const bool done = state_.completed(step);
    step_tabs[static_cast<std::size_t>(step - 1)].set_caption(
        (done ? std::string(CHECK_PREFIX) : std::string()) + tr(TAB_KEYS[step - 1]));
  }
}

void ScrewConveyorApp::untick_review(int step) {
  switch (step) {
    case 2:
      return step2.untick_review();
    case 3:
      return step3.untick_review();
    case 4:
      return step4.untick_review();
    case 5:
      return step5.untick_review();
    default:
      return;
  }
}

// Clears completion from `changed_step` on, empties the results derived from it, unticks
// the later review boxes, disables the later tabs and writes plain captions.
void ScrewConveyorApp::lock_from(int changed_step) {
  for (int step = changed_step; step <= 5; ++step) state_.completed(step) = false;
  if (changed_step <= 3) state_.step4_results.reset();
  state_.step5_results.reset();
  for (int step = changed_step + 1; step <= 5; ++step) {
    untick_review(step);
    step_tabs[static_cast<std::size_t>(step - 1)].set_enabled(false);
  }
  if (selected_tab_ > changed_step - 1) {
    // A disabled tab cannot stay selected; the changed step's own tab takes over.
    selected_tab_ = changed_step - 1;
    ++selected_tab_revision_;
  }
  for (int step = changed_step; step <= 5; ++step) {
    step_tabs[static_cast<std::size_t>(step - 1)].set_caption(tr(TAB_KEYS[step - 1]));
  }
}

void ScrewConveyorApp::lock_after_change(int step) {
  static const char* const CHANGED_KEYS[] = {"", "", "step2_changed", "step3_changed",
                                             "step4_changed"};
  if (step < 2 || step > 4 || !(state_.completed(step) || reached(step + 1))) return;
  lock_from(step);
  set_status(tr(CHANGED_KEYS[step]), Tone::warning);
}

void ScrewConveyorApp::open_next_step(int step) { advance(step, /*work_out_next=*/false); }

void ScrewConveyorApp::go_forward(int step) {
  commit_pending_edits();
  bool valid = false;
  switch (step) {
    case 1:
      valid = step1.validate();
      break;
    case 2:
      valid = step2.validate();
      break;
    case 3:
      valid = step3.validate();
      break;
    case 4:
      valid = step4.validate();
      break;
    default:
      break;
  }
  if (!valid) {
    prompts().warning(tr(TAB_KEYS[step - 1]), tr(INVALID_KEYS[step - 1]));
    return;
  }
  advance(step, /*work_out_next=*/true);
}

void ScrewConveyorApp::advance(int step, bool work_out_next) {
  // Pressed again while the next step is open: that step is worked out anew, and when its
  // choices or results move, the steps after it no longer follow from it.
  const bool again = work_out_next && reached(step + 1);
  const StepOutcomes outcomes_before = again ? step_outcomes() : StepOutcomes{};
  state_.completed(step) = true;
  step_tabs[static_cast<std::size_t>(step - 1)].set_caption(CHECK_PREFIX + tr(TAB_KEYS[step - 1]));
  step_tabs[static_cast<std::size_t>(step)].set_enabled(true);
  // When a design is opened the next step's inputs are written next and its run follows
  // the earlier steps itself: its defaults are not worked out.
  const int next = step + 1;
  ResetNotice& notice = reset_notices_[static_cast<std::size_t>(next - 1)];
  if (!work_out_next) notice.opened();
  const ChoiceValues before = work_out_next ? resettable_choices(next) : ChoiceValues{};
  if (work_out_next) {
    switch (step) {
      case 1:
        step2.sync_from_step1();
        step2.recalculate(/*reset_operating_speed=*/true, /*capture=*/true);
        break;
      case 2:
        step3.sync_from_previous(/*reset_power_density=*/true);
        step3.recalculate(/*capture=*/false, /*keep_motor=*/false);
        break;
      case 3:
        step4.sync_from_previous(/*reset_joint=*/true);
        step4.recalculate();
        break;
      case 4:
        step5.sync_from_previous(/*reset_defaults=*/true);
        step5.recalculate(/*capture=*/false);
        break;
      default:
        break;
    }
    notice.after_reset(before, resettable_choices(next));
  }
  if (again) settle_moved_steps(outcomes_before, next);
  render_reset_notice(next);
  select_tab(step);
  set_status(tr(COMPLETE_KEYS[step - 1]), Tone::success);
}

void ScrewConveyorApp::commit_pending_edits() {
  if (state_.loading) return;
  // In step order: a confirmed Step 1 value locks the later steps before theirs are read.
  step1.commit_pending_edits();
  step2.commit_pending_edits();
  step3.commit_pending_edits();
  step4.commit_pending_edits();
  step5.commit_pending_edits();
}

void ScrewConveyorApp::go_to_step2() { go_forward(1); }
void ScrewConveyorApp::go_to_step3() { go_forward(2); }
void ScrewConveyorApp::go_to_step4() { go_forward(3); }
void ScrewConveyorApp::go_to_step5() { go_forward(4); }

void ScrewConveyorApp::complete_step5() {
  commit_pending_edits();
  if (!step5.validate()) {
    prompts().warning(tr("step5"), tr("step5_invalid"));
    return;
  }
  state_.step5.completed = true;
  step_tabs[4].set_caption(CHECK_PREFIX + tr("step5"));
  set_status(tr("step5_complete"), Tone::success);
}

void ScrewConveyorApp::mark_step_dirty(int step) {
  switch (step) {
    case 1:
      mark_step1_dirty();
      break;
    case 2:
      mark_step2_dirty();
      break;
    case 3:
      mark_step3_dirty();
      break;
    case 4:
      mark_step4_dirty();
      break;
    case 5:
      mark_step5_dirty();
      break;
    default:
      break;
  }
}

void ScrewConveyorApp::mark_step1_dirty(bool data_changed) {
  if (state_.loading) return;
  step1.synchronize_material_entry_mode();
  step1.capture_displays_to_internal();
  if (data_changed) state_.step1.user_modified = true;
  if (state_.step1_completed || reached(2)) {
    lock_from(1);
    set_status(tr("later_invalidated"), Tone::warning);
  }
  step1.refresh_recommendations();
  step1.validate();
}

void ScrewConveyorApp::mark_step2_dirty(bool recalculate) {
  if (state_.loading) return;
  clear_reset_notice(2);
  step2.untick_review();
  lock_after_change(2);
  if (recalculate) {
    step2.recalculate(/*reset_operating_speed=*/true, /*capture=*/true);
  } else {
    step2.validate();
  }
}

void ScrewConveyorApp::mark_step3_dirty() {
  if (state_.loading) return;
  clear_reset_notice(3);
  step3.untick_review();
  lock_after_change(3);
  step3.recalculate(/*capture=*/true, /*keep_motor=*/false);
}

void ScrewConveyorApp::mark_step4_dirty() {
  if (state_.loading) return;
  clear_reset_notice(4);
  step4.untick_review();
  lock_after_change(4);
  step4.recalculate();
}

void ScrewConveyorApp::mark_step5_dirty() {
  if (state_.loading) return;
  clear_reset_notice(5);
  state_.step5.completed = false;
  step5.untick_review();
  step_tabs[4].set_caption(tr("step5"));
  step5.recalculate(/*capture=*/true);
}

}  // namespace orvan
