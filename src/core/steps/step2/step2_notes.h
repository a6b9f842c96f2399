#pragma once

// Scope notes and inclined-conveyor warnings of Step 2, as text keys in display order,
// and the tone of the note box that shows them.

#include <set>
#include <string>
#include <vector>

#include "core/base/tone.h"
#include "core/steps/step2/step2_inputs.h"

namespace orvan {

struct Step2Notes {
  std::vector<std::string> keys;
  Tone tone = Tone::neutral;
};

// Special characteristics that make inclined capacity and power hard to predict:
// A (builds up and hardens), I (sticky), N (interlocks, mats), O (oils), P (packs).
bool material_has_buildup_risk(const std::set<std::string>& special_codes);

// Reads the application type, inclination, housing, pitch, tip clearance, the close,
// hanger and manufacturer review boxes and the Step 1 trough code and special codes.
Step2Notes step2_notes(const Step2Inputs& in);

}  // namespace orvan
