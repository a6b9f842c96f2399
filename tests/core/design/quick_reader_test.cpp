// Design documents are read by a quick reader that leaves what it does not take to the
// JSON library. Whichever reads a text, the answer must be the same: the same document or
// the same problem, word for word.

#include <cstring>
#include <nlohmann/json.hpp>
#include <random>

#include "core/design/json_scan.h"
#include "design_support.h"

namespace orvan::test {
namespace {

// Gives either outcome as one string, for the failure messages and for comparing two refusals. An
// error is reduced to its key and name, so that pair is what "the same problem" means in these
// tests; a document becomes its one-line JSON.
std::string describe(const DesignReadResult& r) {
  if (const auto* e = std::get_if<DesignError>(&r)) return e->key + " " + e->name;
  return design_to_json_line(std::get<DesignDocument>(r));
}

// Both readers, and the same answer from each.
void expect_read_alike(const std::string& text, const std::string& what) {
  // The first call is the one that may use the quick reader, the second goes to the library alone,
  // so the library's answer serves as the reference.
  const DesignReadResult quick = design_from_json(text);
  const DesignReadResult library = design_from_json_by_library(text);
  // Must come before the std::get calls below: with one document and one error, std::get on the
  // wrong alternative would throw instead of reporting the text. The assertion leaves this helper
  // alone, and the calling test goes on.
  ASSERT_EQ(quick.index(), library.index()) << what << "\n" << describe(quick) << "\n"
                                            << describe(library);
  if (quick.index() == 0) {
    EXPECT_EQ(std::get<DesignDocument>(quick), std::get<DesignDocument>(library)) << what;
  } else {
    // Index 1 on both sides: both refused the text, and now the reasons must match too.
    EXPECT_EQ(describe(quick), describe(library)) << what;
  }
}

std::string example_text() { return read_text(DESIGN_DATA / "example_design.json"); }

// Changes the first occurrence of `from` and nothing after it. A pattern that is not in the text
// fails the test; otherwise the unchanged text would be read alike by both readers and the case
// would pass without testing anything.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The quick reader must take what the program itself writes, or it saves nothing.
TEST(QuickReader, TakesTheDocumentsThisProgramWrites) {
  const std::string pretty = example_text();
  const DesignDocument doc = std::get<DesignDocument>(design_from_json(pretty));
  // Puts into the project texts what the writer must escape or pass through: quotes, a backslash,
  // a tab, line breaks, and characters of two, three and four UTF-8 bytes.
  DesignDocument accented = doc;
  accented.project.name = "Alimentação do silo “2”\t\\ \"A\" — 🚚";
  accented.project.notes = "linha 1\nlinha 2\r\n/fim";
  // Both layouts, indented and one-line, each with the plain and the accented texts.
  for (const std::string& text : {pretty, design_to_json_line(doc), design_to_json(accented),
                                  design_to_json_line(accented)}) {
    json_scan::Document scanned;
    // Asks the scanner directly. Comparing answers would not show a refusal here, because
    // design_from_json would then hand the text to the library and still agree with it.
    EXPECT_TRUE(json_scan::scan(text, scanned)) << text;
    expect_read_alike(text, text);
  }
  // Two readers that agree could still both lose a character, so the accented document is also
  // compared with what was written.
  EXPECT_EQ(std::get<DesignDocument>(design_from_json(design_to_json(accented))), accented);
}

// One edit of the example document. ExponentPlain, for instance, turns the length 10.0 into 1e1. A
// row does not say whether the result is valid, since the library decides that when the test runs.
struct Spelling {
  const char* name;
  const char* from;  // first occurrence in the example, replaced by `to`
  const char* to;
  // Rows with three values leave this empty. TextAfterTheEnd replaces the closing brace by itself
  // and uses this field to put an x behind the finished document.
  const char* after = "";  // appended to the text
};

// Spellings JSON allows or forbids, and values the reader refuses, in every part of a
// document: numbers, texts, escapes, bytes that are not UTF-8, structure.
const Spelling SPELLINGS[] = {
    {"VersionAsFraction", "\"version\": 1", "\"version\": 1.0"},
    {"VersionNegativeZero", "\"version\": 1", "\"version\": -0"},
    {"VersionHuge", "\"version\": 1", "\"version\": 18446744073709551615"},
    {"VersionBeyondInteger", "\"version\": 1", "\"version\": 98446744073709551615"},
    {"ExponentPlain", "\"length_m\": 10.0", "\"length_m\": 1e1"},
    {"ExponentSigned", "\"length_m\": 10.0", "\"length_m\": 1E+1"},
    {"ExponentNegative", "\"length_m\": 10.0", "\"length_m\": 1000.0e-2"},
    {"Overflow", "\"length_m\": 10.0", "\"length_m\": 0.5e400"},
    {"Underflow", "\"length_m\": 10.0", "\"length_m\": 1e-400"},
    {"Subnormal", "\"length_m\": 10.0", "\"length_m\": 4.9e-324"},
    {"NegativeZero", "\"length_m\": 10.0", "\"length_m\": -0.0"},
    {"ManyDigits", "\"length_m\": 10.0", "\"length_m\": 10.000000000000000000000000000001"},
    {"LeadingZero", "\"length_m\": 10.0", "\"length_m\": 010"},
    {"BareFraction", "\"length_m\": 10.0", "\"length_m\": .5"},
    {"OpenFraction", "\"length_m\": 10.0", "\"length_m\": 10."},
    {"PlusSign", "\"length_m\": 10.0", "\"length_m\": +10"},
    {"OpenExponent", "\"length_m\": 10.0", "\"length_m\": 1e"},
    {"NotANumber", "\"length_m\": 10.0", "\"length_m\": NaN"},
    {"Infinite", "\"length_m\": 10.0", "\"length_m\": Infinity"},
    {"CountAsFraction", "\"bolt_count\": 2", "\"bolt_count\": 2.0"},
    {"Count18Digits", "\"bolt_count\": 2", "\"bolt_count\": 123456789012345678"},
    {"Count19Digits", "\"bolt_count\": 2", "\"bolt_count\": 1234567890123456789"},
    {"CountBeyondSigned", "\"bolt_count\": 2", "\"bolt_count\": 9223372036854775808"},
    {"CountBeyondUnsigned", "\"bolt_count\": 2", "\"bolt_count\": 18446744073709551616"},
    {"CountNegativeHuge", "\"bolt_count\": 2", "\"bolt_count\": -9223372036854775809"},
    {"UnicodeEscape", "\"Cement, Portland\"", "\"Cement, Portl\\u0061nd\""},
    {"SurrogatePair", "\"Silo 2", "\"Silo \\ud83d\\ude9a 2"},
    {"LoneSurrogate", "\"Silo 2", "\"Silo \\ud83d 2"},
    {"SimpleEscapes", "\"Silo 2", "\"Silo \\\"2\\\" \\\\ \\/ \\b\\f\\n\\r\\t"},
    {"UnknownEscape", "\"Silo 2", "\"Silo \\x2"},
    {"RawControl", "\"Silo 2", "\"Silo \x01 2"},
    {"RawTab", "\"Silo 2", "\"Silo \t2"},
    {"Accented", "\"Silo 2", "\"Silo Alimentação 2"},
    {"FourByteCharacter", "\"Silo 2", "\"Silo \xF0\x9F\x9A\x9A 2"},
    {"OverlongSlash", "\"Silo 2", "\"Silo \xC0\xAF 2"},
    {"EncodedSurrogate", "\"Silo 2", "\"Silo \xED\xA0\x80 2"},
    {"BeyondUnicode", "\"Silo 2", "\"Silo \xF4\x90\x80\x80 2"},
    {"CutSequence", "\"Silo 2", "\"Silo \xE2\x82"},
    {"LoneContinuation", "\"Silo 2", "\"Silo \x80 2"},
    {"NameGivenTwice", "\"language\": \"en\",", "\"language\": \"pt\", \"language\": \"en\","},
    {"StepGivenTwice", "\"step1\": {", "\"step2\": {}, \"step1\": {"},
    {"TrailingComma", "\"revision\": \"A\",", "\"revision\": \"A\",,"},
    {"MissingComma", "\"revision\": \"A\",", "\"revision\": \"A\""},
    {"MissingColon", "\"revision\": \"A\",", "\"revision\" \"A\","},
    {"NameNotQuoted", "\"revision\": \"A\",", "revision: \"A\","},
    {"SingleQuotes", "\"revision\": \"A\",", "\"revision\": 'A',"},
    {"Comment", "\"revision\": \"A\",", "\"revision\": \"A\", // rev\n"},
    {"TruncatedTrue", "\"from_table\": true", "\"from_table\": tru"},
    {"CapitalTrue", "\"from_table\": true", "\"from_table\": True"},
    {"NullForOptional", "\"particle_mm\": 0.15", "\"particle_mm\": null"},
    {"NullForNumber", "\"length_m\": 10.0", "\"length_m\": null"},
    {"DeepValue", "\"notes\": \"", "\"notes\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]], \"x\": \""},
    {"DeepestAllowed", "\"notes\": \"", "\"notes\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]], \"x\": \""},
    {"TooDeep", "\"notes\": \"", "\"notes\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]], \"x\": \""},
    {"TooDeepAfterATwin", "\"notes\": \"", "\"x\": 1, \"x\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]], \"notes\": \""},
    {"ShallowValue", "\"notes\": \"", "\"notes\": [[[[1]]]], \"x\": \""},
    {"EmptyContainers", "\"notes\": \"", "\"notes\": [{}, [], {\"a\": []}], \"x\": \""},
    {"WindowsLineEnds", "{\n  \"format\"", "{\r\n\t\"format\""},
    {"ByteOrderMark", "{\n  \"format\"", "\xEF\xBB\xBF{\n  \"format\""},
    {"TextAfterTheEnd", "\n}\n", "\n}\n", "x"},
    {"BlanksAfterTheEnd", "\n}\n", "\n}\n", " \r\n\t"},
};

class QuickReaderSpelling : public ::testing::TestWithParam<Spelling> {};

TEST_P(QuickReaderSpelling, ReadsAsTheLibraryDoes) {
  const Spelling& s = GetParam();
  expect_read_alike(replaced(example_text(), s.from, s.to) + s.after, s.name);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, QuickReaderSpelling, ::testing::ValuesIn(SPELLINGS),
                         [](const auto& info) { return std::string(info.param.name); });

// Every one-byte change of a document: deleted, or replaced by a byte that matters to
// JSON. Catches what the hand-picked cases did not think of.
TEST(QuickReader, EveryOneByteChangeReadsAsTheLibraryReadsIt) {
  // Each byte costs up to eleven texts, one deletion and ten replacements, and each text is read
  // both ways. A longer example therefore lengthens this test in proportion.
  const std::string line =
      design_to_json_line(std::get<DesignDocument>(design_from_json(example_text())));
  // Quotes, brackets, comma and backslash disturb the structure, the digit, minus and e disturb
  // numbers, and \x80 cannot begin a UTF-8 character.
  const char replacements[] = {'"', '1', '}', ']', ',', '-', 'e', '\\', ' ', '\x80'};
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Each change starts from the untouched line, so changes never add up. Positions are bytes,
    // not characters.
    std::string deleted = line;
    deleted.erase(i, 1);
    expect_read_alike(deleted, "deleted at " + std::to_string(i));
    for (char c : replacements) {
      // Replacing a byte by itself would only read the unchanged document again.
      if (line[i] == c) continue;
      std::string changed = line;
      changed[i] = c;
      expect_read_alike(changed, "byte " + std::to_string(i) + " replaced by " + c);
    }
    // A failed assertion in expect_read_alike does not end this loop, so it has to ask for itself.
    if (HasFailure()) return;  // one position is enough to show the fault
  }
}

// Numbers of every length, point position and exponent, as the library reads them: the
// quick reader works short ones out itself and must land on the same double.
TEST(QuickReader, NumbersReadAsTheLibraryReadsThem) {
  // The fixed seed repeats the same numbers on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937_64 rng(20261216);
  // Nineteen digits still fit an unsigned 64-bit integer. The coin has four sides: one number in
  // four gets a minus sign, three in four an exponent.
  std::uniform_int_distribution<int> length(1, 19), exponent(-30, 30), coin(0, 3);
  std::uniform_int_distribution<int> digit(0, 9);
  // Edges random digits would hardly hit: 1e22 is the largest power of ten a double holds exactly,
  // 9007199254740993 lies halfway between two doubles, and the list also has the smallest
  // subnormal and the largest finite double.
  std::vector<std::string> numbers = {"0.1",  "0.3",     "1e22",   "1e23",   "-0.0",
                                      "1E+2", "1e-22",   "1e-23",  "4.9e-324",
                                      "9007199254740993.0", "123456789012345.6",
                                      "0.000000000000000000001", "1.7976931348623157e308"};
  for (int i = 0; i < 50000; ++i) {
    std::string digits;
    const int n = length(rng);
    for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + digit(rng));
    // JSON forbids leading zeros, but one digit must stay: "0070" becomes "70", while "000" finds
    // no other digit, erases two and leaves "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Starting at 1 keeps a digit before the point. With "70", point 1 gives "7.0", and point 2
    // leaves nothing behind it, so a zero is added: "70.0".
    const auto point = std::uniform_int_distribution<std::size_t>(1, digits.size())(rng);
    std::string text = (coin(rng) == 0 ? "-" : "") + digits.substr(0, point);
    text += "." + (point < digits.size() ? digits.substr(point) : std::string("0"));
    if (coin(rng) != 0) text += "e" + std::to_string(exponent(rng));
    numbers.push_back(text);
  }
  for (const std::string& text : numbers) {
    json_scan::Document scanned;
    // The scanner must take each of these numbers itself. The value is read back as the only
    // element of an array, while the library parses the bare number.
    ASSERT_TRUE(json_scan::scan("[" + text + "]", scanned)) << text;
    const double quick = scanned.root()[0].number();
    const double library = nlohmann::json::parse(text).get<double>();
    // Compares the bits: == would take -0.0 for 0.0, and EXPECT_DOUBLE_EQ would let neighbouring
    // doubles pass. The message prints hexadecimal floats, which show a difference in the last
    // bit.
    ASSERT_EQ(std::memcmp(&quick, &library, sizeof quick), 0)
        << text << ": " << std::hexfloat << quick << " against " << library;
  }
}

}  // namespace
}  // namespace orvan::test
