#pragma once

// The PDF layout of the report: A4 for metric designs, US Letter for imperial ones, in the
// document's language. Needs a QGuiApplication (fonts); renders to memory, so that the
// caller writes the file (atomically).

#include "core/report/report_renderer.h"

namespace orvan::pdf {

class PdfReportWriter : public ReportRenderer {
 public:
  RenderedReport render(const ReportDocument& document) const override;
};

}  // namespace orvan::pdf
