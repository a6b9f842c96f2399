#pragma once

// Field models of the Step 1 screen: what each widget shows, holds and allows.

#include <array>
#include <string>
#include <vector>

#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_results.h"
#include "core/steps/step1/step1_design.h"

namespace orvan {

struct Step1Screen {
  ComboField material_combo;     // editable; entries = filtered display names + custom entry
  TextField material_code;       // editable text field
  TextField reference_particle;  // read-only
  ComboField particle_mode_combo;
  SpinField particle_spin{step1_input::particle_mm};
  TextField particle_unit;  // "mm" / "in"
  CheckField contains_lumps_check;
  ComboField lump_behavior_combo;
  ComboField lump_class_combo;
  TextField lump_ratio;
  SpinField density_min_spin{step1_input::density_min};
  SpinField density_max_spin{step1_input::density_max};
  SpinField density_design_spin{step1_input::density_design};
  TextField density_unit;  // "kg/m³" / "lb/ft³" (shown after each density field)
  ComboField density_source_combo;
  ComboField flow_combo;
  SpinField angle_repose_spin{step1_input::angle_repose};
  ComboField abrasion_combo;
  ComboField corrosion_combo;
  ComboField trough_combo;
  SpinField trough_percent_spin{step1_input::trough_percent};
  TextField mf_recommended;
  SpinField mf_selected_spin{step1_input::material_factor};
  ComboField mf_source_combo;
  // Special tags: one row per assigned code, cells {code, title, description}, tone error
  // for the bullet code. No rows: the gui shows the `no_special` note.
  ListField special_tags;
  CheckField special_review_check;
  // Recommendation rows, keyed component_series ... data_status.
  TextField component_series;
  TextField component_duty;
  TextField bearing_series;
  TextField vertical_suitability;
  TextField consult_manufacturer;
  TextField data_status;
  DataStatus data_status_code = DataStatus::none;  // what data_status says
  std::vector<ValidationRow> validation_rows;      // the eight checks, in display order
  TextField summary;
  ButtonField reset_button;
  ButtonField save_custom_button;
  ButtonField view_table_button;
  ButtonField next_button;

  StatusField* validation_status(const std::string& key) {
    return find_validation_status(validation_rows, key);
  }
  // The seven numeric fields.
  std::array<SpinField*, 7> spins() {
    return {&particle_spin,     &density_min_spin,    &density_max_spin, &density_design_spin,
            &angle_repose_spin, &trough_percent_spin, &mf_selected_spin};
  }
};

}  // namespace orvan
