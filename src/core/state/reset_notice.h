#pragma once

// A later step's choices go back to their recommendations when an earlier step changes
// and the engineer walks forward again. This keeps track of which of them the engineer
// had set otherwise, so that the step can say what was put back instead of doing it
// silently.

#include <string>
#include <string_view>
#include <vector>

namespace orvan {

// One resettable choice: the catalogue key of its caption and its value, written the
// same in every language and unit system (a code, an SI number, "1"/"0").
struct ChoiceValue {
  const char* key;
  std::string value;
};
using ChoiceValues = std::vector<ChoiceValue>;

class ResetNotice {
 public:
  // The step was opened without working out its defaults (a design being opened): what
  // its recommendations were is not known, so any later reset that changes a value names it.
  void opened() {
    reached_ = true;
    recommended_.clear();
  }
  // The step's defaults were just worked out (`after`); `before` is what it held. Names
  // the choices that differed from the last recommendation and now read otherwise. The
  // first time the step is reached nothing was chosen yet, so nothing is named.
  void after_reset(const ChoiceValues& before, ChoiceValues after);
  // The engineer changed the step: the notice has served.
  void clear() { keys_.clear(); }
  const std::vector<const char*>& keys() const { return keys_; }

 private:
  bool reached_ = false;
  ChoiceValues recommended_;  // empty: not known
  std::vector<const char*> keys_;
};

// An SI value written exactly enough to tell two values apart.
std::string choice_number(double value);

}  // namespace orvan
