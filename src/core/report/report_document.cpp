#include "core/report/report_document.h"

#include "core/base/app_constants.h"
#include "core/i18n/catalogue.h"

namespace orvan {

namespace {

const std::string RULE(72, '=');

// The text report's labels are English whatever the interface language.
std::string english(std::string_view key) { return tr(LANGUAGE_EN, key); }

bool starts_with_number(std::string_view s) {
  return !s.empty() && (s.front() == '-' || (s.front() >= '0' && s.front() <= '9'));
}

}  // namespace

std::string report_row_text(const ReportRow& row) {
  switch (row.kind) {
    case ReportRowKind::value:
      return english(row.label_key) + ": " + row.value;
    case ReportRowKind::note:
      return row.label_key.empty() ? row.value : english(row.label_key);
    case ReportRowKind::list_heading:
      return english(row.label_key) + ":";
    case ReportRowKind::list_item:
      return "- " + row.value;
    case ReportRowKind::spacer:
      break;
  }
  return {};
}

std::string report_text(const ReportDocument& doc) {
  std::string text;
  text.reserve(8192);
  auto line = [&text](std::string_view l) {
    if (!text.empty()) text += '\n';
    text += l;
  };
  // The fixed lines read the same in every language.
  line(english("report_heading"));
  line(tr(LANGUAGE_EN, "report_version", {{"name", APP_VERSION}}));
  for (const ReportSection& section : doc.sections) {
    // Step 1 follows the heading lines directly; every later section opens with a blank line.
    if (section.step > 1) text += '\n';
    line(tr(doc.language, section.title_key));
    line(RULE);
    for (const ReportRow& row : section.rows) line(report_row_text(row));
  }
  text += '\n';
  line(english("report_basis") + ":");
  line(doc.basis);
  text += '\n';
  line(english("report_disclaimer"));
  return text;
}

std::string value_in_design_units(const ReportRow& row, const std::string& unit_system) {
  const std::string& value = row.pdf_value.empty() ? row.value : row.pdf_value;
  if (!row.two_units) return value;
  const std::size_t split = value.find(" / ");
  if (split == std::string::npos) return value;
  const std::string metric = value.substr(0, split);
  const std::string imperial = value.substr(split + 3);
  // Only "number unit / number unit": a designation text stays whole.
  if (!starts_with_number(metric) || !starts_with_number(imperial)) return value;
  return unit_system == "imperial" ? imperial + " (" + metric + ")"
                                   : metric + " (" + imperial + ")";
}

}  // namespace orvan
