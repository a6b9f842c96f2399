#pragma once

// Text bound for a terminal (standard error) that may hold bytes from a document, a line of
// input or a file name: a control character there could move the cursor, retitle the window
// or hide the rest of the message, so each is written as its escape (\x1b) instead.

#include <string>
#include <string_view>

namespace orvan {

// The C0 controls (NUL to US, tab and line break included) and DEL as \xNN; every other
// byte, UTF-8 included, as it is.
inline std::string terminal_text(std::string_view text) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      out += digits[byte >> 4];
      out += digits[byte & 0x0f];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace orvan
