// Step 4 as far as the workflow reaches today: until its calculation is wired, its
// validation fails and its forward button stays off.

#include "core/steps/step4/model/step4_model.h"

namespace orvan {

Step4Model::Step4Model(StepHost& host, const Step1Model& step1, const Step2Model& step2,
                       const Step3Model& step3)
    : host_(host), step1_(step1), step2_(step2), step3_(step3) {
  screen.next_button.set_enabled(false);
}

void Step4Model::sync_from_previous(bool) {}
void Step4Model::recalculate() { validate(); }

bool Step4Model::validate() {
  screen.next_button.set_enabled(false);
  return false;
}

void Step4Model::render_combo_values() {}

void Step4Model::on_review_toggled(bool checked) {
  screen.review_check.set_checked(checked);
  validate();
}

}  // namespace orvan
