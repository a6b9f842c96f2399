// Replay: a design document through the step models, in step order.

#include <memory>

#include "core/design/design_session.h"
#include "core/i18n/options.h"
#include "core/state/loading_scope.h"

namespace orvan {

namespace {

// The start-up state of the design's inputs, without building a new application.
void reset_design(ScrewConveyorApp& app) {
  app.step1.reset(/*clear_material=*/true);  // also locks Steps 2 to 5
  app.step2.apply(DesignStep2{});
  app.step3.apply(DesignStep3{});
  app.step4.apply(DesignStep4{});
  app.step5.apply(DesignStep5{});
}

}  // namespace

bool replay_step1(ScrewConveyorApp& app, const DesignStep1& s) {
  app.step1.apply(s);
  return app.step1.validate();
}

bool replay_step2(ScrewConveyorApp& app, const DesignStep2& s) {
  app.step2.apply(s);
  // The review boxes were set with the inputs; the run enables what applies, and its
  // checks untick a review whose step does not pass.
  app.step2.recalculate(/*reset_operating_speed=*/false, /*capture=*/false);
  return app.step2.validate();
}

bool replay_step3(ScrewConveyorApp& app, const DesignStep3& s) {
  app.step3.apply(s);
  // An automatic motor stays the one the design held: a unit switch keeps the motor it
  // had, so a design switched and saved reopens with that motor, not the next rating of
  // the other system's list.
  app.step3.recalculate(/*capture=*/false, /*keep_motor=*/true);
  return app.step3.validate();
}

bool replay_step4(ScrewConveyorApp& app, const DesignStep4& s) {
  app.step4.apply(s);
  app.step4.recalculate();
  return app.step4.validate();
}

void replay_step5(ScrewConveyorApp& app, const DesignStep5& s) {
  app.step5.apply(s);
  // As in the earlier steps, the review boxes were set with the inputs: the run checks them.
  app.step5.recalculate(/*capture=*/false);
  if (s.completed && app.step5.validate()) app.complete_step5();
}

void start_design(ScrewConveyorApp& app, const std::string& language,
                  const std::string& unit_system) {
  reset_design(app);
  // The unit system first, then the language: the language switch re-renders and
  // recalculates every step, which the unit switch would otherwise do once more.
  app.header.unit_combo.set_text(app.tr(unit_system));
  app.switch_unit_system();
  app.set_language(language);
}

void FreshStarts::start(ScrewConveyorApp& app, const std::string& language,
                        const std::string& unit_system) {
  const auto key = std::make_pair(language, unit_system);
  if (const auto it = kept_.find(key); it != kept_.end()) {
    app.restore_session(it->second);
    return;
  }
  start_design(app, language, unit_system);
  kept_.emplace(key, app.save_session());
}

namespace {

// Forward only as far as the document went and each step validates; a step that does not
// validate stays selected with its rows showing why. Each step opened is recalculated
// once, after its inputs are written.
void replay_reachable_steps(ScrewConveyorApp& app, const DesignDocument& doc) {
  if (!replay_step1(app, doc.step1) || !doc.step2) return;
  app.open_next_step(1);
  if (!replay_step2(app, *doc.step2) || !doc.step3) return;
  app.open_next_step(2);
  if (!replay_step3(app, *doc.step3) || !doc.step4) return;
  app.open_next_step(3);
  if (!replay_step4(app, *doc.step4) || !doc.step5) return;
  app.open_next_step(4);
  replay_step5(app, *doc.step5);
}

// The last step `doc` holds.
int document_steps(const DesignDocument& doc) {
  return doc.step5 ? 5 : doc.step4 ? 4 : doc.step3 ? 3 : doc.step2 ? 2 : 1;
}

}  // namespace

void replay_design_steps(ScrewConveyorApp& app, const DesignDocument& doc) {
  app.state().project = doc.project;  // read by no step: set as it stands
  app.state().include_alternatives = doc.include_alternatives;
  app.state().opened_document.reset();
  replay_reachable_steps(app, doc);
  // The steps the design stopped short of are kept out of it, but their inputs are still
  // what the document asks of them: kept for the explorer (explored_design).
  const int holds = document_steps(doc);
  if (holds > 1 && !app.reached(holds))
    app.state().opened_document =
        std::make_shared<const OpenedDocument>(OpenedDocument{capture_design(app), doc});
}

void replay_design(ScrewConveyorApp& app, const DesignDocument& doc) {
  start_design(app, doc.language, doc.unit_system);
  replay_design_steps(app, doc);
}

}  // namespace orvan
