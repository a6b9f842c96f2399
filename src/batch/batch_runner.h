#pragma once

// The batch program's work, without its option parsing: designs read from files or JSON
// lines, each replayed through one reused model, and printed as report text or as JSON.
// Messages here are for developers and scripts and stay English.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "core/design/design_session.h"
#include "core/explorer/sweep/design_explorer.h"

namespace orvan {

// report: the report text; json: one results object per design; explore: one object per
// alternative of each design (the design explorer's rows).
enum class BatchOutput { report, json, explore };

// Standard output as a stream that remembers why a write failed (the system's error
// number), which an ordinary stream forgets.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
  // The error number of the first failed write; 0 while none failed.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool drain();
  int fd_;
  int error_ = 0;
  std::vector<char> buffer_;
};

struct BatchCounts {
  int complete = 0;
  int stopped = 0;
  int invalid = 0;
  bool write_failed = false;
  // 0: every design completed; 1: some stopped before the end; 2: some input was bad;
  // 3: the results could not be written. Exploring, a design with a feasible alternative
  // counts as complete, one without as stopped.
  int exit_code() const { return write_failed ? 3 : invalid > 0 ? 2 : stopped > 0 ? 1 : 0; }
};

class BatchRunner {
 public:
  BatchRunner(BatchOutput mode, std::ostream& out, std::ostream& err, StartupOptions options = {});

  // One design document; `line` 0 when the text is a whole file.
  void run_text(std::string_view text, const std::string& source, int line);
  // One design per non-blank line.
  void run_lines(std::string_view text, const std::string& source);
  // The same, read as it comes: one line in memory at a time, each result written out
  // before the next line is read.
  void run_stream(std::istream& in, const std::string& source);
  // A .jsonl or .ndjson file holds one design per line, any other file one design;
  // "-" reads standard input as JSON lines.
  void run_file(const std::string& name);

  // Runs after each design is replayed, before its output is printed (--pdf).
  using DesignHook =
      std::function<void(ScrewConveyorApp& app, const std::string& source, int line)>;
  void set_design_hook(DesignHook hook) { hook_ = std::move(hook); }

  const BatchCounts& counts() const { return counts_; }
  // Why the results could not be written ("No space left on device"); empty while they
  // could. Once it fails, nothing more is read or run.
  const std::string& write_error() const { return write_error_; }
  // Flushes the results and checks that they reached their file; false on a failure.
  bool flush_output();
  ScrewConveyorApp& app() { return app_; }

 private:
  void invalid(const std::string& source, int line, const std::string& problem);
  void run_line(std::string_view line, const std::string& source, int number);
  void explore(const DesignDocument& doc, const std::string& source, int line);
  // A design that stopped before completion: its step and the checks still required, on
  // the error stream, whatever the output.
  void report_stop(const std::string& source, int line, int stop);
  // " key key…": the checks of step `stop` (1 to 5) still required.
  std::string required_checks(int stop) const;

  BatchOutput mode_;
  std::ostream& out_;
  std::ostream& err_;
  ScrewConveyorApp app_;
  BatchCounts counts_;
  bool first_report_ = true;
  DesignHook hook_;
  std::string write_error_;
  // Each fresh start is the same whatever design came before: it is made once per
  // language and unit system, and copied back for every later design.
  FreshStarts fresh_starts_;
};

}  // namespace orvan
