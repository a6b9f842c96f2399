#pragma once

// Field models of the Step 5 screen: what each widget shows, holds and allows.

#include <array>
#include <string>
#include <vector>

#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step5/step5_design.h"

namespace orvan {

struct Step5Screen {
  // ---- imported design and component recommendation ----
  TextField material;
  TextField diameter;
  TextField joint;
  TextField torque_result;
  TextField recommended_series;
  ComboField series_combo;
  TextField component_table_row;
  ComboField construction_combo;  // only the constructions the table row offers
  TextField screw_number;
  TextField component_shaft;
  TextField cover_thickness;
  TextField trough_thickness;

  // ---- deflection and thermal expansion ----
  ComboField deflection_mode_combo;
  SpinField span_spin{step5_input::span};
  SpinField weight_spin{step5_input::screw_weight};
  SpinField modulus_spin{step5_input::elastic_modulus};
  TextField span_unit;     // "m" / "ft"
  TextField weight_unit;   // "kg" / "lb"
  TextField modulus_unit;  // "GPa" / "10⁶ psi"
  TextField pipe_inertia;
  TextField deflection;
  TextField deflection_result;
  SpinField lower_temp_spin{step5_input::lower_temp};
  SpinField upper_temp_spin{step5_input::upper_temp};
  TextField temperature_unit;  // "°C" / "°F", both temperatures
  ComboField screw_material_combo;
  ComboField trough_material_combo;
  ComboField fixed_end_combo;
  SpinField allowance_spin{step5_input::expansion_allowance};
  TextField allowance_unit;  // "mm" / "in"
  TextField screw_expansion;
  TextField trough_expansion;
  TextField differential_expansion;
  TextField required_allowance;

  // ---- wear, construction and validation ----
  TextField wear_recommendation;
  CheckField hardfacing_check;
  CheckField liner_check;
  CheckField wide_clearance_check;
  CheckField rider_bars_check;
  CheckField wear_review_check;
  TextField recommended_enclosure;
  ComboField enclosure_combo;
  ComboField seal_combo;
  TextField construction_notes;  // several lines
  CheckField review_check;
  std::vector<ValidationRow> validation_rows;  // the eight checks, in display order
  TextField summary;
  // Which of the engineer's choices an earlier step's change put back to their
  // recommendations; empty when none.
  TextField reset_notice;
  ButtonField finish_button;  // "Complete Preliminary Design"

  StatusField* validation_status(const std::string& key) {
    return find_validation_status(validation_rows, key);
  }
  // The six numeric fields.
  std::array<SpinField*, 6> spins() {
    return {&span_spin,       &weight_spin,     &modulus_spin,
            &lower_temp_spin, &upper_temp_spin, &allowance_spin};
  }
  // The four wear-provision boxes, in the order the notes list them.
  std::array<CheckField*, 4> wear_provision_checks() {
    return {&hardfacing_check, &liner_check, &wide_clearance_check, &rider_bars_check};
  }
};

}  // namespace orvan
