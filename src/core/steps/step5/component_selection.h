#pragma once

// Step 5 selection rules: the recommended series, enclosure class and trough-end seal from
// the Step 1 data, and the screw constructions a component-table entry offers.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/steps/step5/component_series_table.h"

#include "core/i18n/options.h"

namespace orvan {

inline constexpr std::string_view CONSTRUCTION_HELICOID = "helicoid";
inline constexpr std::string_view CONSTRUCTION_SECTIONAL = "sectional";

// First of A..D in the upper-cased component/bearing series text ("2B" -> "B"); empty
// text when there is none (also for a material without a record, whose text is empty).
std::string recommended_series_letter(std::string_view component_bearing_series);

// H (explosive) or L (toxic fumes) -> "IIIE"; F (very dusty) or G (aerates) -> "IIE";
// otherwise "IE". "IVE" is never recommended.
option::Enclosure recommended_enclosure_code(const std::set<std::string>& special_codes);

// Abrasiveness III -> "waste", II -> "felt", anything else -> "lip".
option::Seal recommended_seal_code(std::string_view abrasion_code);

// Selected series not below the recommendation; always true without a recommendation.
bool series_ok(std::string_view selected_series_code, std::string_view recommended_letter);

// Construction codes the entry offers, helicoid first. Without an entry, or when the
// entry offers neither, both are offered.
std::vector<std::string> offered_screw_constructions(
    const std::optional<ComponentSeriesEntry>& entry);

// The construction code to use: the current one when offered; otherwise sectional for
// series C and D, helicoid for the others, when offered; else the first offered code.
std::string corrected_screw_construction(std::string_view current_code,
                                         std::string_view series_code,
                                         const std::vector<std::string>& offered);

// The screw number of the entry for the construction: helicoid number for "helicoid",
// sectional number for anything else (may be "N/A").
std::string_view screw_number_for(const ComponentSeriesEntry& entry,
                                  std::string_view construction_code);

// "D=12 in; shaft=2.4375 in; Series B" - fixed text in both languages.
std::string component_configuration_text(int diameter_in, double shaft_in,
                                         std::string_view series_code);

}  // namespace orvan
