// The build-time checks of the translators' files: what the generator accepts and the
// "file:line: problem" it reports for what it rejects.

#include "core/i18n/catalogue_source.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

namespace orvan::catalogue_source {
namespace {

// The order of the two calls matters: classifying takes the block and language from the file name,
// and parsing needs the block to know whether a line has two columns or three. Problems are
// appended, so one vector can collect those of several files.
SourceFile parsed(const std::string& path, const std::string& content,
                  std::vector<Problem>& problems) {
  SourceFile file;
  EXPECT_TRUE(classify_file(path, file, problems)) << path;
  parse_file(content, file, problems);
  return file;
}

// Ends each problem with a line feed, which is why the expected reports below end with one too; no
// problems give an empty string.
std::string joined(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) out += format_problem(p) + "\n";
  return out;
}

TEST(CatalogueSource, ReadsEntriesWithEscapesCommentsAndBlankLines) {
  std::vector<Problem> problems;
  const SourceFile f = parsed("res/general.en.tsv",
                              "# heading\n\nfirst\tLine one\\nLine two\n"
                              "second\tA\\tB \\\\ C — {name}\nthird\tlast line without LF",
                              problems);
  EXPECT_TRUE(problems.empty()) << joined(problems);
  ASSERT_EQ(f.entries.size(), 3u);
  EXPECT_EQ(f.entries[0].key, "first");
  EXPECT_EQ(f.entries[0].text, "Line one\nLine two");
  EXPECT_EQ(f.entries[0].line, 3);
  // The file holds a backslash and a t, then two backslashes; they become one tab and one
  // backslash. The dash and the placeholder {name} pass through unchanged.
  EXPECT_EQ(f.entries[1].text, "A\tB \\ C — {name}");
  EXPECT_EQ(f.entries[2].text, "last line without LF");
  EXPECT_EQ(f.block, "general");
  EXPECT_EQ(f.language, "en");
}

// `line` is one line of a file without its line feed, and `message` is a part of the problem text,
// not the whole of it.
struct BadLine {
  const char* line;
  const char* message;
};

class CatalogueSourceBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(CatalogueSourceBadLine, IsReportedWithFileAndLine) {
  std::vector<Problem> problems;
  const SourceFile f =
      parsed("res/step2.pt.tsv", std::string("# c\ngood\tok\n") + GetParam().line + "\n", problems);
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  const std::string text = format_problem(problems[0]);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(text.rfind("res/step2.pt.tsv:3: ", 0), 0u) << text;
  EXPECT_NE(text.find(GetParam().message), std::string::npos) << text;
  ASSERT_EQ(f.entries.size(), 1u) << "the bad line is skipped, the good one kept";
}

// Doubling a brace is no escape, so {{name}} counts as a stray brace. The UTF-8 cases cover a lead
// byte with nothing after it (C3), a slash encoded in two bytes instead of one (C0 AF), the
// surrogate U+D800 (ED A0 80) and single-byte accented letters (E9). No name generator is given,
// so the cases are known by their index.
INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogueSourceBadLine,
    ::testing::Values(
        BadLine{"key text without tab", "malformed line"},
        BadLine{"key\tone\ttwo", "unexpected tab"}, BadLine{"\ttext", "malformed key"},
        BadLine{"1key\ttext", "malformed key"}, BadLine{"my key\ttext", "malformed key"},
        BadLine{"key\t", "empty text"}, BadLine{"key\tsay \\x", "unknown escape '\\x'"},
        BadLine{"key\tends with \\", "unknown escape '\\'"},
        BadLine{"key\tquote \\\"", "unknown escape '\\\"'"},
        BadLine{"key\tcount {count}", "placeholder {count} not allowed"},
        BadLine{"key\t{Name}", "placeholder {Name} not allowed"},
        BadLine{"key\tbrace } here", "stray '}'"}, BadLine{"key\tbrace { here", "stray '{'"},
        BadLine{"key\t{name", "stray '{'"}, BadLine{"key\t{{name}}", "stray '{'"},
        BadLine{"key\tWindows line\r", "carriage return"},
        BadLine{"key\tbell \x07", "control character"}, BadLine{"key\tcut \xC3", "invalid UTF-8"},
        BadLine{"key\toverlong \xC0\xAF", "invalid UTF-8"},
        BadLine{"key\tsurrogate \xED\xA0\x80", "invalid UTF-8"},
        BadLine{"key\tlatin-1 \xE9t\xE9", "invalid UTF-8"}));

