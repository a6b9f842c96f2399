/*
 * Formats two Step 5 results for display.
 */
#include "core/steps/step5/step5_texts.h"

#include "core/base/units.h"

namespace orvan {

std::string pipe_inertia_text(double inertia_in4) {
  if (inertia_in4 == 0.0) return "—";
  return fixed(inertia_in4, 4) + " in⁴";
}

std::string deflection_text(bool calculated, double deflection_in) {
  if (!calculated) return "—";
  if (deflection_in == 0.0) return "0";
  // Inches to metres first: 0.6399 in × 0.0254 = 0.016253 m, shown as 16.253 mm.
  return length_small_display(deflection_in * 0.0254);
}

}  // namespace orvan
