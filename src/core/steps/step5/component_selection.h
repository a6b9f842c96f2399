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

// First of A..D in the upper-cased component/bearing series text ("2B" -> B); none when
// there is none (also for a material without a record, whose text is empty).
std::optional<option::ComponentSeries> recommended_component_series(
    std::string_view component_bearing_series);

// H (explosive) or L (toxic fumes) -> IIIE; F (very dusty) or G (aerates) -> IIE;
// otherwise IE. IVE is never recommended.
option::Enclosure recommended_enclosure_code(const std::set<std::string>& special_codes);

// Abrasiveness III -> waste, II -> felt, anything else (none included) -> lip.
option::Seal recommended_seal_code(std::optional<option::Abrasion> abrasion_code);

// Selected series not below the recommendation in duty; always true without a
// recommendation.
bool series_ok(option::ComponentSeries selected,
               std::optional<option::ComponentSeries> recommended);

// Constructions the entry offers, helicoid first. Without an entry, or when the entry
// offers neither, both are offered.
std::vector<option::ScrewConstruction> offered_screw_constructions(
    const std::optional<ComponentSeriesEntry>& entry);

// The construction to use: the current one when offered; otherwise sectional for series C
// and D, helicoid for the others, when offered; else the first offered one.
option::ScrewConstruction corrected_screw_construction(
    option::ScrewConstruction current, option::ComponentSeries series,
    const std::vector<option::ScrewConstruction>& offered);

// The screw number of the entry for the construction (may be "N/A").
std::string_view screw_number_for(const ComponentSeriesEntry& entry,
                                  option::ScrewConstruction construction);

// "D=12 in; shaft=2.4375 in; Series B" - fixed text in both languages.
std::string component_configuration_text(int diameter_in, double shaft_in,
                                         option::ComponentSeries series);

}  // namespace orvan
