#pragma once

// The batch program's work, without its option parsing: designs read from files or JSON
// lines, each replayed through one reused model, and printed as report text or as JSON.
// Messages here are for developers and scripts and stay English.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/app/screw_conveyor_app.h"
#include "core/design/design_session.h"

namespace orvan {

enum class BatchOutput { report, json };

struct BatchCounts {
  int complete = 0;
  int stopped = 0;
  int invalid = 0;
  // 0: every design completed; 1: some stopped before the end; 2: some input was bad.
  int exit_code() const { return invalid > 0 ? 2 : stopped > 0 ? 1 : 0; }
};

class BatchRunner {
 public:
  BatchRunner(BatchOutput mode, std::ostream& out, std::ostream& err, StartupOptions options = {});

  // One design document; `line` 0 when the text is a whole file.
  void run_text(std::string_view text, const std::string& source, int line);
  // One design per non-blank line.
  void run_lines(std::string_view text, const std::string& source);
  // A .jsonl or .ndjson file holds one design per line, any other file one design;
  // "-" reads standard input as JSON lines.
  void run_file(const std::string& name);

  // Runs after each design is replayed, before its output is printed (--pdf).
  using DesignHook =
      std::function<void(ScrewConveyorApp& app, const std::string& source, int line)>;
  void set_design_hook(DesignHook hook) { hook_ = std::move(hook); }

  const BatchCounts& counts() const { return counts_; }
  ScrewConveyorApp& app() { return app_; }

 private:
  void invalid(const std::string& source, int line, const std::string& problem);

  BatchOutput mode_;
  std::ostream& out_;
  std::ostream& err_;
  ScrewConveyorApp app_;
  BatchCounts counts_;
  bool first_report_ = true;
  DesignHook hook_;
  // Each fresh start is the same whatever design came before: it is made once per
  // language and unit system, and copied back for every later design.
  FreshStarts fresh_starts_;
};

}  // namespace orvan
