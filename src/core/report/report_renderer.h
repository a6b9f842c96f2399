#pragma once

// A layout that turns a report document into a file's bytes (the PDF writer). The model
// asks for the path and writes the bytes itself, atomically, so that every export fails
// the same way: an error box and no file.

#include <string>

#include "core/report/report_document.h"

namespace orvan {

struct RenderedReport {
  bool ok = false;
  std::string bytes;
  std::string error;  // why nothing could be produced, for the error box
};

class ReportRenderer {
 public:
  virtual ~ReportRenderer() = default;
  virtual RenderedReport render(const ReportDocument& document) const = 0;
};

}  // namespace orvan
