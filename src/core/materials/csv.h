#pragma once

// Comma-separated values as the material tables use them: comma separator, double-quote
// quoting with doubled quotes inside, records ended by CR LF, LF or CR, line breaks
// allowed inside quoted fields. Works on bytes; encoding checks belong to the caller.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace orvan {

// The UTF-8 byte-order mark a spreadsheet may put before a table.
inline constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

struct CsvParseResult {
  bool complete = true;          // false: the text ended inside a quoted field
  std::size_t error_offset = 0;  // where that unterminated field began
};

// Called once per record, empty lines excluded. `end_offset` is the offset just past the
// record (its line break included). Return false to stop parsing.
using CsvRecordHandler =
    std::function<bool(std::span<const std::string_view> fields, std::size_t end_offset)>;

// A quote opens a quoted field only at the start of a field; elsewhere it is an ordinary
// character, as are characters that follow a closing quote. An unterminated quoted field
// at the end drops that last record and reports the failure.
CsvParseResult parse_csv(std::string_view text, const CsvRecordHandler& on_record);

// The field as written: quoted when it holds a comma, a quote, CR or LF.
std::string csv_field(std::string_view field);

// Appends one record: fields joined by commas, ended by CR LF.
void append_csv_record(std::string& out, std::span<const std::string> fields);
void append_csv_record(std::string& out, std::span<const std::string_view> fields);

}  // namespace orvan
