#pragma once

// What a text or a mark says, not how it looks: the model picks the tone, the gui's theme
// turns it into a colour for the widget at hand.

namespace orvan {

enum class Tone {
  text,      // ordinary text
  neutral,   // information, a check not yet decided or not asked for
  success,   // done, passing
  warning,   // still needed, or later steps need recalculation
  error,     // failing, or a review that is missing
  disabled,  // a review box that does not apply
};

}  // namespace orvan
