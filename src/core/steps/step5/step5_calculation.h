#pragma once

// The whole Step 5 calculation over the values the application state holds at the time of
// a recalculation: component-table lookup and series check, deflection, thermal expansion,
// wear recommendation and the recommendations for series, enclosure and seal.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/base/result_value.h"
#include "core/i18n/options.h"
#include "core/steps/step5/component_series_table.h"
#include "core/steps/step5/engineering_checks.h"

namespace orvan {

struct Step5Input {
  // Step 1
  std::string component_bearing_series;  // of the current record; empty without one
  std::set<std::string> special_codes;
  std::optional<option::Abrasion> abrasion_code;
  // Step 2
  int diameter_in = 0;  // selected candidate's diameter, else the selected diameter
  double conveyor_length_m = 0.0;
  // Step 4 results, 0 when absent
  double shaft_diameter_in = 0.0;
  double pipe_inertia_in4 = 0.0;
  // Step 5 selections and SI fields
  option::ComponentSeries component_series_code = option::ComponentSeries::a;
  option::ScrewConstruction screw_construction_code = option::ScrewConstruction::helicoid;
  option::DeflectionMode deflection_mode_code = option::DeflectionMode::standard;
  double unsupported_span_m = 0.0;
  double screw_weight_kg = 0.0;
  double elastic_modulus_pa = 2.0e11;
  double lower_temp_c = 20.0;
  double upper_temp_c = 20.0;
  double expansion_allowance_m = 0.0;
  option::ExpansionMaterial screw_material_code = option::ExpansionMaterial::carbon;
  option::ExpansionMaterial trough_material_code = option::ExpansionMaterial::carbon;
  option::FixedEnd fixed_end_code = option::FixedEnd::drive;
  WearProvisions wear_provisions;
};

// A value of the results map: real, flag or text.
using Step5Value = ResultValue;
using Step5ResultMap = ResultMap;

inline constexpr std::size_t STEP5_RESULT_COUNT = 13;

// Names of the step5_results entries, in table order.
inline constexpr std::array<std::string_view, STEP5_RESULT_COUNT> STEP5_RESULT_KEYS{
    "component_available",
    "series_ok",
    "screw_number",
    "cover",
    "trough",
    "deflection_in",
    "deflection_ok",
    "screw_expansion_m",
    "trough_expansion_m",
    "differential_m",
    "required_allowance_m",
    "expansion_ok",
    "recommended_enclosure"};

// Shown where the component table gives nothing.
inline constexpr std::string_view NO_VALUE_TEXT = "—";

struct Step5Results {
  // Recommendations from Steps 1 to 4
  std::optional<option::ComponentSeries> recommended_series;  // none when the material gives none
  option::Enclosure recommended_enclosure = option::Enclosure::ie;
  option::Seal recommended_seal = option::Seal::lip;

  // Component table
  ComponentTableEntry table_entry;
  bool component_available = false;
  // Constructions the entry offers and the construction after correction; the model
  // writes the latter back to `screw_construction_code`.
  std::vector<option::ScrewConstruction> offered_constructions;
  option::ScrewConstruction screw_construction_code = option::ScrewConstruction::helicoid;
  // "D=.. in; shaft=.. in; Series X"; absent when unavailable (show `component_unavailable`).
  std::optional<std::string> configuration_text;
  std::string screw_number = std::string(NO_VALUE_TEXT);
  // The table offers a screw of the chosen construction (its number is not "N/A").
  bool screw_offered = false;
  std::string cover = std::string(NO_VALUE_TEXT);
  std::string trough = std::string(NO_VALUE_TEXT);
  bool series_ok = false;

  // Deflection
  double pipe_inertia_in4 = 0.0;
  bool deflection_calculated = false;  // mode "calculate"
  double deflection_in = 0.0;
  bool deflection_ok = false;
  std::string deflection_assessment_key;

  // Thermal expansion, metres
  double screw_expansion_m = 0.0;
  double trough_expansion_m = 0.0;
  double differential_m = 0.0;
  double required_allowance_m = 0.0;
  bool expansion_ok = false;

  // Wear and notes
  std::string wear_recommendation_key;
  std::vector<std::string> wear_provision_keys;  // ticked, in table order
  bool fixed_end_warning = false;                // fixed end is not the drive end

  // step5_results: the 13 named values, in table order.
  std::vector<std::pair<std::string_view, Step5Value>> to_entries() const;
  Step5ResultMap to_map() const;

  bool operator==(const Step5Results&) const = default;
};

Step5Results calculate_step5(const Step5Input& in);

// Lookups in a results map; a missing key or a value of another type gives false / 0 /
// absent, as the checklist and the report expect.
const Step5Value* find_step5_value(const Step5ResultMap& map, std::string_view key);
bool step5_flag(const Step5ResultMap& map, std::string_view key);
double step5_real(const Step5ResultMap& map, std::string_view key);
std::optional<std::string> step5_text(const Step5ResultMap& map, std::string_view key);

}  // namespace orvan
