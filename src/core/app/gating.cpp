// Workflow gating: tab states and captions, forward navigation, change handling of each
// step and the locks that reopen later steps when an earlier one changes.

#include "core/app/palette.h"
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

bool* ScrewConveyorApp::completed_flag(int step) {
  switch (step) {
    case 1:
      return &step1_completed;
    case 2:
      return &step2_completed;
    case 3:
      return &step3_completed;
    case 4:
      return &step4_completed;
    case 5:
      return &step5_completed;
    default:
      return nullptr;
  }
}

void ScrewConveyorApp::select_tab(int index) {
  if (index < 0 || index > 4 || !step_tabs[static_cast<std::size_t>(index)].enabled()) return;
  selected_tab = index;
  ++selected_tab_revision;
}

void ScrewConveyorApp::go_back(int to_index) { select_tab(to_index); }

void ScrewConveyorApp::_refresh_tab_captions() {
  for (int step = 1; step <= 5; ++step) {
    const bool done = *completed_flag(step);
    step_tabs[static_cast<std::size_t>(step - 1)].set_caption(
        (done ? std::string(CHECK_PREFIX) : std::string()) + tr(TAB_KEYS[step - 1]));
  }
}

// Clears completion from `changed_step` on, empties the results derived from it, unticks
// the later review boxes, disables the later tabs and writes plain captions.
void ScrewConveyorApp::lock_from(int changed_step) {
  for (int step = changed_step; step <= 5; ++step) *completed_flag(step) = false;
  if (changed_step <= 3) step4_results.clear();
  step5_results.clear();
  for (int step = changed_step + 1; step <= 5; ++step) {
    LaterStepScreen& screen = step_screen(step);
    if (screen.built) screen.review_check.set_checked(false);
    step_tabs[static_cast<std::size_t>(step - 1)].set_enabled(false);
  }
  if (selected_tab > changed_step - 1) {
    // A disabled tab cannot stay selected; the changed step's own tab takes over.
    selected_tab = changed_step - 1;
    ++selected_tab_revision;
  }
  for (int step = changed_step; step <= 5; ++step) {
    step_tabs[static_cast<std::size_t>(step - 1)].set_caption(tr(TAB_KEYS[step - 1]));
  }
}

void ScrewConveyorApp::_lock_later_steps() { lock_from(1); }
void ScrewConveyorApp::_lock_steps_after_step2() { lock_from(2); }
void ScrewConveyorApp::_lock_steps_after_step3() { lock_from(3); }
void ScrewConveyorApp::_lock_steps_after_step4() { lock_from(4); }

void ScrewConveyorApp::go_forward(int step) {
  bool valid = false;
  switch (step) {
    case 1:
      valid = validate_step1();
      break;
    case 2:
      valid = validate_step2();
      break;
    case 3:
      valid = validate_step3();
      break;
    case 4:
      valid = validate_step4();
      break;
    default:
      break;
  }
  if (!valid) {
    prompts().warning(tr(TAB_KEYS[step - 1]), tr(INVALID_KEYS[step - 1]));
    return;
  }
  *completed_flag(step) = true;
  step_tabs[static_cast<std::size_t>(step - 1)].set_caption(CHECK_PREFIX + tr(TAB_KEYS[step - 1]));
  step_tabs[static_cast<std::size_t>(step)].set_enabled(true);
  switch (step) {
    case 1:
      _sync_step2_from_step1();
      recalculate_step2(/*reset_operating_speed=*/true, /*capture=*/true);
      break;
    case 2:
      _sync_step3_from_previous(/*reset_power_density=*/true);
      recalculate_step3(/*capture=*/false, /*keep_motor=*/false);
      break;
    case 3:
      _sync_step4_from_previous(/*reset_joint=*/true);
      recalculate_step4();
      break;
    case 4:
      _sync_step5_from_previous(/*reset_defaults=*/true);
      recalculate_step5(/*capture=*/false);
      break;
    default:
      break;
  }
  select_tab(step);
  set_status(tr(COMPLETE_KEYS[step - 1]), LIGHT_GREEN);
}

void ScrewConveyorApp::go_to_step2() { go_forward(1); }
void ScrewConveyorApp::go_to_step3() { go_forward(2); }
void ScrewConveyorApp::go_to_step4() { go_forward(3); }
void ScrewConveyorApp::go_to_step5() { go_forward(4); }

void ScrewConveyorApp::complete_step5() {
  if (!validate_step5()) {
    prompts().warning(tr("step5"), tr("step5_invalid"));
    return;
  }
  step5_completed = true;
  step_tabs[4].set_caption(CHECK_PREFIX + tr("step5"));
  set_status(tr("step5_complete"), LIGHT_GREEN);
}

void ScrewConveyorApp::mark_step1_dirty() {
  if (_loading) return;
  _synchronize_material_entry_mode();
  _capture_numeric_displays_to_internal();
  user_modified = true;
  if (step1_completed || step_tabs[1].enabled()) {
    _lock_later_steps();
    set_status(tr("later_invalidated"), YELLOW);
  }
  _refresh_recommendations();
  validate_step1();
}

void ScrewConveyorApp::mark_step2_dirty(bool recalculate) {
  if (_loading) return;
  step_screen(2).review_check.set_checked(false);
  if (step2_completed || step_tabs[2].enabled()) {
    _lock_steps_after_step2();
    set_status(tr("step2_changed"), YELLOW);
  }
  if (recalculate) {
    recalculate_step2(/*reset_operating_speed=*/true, /*capture=*/true);
  } else {
    validate_step2();
  }
}

void ScrewConveyorApp::mark_step3_dirty() {
  if (_loading) return;
  step_screen(3).review_check.set_checked(false);
  if (step3_completed || step_tabs[3].enabled()) {
    _lock_steps_after_step3();
    set_status(tr("step3_changed"), YELLOW);
  }
  recalculate_step3(/*capture=*/true, /*keep_motor=*/true);
}

void ScrewConveyorApp::mark_step4_dirty() {
  if (_loading) return;
  step_screen(4).review_check.set_checked(false);
  if (step4_completed || step_tabs[4].enabled()) {
    _lock_steps_after_step4();
    set_status(tr("step4_changed"), YELLOW);
  }
  recalculate_step4();
}

void ScrewConveyorApp::mark_step5_dirty() {
  if (_loading) return;
  step5_completed = false;
  step_screen(5).review_check.set_checked(false);
  step_tabs[4].set_caption(tr("step5"));
  recalculate_step5(/*capture=*/true);
}

void ScrewConveyorApp::on_step2_review_toggled(bool checked) {
  step_screen(2).review_check.set_checked(checked);
  validate_step2();
}
void ScrewConveyorApp::on_step3_review_toggled(bool checked) {
  step_screen(3).review_check.set_checked(checked);
  validate_step3();
}
void ScrewConveyorApp::on_step4_review_toggled(bool checked) {
  step_screen(4).review_check.set_checked(checked);
  validate_step4();
}
void ScrewConveyorApp::on_step5_review_toggled(bool checked) {
  step_screen(5).review_check.set_checked(checked);
  validate_step5();
}

}  // namespace orvan
