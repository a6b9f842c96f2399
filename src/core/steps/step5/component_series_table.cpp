/*
 * Looks up screw, cover and trough data by exact diameter and shaft, then narrows the row to one
 * duty series.
 */
#include "core/steps/step5/component_series_table.h"

namespace orvan {

const ComponentSeriesRow* find_component_row(int diameter_in, double shaft_in) {
  if (diameter_in == 0 || shaft_in == 0.0) return nullptr;
  for (const auto& row : COMPONENT_SERIES_TABLE) {
    if (row.diameter_in == diameter_in && row.shaft_in == shaft_in) return &row;
  }
  return nullptr;
}

ComponentTableEntry component_table_entry(int diameter_in, double shaft_in,
                                          option::ComponentSeries series) {
  ComponentTableEntry result;
  const ComponentSeriesRow* row = find_component_row(diameter_in, shaft_in);
  if (row == nullptr) return result;
  result.row = *row;
  // The enumerator's value is the array index, so ComponentSeries must number its values from 0 in
  // the row's order.
  result.entry = row->series[static_cast<std::size_t>(series)];
  return result;
}

}  // namespace orvan
