#pragma once

#include <cstddef>

namespace orvan {

// A double as nlohmann::json::dump writes it ("55.0", "36.4", "1e+20", "null" when not
// finite), with the common short values written without the library's digit search: whole
// numbers below 1e15, and values of one to three decimals whose digits, decimals included,
// stay below a million (99999.9, 9999.99, 999.999). Writes at most 32 characters from
// `first` and returns one past the last.
char* write_json_number(char* first, double value);

// The values the short path takes; the rest go through the library.
bool json_number_is_short(double value);

}  // namespace orvan
