#include "core/steps/step5/component_series_table.h"

namespace orvan {

int series_rank(std::string_view code) {
  for (const auto& s : SERIES_RANK) {
    if (s.code == code) return s.rank;
  }
  return 0;
}

std::optional<std::size_t> series_index(std::string_view code) {
  const int rank = series_rank(code);
  if (rank == 0) return std::nullopt;
  return static_cast<std::size_t>(rank - 1);
}

const ComponentSeriesRow* find_component_row(int diameter_in, double shaft_in) {
  if (diameter_in == 0 || shaft_in == 0.0) return nullptr;
  for (const auto& row : COMPONENT_SERIES_TABLE) {
    if (row.diameter_in == diameter_in && row.shaft_in == shaft_in) return &row;
  }
  return nullptr;
}

ComponentTableEntry component_table_entry(int diameter_in, double shaft_in,
                                          std::string_view series_code) {
  ComponentTableEntry result;
  const ComponentSeriesRow* row = find_component_row(diameter_in, shaft_in);
  if (row == nullptr) return result;
  result.row = *row;
  if (const auto i = series_index(series_code)) result.entry = row->series[*i];
  return result;
}

}  // namespace orvan
