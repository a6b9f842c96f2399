#pragma once

// The Step 2 screen model (conveyor size and speed): its fields, input handlers,
// synchronisation from the earlier steps, recalculation, validation and summary.

#include <vector>

#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"

namespace orvan {

struct Step2Screen {
  CheckField review_check;
  ButtonField next_button;
  std::vector<ValidationRow> validation_rows;
};

class Step2Model {
 public:
  Step2Model(StepHost& host, const Step1Model& step1);
  Step2Model(const Step2Model&) = delete;
  Step2Model& operator=(const Step2Model&) = delete;

  Step2Screen screen;

  void sync_from_step1();
  void recalculate(bool reset_operating_speed, bool capture);
  void capture_displays_to_internal();
  void update_numeric_displays();
  bool validate();

  // What later steps read of Step 2 beyond the state record: values held only in the
  // Step 2 fields.
  double operating_speed_rpm() const;  // the operating-speed field, in rpm
  double inclination_deg() const;      // the inclination field, in degrees
  double design_factor() const;        // the design (service) factor field
  void render_combo_values();
  void on_review_toggled(bool checked);

 private:
  StepHost& host_;
  [[maybe_unused]] const Step1Model& step1_;
};

}  // namespace orvan
