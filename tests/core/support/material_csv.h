#pragma once

// Pieces of material-table files that the table and model tests build by hand.

#include <string>
#include <string_view>

#include "core/materials/material_record.h"

namespace orvan::test {

inline constexpr std::string_view BOM = "\xEF\xBB\xBF";

// The 14 header names joined by commas, without line ending.
inline std::string header_line() {
  std::string h;
  for (std::string_view c : CSV_COLUMNS) {
    if (!h.empty()) h += ',';
    h += c;
  }
  return h;
}

}  // namespace orvan::test
