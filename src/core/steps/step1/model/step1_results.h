#pragma once

// What Step 1 works out from the material, in codes and SI values: the recommendations its
// screen words, where the values come from, and whether the step is complete. The screen's
// texts are made from these, and the batch results write them as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/i18n/options.h"
#include "core/materials/material_record.h"
#include "core/steps/step1/step1_design.h"

namespace orvan {

// Where Step 1's values come from: the data-status row.
enum class DataStatus : std::uint8_t {
  none,           // no material named yet
  database,       // a reference-table record, as loaded
  custom,         // a custom-table record as loaded or saved, or a named material without one
  user_modified,  // a loaded record the engineer changed
  manual_entry,   // a material entered by hand
};
// "database", "custom", "user_modified", "manual_entry"; empty for none.
std::string_view to_code(DataStatus status);
// The catalogue key of the status's text; empty for none, which shows "—".
std::string_view text_key(DataStatus status);

// What a material table's row gives Step 1 when it is loaded.
struct RecordValues {
  option::ParticleMode particle_mode = option::ParticleMode::not_specified;
  std::optional<double> particle_mm;
  std::optional<option::Trough> trough;
  double trough_percent = 0.0;       // the category's, else the number the row gives; 0: none
  double material_factor_min = 0.0;  // 0: the row gives none
  double material_factor_max = 0.0;
};
RecordValues record_values(const MaterialRecord& record);

struct Step1Recommendations {
  // The loaded record's values; absent for a material without one.
  std::optional<RecordValues> record;
  std::string component_series;        // the record's, trimmed; empty: unknown
  std::optional<char> component_duty;  // its letter, A to D
  std::string bearing_series;          // its digits 1 to 4, each once, ascending; empty: unknown
  // From the design's own choices: the speed class its trough category names (none for a
  // custom loading), and what its special characteristics call for.
  std::optional<option::SpeedClass> speed_class;
  bool vertical_conveyor = false;
  bool consult_manufacturer = false;
};

struct Step1Results {
  // The material as a design document names it (the program's own placeholder and note
  // left out), and whether a table's record holds its values.
  std::string material_name;
  std::string material_code;
  bool from_table = false;
  Step1Recommendations recommendations;
  DataStatus data_status = DataStatus::none;
  std::optional<double> lump_ratio;  // of the lump class, when one is chosen
  bool design_density_outside_range = false;
  bool complete = false;  // every check passes
};

// The duty letter (A to D) of a component series text: its first such letter, either case.
std::optional<char> series_duty_letter(std::string_view series);
// The bearing digits of a component series text: each of 1 to 4 it holds, ascending.
std::string series_bearing_digits(std::string_view series);
// The lump-to-clearance ratio of a lump class.
double lump_clearance_ratio(option::LumpClass lump_class);
// A design density given and outside the density range (the summary's warning).
bool design_density_outside_range(const DesignStep1& inputs);

}  // namespace orvan
