#pragma once

// The Step 4 screen model (torque verification): its fields, input handlers,
// synchronisation from the earlier steps, recalculation, validation and summary.

#include <vector>

#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step3/model/step3_model.h"

namespace orvan {

struct Step4Screen {
  CheckField review_check;
  ButtonField next_button;
  std::vector<ValidationRow> validation_rows;
};

class Step4Model {
 public:
  Step4Model(StepHost& host, const Step1Model& step1, const Step2Model& step2,
             const Step3Model& step3);
  Step4Model(const Step4Model&) = delete;
  Step4Model& operator=(const Step4Model&) = delete;

  Step4Screen screen;

  void sync_from_previous(bool reset_joint);
  void recalculate();
  bool validate();
  void render_combo_values();
  void on_review_toggled(bool checked);

 private:
  StepHost& host_;
  [[maybe_unused]] const Step1Model& step1_;
  [[maybe_unused]] const Step2Model& step2_;
  [[maybe_unused]] const Step3Model& step3_;
};

}  // namespace orvan
