#pragma once

// The row that saving a custom material appends to the user's table.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/i18n/options.h"
#include "core/materials/material_record.h"

namespace orvan {

// Particle text for one of the two particle columns: "<" and the size (mm, or inches
// when `metric` is false) with at most four decimals, or the designation's word
// ("Irregular", "Fibers", "Shredded", "Scraps", "•") when the size is not numeric.
std::string format_particle_for_database(option::ParticleMode particle_mode_code,
                                         std::optional<double> particle_mm, bool metric);

// The Step 1 values a saved row is made of, all SI.
struct CustomMaterialValues {
  std::string name;  // trimmed by the writer of the row
  option::ParticleMode particle_mode_code = option::ParticleMode::not_specified;
  std::optional<double> particle_mm;
  double density_min_kg_m3 = 0.0;
  double density_max_kg_m3 = 0.0;
  std::optional<option::Trough> trough_code;
  double trough_percent = 0.0;  // written for a custom loading
  double material_factor = 0.0;
  std::string component_bearing_series;  // of the loaded record; empty without one
  std::optional<option::Abrasion> abrasion_code;
  std::optional<option::Corrosion> corrosion_code;
  std::optional<option::Flow> flow_code;
  std::set<std::string> special_codes;  // written in code-point order, ", " between
};

// The 14 fields in CSV_COLUMNS order.
std::array<std::string, CSV_COLUMN_COUNT> build_custom_row(const CustomMaterialValues& v);

}  // namespace orvan
