// Step 4's part of a design document: taken from the model and written back into it.

#include "core/state/loading_scope.h"
#include "core/steps/step4/model/step4_model.h"

namespace orvan {

DesignStep4 Step4Model::capture() const { return state().step4; }

void Step4Model::apply(const DesignStep4& s) {
  DesignState& st = state();
  LoadingScope loading(st.loading);
  st.step4 = s;
  screen_.bolt_count_spin.set_value(s.bolt_count);
  screen_.section_count_spin.set_value(s.section_count);
  screen_.review_check.set_checked(s.review);
  render_combo_values();
}

}  // namespace orvan
