#pragma once

// One named entry of a step's results: a number, a pass/fail flag or a text (for
// example the governing rating's key). Steps 4 and 5 keep their results as such maps.

#include <map>
#include <string>
#include <variant>

namespace orvan {

using ResultValue = std::variant<double, bool, std::string>;
using ResultMap = std::map<std::string, ResultValue>;

}  // namespace orvan