TEST(CatalogueSource, ByteOrderMarkIsReportedButTheFileStillReads) {
  std::vector<Problem> problems;
  // The three bytes of the mark must be dropped after they are reported; otherwise they would
  // become part of the first key, and `key` would not be found.
  const SourceFile f = parsed("closing.en.tsv", "\xEF\xBB\xBFkey\ttext\n", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(format_problem(problems[0]),
            "closing.en.tsv:1: byte-order mark not allowed (UTF-8 without BOM)");
  ASSERT_EQ(f.entries.size(), 1u);
  EXPECT_EQ(f.entries[0].key, "key");
}

TEST(CatalogueSource, SpecialFilesHaveThreeColumnsAndCodeKeys) {
  std::vector<Problem> problems;
  const SourceFile f = parsed("characteristics.en.tsv",
                              "A\tTitle\tDescription.\n•\tBullet\tConsult.\nB\tOnly a title\n"
                              "C D\tT\tD\n",
                              problems);
  ASSERT_EQ(f.entries.size(), 2u);
  EXPECT_EQ(f.entries[1].key, "•");
  EXPECT_EQ(f.entries[1].description, "Consult.");
  ASSERT_EQ(problems.size(), 2u) << joined(problems);
  EXPECT_EQ(problems[0].line, 3);
  EXPECT_NE(problems[0].message.find("code<TAB>title<TAB>description"), std::string::npos);
  EXPECT_EQ(problems[1].line, 4);
}

TEST(CatalogueSource, FileNamesMustNameABlockAndALanguage) {
  // Directories before the name do not matter, and two lower-case letters are enough for a
  // language, so `de` is accepted without being listed anywhere.
  for (const char* good : {"/a/b/general.en.tsv", "tooltips_step45.pt.tsv",
                           "characteristics.pt.tsv", "general.de.tsv"}) {
    std::vector<Problem> problems;
    SourceFile f;
    EXPECT_TRUE(classify_file(good, f, problems)) << good;
  }
  // In turn: upper-case language, three letters, a digit, no language, an unknown block, a wrong
  // extension, something after the extension, and a block name without its part. The vector is new
  // for each name, so the count of one applies to that name alone.
  for (const char* bad :
       {"general.DE.tsv", "general.deu.tsv", "general.d1.tsv", "general.tsv", "steps2.en.tsv",
        "general.en.txt", "general.en.tsv.bak", "tooltips.en.tsv"}) {
    std::vector<Problem> problems;
    SourceFile f;
    EXPECT_FALSE(classify_file(bad, f, problems)) << bad;
    ASSERT_EQ(problems.size(), 1u);
    // The path is followed directly by the message, with no line number, since the fault is in the
    // name and not in a line.
    EXPECT_EQ(format_problem(problems[0]).rfind(std::string(bad) + ": unexpected file name", 0),
              0u);
  }
}

// Parses the files in the given order and then compares them with each other. Parsing has to be
// free of problems first, because both steps append to the same vector and the returned report
// should hold only what check_files found.
std::string checked(const std::vector<std::pair<std::string, std::string>>& contents) {
  std::vector<Problem> problems;
  std::vector<SourceFile> files;
  for (const auto& [path, content] : contents) files.push_back(parsed(path, content, problems));
  EXPECT_TRUE(problems.empty()) << joined(problems);
  check_files(files, problems);
  return joined(problems);
}

// `name` is free text and is turned into a valid test name by the generator below. `files` pairs a
// path with its content, in the order in which the files are checked.
struct CrossCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  const char* expected;  // the whole report, "" when the files are consistent
};

class CatalogueSourceCross : public ::testing::TestWithParam<CrossCase> {};

