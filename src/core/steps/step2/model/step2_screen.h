#pragma once

// Field models of the Step 2 screen: what each widget shows, holds and allows.

#include <array>
#include <string>
#include <vector>

#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step2/step2_design.h"

namespace orvan {

struct Step2Screen {
  // ---- duty panel ----
  TextField material;        // read-only, from Step 1
  TextField design_density;  // read-only, both units
  TextField trough_loading;  // read-only, "30A / 30.0%"
  ComboField conveyor_type_combo;
  ComboField capacity_basis_combo;
  // Numeric fields (same ranges and decimals in both unit systems).
  SpinField required_capacity_spin{step2_input::required_mass};
  TextField capacity_unit;  // "t/h", "short ton/h", "m³/h", "ft³/h"
  SpinField design_factor_spin{step2_input::design_factor};  // held only in the field
  TextField calculated_volume;
  TextField calculated_mass;
  SpinField conveyor_length_spin{step2_input::length};
  TextField length_unit;                                 // "m" / "ft"
  SpinField inclination_spin{step2_input::inclination};  // degrees, held only in the field
  SpinField tip_clearance_spin{step2_input::tip_clearance};
  TextField clearance_unit;  // "mm" / "in"
  TextField vertical_lift;
  // Scope notes and inclined-conveyor warnings; both note boxes show this field.
  TextField notes;

  // ---- configuration panel ----
  ComboField housing_combo;
  ComboField pitch_combo;
  SpinField pitch_ratio_spin{step2_input::pitch_ratio};  // held only in the field
  TextField pitch_factor;                                // CF1
  ComboField flight_combo;
  TextField cf2;
  ComboField paddles_combo;
  TextField cf3;
  ComboField speed_class_combo;
  SpinField user_rpm_limit_spin{step2_input::user_rpm_limit};  // held only in the field
  TextField inclination_eff;
  TextField adjusted_capacity;
  ComboField selection_mode_combo;
  ComboField diameter_combo;
  TextField pipe_od;
  SpinField operating_rpm_spin{step2_input::operating_rpm};  // held only in the field
  // The four incline review boxes.
  CheckField incline_close_review;
  CheckField incline_hanger_review;
  CheckField incline_buildup_review;
  CheckField incline_manufacturer_review;
  CheckField review_check;

  // ---- results panel ----
  // Candidate table: cells D, Pipe, Q/1 rpm, Req. rpm, Max rpm, Lump, Status; tone success
  // or error as the candidate passes or fails; the selected candidate's row is highlighted.
  TableField candidates;
  TextField calculated_rpm;
  TextField horizontal_reference_rpm;
  TextField inclination_rpm_increase;
  TextField max_rpm;
  TextField capacity_margin;
  TextField speed_margin;
  TextField lump_allowance;
  TextField lump_status;
  std::vector<ValidationRow> validation_rows;  // the eighteen checks, in display order
  TextField summary;
  // Which of the engineer's choices an earlier step's change put back to their
  // recommendations; empty when none.
  TextField reset_notice;

  ButtonField recalculate_button;
  ButtonField next_button;

  StatusField* validation_status(const std::string& key) {
    return find_validation_status(validation_rows, key);
  }
  // The eight numeric fields.
  std::array<SpinField*, 8> spins() {
    return {&required_capacity_spin, &design_factor_spin, &conveyor_length_spin,
            &inclination_spin,       &tip_clearance_spin, &pitch_ratio_spin,
            &user_rpm_limit_spin,    &operating_rpm_spin};
  }
  std::array<CheckField*, 4> incline_reviews() {
    return {&incline_close_review, &incline_hanger_review, &incline_buildup_review,
            &incline_manufacturer_review};
  }
};

}  // namespace orvan
