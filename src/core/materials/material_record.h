#pragma once

// One row of a material table and the 14 columns of the table files.

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace orvan {

inline constexpr std::size_t CSV_COLUMN_COUNT = 14;

// Header names in the order the writer puts them; readers find them by exact name.
inline constexpr std::array<std::string_view, CSV_COLUMN_COUNT> CSV_COLUMNS = {
    "Bulk Material",
    "Maximum Particle Size (in.)",
    "Maximum Particle Size (mm)",
    "Min Density (lbs/ft³)",
    "Max Density (lbs/ft³)",
    "Min Density (kg/m³)",
    "Max Density (kg/m³)",
    "% Trough Loading",
    "Material Factor (MF)",
    "Component/Bearing Series",
    "Abrasiveness",
    "Corrosiveness",
    "Flowability",
    "Special Notes",
};

inline constexpr std::string_view SOURCE_DATABASE = "database";
inline constexpr std::string_view SOURCE_CUSTOM = "custom";

struct MaterialRecord {
  std::string name;
  std::string particle_in;
  std::string particle_mm;
  double min_density_lb_ft3 = 0.0;
  double max_density_lb_ft3 = 0.0;
  double min_density_kg_m3 = 0.0;
  double max_density_kg_m3 = 0.0;
  std::string trough_loading;
  std::string material_factor;
  std::string component_bearing_series;
  std::string abrasiveness;
  std::string corrosiveness;
  std::string flowability;
  std::string special_notes;
  std::string source = std::string(SOURCE_DATABASE);  // "database" or "custom"
  std::string display_name;                           // set by the loader

  bool operator==(const MaterialRecord&) const = default;
};

// Builds a record from the 14 fields in CSV_COLUMNS order: texts trimmed, densities read
// leniently (0.0 when empty or unreadable). The name may come out empty; the table reader
// skips such rows.
MaterialRecord from_columns(std::span<const std::string_view, CSV_COLUMN_COUNT> fields,
                            std::string_view source);
// The same into an existing record, so that large tables can be built in place.
void assign_columns(MaterialRecord& record,
                    std::span<const std::string_view, CSV_COLUMN_COUNT> fields,
                    std::string_view source);

}  // namespace orvan
