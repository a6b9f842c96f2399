#pragma once

// The report's text in the flow of pages: each section a titled two-column table (label,
// value) that breaks between rows and repeats its heading on the next page, paragraphs
// (project notes, calculation basis) that break between lines, and the disclaimer box.

#include <QString>
#include <string>

#include "core/report/report_document.h"
#include "pdf/pdf_flow.h"
#include "pdf/pdf_style.h"

namespace orvan::pdf {

class SectionWriter {
 public:
  SectionWriter(const Style& style, Flow& flow, const ReportDocument& doc, double left,
                double width);

  // The section's title band, column headings and rows.
  void table(const ReportSection& section);
  // A titled paragraph; breaks between lines.
  void paragraph(const QString& title, const QString& text);
  // The disclaimer in a framed box, kept on one page.
  void boxed(const QString& text);
  // Space between blocks.
  void gap() { flow_.skip(gap_height()); }
  static double gap_height() { return mm(4.0); }
  // Heights as paragraph() and boxed() would use them unbroken.
  double paragraph_height(const QString& text) const;
  double boxed_height(const QString& text) const;

  double left() const { return left_; }
  double width() const { return width_; }

 private:
  struct Row {
    ReportRowKind kind;
    QStringList label, value;  // a spanning row keeps its text in `value`
    bool stripe = false;
  };
  double band_height() const;
  double header_height() const;
  double row_height(const Row& row) const;
  void put_band(const QString& title);
  void put_header();
  void put_row(const Row& row);
  Row layout_row(const ReportRow& row, bool stripe) const;
  QStringList paragraph_lines(const QString& text) const;

  const Style& style_;
  Flow& flow_;
  const ReportDocument& doc_;
  double left_, width_;
  double label_width_;
  QString column_item_, column_value_;
};

}  // namespace orvan::pdf
