// Design documents are read by simdjson; what it refuses is worded by the JSON library, which
// also says where the text went wrong. Spellings JSON allows or forbids, values the reader
// refuses, and what simdjson and the library might read differently, each with the answer
// the reader has always given.

#include <simdjson.h>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>

#include "design_support.h"

namespace orvan::test {
namespace {

// Pins down how design documents are read, by comparing the reader's answer with fixed answers and
// with the JSON library's own. Each answer is flattened to one string, an error's key and name or
// the document on one line, so that a whole outcome compares at once. The example design is the
// common source: the spelling cases replace one piece of it, and the one-byte test edits its
// one-line form at every position. The last test leaves the reader out and compares simdjson's
// doubles with the library's directly.
std::string describe(const DesignReadResult& r) {
  // One space parts key and name. The one-byte test looks for a key followed by that space, so a
  // key that merely begins alike does not match.
  if (const auto* e = std::get_if<DesignError>(&r)) return e->key + " " + e->name;
  return design_to_json_line(std::get<DesignDocument>(r));
}

// The line and column numbers in the cases count within this file, so its layout matters. The
// value of length_m starts at 52:17: four blanks, ten characters of quoted name, a colon and a
// blank come before it.
std::string example_text() { return read_text(DESIGN_DATA / "example_design.json"); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // EXPECT and not ASSERT, which can only be used in a function returning void. The test is marked
  // as failed and the text comes back unchanged; the check below keeps replace from throwing on
  // npos.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Gives levels lists around a 1, so nested(2) is [[1]]. Inside project the root and project
// objects count as well: nested(62) makes 64 levels, the deepest taken, and nested(63) is refused
// at its last opening bracket. After "notes": the brackets start at column 14, so the 63rd stands
// at 14 + 62 = 76, as the TooDeep case expects.
std::string nested(int levels) {
  return std::string(static_cast<std::size_t>(levels), '[') + "1" +
         std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonReader, TakesTheDocumentsThisProgramWrites) {
  const std::string pretty = example_text();
  // std::get throws if the example is refused, which ends the test here.
  const DesignDocument doc = std::get<DesignDocument>(design_from_json(pretty));
  DesignDocument accented = doc;
  // Mixes what a writer must escape (tab, backslash, quote) with characters of two, three and four
  // bytes; the notes add both line break characters and a slash, which needs no escape.
  accented.project.name = "Alimentação do silo “2”\t\\ \"A\" — 🚚";
  accented.project.notes = "linha 1\nlinha 2\r\n/fim";
  for (const std::string& text :
       {design_to_json_line(doc), design_to_json(accented), design_to_json_line(accented)}) {
    const DesignReadResult read = design_from_json(text);
    // Stops with the refusal in words, before the std::get calls below would throw without saying
    // why.
    ASSERT_TRUE(std::holds_alternative<DesignDocument>(read)) << describe(read);
  }
  // Reading without an error is not enough: the values must equal those written, once from the
  // one-line form and once from the indented one.
  EXPECT_EQ(std::get<DesignDocument>(design_from_json(design_to_json_line(doc))), doc);
  EXPECT_EQ(std::get<DesignDocument>(design_from_json(design_to_json(accented))), accented);
}

struct Spelling {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* name;
  const char* from;  // first occurrence in the example, replaced by `to`
  // A std::string, unlike its neighbours, because the nesting cases build it with nested().
  std::string to;
  const char* after;    // appended to the text
  const char* key;      // design_error_*; empty where the text reads as a document
  const char* problem;  // the error's {name}
};

// Spellings JSON allows or forbids, and values the reader refuses, in every part of a
// document: numbers, texts, escapes, bytes that are not UTF-8, structure, nesting.
const Spelling SPELLINGS[] = {
    {"VersionAsFraction", "\"version\": 1", "\"version\": 1.0", "", "design_error_type_version",
     "“version”"},
    {"VersionNegativeZero", "\"version\": 1", "\"version\": -0", "", "design_error_type_version",
     "“version”"},
    {"VersionHuge", "\"version\": 1", "\"version\": 18446744073709551615", "",
     "design_error_version", "18446744073709551615"},
    {"VersionBeyondInteger", "\"version\": 1", "\"version\": 98446744073709551615", "",
     "design_error_type_version", "“version”"},
    {"ExponentPlain", "\"length_m\": 10.0", "\"length_m\": 1e1", "", "", ""},
    {"ExponentSigned", "\"length_m\": 10.0", "\"length_m\": 1E+1", "", "", ""},
    {"ExponentNegative", "\"length_m\": 10.0", "\"length_m\": 1000.0e-2", "", "", ""},
    {"Overflow", "\"length_m\": 10.0", "\"length_m\": 0.5e400", "", "design_error_number", "52:17"},
    {"Underflow", "\"length_m\": 10.0", "\"length_m\": 1e-400", "", "", ""},
    {"Subnormal", "\"length_m\": 10.0", "\"length_m\": 4.9e-324", "", "", ""},
    {"NegativeZero", "\"length_m\": 10.0", "\"length_m\": -0.0", "", "", ""},
    {"ManyDigits", "\"length_m\": 10.0", "\"length_m\": 10.000000000000000000000000000001", "", "",
     ""},
    {"LeadingZero", "\"length_m\": 10.0", "\"length_m\": 010", "", "design_error_syntax", "52:19"},
    {"BareFraction", "\"length_m\": 10.0", "\"length_m\": .5", "", "design_error_syntax", "52:17"},
    {"OpenFraction", "\"length_m\": 10.0", "\"length_m\": 10.", "", "design_error_syntax", "52:20"},
    {"PlusSign", "\"length_m\": 10.0", "\"length_m\": +10", "", "design_error_syntax", "52:17"},
    {"OpenExponent", "\"length_m\": 10.0", "\"length_m\": 1e", "", "design_error_syntax", "52:19"},
    {"NotANumber", "\"length_m\": 10.0", "\"length_m\": NaN", "", "design_error_syntax", "52:17"},
    {"Infinite", "\"length_m\": 10.0", "\"length_m\": Infinity", "", "design_error_syntax",
     "52:17"},
    {"CountAsFraction", "\"bolt_count\": 2", "\"bolt_count\": 2.0", "", "design_error_type_integer",
     "“step4.bolt_count”"},
    {"Count18Digits", "\"bolt_count\": 2", "\"bolt_count\": 123456789012345678", "",
     "design_error_range", "step4.bolt_count = 123456789012345678 ∉ [1, 3]"},
    {"Count19Digits", "\"bolt_count\": 2", "\"bolt_count\": 1234567890123456789", "",
     "design_error_range", "step4.bolt_count = 1234567890123456789 ∉ [1, 3]"},
    {"CountBeyondSigned", "\"bolt_count\": 2", "\"bolt_count\": 9223372036854775808", "",
     "design_error_range", "step4.bolt_count = 9223372036854775808 ∉ [1, 3]"},
    {"CountBeyondUnsigned", "\"bolt_count\": 2", "\"bolt_count\": 18446744073709551616", "",
     "design_error_type_integer", "“step4.bolt_count”"},
    {"CountNegativeHuge", "\"bolt_count\": 2", "\"bolt_count\": -9223372036854775809", "",
     "design_error_type_integer", "“step4.bolt_count”"},
    {"UnicodeEscape", "\"Cement, Portland\"", "\"Cement, Portl\\u0061nd\"", "", "", ""},
    {"SurrogatePair", "\"Silo 2", "\"Silo \\ud83d\\ude9a 2", "", "", ""},
    {"LoneSurrogate", "\"Silo 2", "\"Silo \\ud83d 2", "", "design_error_syntax", "7:25"},
    {"SimpleEscapes", "\"Silo 2", "\"Silo \\\"2\\\" \\\\ \\/ \\b\\f\\n\\r\\t", "", "", ""},
    {"UnknownEscape", "\"Silo 2", "\"Silo \\x2", "", "design_error_syntax", "7:20"},
    {"RawControl", "\"Silo 2", "\"Silo \x01 2", "", "design_error_syntax", "7:19"},
    {"RawTab", "\"Silo 2", "\"Silo \t2", "", "design_error_syntax", "7:19"},
    {"Accented", "\"Silo 2", "\"Silo Alimentação 2", "", "", ""},
    {"FourByteCharacter", "\"Silo 2", "\"Silo \xF0\x9F\x9A\x9A 2", "", "", ""},
    {"OverlongSlash", "\"Silo 2", "\"Silo \xC0\xAF 2", "", "design_error_syntax", "7:19"},
    {"EncodedSurrogate", "\"Silo 2", "\"Silo \xED\xA0\x80 2", "", "design_error_syntax", "7:20"},
    {"BeyondUnicode", "\"Silo 2", "\"Silo \xF4\x90\x80\x80 2", "", "design_error_syntax", "7:20"},
    {"CutSequence", "\"Silo 2", "\"Silo \xE2\x82", "", "design_error_syntax", "7:20"},
    {"LoneContinuation", "\"Silo 2", "\"Silo \x80 2", "", "design_error_syntax", "7:19"},
    {"NameGivenTwice", "\"language\": \"en\",", "\"language\": \"pt\", \"language\": \"en\",", "",
     "design_error_duplicate", "“language”"},
    {"StepGivenTwice", "\"step1\": {", "\"step2\": {}, \"step1\": {", "", "design_error_duplicate",
     "“step2”"},
    {"TrailingComma", "\"revision\": \"A\",", "\"revision\": \"A\",,", "", "design_error_syntax",
     "12:21"},
    {"MissingComma", "\"revision\": \"A\",", "\"revision\": \"A\"", "", "design_error_syntax",
     "13:11"},
    {"MissingColon", "\"revision\": \"A\",", "\"revision\" \"A\",", "", "design_error_syntax",
     "12:18"},
    {"NameNotQuoted", "\"revision\": \"A\",", "revision: \"A\",", "", "design_error_syntax",
     "12:5"},
    {"SingleQuotes", "\"revision\": \"A\",", "\"revision\": 'A',", "", "design_error_syntax",
     "12:17"},
    {"Comment", "\"revision\": \"A\",", "\"revision\": \"A\", // rev\n", "", "design_error_syntax",
     "12:22"},
    {"TruncatedTrue", "\"from_table\": true", "\"from_table\": tru", "", "design_error_syntax",
     "19:24"},
    {"CapitalTrue", "\"from_table\": true", "\"from_table\": True", "", "design_error_syntax",
     "19:21"},
    {"NullForOptional", "\"particle_mm\": 0.15", "\"particle_mm\": null", "", "", ""},
    {"NullForNumber", "\"length_m\": 10.0", "\"length_m\": null", "", "design_error_type_number",
     "“step2.length_m”"},
    {"DeepValue", "\"notes\": \"", "\"notes\": " + nested(40) + ", \"x\": \"", "",
     "design_error_type_text", "“project.notes”"},
    {"DeepestAllowed", "\"notes\": \"", "\"notes\": " + nested(62) + ", \"x\": \"", "",
     "design_error_type_text", "“project.notes”"},
    {"TooDeep", "\"notes\": \"", "\"notes\": " + nested(63) + ", \"x\": \"", "",
     "design_error_depth", "13:76"},
    {"TooDeepAfterATwin", "\"notes\": \"", "\"x\": 1, \"x\": " + nested(70) + ", \"notes\": \"", "",
     "design_error_duplicate", "“project.x”"},
    {"TooDeepBeforeATwin", "\"notes\": \"", "\"x\": " + nested(70) + ", \"x\": 1, \"notes\": \"",
     "", "design_error_depth", "13:72"},
    {"TwinInsideAList", "\"notes\": \"",
     "\"x\": [1, {\"a\": 1, \"b\": [{\"c\": 1, \"c\": 2}]}], \"notes\": \"", "",
     "design_error_duplicate", "“project.x[1].b[0].c”"},
    {"ShallowValue", "\"notes\": \"", "\"notes\": [[[[1]]]], \"x\": \"", "",
     "design_error_type_text", "“project.notes”"},
    {"EmptyContainers", "\"notes\": \"", "\"notes\": [{}, [], {\"a\": []}], \"x\": \"", "",
     "design_error_type_text", "“project.notes”"},
    {"WindowsLineEnds", "{\n  \"format\"", "{\r\n\t\"format\"", "", "", ""},
    {"ByteOrderMark", "{\n  \"format\"", "\xEF\xBB\xBF{\n  \"format\"", "", "", ""},
    {"TextAfterTheEnd", "\n}\n", "\n}\n", "x", "design_error_syntax", "115:1"},
    {"BlanksAfterTheEnd", "\n}\n", "\n}\n", " \r\n\t", "", ""},
};

// Holds no state; it carries the parameter, so that each case runs and fails as a test of its own.
class JsonReaderSpelling : public ::testing::TestWithParam<Spelling> {};

TEST_P(JsonReaderSpelling, ReadsAsItAlwaysHas) {
  const Spelling& s = GetParam();
  // The suffix goes on after the replacement. A case that only adds text at the end replaces the
  // closing brace with itself, so that the search still succeeds.
  const DesignReadResult read = design_from_json(replaced(example_text(), s.from, s.to) + s.after);
  // Checks only that the text is taken, not which values came out: 1e-400 for a length passes as a
  // document.
  if (*s.key == '\0') {
    EXPECT_TRUE(std::holds_alternative<DesignDocument>(read)) << describe(read);
  } else {
    // The whole string must match, position included. Where a text has two faults the earlier one
    // is expected: a name given twice before a nesting too deep gives the duplicate, and the other
    // order gives the depth.
    EXPECT_EQ(describe(read), std::string(s.key) + " " + s.problem);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonReaderSpelling, ::testing::ValuesIn(SPELLINGS),
                         [](const auto& info) { return std::string(info.param.name); });

// What the JSON library says of a one-line text: nothing where it takes it, else the key and
// the column where it stopped, as the reader words it.
std::string library_verdict(const std::string& text) {
  // A name given twice is no error to the library, so such a text gets the empty verdict here
  // although the reader refuses it.
  try {
    const nlohmann::json parsed = nlohmann::json::parse(text);
    return {};
  } catch (const nlohmann::json::parse_error& e) {
    // The library counts the byte after the fault; a column counts characters from one.
    const std::size_t at = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
    std::size_t column = 1;
    // Bytes of the form 10xxxxxx continue a character and are not counted. With a quote and a
    // two-byte é before the fault, three bytes are passed but the column is 3, not 4.
    for (std::size_t i = 0; i < at; ++i)
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    return "design_error_syntax 1:" + std::to_string(column);
  } catch (const nlohmann::json::out_of_range&) {
    return "design_error_number";  // a number beyond a double, named where it starts
  }
}

// Every one-byte change of a document: deleted, or replaced by a byte that matters to JSON.
// simdjson and the library must agree on which texts are JSON, and a refusal names the
// place the library names (or a member given twice before it).
TEST(JsonReader, EveryOneByteChangeReadsAsTheLibraryReadsIt) {
  const std::string line =
      design_to_json_line(std::get<DesignDocument>(design_from_json(example_text())));
  // Quote, brackets and comma change the structure, the backslash starts an escape, and 1, - and e
  // make or break numbers. \x80 continues a character, so in place of an ASCII byte it is not
  // UTF-8.
  const char replacements[] = {'"', '1', '}', ']', ',', '-', 'e', '\\', ' ', '\x80'};
  auto check = [](const std::string& text, const std::string& what) {
    const std::string read = describe(design_from_json(text));
    const std::string library = library_verdict(text);
    const bool duplicate = read.starts_with("design_error_duplicate ");
    // The library only judges whether the text is JSON. A changed name or value may still be
    // refused as missing, out of range or of the wrong type, so just the refusals that deny it is
    // JSON count as disagreement.
    if (library.empty()) {
      EXPECT_FALSE(read.starts_with("design_error_syntax ") ||
                   read.starts_with("design_error_number ") ||
                   read.starts_with("design_error_depth "))
          << what << ": " << read;
    } else if (library == "design_error_number") {
      // The library's verdict has no position for a number beyond a double, so only the key is
      // compared.
      EXPECT_TRUE(duplicate || read.starts_with(library + " ")) << what << ": " << read;
    } else if (!duplicate) {
      // Key and column must both match. A duplicate is let through because the reader may meet the
      // second name before it reaches the broken byte.
      EXPECT_EQ(read, library) << what;
    }
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    std::string deleted = line;
    deleted.erase(i, 1);
    check(deleted, "deleted at " + std::to_string(i));
    for (char c : replacements) {
      // Putting the same byte back would only read the unchanged document again.
      if (line[i] == c) continue;
      std::string changed = line;
      changed[i] = c;
      check(changed, "byte " + std::to_string(i) + " replaced by " + c);
    }
    if (HasFailure()) return;  // one position is enough to show the fault
  }
}

// Numbers of every length, point position and exponent: simdjson must land on the double
// the library (and so every earlier reading of a design) lands on.
TEST(JsonReader, NumbersReadAsTheLibraryReadsThem) {
  // A fixed seed, so a number that fails comes up again in the next run.
  std::mt19937_64 rng(20261216);
  // coin is thrown anew for each choice: one number in four gets a minus sign, and three in four
  // get an exponent.
  std::uniform_int_distribution<int> length(1, 19), exponent(-30, 30), coin(0, 3);
  std::uniform_int_distribution<int> digit(0, 9);
  // Picked for rounding: 1e22 is an exact double and 1e23 is not, 9007199254740993 lies halfway
  // between two doubles, 4.9e-324 is the smallest subnormal, and 1e-400 falls to zero.
  std::vector<std::string> numbers = {"0.1",
                                      "0.3",
                                      "1e22",
                                      "1e23",
                                      "-0.0",
                                      "1E+2",
                                      "1e-22",
                                      "1e-23",
                                      "4.9e-324",
                                      "9007199254740993.0",
                                      "123456789012345.6",
                                      "0.000000000000000000001",
                                      "1.7976931348623157e308",
                                      "1e-400",
                                      "10.000000000000000000000000000001"};
  for (int i = 0; i < 50000; ++i) {
    std::string digits;
    const int n = length(rng);
    for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + digit(rng));
    // JSON allows no leading zeros, so 0042 becomes 42. For 000 the search gives npos, and the
    // minimum then leaves one zero standing.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // At least 1, so a digit stands before the point. With digits 42, a point at 1 gives 4.2 and
    // at 2 gives 42 with no fraction left.
    const auto point = std::uniform_int_distribution<std::size_t>(1, digits.size())(rng);
    std::string text = (coin(rng) == 0 ? "-" : "") + digits.substr(0, point);
    // JSON wants a digit after the point, hence the 0 that turns 42 into 42.0.
    text += "." + (point < digits.size() ? digits.substr(point) : std::string("0"));
    if (coin(rng) != 0) text += "e" + std::to_string(exponent(rng));
    numbers.push_back(text);
  }
  // One parser serves all the numbers. What parse returns lives in the parser until its next
  // parse, so the double is copied out in the same statement.
  simdjson::dom::parser parser;
  for (const std::string& text : numbers) {
    double read = 0;
    // simdjson may read past the end of its input, and padded_string supplies the spare bytes for
    // that.
    ASSERT_EQ(parser.parse(simdjson::padded_string(text)).get_double().get(read), simdjson::SUCCESS)
        << text;
    const double library = nlohmann::json::parse(text).get<double>();
    // Compares bits, not values: == would take 0.0 for -0.0. The message prints hexfloat, which
    // shows a difference in the last bit.
    ASSERT_EQ(std::memcmp(&read, &library, sizeof read), 0)
        << text << ": " << std::hexfloat << read << " against " << library;
  }
}

}  // namespace
}  // namespace orvan::test
