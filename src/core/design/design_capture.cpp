// Capture: the model's inputs into a design document.

#include "core/design/design_session.h"

namespace orvan {

DesignDocument capture_design(ScrewConveyorApp& app) {
  app.step1.capture_displays_to_internal();
  DesignDocument d;
  d.language = app.state().language;
  d.unit_system = app.state().unit_system;
  d.project = app.state().project;
  d.include_alternatives = app.state().include_alternatives;
  d.step1 = app.step1.capture();
  // A later step belongs to the design once the design has reached it.
  if (app.reached(2)) d.step2 = app.step2.capture();
  if (app.reached(3)) d.step3 = app.step3.capture();
  if (app.reached(4)) d.step4 = app.step4.capture();
  if (app.reached(5)) d.step5 = app.step5.capture();
  return d;
}

namespace {
// The steps' inputs only: a language, a unit system or a project block changes nothing
// the explorer computes.
bool same_steps(const DesignDocument& a, const DesignDocument& b) {
  return a.step1 == b.step1 && a.step2 == b.step2 && a.step3 == b.step3 && a.step4 == b.step4 &&
         a.step5 == b.step5;
}
}  // namespace

DesignDocument explored_design(ScrewConveyorApp& app) {
  DesignDocument d = capture_design(app);
  d.include_alternatives = false;
  if (const auto& opened = app.state().opened_document;
      opened && same_steps(d, opened->as_opened)) {
    if (!d.step2) d.step2 = opened->document.step2;
    if (!d.step3) d.step3 = opened->document.step3;
    if (!d.step4) d.step4 = opened->document.step4;
    if (!d.step5) d.step5 = opened->document.step5;
  }
  return d;
}

int design_stop_step(const ScrewConveyorApp& app) {
  for (int step = 1; step <= 5; ++step)
    if (!app.state().completed(step)) return step;
  return 6;
}

}  // namespace orvan
