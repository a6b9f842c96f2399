#include "core/state/design_state.h"

#include <stdexcept>

namespace orvan {

bool& DesignState::completed(int step) {
  switch (step) {
    case 1:
      return step1_completed;
    case 2:
      return step2_completed;
    case 3:
      return step3_completed;
    case 4:
      return step4_completed;
    case 5:
      return step5.completed;  // "Complete Preliminary Design" is Step 5's own input
    default:
      throw std::out_of_range("no step " + std::to_string(step));
  }
}

}  // namespace orvan
