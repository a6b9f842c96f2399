#include "core/materials/csv.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvan {

namespace {

enum class State { start_record, start_field, in_field, in_quoted, quote_in_quoted };

// Collects the fields of one record in a single buffer so that a steady stream of
// records allocates nothing after the first few.
class RecordBuilder {
 public:
  void add(char c) { buf_.push_back(c); }
  void add(std::string_view run) { buf_.append(run); }
  void end_field() {
    bounds_.emplace_back(start_, buf_.size() - start_);
    start_ = buf_.size();
  }
  std::span<const std::string_view> views() {
    views_.clear();
    for (const auto& [off, len] : bounds_) views_.emplace_back(buf_.data() + off, len);
    return views_;
  }
  void clear() {
    buf_.clear();
    bounds_.clear();
    start_ = 0;
  }

 private:
  std::string buf_;
  std::vector<std::pair<std::size_t, std::size_t>> bounds_;
  std::vector<std::string_view> views_;
  std::size_t start_ = 0;
};

bool is_line_break(char c) { return c == '\r' || c == '\n'; }

}  // namespace

CsvParseResult parse_csv(std::string_view text, const CsvRecordHandler& on_record) {
  RecordBuilder rec;
  State state = State::start_record;
  std::size_t quote_start = 0;
  const std::size_t n = text.size();
  std::size_t i = 0;

  // Ends the record at the line break at i (CR LF counts as one) and hands it over.
  const auto finish_record = [&]() -> bool {
    if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    ++i;
    const bool go_on = on_record(rec.views(), std::min(i, n));
    rec.clear();
    state = State::start_record;
    return go_on;
  };

  while (i < n) {
    const char c = text[i];
    switch (state) {
      case State::start_record:
        if (is_line_break(c)) {
          // Empty line: skipped (CR LF as one break).
          if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
          ++i;
          continue;
        }
        state = State::start_field;
        continue;  // same character, now at the start of a field
      case State::start_field:
        if (c == '"') {
          quote_start = i;
          state = State::in_quoted;
          ++i;
        } else if (c == ',') {
          rec.end_field();
          ++i;
        } else if (is_line_break(c)) {
          rec.end_field();
          if (!finish_record()) return {};
        } else {
          state = State::in_field;
        }
        continue;
      case State::in_field: {
        // Copy the run up to the next separator in one go.
        std::size_t j = i;
        while (j < n && text[j] != ',' && !is_line_break(text[j])) ++j;
        rec.add(text.substr(i, j - i));
        i = j;
        if (i == n) break;
        rec.end_field();
        if (text[i] == ',') {
          state = State::start_field;
          ++i;
        } else if (!finish_record()) {
          return {};
        }
        continue;
      }
      case State::in_quoted: {
        std::size_t j = i;
        while (j < n && text[j] != '"') ++j;
        rec.add(text.substr(i, j - i));
        i = j;
        if (i < n) {
          state = State::quote_in_quoted;
          ++i;
        }
        continue;
      }
      case State::quote_in_quoted:
        if (c == '"') {
          rec.add('"');
          state = State::in_quoted;
          ++i;
        } else if (c == ',') {
          rec.end_field();
          state = State::start_field;
          ++i;
        } else if (is_line_break(c)) {
          rec.end_field();
          if (!finish_record()) return {};
        } else {
          state = State::in_field;
        }
        continue;
    }
  }

  switch (state) {
    case State::start_record:
      return {};
    case State::in_quoted:
      return {false, quote_start};
    default:
      // Last record without a final line break (a trailing comma adds an empty field).
      rec.end_field();
      on_record(rec.views(), n);
      return {};
  }
}

std::string csv_field(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string out;
  out.reserve(field.size() + 2);
  out.push_back('"');
  for (char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

namespace {

template <typename Field>
void append_record(std::string& out, std::span<const Field> fields) {
  bool first = true;
  for (const auto& f : fields) {
    if (!first) out.push_back(',');
    first = false;
    out += csv_field(f);
  }
  out += "\r\n";
}

}  // namespace

void append_csv_record(std::string& out, std::span<const std::string> fields) {
  append_record(out, fields);
}

void append_csv_record(std::string& out, std::span<const std::string_view> fields) {
  append_record(out, fields);
}

}  // namespace orvan
