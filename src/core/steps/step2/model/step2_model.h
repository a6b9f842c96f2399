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
  // Numeric fields (same ranges and decimals in both unit systems).
  SpinField required_capacity_spin{0, 100000000, 2};
  SpinField design_factor_spin{0.01, 10.0, 3};  // held only in the field
  SpinField conveyor_length_spin{0, 10000, 2};
  SpinField inclination_spin{0, 45, 2};  // degrees, held only in the field
  SpinField tip_clearance_spin{0, 1000, 2};
  SpinField pitch_ratio_spin{0.1, 3.0, 3};     // held only in the field
  SpinField user_rpm_limit_spin{0, 10000, 1};  // held only in the field
  SpinField operating_rpm_spin{0, 10000, 1};   // held only in the field
  // The four incline review boxes.
  CheckField incline_close_review;
  CheckField incline_hanger_review;
  CheckField incline_buildup_review;
  CheckField incline_manufacturer_review;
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
