#pragma once

// Texts that are no design at all, as any file, line or pipe may hold: the reader refuses
// each with a message, and so does every program that reads design documents.

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace orvan::test {

struct HostileText {
  const char* name;
  std::string text;
  const char* key;      // the refusal's message key
  const char* problem;  // the value of {name} in the message
};

// A failing case is named, not dumped byte by byte.
inline void PrintTo(const HostileText& t, std::ostream* out) { *out << t.name; }

inline std::vector<HostileText> hostile_texts() {
  // Bytes of every value but the line break, from a fixed seed: the same text every run,
  // and one line of a JSON-lines file.
  std::string random_bytes;
  std::mt19937 generator(20261216u);
  while (random_bytes.size() < 4096) {
    const char c = static_cast<char>(generator() & 0xFFu);
    if (c != '\n') random_bytes += c;
  }
  // A document on one very long line: the reader takes all of it before it finds the
  // first problem.
  const std::string long_line =
      "{\"format\": \"orvan-screw-conveyor-design\", \"version\": 1, "
      "\"notes\": \"" +
      std::string(std::size_t{1} << 21, 'n') + "\"}";
  return {
      {"BareInteger", "1", "design_error_format", ""},
      {"BareNegativeFraction", "-0.5e3", "design_error_format", ""},
      {"BareIntegerBeyond64Bits", "18446744073709551616", "design_error_format", ""},
      {"BareString", "\"x\"", "design_error_format", ""},
      {"BareTrue", "true", "design_error_format", ""},
      {"BareFalse", "false", "design_error_format", ""},
      {"BareNull", "null", "design_error_format", ""},
      {"BareScalarInSpace", " \t1\t ", "design_error_format", ""},
      {"EmptyArray", "[]", "design_error_format", ""},
      {"ArrayOfAnObject", "[{\"format\": \"orvan-screw-conveyor-design\"}]", "design_error_format",
       ""},
      {"EmptyObject", "{}", "design_error_format", ""},
      {"Empty", "", "design_error_syntax", "1:1"},
      {"WhitespaceOnly", " \t\r\t ", "design_error_syntax", "1:6"},
      {"WhitespaceLines", "\n \r\n\t\n", "design_error_syntax", "4:1"},
      {"Nul", std::string(1, '\0'), "design_error_syntax", "1:1"},
      {"NulAfterAScalar", std::string("1\0", 2), "design_error_syntax", "1:2"},
      {"InvalidUtf8", "\xC3\x28", "design_error_syntax", "1:1"},
      {"InvalidUtf8InAString", "\"\xFF\"", "design_error_syntax", "1:2"},
      {"RandomBytes", random_bytes, "design_error_syntax", "1:1"},
      {"VeryLongLine", long_line, "design_error_missing", "“language”"},
  };
}

}  // namespace orvan::test
