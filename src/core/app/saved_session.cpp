// A whole session copied out of the program and back in.

#include "core/app/screw_conveyor_app.h"

namespace orvan {

// Copies the state, the tab, the shared fields and the step screens out in the member order of
// SavedSession, and puts them back.
SavedSession ScrewConveyorApp::save_session() const {
  return {state_,         selected_tab_,  header,         step_tabs,
          status,         step1.screen(), step2.screen(), step2.result(),
          step3.screen(), step4.screen(), step5.screen()};
}

void ScrewConveyorApp::restore_session(const SavedSession& session) {
  state_ = session.state;
  selected_tab_ = session.selected_tab;
  // The counters move on instead of being restored, so a reader comparing them sees a change even
  // when tab and language are the same.
  ++selected_tab_revision_;
  ++language_revision_;
  header = session.header;
  step_tabs = session.step_tabs;
  status = session.status;
  step1.restore_screen(session.step1);
  step2.restore_screen(session.step2);
  step2.restore_result(session.step2_result);
  step3.restore_screen(session.step3);
  step4.restore_screen(session.step4);
  step5.restore_screen(session.step5);
}

}  // namespace orvan
