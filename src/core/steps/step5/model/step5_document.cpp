// Step 5's part of a design document: taken from the model and written back into it.

#include "core/state/loading_scope.h"
#include "core/steps/step5/model/step5_model.h"

namespace orvan {

DesignStep5 Step5Model::capture() const { return state().step5; }

void Step5Model::apply(const DesignStep5& s) {
  DesignState& st = state();
  LoadingScope loading(st.loading);
  st.step5 = s;
  // Completion is the engineer's act: it comes back only when the replayed step validates.
  st.step5.completed = false;
  screen_.hardfacing_check.set_checked(s.hardfacing);
  screen_.liner_check.set_checked(s.liner);
  screen_.wide_clearance_check.set_checked(s.wide_clearance);
  screen_.rider_bars_check.set_checked(s.rider_bars);
  screen_.wear_review_check.set_checked(s.wear_review);
  screen_.review_check.set_checked(s.review);
  update_numeric_displays();
  render_combo_values();
}

}  // namespace orvan
