#pragma once

// Field models of the Step 4 screen: what each widget shows, holds and allows.

#include <array>
#include <string>
#include <vector>

#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step4/step4_design.h"

namespace orvan {

struct Step4Screen {
  // ---- imported torque duty (read-only) ----
  TextField material;
  TextField motor_power;
  TextField operating_speed;
  TextField screw_diameter;
  TextField component_series;
  TextField motor_torque;  // full motor torque

  // ---- joint configuration ----
  ComboField joint_combo;
  ComboField bolt_grade_combo;
  SpinField bolt_count_spin{step4_input::bolt_count};
  ComboField removable_key_combo;
  ComboField shaft_material_combo;
  SpinField section_count_spin{step4_input::section_count};
  // One row per screw section, drive end first; the only cell is the shown line.
  ListField section_torque_list;
  CheckField review_check;

  // ---- ratings and result (read-only) ----
  TextField t1;
  TextField t2;
  TextField t3;
  TextField shaft_rating;
  TextField allowable_torque;
  TextField limiting_component;
  TextField utilization;
  TextField margin;
  TextField result;  // success when the joint carries the torque, error when not

  std::vector<ValidationRow> validation_rows;  // the eight checks, in display order
  TextField summary;
  // Which of the engineer's choices an earlier step's change put back to their
  // recommendations; empty when none.
  TextField reset_notice;
  ButtonField next_button;

  StatusField* validation_status(const std::string& key) {
    return find_validation_status(validation_rows, key);
  }
  std::array<SpinField*, 2> spins() { return {&bolt_count_spin, &section_count_spin}; }
};

}  // namespace orvan
