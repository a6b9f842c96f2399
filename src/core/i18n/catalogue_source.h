#pragma once

// The translators' side of the catalogue: reading and checking resources/i18n/*.tsv and
// turning them into C++ tables. Used by the build-time generator (src/tools/i18n_gen.cpp)
// and by the tests; the running program only sees the generated tables (catalogue_data.h).

#include <string>
#include <string_view>
#include <vector>

namespace orvan::catalogue_source {

enum class FileKind { text, tooltip, special };

// One entry of a file. `description` is used by the special-characteristics files only.
struct SourceEntry {
  std::string key;
  std::string text;
  std::string description;
  int line = 0;
};

struct SourceFile {
  std::string path;   // as given, for messages
  std::string block;  // "general", "step2", "tooltips_base", "characteristics", ...
  std::string language;
  FileKind kind = FileKind::text;
  int block_rank = 0;  // merge order within its catalogue
  std::vector<SourceEntry> entries;
};

// A problem in one file; line 0 means the file as a whole.
struct Problem {
  std::string path;
  int line = 0;
  std::string message;
};

// "path:line: message" (or "path: message" for line 0).
std::string format_problem(const Problem& problem);

// Splits a file name "<block>.<language>.tsv" (any directory prefix) into the file's place
// in the catalogues; a language is a two-letter lowercase code, and the first file of a
// new code adds that language. Returns false, with a problem, for a name that fits no
// catalogue.
bool classify_file(std::string_view path, SourceFile& file, std::vector<Problem>& problems);

// Parses the content of a classified file into its entries; every malformed line, unknown
// escape, stray brace or invalid UTF-8 adds a problem and the line is skipped.
void parse_file(std::string_view content, SourceFile& file, std::vector<Problem>& problems);

// Checks across files: duplicate keys within a language, a key in two blocks, texts that a
// translation lacks or that English lacks (the English-only keys excepted), special codes
// out of step with English.
void check_files(const std::vector<SourceFile>& files, std::vector<Problem>& problems);

// Keys that exist in English only, by design.
bool is_english_only_key(std::string_view key);

// The languages of `files`: English first, as the fallback of every other, then the
// others by code.
std::vector<std::string> language_codes(const std::vector<SourceFile>& files);

// The C++ source holding the tables of catalogue_data.h.
std::string generate_source(const std::vector<SourceFile>& files);

}  // namespace orvan::catalogue_source
