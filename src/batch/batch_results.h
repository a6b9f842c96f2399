#pragma once

// A replayed design's outcome as one JSON object: every result of Steps 2 to 5, the Step 2
// candidate rows, every validation row with its status, and where the design stopped.

#include <string>
#include <string_view>

#include "core/app/screw_conveyor_app.h"

namespace orvan {

// `source` and `line` say where the design came from (line 0: a whole file).
std::string design_results_json(const ScrewConveyorApp& app, const std::string& source, int line);

}  // namespace orvan
