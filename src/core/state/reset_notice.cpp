/*
 * Compares a step's choices by position before and after a reset and keeps the keys of those put
 * back.
 */
#include "core/state/reset_notice.h"

#include <fmt/format.h>

namespace orvan {

void ResetNotice::after_reset(const ChoiceValues& before, ChoiceValues after) {
  keys_.clear();
  if (reached_ && before.size() == after.size()) {
    const bool known = recommended_.size() == after.size();
    for (std::size_t i = 0; i < after.size(); ++i) {
      // Recommended A, held B, now A: named. Held A, now C: not named, as nobody chose A.
      const bool chosen = !known || before[i].value != recommended_[i].value;
      if (chosen && before[i].value != after[i].value) keys_.push_back(after[i].key);
    }
  }
  reached_ = true;
  recommended_ = std::move(after);
}

std::string choice_number(double value) { return fmt::format("{:.12g}", value); }

}  // namespace orvan