// Comparing the whole report, and not a part of it, also catches surplus problems and a changed
// order.
TEST_P(CatalogueSourceCross, Reports) { EXPECT_EQ(checked(GetParam().files), GetParam().expected); }

// In the consistent case, material_storage may be absent from Portuguese because it is
// English-only, and `a` may be both a text and a tooltip key. A missing translation is reported at
// the English line, a surplus one at its own line. Swapped special codes give one problem, not
// two: after the first row that differs, the rest of the file is not reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueSourceCross,
    ::testing::Values(
        CrossCase{"consistent",
                  {{"general.en.tsv", "a\tA\nmaterial_storage\tS {path}\n"},
                   {"general.pt.tsv", "a\tÁ\n"},
                   {"step2.en.tsv", "b\tB\n"},
                   {"step2.pt.tsv", "b\tBê\n"},
                   {"tooltips_base.en.tsv", "a\tTip\n"},
                   {"tooltips_base.pt.tsv", "a\tDica\n"}},
                  ""},
        CrossCase{"duplicate in one file",
                  {{"general.en.tsv", "a\tA\nb\tB\na\tA again\n"}},
                  "general.en.tsv:3: duplicate key 'a' (first at general.en.tsv:1)\n"},
        CrossCase{"key in two blocks",
                  {{"general.en.tsv", "a\tA\n"}, {"step3.en.tsv", "x\tX\na\tA\n"}},
                  "step3.en.tsv:2: key 'a' is already in block 'general' (general.en.tsv:1); a "
                  "key belongs to one block\n"},
        CrossCase{"key in two blocks, other language",
                  {{"general.en.tsv", "a\tA\n"}, {"step45.pt.tsv", "a\tA\n"}},
                  "step45.pt.tsv:1: key 'a' is already in block 'general' (general.en.tsv:1); a "
                  "key belongs to one block\n"},
        CrossCase{"Portuguese missing",
                  {{"step2.en.tsv", "a\tA\nb\tB\n"}, {"step2.pt.tsv", "a\tA\n"}},
                  "step2.en.tsv:2: no translation of 'b' in step2.pt.tsv\n"},
        CrossCase{"each translation checked against English",
                  {{"step2.en.tsv", "a\tA\nb\tB\n"},
                   {"step2.pt.tsv", "a\tA\nb\tB\n"},
                   {"step2.de.tsv", "a\tA\nz\tZ\n"}},
                  "step2.en.tsv:2: no translation of 'b' in step2.de.tsv\n"
                  "step2.de.tsv:2: no English text for 'z' in step2.en.tsv\n"},
        CrossCase{"English-only key given in another translation",
                  {{"general.en.tsv", "enter_material_name\tE\n"},
                   {"general.de.tsv", "enter_material_name\tE\n"}},
                  "general.de.tsv:1: key 'enter_material_name' is English-only; remove it here\n"},
        CrossCase{"English missing",
                  {{"tooltips_step3.en.tsv", "a\tA\n"}, {"tooltips_step3.pt.tsv", "a\tA\nz\tZ\n"}},
                  "tooltips_step3.pt.tsv:2: no English text for 'z' in tooltips_step3.en.tsv\n"},
        CrossCase{"English-only key given in Portuguese",
                  {{"general.en.tsv", "enter_material_name\tE\n"},
                   {"general.pt.tsv", "enter_material_name\tE\n"}},
                  "general.pt.tsv:1: key 'enter_material_name' is English-only; remove it here\n"},
        CrossCase{"a block with one language so far is left to the completeness test",
                  {{"step45.en.tsv", "a\tA\n"}},
                  ""},
        CrossCase{"tooltip and text catalogues are separate",
                  {{"general.en.tsv", "a\tA\n"}, {"tooltips_base.en.tsv", "a\tTip\n"}},
                  ""},
        CrossCase{
            "special codes out of order",
            {{"characteristics.en.tsv", "A\tT\tD\nB\tT\tD\n"},
             {"characteristics.pt.tsv", "B\tT\tD\nA\tT\tD\n"}},
            "characteristics.pt.tsv:1: code 'B' out of order: the English file has 'A' here\n"}),
    [](const auto& info) {
      // Test names allow only letters, digits and underscores, so "key in two blocks, other
      // language" becomes "key_in_two_blocks__other_language".
      std::string name;
      // The cast to unsigned char below is needed because std::isalnum is undefined for negative
      // values, which a plain char can have.
      for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Follows one text from the file to the generated C++ literal. The dash becomes its three UTF-8
// bytes in octal, 342 200 224, and the question marks are escaped so that they cannot form a
// trigraph. The line feed is written as \012: an octal escape ends after three digits, so the 9
// behind it stays a character of its own, whereas a hexadecimal escape would swallow it.
TEST(CatalogueSource, GeneratedLiteralsKeepEveryByte) {
  std::vector<Problem> problems;
  std::vector<SourceFile> files{
      parsed("general.en.tsv", "k\tsay \"hi\" \\\\ — ?\?=\\n9\n", problems)};
  ASSERT_TRUE(problems.empty()) << joined(problems);
  const std::string source = generate_source(files);
  // The raw string holds the backslashes just as they must stand in the generated source.
  EXPECT_NE(source.find(R"({"k"sv, "say \"hi\" \\ \342\200\224 \?\?=\0129"sv})"), std::string::npos)
      << source;
  // The texts point at their array; the catalogues without entries are empty.
  EXPECT_NE(source.find(R"({"en"sv, {k_TEXTS_EN, 1}, {nullptr, 0}, {nullptr, 0}},)"),
            std::string::npos)
      << source;
  // This count is the number of languages; the 1 beside k_TEXTS_EN above is the number of its
  // entries.
  EXPECT_NE(source.find("constinit const Languages LANGUAGES{k_LANGUAGES, 1};"), std::string::npos);
}

// The language list follows the files: English first, as every other language's fallback,
// then the others by code, each once; the generated source lists them in that order.
struct LanguagesCase {
  const char* name;
  std::vector<std::string> paths;
  std::vector<std::string> expected;
};

class CatalogueSourceLanguages : public ::testing::TestWithParam<LanguagesCase> {};

TEST_P(CatalogueSourceLanguages, EnglishFirstThenByCode) {
  std::vector<Problem> problems;
  std::vector<SourceFile> files;
  // Each file gets the same key, even across blocks. That would be a problem for check_files,
  // which is not called here, as only the languages of the files matter.
  for (const std::string& path : GetParam().paths)
    files.push_back(parsed(path, "a\tA\n", problems));
  ASSERT_TRUE(problems.empty()) << joined(problems);
  EXPECT_EQ(language_codes(files), GetParam().expected);
  const std::string source = generate_source(files);
  // Searching from the array's declaration keeps an earlier mention of a code in the source from
  // counting.
  std::size_t at = source.find("k_LANGUAGES[]");
  ASSERT_NE(at, std::string::npos);
  for (const std::string& code : GetParam().expected) {
    // Each search starts at the previous match, so finding every code in turn also proves their
    // order.
    const std::size_t next = source.find("{\"" + code + "\"sv, ", at);
    ASSERT_NE(next, std::string::npos) << code << " missing or out of order";
    at = next;
  }
  // The written count reveals an extra language, which the search above would pass over.
  EXPECT_NE(
      source.find("LANGUAGES{k_LANGUAGES, " + std::to_string(GetParam().expected.size()) + "}"),
      std::string::npos);
}

// Spanish has only a step2 file and is listed all the same, so one file in any block adds a
// language. The last case has no English file, yet `en` still comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueSourceLanguages,
    ::testing::Values(
        LanguagesCase{"english_and_portuguese",
                      {"general.pt.tsv", "general.en.tsv", "step2.pt.tsv", "step2.en.tsv"},
                      {"en", "pt"}},
        LanguagesCase{"a_new_language_is_a_new_file",
                      {"general.pt.tsv", "general.en.tsv", "general.de.tsv", "step2.es.tsv"},
                      {"en", "de", "es", "pt"}},
        LanguagesCase{"english_always_first", {"general.pt.tsv"}, {"en", "pt"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvan::catalogue_source
