#pragma once

// The state of one validation row. The row keeps what was decided; the screen, the
// reports and the batch each render it, in the current language or as a code.

#include <string>
#include <string_view>

#include "core/base/tone.h"
#include "core/state/fields.h"

namespace orvan {

enum class CheckStatus {
  pending,       // not validated yet
  complete,      // the check passes
  required,      // the check fails and blocks the step
  recommended,   // the check fails but only advises
  not_required,  // the check does not apply to this design
};

inline constexpr CheckStatus CHECK_STATUSES[] = {CheckStatus::pending, CheckStatus::complete,
                                                 CheckStatus::required, CheckStatus::recommended,
                                                 CheckStatus::not_required};

// Whether the row lets its step go on: complete, not required, or advice only. A pending
// row has not been decided (its step was not reached).
constexpr bool passes(CheckStatus status) {
  return status == CheckStatus::complete || status == CheckStatus::not_required ||
         status == CheckStatus::recommended;
}
// "pending", "complete", "required", "recommended" or "not_required": the batch results'
// code for the status.
std::string_view to_code(CheckStatus status);

// "—", "✓ Complete", "● Required", "● Recommended" or "Not required" in `language`.
const std::string& check_status_text(std::string_view language, CheckStatus status);

Tone tone_of(CheckStatus status);

// The field a validation row's status label is bound to.
class StatusField : public Field {
 public:
  CheckStatus status() const { return status_; }
  void set(CheckStatus status) {
    if (status_ == status) return;
    status_ = status;
    touch();
  }

 private:
  CheckStatus status_ = CheckStatus::pending;
};

}  // namespace orvan
