#pragma once

// Text helpers shared by the material tables and their callers: trimming, Unicode case
// folding and UTF-8 validation.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvan {

// Removes surrounding white space: ASCII blanks and control separators plus the Unicode
// white-space characters (no-break space, ideographic space, line separators, ...).
std::string_view trim_text(std::string_view text);

// Unicode full case folding (ß -> ss); the results compare by code point, which for
// UTF-8 is plain byte order. Ill-formed UTF-8 bytes are kept as they are.
std::string fold_case(std::string_view text);

// Offset of the first byte that is not part of a well-formed UTF-8 sequence, or
// text.size() when the whole text is valid.
std::size_t first_invalid_utf8(std::string_view text);

inline bool is_valid_utf8(std::string_view text) { return first_invalid_utf8(text) == text.size(); }

}  // namespace orvan
