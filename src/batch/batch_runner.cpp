#include "batch/batch_runner.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "batch/batch_results.h"
#include "core/base/terminal_text.h"
#include "core/design/design_json.h"
#include "core/design/design_session.h"
#include "core/explorer/sweep/explorer_json.h"
#include "core/materials/material_table.h"

namespace orvan {

namespace {
std::string where(const std::string& source, int line) {
  return line > 0 ? source + ":" + std::to_string(line) : source;
}
// The line of `member` ("step2.flight") in a whole document: its step object's name, then
// the member's name after it. 0 when the text does not show it plainly.
int member_line(std::string_view text, const std::string& member) {
  const std::size_t dot = member.find('.');
  const std::string step = "\"" + member.substr(0, dot) + "\"";
  const std::string name = "\"" + member.substr(dot + 1) + "\"";
  const std::size_t at_step = text.find(step);
  if (at_step == std::string_view::npos) return 0;
  const std::size_t at = text.find(name, at_step);
  if (at == std::string_view::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

bool is_json_lines(const std::string& name) {
  const std::string ext = std::filesystem::path(name).extension().string();
  return ext == ".jsonl" || ext == ".ndjson";
}
}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd), buffer_(1 << 16) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() { drain(); }

bool DescriptorBuffer::drain() {
  const char* data = pbase();
  std::size_t left = static_cast<std::size_t>(pptr() - pbase());
  while (left > 0 && error_ == 0) {
    const ssize_t put = ::write(fd_, data, left);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      error_ = put < 0 ? errno : EIO;
      break;
    }
    data += put;
    left -= static_cast<std::size_t>(put);
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorBuffer::sync() { return drain() ? 0 : -1; }

BatchRunner::BatchRunner(BatchOutput mode, std::ostream& out, std::ostream& err,
                         StartupOptions options)
    : mode_(mode), out_(out), err_(err), app_(std::move(options)) {
  // The alternatives of --explore and of the report come from the desktop program's sweep.
  use_explorer_alternatives(app_);
}

void BatchRunner::invalid(const std::string& source, int line, const std::string& problem) {
  ++counts_.invalid;
  // The problem may quote the document and the source is a file name: neither reaches the
  // terminal with its control characters.
  err_ << terminal_text(where(source, line) + ": error: " + problem) << '\n';
  // In JSON mode every input design gives one output line, so outputs pair with inputs.
  if (mode_ == BatchOutput::json) {
    nlohmann::ordered_json j = {{"source", source},
                                {"line", line > 0 ? nlohmann::ordered_json(line) : nullptr},
                                {"status", "invalid"},
                                {"error", problem}};
    out_ << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  }
}

bool BatchRunner::flush_output() {
  if (counts_.write_failed) return false;
  // A stream without a file behind it (--pdf alone) prints nothing and cannot fail.
  if (out_.rdbuf() == nullptr) return true;
  out_.flush();
  if (out_.good()) return true;
  const auto* descriptor = dynamic_cast<const DescriptorBuffer*>(out_.rdbuf());
  const int error = descriptor != nullptr ? descriptor->error() : 0;
  counts_.write_failed = true;
  write_error_ = error != 0 ? std::strerror(error) : "the output stream failed";
  return false;
}

void BatchRunner::run_text(std::string_view text, const std::string& source, int line) {
  if (counts_.write_failed) return;
  const DesignReadResult read = design_from_json(text);
  if (const DesignError* error = std::get_if<DesignError>(&read)) {
    invalid(source, line, error->text("en"));
    return;
  }
  const DesignDocument& doc = std::get<DesignDocument>(read);
  if (mode_ == BatchOutput::explore) {
    explore(doc, source, line);
    return;
  }
  fresh_starts_.start(app_, doc.language, doc.unit_system);
  replay_design_steps(app_, doc);
  for (const ReplacedOption& r : replaced_options(doc, capture_design(app_))) {
    const int at = line > 0 ? line : member_line(text, r.member);
    err_ << terminal_text(where(source, at) + ": warning: " + r.member + " \"" + r.written +
                          "\" is not offered for this design; it uses \"" + r.used + "\"")
         << '\n';
  }
  if (hook_) hook_(app_, source, line);
  const int stop = design_stop_step(app_);
  if (stop > 5) {
    ++counts_.complete;
  } else {
    ++counts_.stopped;
  }
  if (mode_ == BatchOutput::json) {
    out_ << design_results_json(app_, source, line) << '\n';
  } else {
    // Reports one after the other, a form feed between them: one per printed page.
    if (!first_report_) out_ << "\f\n";
    first_report_ = false;
    out_ << app_.build_report_text();
  }
  if (stop <= 5) report_stop(source, line, stop);
}

std::string BatchRunner::required_checks(int stop) const {
  const std::vector<ValidationRow>* rows[] = {
      &app_.step1.screen().validation_rows, &app_.step2.screen().validation_rows,
      &app_.step3.screen().validation_rows, &app_.step4.screen().validation_rows,
      &app_.step5.screen().validation_rows};
  std::string keys;
  if (stop < 1 || stop > 5) return keys;
  for (const ValidationRow& row : *rows[stop - 1])
    if (row.status.status() == CheckStatus::required) keys += ' ' + row.key;
  return keys;
}

void BatchRunner::report_stop(const std::string& source, int line, int stop) {
  // One write: the error stream is unbuffered.
  const std::string said = where(source, line) + ": stopped at Step " + std::to_string(stop) + ":" +
                           required_checks(stop);
  err_ << terminal_text(said) + '\n';
}

void BatchRunner::explore(const DesignDocument& doc, const std::string& source, int line) {
  // The design opened as the desktop program opens it, then explored as its explorer window
  // and its report explore it.
  fresh_starts_.start(app_, doc.language, doc.unit_system);
  replay_design_steps(app_, doc);
  const std::vector<ExplorerRow> rows = app_.alternatives();
  if (rows.empty()) {
    // The document was read: a design that stops before there is a duty to explore is no
    // bad input, it has no alternative, as one whose alternatives all fail has none.
    ++counts_.stopped;
    const int stop = design_stop_step(app_);
    const std::string said =
        stop <= 5 ? where(source, line) + ": cannot be explored: stopped at Step " +
                        std::to_string(stop) + ":" + required_checks(stop)
                  : where(source, line) + ": cannot be explored: it gives no alternative";
    err_ << terminal_text(said) + '\n';
    return;
  }
  bool any_feasible = false;
  for (const ExplorerRow& row : rows) {
    out_ << explorer_row_json(row, source, line) << '\n';
    any_feasible = any_feasible || row.feasible;
  }
  if (any_feasible) {
    ++counts_.complete;
  } else {
    ++counts_.stopped;
    err_ << terminal_text(where(source, line)) << ": no alternative passes every check\n";
  }
}

void BatchRunner::run_line(std::string_view line, const std::string& source, int number) {
  if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.find_first_not_of(" \t") == std::string_view::npos) return;
  run_text(line, source, number);
  // Each result leaves at once: a later line that fails, or a killed run, loses nothing
  // already computed.
  flush_output();
}

void BatchRunner::run_lines(std::string_view text, const std::string& source) {
  int number = 0;
  while (!text.empty() && !counts_.write_failed) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    run_line(line, source, number);
  }
}

void BatchRunner::run_stream(std::istream& in, const std::string& source) {
  std::string line;
  for (int number = 1; !counts_.write_failed && std::getline(in, line); ++number) {
    run_line(line, source, number);
    // A very long line does not keep its room for the ordinary ones after it.
    if (line.capacity() > (std::size_t{1} << 20)) std::string().swap(line);
  }
  if (in.bad() && !counts_.write_failed) {
    invalid(source, 0, "the input could not be read to its end.");
    flush_output();
  }
}

void BatchRunner::run_file(const std::string& name) {
  if (counts_.write_failed) return;
  if (name == "-") {
    run_stream(std::cin, "<stdin>");
    return;
  }
  if (is_json_lines(name)) {
    std::error_code ec;
    const auto type = std::filesystem::status(name, ec).type();
    errno = 0;
    std::ifstream in;
    if (type == std::filesystem::file_type::regular) in.open(name, std::ios::binary);
    if (!in.is_open()) {
      const int error = type == std::filesystem::file_type::not_found ? ENOENT
                        : type != std::filesystem::file_type::regular ? EINVAL
                        : errno != 0                                  ? errno
                                                                      : EIO;
      invalid(name, 0,
              "the file cannot be read (" +
                  std::string(error == EINVAL ? "not a regular file" : std::strerror(error)) +
                  ": " + name + ").");
      flush_output();
      return;
    }
    run_stream(in, name);
    return;
  }
  std::string bytes, error;
  if (!read_file_bytes(name, bytes, error)) {
    invalid(name, 0, "the file cannot be read (" + error + ").");
  } else {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    run_text(bytes, name, 0);
  }
  flush_output();
}

}  // namespace orvan
