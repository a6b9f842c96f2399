// Steps 2 to 5 as far as the gating reaches today: every synchronise / recalculate /
// validate call of the workflow lands here, so their calculations plug in at one place.
// Until a step's screen exists its validation fails and its forward button stays off.

#include "core/app/screw_conveyor_app.h"

namespace orvan {

namespace {
bool validate_later(LaterStepScreen& screen) {
  screen.next_button.set_enabled(false);
  return false;
}
}  // namespace

void ScrewConveyorApp::_sync_step2_from_step1() {}
void ScrewConveyorApp::recalculate_step2(bool, bool) { validate_step2(); }
bool ScrewConveyorApp::validate_step2() { return validate_later(step_screen(2)); }
void ScrewConveyorApp::_sync_step3_from_previous(bool) {}
void ScrewConveyorApp::recalculate_step3(bool, bool) { validate_step3(); }
bool ScrewConveyorApp::validate_step3() { return validate_later(step_screen(3)); }
void ScrewConveyorApp::_sync_step4_from_previous(bool) {}
void ScrewConveyorApp::recalculate_step4() { validate_step4(); }
bool ScrewConveyorApp::validate_step4() { return validate_later(step_screen(4)); }
void ScrewConveyorApp::_sync_step5_from_previous(bool) {}
void ScrewConveyorApp::recalculate_step5(bool) { validate_step5(); }
bool ScrewConveyorApp::validate_step5() { return validate_later(step_screen(5)); }
void ScrewConveyorApp::_capture_step2_displays_to_internal() {}
void ScrewConveyorApp::_update_step2_numeric_displays() {}
void ScrewConveyorApp::_capture_step3_displays_to_internal() {}
void ScrewConveyorApp::_update_step3_numeric_displays() {}
void ScrewConveyorApp::_capture_step5_displays_to_internal() {}
void ScrewConveyorApp::_update_step5_numeric_displays() {}
void ScrewConveyorApp::_render_later_combo_values() {}

// After a language or unit switch: Steps 3 to 5 follow the earlier steps again without
// resetting what the user entered (power density, motor, joint, Step 5 choices).
void ScrewConveyorApp::_recalculate_steps3_to_5_keeping_entries() {
  _sync_step3_from_previous(/*reset_power_density=*/false);
  recalculate_step3(/*capture=*/false, /*keep_motor=*/true);
  _sync_step4_from_previous(/*reset_joint=*/false);
  recalculate_step4();
  _sync_step5_from_previous(/*reset_defaults=*/false);
  recalculate_step5(/*capture=*/false);
}

}  // namespace orvan
