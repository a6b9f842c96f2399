#pragma once

// Component series table (supplied KWS Component Series Table): screw numbers, cover and
// minimum trough thickness by screw diameter, coupling-shaft diameter and duty series.
// Entries are the texts exactly as published, including the trailing "*" and "-H".

#include <array>
#include <optional>
#include <string_view>

#include "core/i18n/options.h"

namespace orvan {

// Marks a construction the table does not offer.
inline constexpr std::string_view NOT_OFFERED = "N/A";

struct ComponentSeriesEntry {
  std::string_view helicoid;   // helicoid screw number or "N/A"
  std::string_view sectional;  // sectional screw number or "N/A"
  std::string_view trough;     // minimum trough thickness

  bool operator==(const ComponentSeriesEntry&) const = default;
};

struct ComponentSeriesRow {
  int diameter_in;                             // screw diameter, whole inches
  double shaft_in;                             // coupling-shaft diameter, inches
  std::string_view cover;                      // recommended cover thickness, same for every series
  std::array<ComponentSeriesEntry, 4> series;  // series A, B, C, D

  bool operator==(const ComponentSeriesRow&) const = default;
};

// clang-format off
inline constexpr std::array<ComponentSeriesRow, 17> COMPONENT_SERIES_TABLE{{
    {4, 1.0, "14 Ga.",
     {{{"4H206", "N/A", "14 Ga."},
       {"4H206*", "N/A", "14 Ga."},
       {"4H206*", "N/A", "14 Ga."},
       {"4H206*", "N/A", "10 Ga."}}}},
    {6, 1.5, "14 Ga.",
     {{{"6H304*", "6S309", "14 Ga."},
       {"6H308*", "6S309", "14 Ga."},
       {"6H312*", "6S312", "14 Ga."},
       {"6H312*", "6S316*", "10 Ga."}}}},
    {9, 1.5, "14 Ga.",
     {{{"9H306*", "9S309", "14 Ga."},
       {"9H312*", "9S312", "10 Ga."},
       {"9H312*", "9S316*", "10 Ga."},
       {"9H312*", "9S324*", "3/16 in"}}}},
    {9, 2.0, "14 Ga.",
     {{{"9H406*", "9S409", "14 Ga."},
       {"9H412*", "9S412", "10 Ga."},
       {"9H414*", "9S416", "10 Ga."},
       {"9H414*", "9S424*", "3/16 in"}}}},
    {12, 2.0, "14 Ga.",
     {{{"12H408*", "12S409", "12 Ga."},
       {"12H412*", "12S412", "3/16 in"},
       {"12H412*", "12S416*", "3/16 in"},
       {"12H412*-H", "12S424*", "1/4 in"}}}},
    {12, 2.4375, "14 Ga.",
     {{{"12H508*", "12S509", "12 Ga."},
       {"12H512*", "12S512", "3/16 in"},
       {"12H512*", "12S516", "3/16 in"},
       {"12H512*-H", "12S524*", "1/4 in"}}}},
    {12, 3.0, "14 Ga.",
     {{{"12H614*", "12S612", "12 Ga."},
       {"12H614*", "12S612", "3/16 in"},
       {"12H614*", "12S616", "3/16 in"},
       {"12H614*", "12S624*", "1/4 in"}}}},
    {14, 2.4375, "14 Ga.",
     {{{"14H508*", "14S509", "12 Ga."},
       {"14H508*", "14S512", "3/16 in"},
       {"14H508*-H", "14S524", "3/16 in"},
       {"14H508*-H", "14S524", "1/4 in"}}}},
    {14, 3.0, "14 Ga.",
     {{{"14H614*", "14S609", "12 Ga."},
       {"14H614*", "14S612", "3/16 in"},
       {"14H614", "14S624*", "3/16 in"},
       {"14H614*-H", "14S624*", "1/4 in"}}}},
    {16, 3.0, "14 Ga.",
     {{{"16H610*", "16S612", "12 Ga."},
       {"16H614*", "16S616", "3/16 in"},
       {"16H614*", "16S616", "3/16 in"},
       {"16H614*-H", "16S624*", "1/4 in"}}}},
    {18, 3.0, "12 Ga.",
     {{{"N/A", "18S612", "10 Ga."},
       {"N/A", "18S616", "3/16 in"},
       {"N/A", "18S624*", "3/16 in"},
       {"N/A", "18S624*", "1/4 in"}}}},
    {18, 3.4375, "12 Ga.",
     {{{"N/A", "18S712", "10 Ga."},
       {"N/A", "18S716", "3/16 in"},
       {"N/A", "18S724", "3/16 in"},
       {"N/A", "18S724", "1/4 in"}}}},
    {20, 3.0, "12 Ga.",
     {{{"N/A", "20S612", "3/16 in"},
       {"N/A", "20S616", "3/16 in"},
       {"N/A", "20S624*", "3/16 in"},
       {"N/A", "20S624*", "1/4 in"}}}},
    {20, 3.4375, "12 Ga.",
     {{{"N/A", "20S712", "3/16 in"},
       {"N/A", "20S716", "3/16 in"},
       {"N/A", "20S724*", "3/16 in"},
       {"N/A", "20S724*", "1/4 in"}}}},
    {24, 3.4375, "12 Ga.",
     {{{"N/A", "24S712", "3/16 in"},
       {"N/A", "24S716", "3/16 in"},
       {"N/A", "24S724*", "3/16 in"},
       {"N/A", "24S724*", "1/4 in"}}}},
    {30, 3.9375, "10 Ga.",
     {{{"N/A", "30S816", "3/8 in"},
       {"N/A", "30S824", "3/8 in"},
       {"N/A", "30S832", "3/8 in"},
       {"N/A", "30S832", "3/8 in"}}}},
    {36, 4.4375, "3/16 in",
     {{{"N/A", "36S916", "3/8 in"},
       {"N/A", "36S924", "3/8 in"},
       {"N/A", "36S932", "3/8 in"},
       {"N/A", "36S932", "3/8 in"}}}},
}};
// clang-format on

// A row's `series` holds the series in the order of the series list, lightest duty first.
constexpr bool series_list_is_in_table_order() {
  constexpr std::array<std::string_view, 4> TABLE_ORDER{"A", "B", "C", "D"};
  if (option_entries<option::ComponentSeries>.size() != TABLE_ORDER.size()) return false;
  for (std::size_t i = 0; i < TABLE_ORDER.size(); ++i)
    if (option_entries<option::ComponentSeries>[i].code != TABLE_ORDER[i]) return false;
  return true;
}
static_assert(series_list_is_in_table_order());

// The row for the exact pair (diameter, shaft); absent when either is 0 or no row matches.
// Shaft sizes are dyadic fractions of an inch, so exact comparison is safe.
const ComponentSeriesRow* find_component_row(int diameter_in, double shaft_in);

// The pair (row, series entry) for a diameter, shaft and series. Without a row both are
// absent.
struct ComponentTableEntry {
  std::optional<ComponentSeriesRow> row;
  std::optional<ComponentSeriesEntry> entry;
  bool available() const { return row.has_value() && entry.has_value(); }

  bool operator==(const ComponentTableEntry&) const = default;
};

ComponentTableEntry component_table_entry(int diameter_in, double shaft_in,
                                          option::ComponentSeries series);

}  // namespace orvan
