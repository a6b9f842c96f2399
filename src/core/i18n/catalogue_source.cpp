#include "core/i18n/catalogue_source.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "core/i18n/catalogue.h"

namespace orvan::catalogue_source {
namespace {

struct BlockInfo {
  std::string_view name;
  FileKind kind;
  int rank;
};

// Merge order of the blocks inside each catalogue.
constexpr std::array<BlockInfo, 11> BLOCKS{{
    {"general", FileKind::text, 0},
    {"step2", FileKind::text, 1},
    {"step3", FileKind::text, 2},
    {"step45", FileKind::text, 3},
    {"closing", FileKind::text, 4},
    {"report", FileKind::text, 5},
    {"about", FileKind::text, 6},
    {"tooltips_base", FileKind::tooltip, 0},
    {"tooltips_step3", FileKind::tooltip, 1},
    {"tooltips_step45", FileKind::tooltip, 2},
    {"characteristics", FileKind::special, 0},
}};

constexpr std::array<std::string_view, 3> ENGLISH_ONLY_KEYS{
    "manual_entry_status", "enter_material_name", "material_storage"};

std::string in_quotes(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string where(const std::string& path, int line) { return path + ":" + std::to_string(line); }

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid
// (overlong forms, surrogates and code points above U+10FFFF are rejected).
std::size_t utf8_sequence_length(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return 1;
  std::size_t n = 0;
  std::uint32_t cp = 0;
  std::uint32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8_sequence_length(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool is_identifier(std::string_view key) {
  if (key.empty()) return false;
  const auto alpha = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  if (!alpha(key.front())) return false;
  return std::all_of(key.begin(), key.end(),
                     [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

// Special codes are letters or the bullet, so only blanks and control characters are out.
bool is_code(std::string_view code) {
  return !code.empty() && std::none_of(code.begin(), code.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
  });
}

// Decodes \n, \t and \\; returns the offending escape text on failure.
bool unescape(std::string_view raw, std::string& out, std::string& bad_escape) {
  out.clear();
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    if (i + 1 == raw.size()) {
      bad_escape = "\\";
      return false;
    }
    const char c = raw[++i];
    if (c == 'n') {
      out += '\n';
    } else if (c == 't') {
      out += '\t';
    } else if (c == '\\') {
      out += '\\';
    } else {
      bad_escape = std::string("\\") + c;
      if (static_cast<unsigned char>(c) >= 0x80) {
        bad_escape.append(raw.substr(i + 1, utf8_sequence_length(raw, i) - 1));
      }
      return false;
    }
  }
  return true;
}

// Braces may only form the placeholders {name} and {path}, and {page} and {pages} of the
// printed report's page numbers.
bool check_braces(std::string_view text, std::string& message) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '}') {
      message =
          "stray '}' (only the placeholders {name}, {path}, {page} and {pages} may use braces)";
      return false;
    }
    if (text[i] != '{') continue;
    const std::size_t close = text.find('}', i + 1);
    const std::size_t next_open = text.find('{', i + 1);
    if (close == std::string_view::npos || next_open < close) {
      message =
          "stray '{' (only the placeholders {name}, {path}, {page} and {pages} may use braces)";
      return false;
    }
    const std::string_view inner = text.substr(i + 1, close - i - 1);
    if (inner != "name" && inner != "path" && inner != "page" && inner != "pages") {
      message = "placeholder {" + std::string(inner) +
                "} not allowed (only {name}, {path}, {page} and {pages})";
      return false;
    }
    i = close;
  }
  return true;
}

bool has_control_character(std::string_view s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::vector<std::string_view> split_tabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

// Decodes one text column; adds a problem and returns false when it is not acceptable.
bool read_text(std::string_view raw, const char* what, const SourceFile& file, int line,
               std::string& out, std::vector<Problem>& problems) {
  if (has_control_character(raw)) {
    problems.push_back({file.path, line, std::string("control character in ") + what});
    return false;
  }
  std::string bad;
  if (!unescape(raw, out, bad)) {
    problems.push_back(
        {file.path, line, "unknown escape '" + bad + "' in " + what + " (only \\n, \\t and \\\\)"});
    return false;
  }
  if (out.empty()) {
    problems.push_back({file.path, line, std::string("empty ") + what});
    return false;
  }
  std::string message;
  if (!check_braces(out, message)) {
    problems.push_back({file.path, line, message});
    return false;
  }
  return true;
}

void append_literal(std::string& out, std::string_view s) {
  static constexpr char DIGITS[] = "01234567";
  out += '"';
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\' || c == '?') {
      out += '\\';
      out += ch;
    } else if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else {
      // Octal escapes are at most three digits, so a following digit cannot join them.
      out += '\\';
      out += DIGITS[(c >> 6) & 7];
      out += DIGITS[(c >> 3) & 7];
      out += DIGITS[c & 7];
    }
  }
  out += '"';
}

std::vector<const SourceFile*> files_of(const std::vector<SourceFile>& files, FileKind kind,
                                        std::string_view language) {
  std::vector<const SourceFile*> out;
  for (const SourceFile& f : files) {
    if (f.kind == kind && f.language == language) out.push_back(&f);
  }
  std::stable_sort(out.begin(), out.end(), [](const SourceFile* a, const SourceFile* b) {
    return a->block_rank < b->block_rank;
  });
  return out;
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The array goes into `out`; returns the table's initialiser, which points at it.
std::string emit_table(std::string& out, const std::vector<SourceFile>& files, FileKind kind,
                       std::string_view language, std::string_view name) {
  std::vector<const SourceEntry*> entries;
  for (const SourceFile* f : files_of(files, kind, language)) {
    for (const SourceEntry& e : f->entries) entries.push_back(&e);
  }
  if (entries.empty()) return "{nullptr, 0}";
  const std::string array = "k_" + std::string(name);
  out += "constexpr Entry " + array + "[] = {\n";
  for (const SourceEntry* e : entries) {
    out += "    {";
    append_literal(out, e->key);
    out += "sv, ";
    append_literal(out, e->text);
    out += "sv},\n";
  }
  out += "};\n";
  out += "\n";
  return "{" + array + ", " + std::to_string(entries.size()) + "}";
}

std::string emit_special(std::string& out, const std::vector<SourceFile>& files,
                         std::string_view language, std::string_view name) {
  std::vector<const SourceEntry*> entries;
  for (const SourceFile* f : files_of(files, FileKind::special, language)) {
    for (const SourceEntry& e : f->entries) entries.push_back(&e);
  }
  if (entries.empty()) return "{nullptr, 0}";
  const std::string array = "k_" + std::string(name);
  out += "constexpr SpecialEntry " + array + "[] = {\n";
  for (const SourceEntry* e : entries) {
    out += "    {";
    append_literal(out, e->key);
    out += "sv, ";
    append_literal(out, e->text);
    out += "sv, ";
    append_literal(out, e->description);
    out += "sv},\n";
  }
  out += "};\n";
  out += "\n";
  return "{" + array + ", " + std::to_string(entries.size()) + "}";
}

}  // namespace

std::string format_problem(const Problem& problem) {
  if (problem.line <= 0) return problem.path + ": " + problem.message;
  return where(problem.path, problem.line) + ": " + problem.message;
}

bool is_english_only_key(std::string_view key) {
  return std::find(ENGLISH_ONLY_KEYS.begin(), ENGLISH_ONLY_KEYS.end(), key) !=
         ENGLISH_ONLY_KEYS.end();
}

bool classify_file(std::string_view path, SourceFile& file, std::vector<Problem>& problems) {
  file.path = std::string(path);
  const std::size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto fail = [&] {
    problems.push_back({file.path, 0,
                        "unexpected file name; expected <block>.<language>.tsv with language a "
                        "two-letter lowercase code and block one of "
                        "general, step2, step3, step45, closing, report, about, tooltips_base, "
                        "tooltips_step3, tooltips_step45, characteristics"});
    return false;
  };
  constexpr std::string_view suffix = ".tsv";
  if (name.size() < suffix.size() || name.substr(name.size() - suffix.size()) != suffix) {
    return fail();
  }
  const std::string_view stem = name.substr(0, name.size() - suffix.size());
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string_view::npos) return fail();
  const std::string_view block = stem.substr(0, dot);
  const std::string_view language = stem.substr(dot + 1);
  const auto lowercase = [](char c) { return c >= 'a' && c <= 'z'; };
  if (language.size() != 2 || !std::all_of(language.begin(), language.end(), lowercase)) {
    return fail();
  }
  const auto it = std::find_if(BLOCKS.begin(), BLOCKS.end(),
                               [&](const BlockInfo& b) { return b.name == block; });
  if (it == BLOCKS.end()) return fail();
  file.block = std::string(block);
  file.language = std::string(language);
  file.kind = it->kind;
  file.block_rank = it->rank;
  return true;
}

void parse_file(std::string_view content, SourceFile& file, std::vector<Problem>& problems) {
  if (content.substr(0, 3) == "\xEF\xBB\xBF") {
    problems.push_back({file.path, 1, "byte-order mark not allowed (UTF-8 without BOM)"});
    content.remove_prefix(3);
  }
  const std::size_t columns = file.kind == FileKind::special ? 3 : 2;
  int line_no = 0;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t end = content.find('\n', start);
    const std::string_view line =
        content.substr(start, end == std::string_view::npos ? end : end - start);
    start = end == std::string_view::npos ? content.size() : end + 1;
    ++line_no;
    if (line.find('\r') != std::string_view::npos) {
      problems.push_back({file.path, line_no, "carriage return (use LF line endings)"});
      continue;
    }
    if (!valid_utf8(line)) {
      problems.push_back({file.path, line_no, "invalid UTF-8"});
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = split_tabs(line);
    if (fields.size() < columns) {
      problems.push_back({file.path, line_no,
                          columns == 3 ? "malformed line: expected code<TAB>title<TAB>description"
                                       : "malformed line: expected key<TAB>text"});
      continue;
    }
    if (fields.size() > columns) {
      problems.push_back({file.path, line_no, "unexpected tab in text (write \\t)"});
      continue;
    }
    SourceEntry entry;
    entry.line = line_no;
    entry.key = std::string(fields[0]);
    const bool key_ok =
        file.kind == FileKind::special ? is_code(entry.key) : is_identifier(entry.key);
    if (!key_ok) {
      problems.push_back({file.path, line_no, "malformed key " + in_quotes(entry.key)});
      continue;
    }
    const char* text_name = file.kind == FileKind::special ? "title" : "text";
    if (!read_text(fields[1], text_name, file, line_no, entry.text, problems)) continue;
    if (columns == 3 &&
        !read_text(fields[2], "description", file, line_no, entry.description, problems)) {
      continue;
    }
    file.entries.push_back(std::move(entry));
  }
}

void check_files(const std::vector<SourceFile>& files, std::vector<Problem>& problems) {
  struct Seen {
    const SourceFile* file;
    int line;
  };
  // Key -> where it was first met, per catalogue and per (catalogue, language).
  std::map<std::pair<FileKind, std::string>, Seen> block_of;
  std::map<std::tuple<FileKind, std::string, std::string>, Seen> defined;

  std::vector<const SourceFile*> ordered;
  for (const SourceFile& f : files) ordered.push_back(&f);
  std::stable_sort(ordered.begin(), ordered.end(), [](const SourceFile* a, const SourceFile* b) {
    return std::tie(a->kind, a->block_rank, a->language) <
           std::tie(b->kind, b->block_rank, b->language);
  });

  for (const SourceFile* f : ordered) {
    for (const SourceEntry& e : f->entries) {
      const auto [it, fresh] = block_of.try_emplace({f->kind, e.key}, Seen{f, e.line});
      if (!fresh && it->second.file->block != f->block) {
        problems.push_back({f->path, e.line,
                            "key " + in_quotes(e.key) + " is already in block " +
                                in_quotes(it->second.file->block) + " (" +
                                where(it->second.file->path, it->second.line) +
                                "); a key belongs to one block"});
        continue;
      }
      const auto [dit, dfresh] =
          defined.try_emplace({f->kind, f->language, e.key}, Seen{f, e.line});
      if (!dfresh) {
        problems.push_back({f->path, e.line,
                            "duplicate key " + in_quotes(e.key) + " (first at " +
                                where(dit->second.file->path, dit->second.line) + ")"});
      }
      if (f->kind == FileKind::text && f->language != LANGUAGE_EN && is_english_only_key(e.key)) {
        problems.push_back(
            {f->path, e.line, "key " + in_quotes(e.key) + " is English-only; remove it here"});
      }
    }
  }

  // Pair each translation of a block with its English file; a block with one file only is
  // left to the completeness test, so that a half-finished block does not stop everyone's
  // build.
  for (const BlockInfo& block : BLOCKS) {
    const SourceFile* en = nullptr;
    for (const SourceFile& f : files) {
      if (f.block == block.name && f.language == LANGUAGE_EN) en = &f;
    }
    if (en == nullptr) continue;
    const auto has = [](const SourceFile* f, const std::string& key) {
      return std::any_of(f->entries.begin(), f->entries.end(),
                         [&](const SourceEntry& e) { return e.key == key; });
    };
    for (const SourceFile& translation : files) {
      if (translation.block != block.name || translation.language == LANGUAGE_EN) continue;
      const SourceFile* other = &translation;
      for (const SourceEntry& e : en->entries) {
        if (block.kind == FileKind::text && is_english_only_key(e.key)) continue;
        if (!has(other, e.key)) {
          problems.push_back(
              {en->path, e.line, "no translation of " + in_quotes(e.key) + " in " + other->path});
        }
      }
      for (const SourceEntry& e : other->entries) {
        if (!has(en, e.key)) {
          problems.push_back(
              {other->path, e.line, "no English text for " + in_quotes(e.key) + " in " + en->path});
        }
      }
      if (block.kind == FileKind::special) {
        const std::size_t n = std::min(en->entries.size(), other->entries.size());
        for (std::size_t i = 0; i < n; ++i) {
          if (en->entries[i].key != other->entries[i].key && has(en, other->entries[i].key)) {
            problems.push_back({other->path, other->entries[i].line,
                                "code " + in_quotes(other->entries[i].key) +
                                    " out of order: the English file has " +
                                    in_quotes(en->entries[i].key) + " here"});
            break;
          }
        }
      }
    }
  }
}

std::vector<std::string> language_codes(const std::vector<SourceFile>& files) {
  std::set<std::string> others;
  for (const SourceFile& f : files) {
    if (f.language != LANGUAGE_EN) others.insert(f.language);
  }
  std::vector<std::string> codes{std::string(LANGUAGE_EN)};
  codes.insert(codes.end(), others.begin(), others.end());
  return codes;
}

std::string generate_source(const std::vector<SourceFile>& files) {
  std::string out =
      "// Generated from resources/i18n/*.tsv by orvan_i18n_gen. Do not edit.\n"
      "#include \"core/i18n/catalogue_data.h\"\n\n"
      "namespace orvan::catalogue_data {\n"
      "namespace {\n"
      "using namespace std::string_view_literals;\n\n";
  const std::vector<std::string> codes = language_codes(files);
  std::string list = "constexpr Language k_LANGUAGES[] = {\n";
  for (const std::string& code : codes) {
    const std::string suffix = "_" + upper(code);
    const std::string texts = emit_table(out, files, FileKind::text, code, "TEXTS" + suffix);
    const std::string tooltips =
        emit_table(out, files, FileKind::tooltip, code, "TOOLTIPS" + suffix);
    const std::string special = emit_special(out, files, code, "SPECIAL" + suffix);
    list += "    {";
    append_literal(list, code);
    list += "sv, " + texts + ", " + tooltips + ", " + special + "},\n";
  }
  list += "};\n";
  return out + list + "}  // namespace\n\nconstinit const Languages LANGUAGES{k_LANGUAGES, " +
         std::to_string(codes.size()) + "};\n\n}  // namespace orvan::catalogue_data\n";
}

}  // namespace orvan::catalogue_source
