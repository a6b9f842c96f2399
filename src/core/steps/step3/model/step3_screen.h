#pragma once

// Field models of the Step 3 screen: what each widget shows, holds and allows.

#include <array>
#include <vector>

#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step3/step3_design.h"

namespace orvan {

struct Step3Screen {
  // ---- imported duty and geometry (read-only) ----
  TextField material;
  TextField design_volume;
  TextField design_mass;
  SpinField power_density_spin{step3_input::power_density};
  TextField density_unit;  // "kg/m³" / "lb/ft³"
  TextField conveyor_length;
  TextField screw_diameter;
  TextField operating_rpm;
  TextField inclination;
  TextField housing;
  TextField pitch;
  TextField flight_type;
  TextField paddles;
  TextField material_factor;
  TextField density_source_note;

  // ---- power factors and drive selection ----
  ComboField bearing_combo;
  TextField bearing_factor;
  TextField diameter_factor;
  TextField flight_factor;
  TextField paddle_factor;
  TextField incline_factor;
  ComboField efficiency_mode_combo;
  ComboField drive_combo;
  ButtonField add_mechanism_button;
  ListField drive_list;  // one cell per added mechanism, in order
  ButtonField drive_up_button;
  ButtonField drive_down_button;
  ButtonField clear_mechanisms_button;
  TextField combined_efficiency;
  SpinField manual_efficiency_spin{step3_input::manual_efficiency};  // held only in the field
  ComboField motor_mode_combo;
  SpinField motor_power_spin{step3_input::motor};
  TextField motor_unit;  // "kW" / "hp"
  CheckField review_check;

  // ---- results ----
  TextField friction_power;
  TextField material_power;
  TextField inclined_material_power;
  TextField power_subtotal;
  TextField overload_factor;
  TextField overload_corrected_power;
  TextField required_power;
  TextField motor_margin;
  TextField notes;
  std::vector<ValidationRow> validation_rows;  // the fifteen checks, in display order
  TextField summary;
  // Which of the engineer's choices an earlier step's change put back to their
  // recommendations; empty when none.
  TextField reset_notice;
  ButtonField next_button;

  StatusField* validation_status(const std::string& key) {
    return find_validation_status(validation_rows, key);
  }
  // The three numeric fields.
  std::array<SpinField*, 3> spins() {
    return {&power_density_spin, &manual_efficiency_spin, &motor_power_spin};
  }
};

}  // namespace orvan
