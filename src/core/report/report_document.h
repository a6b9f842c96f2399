#pragma once

// The report as data: sections of labelled rows, the calculation basis, the project
// information and the charts' figures. The text report and the PDF layout both read it, so
// that the two never show different values. Labels are catalogue keys: the text report
// prints their English text (its labels are fixed English), the PDF the interface
// language's.

#include <string>
#include <string_view>
#include <vector>

#include "core/report/report_charts.h"
#include "core/state/project_info.h"

namespace orvan {

enum class ReportRowKind {
  value,         // label and value
  note,          // one sentence across the table: the label's text, or the value when unlabelled
  list_heading,  // the label, introducing the list items below it
  list_item,     // the value as a bullet
  spacer,        // a blank line in the text report; nothing in the PDF
};

struct ReportRow {
  ReportRowKind kind = ReportRowKind::value;
  std::string_view label_key;  // catalogue key of the label (or of a fixed note); a literal
  std::string value;           // already in the interface language
  // The value reads "metric / imperial" (two-unit formatters): the PDF puts the design's
  // unit first.
  bool two_units = false;
  // The value as the PDF shows it where the text report's is fixed English or one unit
  // only ("20.00 to 20.00 °C"): in the interface language's words, both units. Empty:
  // the PDF shows `value`.
  std::string pdf_value = {};
};

struct ReportSection {
  std::string_view title_key;  // "step1" ... "step5"
  int step = 0;                // 1..5
  std::vector<ReportRow> rows;
};

struct ReportDocument {
  std::string language = "en";
  std::string unit_system = "metric";
  ProjectInfo project;
  std::vector<ReportSection> sections;  // Step 1, then Steps 2 to 5 as far as reached
  std::string basis;                    // the calculation basis, in the interface language
  ReportCharts charts;

  const ReportSection* section(int step) const {
    for (const ReportSection& s : sections)
      if (s.step == step) return &s;
    return nullptr;
  }
};

// The text of `row` as the text report prints it (fixed English labels).
std::string report_row_text(const ReportRow& row);

// The whole text report: the fixed heading, the sections, the basis and the disclaimer;
// lines joined by single line breaks, none after the last one.
std::string report_text(const ReportDocument& doc);

// The value as the PDF shows it (`pdf_value` where there is one): a two-unit value with the
// design's unit first and the other in parentheses ("10.000 short ton/h (9.072 t/h)"); any
// other value as it is.
std::string value_in_design_units(const ReportRow& row, const std::string& unit_system);

}  // namespace orvan
