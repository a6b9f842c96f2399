#pragma once

// orvan-batch --pdf DIR: one PDF report per design, named after the input file (and its
// line for JSON lines), never after anything inside the design.

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>

#include "core/app/screw_conveyor_app.h"
#include "pdf/pdf_report_writer.h"

namespace orvan {

class BatchPdfWriter {
 public:
  BatchPdfWriter(std::filesystem::path folder, std::ostream& err);

  // The open design's PDF into the folder, written atomically. False, with a message on
  // `err`, when it could not be written.
  bool write(ScrewConveyorApp& app, const std::string& source, int line);
  int failures() const { return failures_; }

  // "designs-line-3.pdf" for line 3 of designs.jsonl: the input's file name without its
  // extension, reduced to characters safe in a file name; "stdin" for standard input.
  static std::string file_name(const std::string& source, int line);
  // `stem` + `tail` in at most `limit` bytes: the stem is cut (never inside a character)
  // so that the tail ("-line-3-2.pdf") stays whole.
  static std::string fit_name(std::string_view stem, std::string_view tail, std::size_t limit);

 private:
  std::filesystem::path folder_;
  std::ostream& err_;
  pdf::PdfReportWriter renderer_;
  std::set<std::string> used_;  // names written in this run: two inputs never share one
  std::size_t name_limit_;      // the longest file name the folder takes, in bytes
  int failures_ = 0;
};

}  // namespace orvan
