#pragma once

// The explorer's columns, once for the window, the CSV file and the batch: each column's
// member name (the batch's JSON member and the CSV file's key), its heading in the
// catalogue and how a row's value is shown in a language and unit system.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/units.h"
#include "core/explorer/explorer_row.h"

namespace orvan {

enum class ExplorerColumn {
  diameter,
  pitch,
  flight,
  loading,
  housing,
  operating_rpm,
  allowable_speed,
  capacity_margin,
  required_power,
  motor,
  torque_margin,
  series,
  result,  // "Feasible" or the first failing check
};

struct ExplorerColumnInfo {
  ExplorerColumn column;
  std::string_view member;       // JSON member, also the column's name in code
  std::string_view heading_key;  // catalogue key of its heading
};

inline constexpr std::array<ExplorerColumnInfo, 13> EXPLORER_COLUMNS{{
    {ExplorerColumn::diameter, "diameter_in", "explorer_col_diameter"},
    {ExplorerColumn::pitch, "pitch", "explorer_col_pitch"},
    {ExplorerColumn::flight, "flight", "explorer_col_flight"},
    {ExplorerColumn::loading, "loading", "explorer_col_loading"},
    {ExplorerColumn::housing, "housing", "explorer_col_housing"},
    {ExplorerColumn::operating_rpm, "operating_rpm", "explorer_col_rpm"},
    {ExplorerColumn::allowable_speed, "allowable_speed_percent", "explorer_col_allowable"},
    {ExplorerColumn::capacity_margin, "capacity_margin_percent", "explorer_col_capacity_margin"},
    {ExplorerColumn::required_power, "required_power_kw", "explorer_col_power"},
    {ExplorerColumn::motor, "motor_kw", "explorer_col_motor"},
    {ExplorerColumn::torque_margin, "torque_margin_percent", "explorer_col_torque_margin"},
    {ExplorerColumn::series, "series", "explorer_col_series"},
    {ExplorerColumn::result, "first_failing", "explorer_col_result"},
}};

// The column's heading with its unit in `unit_system` ("Motor (kW)").
std::string explorer_heading(std::string_view language, UnitSystem unit_system,
                             ExplorerColumn column);
// A row's cell as the window and the CSV file show it: numbers in `unit_system`, options
// in `language`; "—" where the alternative did not get that far.
std::string explorer_cell(std::string_view language, UnitSystem unit_system, const ExplorerRow& row,
                          ExplorerColumn column);
// Whether the column holds numbers (right-aligned, sorted by value).
constexpr bool explorer_numeric(ExplorerColumn column) {
  switch (column) {
    case ExplorerColumn::diameter:
    case ExplorerColumn::operating_rpm:
    case ExplorerColumn::allowable_speed:
    case ExplorerColumn::capacity_margin:
    case ExplorerColumn::required_power:
    case ExplorerColumn::motor:
    case ExplorerColumn::torque_margin:
      return true;
    default:
      return false;
  }
}
// The number a column sorts by (numbers in SI; unknown values last); none for a text
// column, which sorts by its cell.
std::optional<double> explorer_sort_value(const ExplorerRow& row, ExplorerColumn column);

// `row`'s result: "Feasible", or what fails first ("Fails: full motor torque, margin -65.1 %"),
// never the passing title of the check that fails.
std::string explorer_result_text(std::string_view language, const ExplorerRow& row);

// The table as CSV: UTF-8, comma separated, the headings in `unit_system` with their units,
// then one line per row, then the checks' statuses as codes (one column per check).
std::string explorer_csv(std::string_view language, UnitSystem unit_system,
                         std::span<const ExplorerRow> rows);

// Marks the frontier: the feasible rows that no other feasible row beats on motor size and
// diameter (smaller in one, no larger in the other).
void mark_frontier(std::span<ExplorerRow> rows);

// The order of rows, best first: feasible before the others, then the smallest motor, the
// smallest diameter and the least required power (unknown values last).
bool explorer_better(const ExplorerRow& a, const ExplorerRow& b);

// The feasible rows, best first: the smallest motor, then the smallest diameter, then the
// least required power; at most `count`.
std::vector<const ExplorerRow*> best_feasible_rows(std::span<const ExplorerRow> rows,
                                                   std::size_t count);

}  // namespace orvan
