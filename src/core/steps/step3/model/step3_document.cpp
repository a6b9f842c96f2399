// Step 3's part of a design document: taken from the model and written back into it.

#include "core/state/loading_scope.h"
#include "core/steps/step3/model/step3_model.h"

namespace orvan {

DesignStep3 Step3Model::capture() const { return state().step3; }

void Step3Model::apply(const DesignStep3& s) {
  DesignState& st = state();
  LoadingScope loading(st.loading);
  st.step3 = s;
  screen_.manual_efficiency_spin.set_value(s.manual_efficiency);
  screen_.review_check.set_checked(s.review);
  update_numeric_displays();
  render_combo_values();
}

}  // namespace orvan
