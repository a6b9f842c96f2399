#pragma once

// Taking a design document from the model and replaying one into it. Replaying goes
// through the step models in step order, as a user would: each step's inputs, its review
// boxes, then the forward button when the document reached the next step and this step
// validates.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "core/design/design_document.h"
#include "core/i18n/options.h"

namespace orvan {

// Every input of the design as the model holds it. Values typed in Step 1 but not yet
// confirmed are taken as shown, as the report takes them.
DesignDocument capture_design(ScrewConveyorApp& app);

// What opening a document left of it: the design as captured right after, and the inputs
// of the document's steps that the design did not reach.
struct OpenedDocument {
  DesignDocument as_opened;
  DesignDocument document;
};
// The design as the explorer sweeps it, wherever it is swept (the explorer window, the
// report, orvan-batch --explore): captured as above, without the report's choice of
// alternatives, and, while the design is as it was opened, with the inputs of the steps
// its document holds beyond where it stopped. A document that stops at Step 4 with its
// Step 5 at 150 °C is explored at 150 °C, not with Step 5's start-up values.
DesignDocument explored_design(ScrewConveyorApp& app);

// Replaces the open design with `doc` (already validated by the reader). Starts from a
// reset model: Step 1 reset and the later steps' inputs back to their start-up values,
// so one model can serve any number of designs.
void replay_design(ScrewConveyorApp& app, const DesignDocument& doc);
// The same in two parts, for a program that opens many designs: the fresh start in a
// language and unit system (the same for every design that has them), then the design.
void start_design(ScrewConveyorApp& app, const std::string& language,
                  const std::string& unit_system);
void replay_design_steps(ScrewConveyorApp& app, const DesignDocument& doc);
// One step of the replay: its inputs written, the step recalculated and validated (true
// when it validates). The step must be open; opening the next one is the caller's.
bool replay_step1(ScrewConveyorApp& app, const DesignStep1& s);
bool replay_step2(ScrewConveyorApp& app, const DesignStep2& s);
bool replay_step3(ScrewConveyorApp& app, const DesignStep3& s);
bool replay_step4(ScrewConveyorApp& app, const DesignStep4& s);
// Completes the design too when `s` says it was completed and the step validates.
void replay_step5(ScrewConveyorApp& app, const DesignStep5& s);

// The fresh starts of one program, each made once and copied back for every later design
// in that language and unit system (see SavedSession: for a program without a display).
class FreshStarts {
 public:
  // Puts `app` (always the same program) at the fresh start, as start_design would.
  void start(ScrewConveyorApp& app, const std::string& language, const std::string& unit_system);

 private:
  std::map<std::pair<std::string, std::string>, SavedSession> kept_;
};

// An option of a document that the opened design could not keep, because its list offers
// only what fits the earlier steps: `member` is "step2.flight", say.
struct ReplacedOption {
  std::string member;
  OptionList list;
  std::string written;  // the document's code
  std::string used;     // the code the design holds now
};
// The option members of `written` that `used` (the same design captured after opening it)
// holds otherwise, in document order. Empty codes ask for nothing and are not named.
std::vector<ReplacedOption> replaced_options(const DesignDocument& written,
                                             const DesignDocument& used);
// One sentence naming them with their shown texts, for the status bar.
std::string replaced_options_text(std::string_view language,
                                  const std::vector<ReplacedOption>& replaced);

// The first step that is not completed (1..5), or 6 when the whole design is complete.
int design_stop_step(const ScrewConveyorApp& app);

}  // namespace orvan
