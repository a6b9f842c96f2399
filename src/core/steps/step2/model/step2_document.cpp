// Step 2's part of a design document: taken from the model and written back into it.

#include "core/state/loading_scope.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step2/step2_tables.h"

namespace orvan {

DesignStep2 Step2Model::capture() const { return state().step2; }

void Step2Model::apply(const DesignStep2& s) {
  DesignState& st = state();
  LoadingScope loading(st.loading);
  st.step2 = s;
  // The fields that edit the inputs show them (and so write back the values they show).
  screen_.design_factor_spin.set_value(s.design_factor);
  screen_.inclination_spin.set_value(s.inclination_deg);
  // A standard pitch shows its own P/D whatever ratio the document carries (an explorer's
  // alternative keeps its design's); a custom one shows the document's.
  screen_.pitch_ratio_spin.set_value(pitch_ratio_of(s.pitch_code).value_or(s.pitch_ratio));
  st.custom_pitch_ratio.reset();
  screen_.user_rpm_limit_spin.set_value(s.user_rpm_limit);
  screen_.operating_rpm_spin.set_value(s.operating_rpm);
  screen_.incline_close_review.set_checked(s.incline_close_review);
  screen_.incline_hanger_review.set_checked(s.incline_hanger_review);
  screen_.incline_buildup_review.set_checked(s.incline_buildup_review);
  screen_.incline_manufacturer_review.set_checked(s.incline_manufacturer_review);
  screen_.review_check.set_checked(s.review);
  update_numeric_displays();
  // The lists as the screen shows them once Step 1 has arrived: the speed class follows the
  // trough loading first, and the flights on offer follow both. Rendered before that, a
  // flight offered at the synchronised class could be dropped for the standard one.
  sync_from_step1();
  render_combo_values();
}

}  // namespace orvan
