/*
 * Checks the CSV reader and writer against literal texts. The reader hands each record to a
 * callback as field views plus an end offset, and parse gathers those records with the final
 * result so that a test can compare both. The cases cover line endings, quoting, an open quote at
 * the end, reported offsets and stopping early. The writer is checked field by field, then by
 * feeding its output back through the same reader.
 */
#include "core/materials/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvan {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Holds owned copies of the fields, so the records can be compared after the reader has returned,
// whatever its views pointed at.
struct Parsed {
  Records records;
  CsvParseResult result;
};

Parsed parse(std::string_view text) {
  Parsed p;
  p.result = parse_csv(text, [&](std::span<const std::string_view> fields, std::size_t) {
    p.records.emplace_back(fields.begin(), fields.end());
    // Returning true asks for the next record; a handler returning false ends the parse early.
    return true;
  });
  return p;
}

struct Case {
  const char* label;
  std::string_view text;
  Records expected;
  // Defaults to true, so just the cases with an unclosed quote need to name it.
  bool complete = true;
};

TEST(CsvReader, SplitsRecordsAndFields) {
  const Case cases[] = {
      {"LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"CR alone", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
      {"mixed endings", "a\rb\nc\r\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"no final break", "a,b", {{"a", "b"}}},
      {"empty lines skipped", "\r\n\na\r\n\r\n\rb\n\n", {{"a"}, {"b"}}},
      {"quoted comma", "\"Alum, fine\",x\n", {{"Alum, fine", "x"}}},
      {"doubled quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
      {"line breaks inside quotes", "\"a\r\nb\nc\rd\",e\n", {{"a\r\nb\nc\rd", "e"}}},
      {"empty fields", ",,\n", {{"", "", ""}}},
      {"trailing comma at end of text", "a,", {{"a", ""}}},
      {"empty quoted field", "\"\",x", {{"", "x"}}},
      {"quote inside an unquoted field is literal", "ab\"c,d\n", {{"ab\"c", "d"}}},
      {"text after a closing quote is kept", "\"ab\"c,d\n", {{"abc", "d"}}},
      {"blank before a quote: not a quoted field", " \"a,b\"\n", {{" \"a", "b\""}}},
      {"quoted field ends the text", "a,\"b\"", {{"a", "b"}}},
      {"blanks are kept", " a , b \n", {{" a ", " b "}}},
      {"NUL byte is data", std::string_view("a\0b\n", 4), {{std::string("a\0b", 3)}}},
      {"unterminated quote drops the last record", "a,b\n\"open,x\ny\n", {{"a", "b"}}, false},
      {"lone quote at the end", "a\n\"", {{"a"}}, false},
  };
  // The NUL case gives its length of 4 because a view built from the bare literal would end at the
  // NUL.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Parsed p = parse(c.text);
    EXPECT_EQ(p.records, c.expected);
    EXPECT_EQ(p.result.complete, c.complete);
  }
}

TEST(CsvReader, ReportsWhereTheOpenQuoteBegan) {
  const Parsed p = parse("a\r\nb,\"never closed\r\n");
  ASSERT_FALSE(p.result.complete);
  // The offset is that of the quote, not of its record: "a\r\n" fills bytes 0 to 2 and "b," bytes
  // 3 and 4, so the quote is byte 5.
  EXPECT_EQ(p.result.error_offset, 5u);
}

TEST(CsvReader, EndOffsetsIncludeTheLineBreakAndHandlerCanStop) {
  std::vector<std::size_t> ends;
  const std::string_view text = "a\r\nb\nc";
  parse_csv(text, [&](std::span<const std::string_view>, std::size_t end) {
    ends.push_back(end);
    // False on the second record stops the parse, so "c" adds no third offset. The first record
    // ends at 3, after CR LF, and the second at 5, after LF.
    return ends.size() < 2;
  });
  EXPECT_EQ(ends, (std::vector<std::size_t>{3, 5}));
}

TEST(CsvWriter, QuotesOnlyWhenNeeded) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {" blanks ", " blanks "},
      {"A, V, \xE2\x80\xA2", "\"A, V, \xE2\x80\xA2\""},
      {"5\" lump", "\"5\"\" lump\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
  };
  // A comma, a quote, CR or LF brings on quoting, and inner quotes are doubled. Blanks and empty
  // text stay bare, which loses nothing because the reader keeps blanks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(csv_field(c.in), c.out);
  }
}

TEST(CsvWriter, RecordsEndWithCrLfAndReadBackUnchanged) {
  const std::vector<std::string> fields = {"Alum, fine", "",   "say \"x\"", "a\r\nb",
                                           " ",          "\"", "end"};
  std::string text;
  append_csv_record(text, std::span<const std::string>(fields));
  // The second call must add to the text rather than replace it, and the CR LF of the first record
  // is what keeps the two apart.
  append_csv_record(text, std::span<const std::string>(fields));
  EXPECT_TRUE(text.ends_with("end\r\n"));
  const Parsed p = parse(text);
  EXPECT_TRUE(p.result.complete);
  EXPECT_EQ(p.records, (Records{fields, fields}));
}

}  // namespace
}  // namespace orvan
