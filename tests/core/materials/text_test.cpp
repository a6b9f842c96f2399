#include "core/materials/text.h"

#include <gtest/gtest.h>

namespace orvan {
namespace {

TEST(TrimText, RemovesAsciiAndUnicodeWhiteSpaceOnly) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"  Cement \t\r\n", "Cement"},
      {"", ""},
      {" \t ", ""},
      {"\xC2\xA0"
       "Clay\xC2\xA0",
       "Clay"},  // no-break space
      {"\xE3\x80\x80"
       "Clay\xE2\x80\x83",
       "Clay"},  // ideographic space, em space
      {"a  b", "a  b"},
      {"\xC3\x81"
       "cido",
       "\xC3\x81"
       "cido"},                            // Á is not a space
      {"x\xE2\x80\x8B", "x\xE2\x80\x8B"},  // zero-width space is not white space
      {"\xE2\x80\xA2", "\xE2\x80\xA2"},    // the bullet code stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(trim_text(c.in), c.out);
  }
}

TEST(FoldCase, UsesFullUnicodeFolding) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"CEMENT [1]", "cement [1]"},
      {"Stra\xC3\x9F"
       "e",
       "strasse"},  // ß -> ss
      {"STRASSE", "strasse"},
      {"\xC3\x81"
       "CIDO",
       "\xC3\xA1"
       "cido"},                                  // Á -> á
      {"\xCE\xA3\xCE\xA3", "\xCF\x83\xCF\x83"},  // Σ -> σ, no final-sigma rule
      {"\xEF\xAC\x81"
       "ne",
       "fine"},  // ﬁ ligature
      {"", ""},
      {"AB\xFF"
       "CD",
       "ab\xFF"
       "cd"},  // ill-formed bytes pass through
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(fold_case(c.in), c.out);
  }
}

TEST(Utf8, FindsTheFirstMalformedByte) {
  const struct {
    std::string_view in;
    std::size_t bad;
  } cases[] = {
      {"plain", 5},
      {"\xC2\xB3 ok \xE2\x80\xA2 \xF0\x9F\x98\x80", 14},
      {"ab\xFF", 2},
      {"ab\xC3", 2},             // truncated at the end
      {"a\xC0\xAF", 1},          // overlong
      {"a\xE0\x80\xAF", 1},      // overlong three-byte
      {"a\xED\xA0\x80", 1},      // surrogate
      {"a\xF4\x90\x80\x80", 1},  // above U+10FFFF
      {"a\xE2\x28\xA1", 1},      // bad continuation
      {"\x80", 0},
      // Past runs of ASCII read eight bytes at a time, and across their edges.
      {"0123456789abcdef\xFF", 16},
      {"0123456\xC3\xA9"
       "0123456789abcdef\xE2\x80",
       25},
      {"0123456789abcde\xF0\x9F\x98\x80"
       "01234567",
       27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
    EXPECT_EQ(first_invalid_utf8(c.in), c.bad);
  }
}

}  // namespace
}  // namespace orvan
