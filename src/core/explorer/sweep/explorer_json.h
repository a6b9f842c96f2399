#pragma once

// The batch's --explore output: one JSON object per alternative.

#include <string>

#include "core/explorer/explorer_row.h"

namespace orvan {

// One JSON object (one line, no newline) for the batch: the columns' members in SI values
// and option codes, every check's status code, `feasible`, `frontier` and `current`.
std::string explorer_row_json(const ExplorerRow& row, const std::string& source, int line);

}  // namespace orvan
