// Step 5 as far as the workflow reaches today: until its calculation is wired, its
// validation fails and its forward button stays off.

#include "core/steps/step5/model/step5_model.h"

namespace orvan {

Step5Model::Step5Model(StepHost& host, const Step1Model& step1, const Step2Model& step2,
                       const Step3Model& step3, const Step4Model& step4)
    : host_(host), step1_(step1), step2_(step2), step3_(step3), step4_(step4) {
  screen.next_button.set_enabled(false);
}

void Step5Model::sync_from_previous(bool) {}
void Step5Model::recalculate(bool) { validate(); }
void Step5Model::capture_displays_to_internal() {}
void Step5Model::update_numeric_displays() {}

bool Step5Model::validate() {
  screen.next_button.set_enabled(false);
  return false;
}

void Step5Model::render_combo_values() {}

void Step5Model::on_review_toggled(bool checked) {
  screen.review_check.set_checked(checked);
  validate();
}

}  // namespace orvan
