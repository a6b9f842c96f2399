#pragma once

// Fixed (non-catalogue) Step 5 field texts built from the results.

#include <string>

namespace orvan {

// "3.0200 in⁴"; "—" when there is no pipe inertia.
std::string pipe_inertia_text(double inertia_in4);

// Deflection field: "—" in standard mode, "0" when calculated as zero (a missing input),
// else the small-length display of the deflection ("16.253 mm / 0.6399 in").
std::string deflection_text(bool calculated, double deflection_in);

}  // namespace orvan
