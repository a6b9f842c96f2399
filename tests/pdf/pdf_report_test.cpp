// The PDF report as a reader gets it: written through "Export PDF…", read back with
// pdftotext — title block and page numbers on every page, every section heading and every
// value of the report in the design's units, charts as far as the workflow went, paper
// size by unit system, and nothing left behind by a failed write.

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

#include "../core/design/design_support.h"
#include "core/i18n/catalogue.h"
#include "core/report/report_document.h"
#include "pdf/pdf_report_writer.h"
#include "pdf_support.h"

namespace orvan::test {
namespace {

ProjectInfo silo_feed() {
  return {"Silo 2 feed",
          "SC-101",
          "Example Cement Co.",
          "A. Engineer",
          "2026-12-15",
          "C",
          "Feeds the packing line.\nCheck the platform at axis 7."};
}

class PdfReportTest : public DesignTest {
 protected:
  // Exports the open design's PDF through the model, as the header button does.
  std::filesystem::path export_pdf(const std::string& name = "report.pdf") {
    const std::filesystem::path path = f.working() / name;
    prompts.save_paths.push_back(path.string());
    app->export_pdf(pdf::PdfReportWriter());
    EXPECT_EQ(prompts.count("error"), 0u);
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    return path;
  }

  // Every page has the title block and its number; the whole text is returned.
  std::string expect_every_page_framed(const std::filesystem::path& pdf, const char* language) {
    const int pages = pdf_pages(pdf);
    EXPECT_GT(pages, 1);
    const std::string program = tr(language, "title") + " v0.91";
    for (int page = 1; page <= pages; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      const std::string text = pdf_text(pdf, page);
      EXPECT_NE(text.find(program), std::string::npos);
      for (const std::string& value : {silo_feed().name, silo_feed().item, silo_feed().customer,
                                       silo_feed().engineer, silo_feed().date})
        EXPECT_NE(text.find(value), std::string::npos) << value;
      for (const char* caption : {"project_name", "project_item", "project_customer",
                                  "project_engineer", "project_date", "project_revision"})
        EXPECT_NE(text.find(tr(language, caption)), std::string::npos) << caption;
      const std::string number =
          tr(language, "report_page",
             {{"page", std::to_string(page)}, {"pages", std::to_string(pages)}});
      EXPECT_NE(text.find(number), std::string::npos) << number;
    }
    return pdf_text(pdf);
  }

  // Every section heading and every value of the document, values in the design's units.
  void expect_every_section_and_value(const std::string& text) {
    const ReportDocument doc = app->build_report_document();
    const std::string& language = doc.language;
    for (const ReportSection& section : doc.sections) {
      EXPECT_NE(text.find(squeezed(tr(language, section.title_key))), std::string::npos)
          << section.title_key;
      for (const ReportRow& row : section.rows) {
        if (row.kind != ReportRowKind::value) continue;
        const std::string label = squeezed(tr(language, row.label_key));
        const std::string value = squeezed(value_in_design_units(row, doc.unit_system));
        EXPECT_NE(text.find(label + " " + value), std::string::npos) << label << " | " << value;
      }
    }
    for (const char* key : {"report_basis", "report_project_notes"})
      EXPECT_NE(text.find(tr(language, key)), std::string::npos) << key;
    EXPECT_NE(text.find(squeezed(tr(language, "report_disclaimer"))), std::string::npos);
    EXPECT_NE(text.find(squeezed(doc.basis)), std::string::npos);
  }
};

TEST_F(PdfReportTest, CompletedMetricDesignInEnglish) {
  drive({.manual_choices = true, .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  app->set_project_info(silo_feed());
  const std::filesystem::path pdf = export_pdf();
  EXPECT_EQ(app->status.text(), "Report saved: " + pdf.string());
  EXPECT_NE(pdf_info(pdf, "Page size").find("(A4)"), std::string::npos);
  const std::string text = expect_every_page_framed(pdf, "en");
  expect_every_section_and_value(text);
  EXPECT_NE(text.find("Feeds the packing line. Check the platform at axis 7."), std::string::npos);
  // A two-unit value leads with the metric unit.
  EXPECT_NE(text.find("t/h ("), std::string::npos);
  for (const char* chart : {"report_chart_speed", "report_chart_torque", "report_chart_checks"})
    EXPECT_NE(text.find(tr("en", chart)), std::string::npos) << chart;
}

TEST_F(PdfReportTest, CompletedImperialDesignInPortuguese) {
  drive({.language = "pt",
         .units = "imperial",
         .material = "Sand",
         .capacity = 3.0,
         .manual_choices = true,
         .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  app->set_project_info(silo_feed());
  const std::filesystem::path pdf = export_pdf();
  EXPECT_NE(pdf_info(pdf, "Page size").find("(letter)"), std::string::npos);
  const std::string text = expect_every_page_framed(pdf, "pt");
  expect_every_section_and_value(text);
  EXPECT_NE(text.find("Página 1 de"), std::string::npos);
  EXPECT_NE(text.find("short ton/h ("), std::string::npos);
  EXPECT_NE(text.find(tr("pt", "report_chart_torque")), std::string::npos);
  // The text report's English labels stay out of a Portuguese PDF.
  EXPECT_EQ(text.find("Selected operating speed"), std::string::npos);
}

TEST_F(PdfReportTest, ADesignStoppedAtStep2HasNoLaterSectionsOrCharts) {
  drive({.last_step = 2});
  ASSERT_FALSE(HasFatalFailure());
  const std::filesystem::path pdf = export_pdf();
  const std::string text = pdf_text(pdf);
  EXPECT_NE(text.find(tr("en", "step1")), std::string::npos);
  EXPECT_NE(text.find(tr("en", "step2")), std::string::npos);
  EXPECT_NE(text.find(tr("en", "report_chart_speed")), std::string::npos);
  for (const char* absent :
       {"step3", "step4", "step5", "report_chart_torque", "report_chart_checks",
        "report_chart_motor_torque", "report_chart_deflection"})
    EXPECT_EQ(text.find(tr("en", absent)), std::string::npos) << absent;
  // Without project information the title block shows dashes, not blanks.
  EXPECT_NE(pdf_text(pdf, 1).find("Project —"), std::string::npos);
}

TEST_F(PdfReportTest, LongNotesBreakAcrossPagesWithoutLosingALine) {
  drive({.last_step = 2});
  ASSERT_FALSE(HasFatalFailure());
  ProjectInfo info = silo_feed();
  info.notes.clear();
  for (int i = 1; i <= 150; ++i) info.notes += "Note line " + std::to_string(i) + " of 150.\n";
  app->set_project_info(info);
  const std::filesystem::path pdf = export_pdf();
  const std::string text = expect_every_page_framed(pdf, "en");
  for (int i = 1; i <= 150; ++i) {
    const std::string line = "Note line " + std::to_string(i) + " of 150.";
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_NE(text.find(tr("en", "report_continued", {{"name", tr("en", "report_project_notes")}})),
            std::string::npos);
}

// Wherever a long table breaks, the page that ends it holds at least its last three rows:
// notes of 0 to 60 lines before it move the break through every row position.
TEST(PdfTableBreaks, NeverLeaveOneOrTwoRowsAlone) {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> v;
    for (int i = 1; i <= 40; ++i) v.push_back("table_row_" + std::to_string(100 + i));
    return v;
  }();
  ReportDocument doc;
  ReportSection section{"step1", 1, {}};
  for (const std::string& label : labels)
    section.rows.push_back({ReportRowKind::value, label, "1.0"});
  doc.sections.push_back(section);
  const std::string continued =
      squeezed(tr("en", "report_continued", {{"name", tr("en", "step1")}}));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orvan_widows_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  int breaks = 0;
  for (int lines = 0; lines <= 60; ++lines) {
    doc.project.notes.clear();
    for (int i = 0; i < lines; ++i) doc.project.notes += "Note line.\n";
    const RenderedReport pdf = pdf::PdfReportWriter().render(doc);
    ASSERT_TRUE(pdf.ok) << pdf.error;
    const std::filesystem::path file = dir / "widows.pdf";
    std::ofstream(file, std::ios::binary) << pdf.bytes;
    for (int page = 2; page <= pdf_pages(file); ++page) {
      const std::string text = pdf_text(file, page);
      if (text.find(continued) == std::string::npos) continue;
      ++breaks;
      const std::size_t rows = occurrences(text, "table_row_");
      if (text.find(labels.back()) != std::string::npos) {
        EXPECT_GE(rows, 3u) << lines << " lines of notes, page " << page;
      }
    }
  }
  EXPECT_GT(breaks, 0);  // the sweep did break the table
  std::filesystem::remove_all(dir);
}

// Wherever long notes break, their last line never stands alone on the page that ends them.
TEST(PdfParagraphBreaks, NeverLeaveTheLastLineAlone) {
  ReportDocument doc;
  const std::string continued =
      squeezed(tr("en", "report_continued", {{"name", tr("en", "report_project_notes")}}));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("orvan_notes_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "notes.pdf";
  int breaks = 0;
  for (int lines = 50; lines <= 110; ++lines) {
    doc.project.notes.clear();
    for (int i = 1; i <= lines; ++i) doc.project.notes += "Note " + std::to_string(i) + " ends.\n";
    const RenderedReport pdf = pdf::PdfReportWriter().render(doc);
    ASSERT_TRUE(pdf.ok) << pdf.error;
    std::ofstream(file, std::ios::binary) << pdf.bytes;
    const std::string last = "Note " + std::to_string(lines) + " ends.";
    for (int page = 2; page <= pdf_pages(file); ++page) {
      const std::string text = pdf_text(file, page);
      if (text.find(continued) == std::string::npos || text.find(last) == std::string::npos)
        continue;
      ++breaks;
      const std::size_t shown = occurrences(text, "Note ");
      EXPECT_GE(shown, 2u) << lines << " lines of notes";
    }
  }
  EXPECT_GT(breaks, 0);
  std::filesystem::remove_all(dir);
}

// A Portuguese imperial PDF: every connective from the catalogue, every quantity led by its
// imperial value with the metric one beside it in parentheses, never metric alone.
TEST_F(PdfReportTest, PortugueseImperialPdfHasNoEnglishWordAndNoMetricOnlyValue) {
  drive({.language = "pt",
         .units = "imperial",
         .material = "Sand",
         .capacity = 3.0,
         .manual_choices = true,
         .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  app->set_project_info({"Alimentação do silo 2", "TR-101", "Cimentos Exemplo", "A. Engenheira",
                         "2026-12-15", "B", "Alimenta a linha de ensacamento."});
  std::string text = pdf_text(export_pdf());
  // Words that only an English sentence would put between values.
  for (const char* word : {" to ", " per ", " and ", " or ", " of ", " with ", " from "})
    EXPECT_EQ(text.find(word), std::string::npos)
        << "“" << word << "” in: …"
        << text.substr(std::max<std::size_t>(text.find(word), 60) - 60, 120) << "…";
  const std::string range_label = squeezed(tr("pt", "report_temperature_range"));
  EXPECT_NE(text.find(range_label + " 68.00 a 150.00 °F (20.00 a 65.56 °C)"), std::string::npos)
      << text.substr(std::min(text.find(range_label), text.size()), 80);
  // The reference particle is the material table's own text, shown as the table writes it.
  const std::string particle_label = squeezed(tr("pt", "report_reference_particle"));
  if (const std::size_t at = text.find(particle_label); at != std::string::npos)
    text.erase(at, text.find(squeezed(tr("pt", "report_max_particle")), at) - at);
  // A metric quantity stands only as the second value, in parentheses after its imperial one.
  const std::string metric_units[] = {" mm", " m ",  " m)", " kg/m³", " t/h", " m³/h",
                                      " kW", " N·m", " °C", " kg",    " cm⁴"};
  for (const std::string& unit : metric_units) {
    for (std::size_t at = text.find(unit); at != std::string::npos; at = text.find(unit, at + 1)) {
      if (at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1]))) continue;
      const std::size_t open = text.rfind('(', at);
      const std::size_t close = text.rfind(')', at);
      const bool in_parentheses =
          open != std::string::npos && (close == std::string::npos || close < open);
      EXPECT_TRUE(in_parentheses) << "metric alone: …" << text.substr(at > 60 ? at - 60 : 0, 90)
                                  << "…";
    }
  }
}

// Long texts: the title block and the cells show what fits, ending in "…"; long notes flow
// over the pages whole; the design document keeps every character.
TEST_F(PdfReportTest, LongTextsAreElidedInCellsAndNotesFlowWhole) {
  drive({.last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  ProjectInfo info = silo_feed();
  info.name = "Project " + std::string(10 * 1024, 'P') + " end";
  info.customer = std::string(5000, 'C');
  info.notes.clear();
  for (int i = 1; i <= 3000; ++i) info.notes += "Word" + std::to_string(i) + " ";
  info.notes += "LastNoteWord";
  app->set_project_info(info);
  DesignDocument doc = capture_design(*app);
  doc.step1.material_name = "Material " + std::string(100 * 1024, 'M') + " end";
  doc.step1.from_table = false;
  doc.step1.manual_entry = true;
  replay_design(*app, doc);
  const std::filesystem::path pdf = export_pdf();
  const std::string first = pdf_text(pdf, 1);
  EXPECT_NE(first.find("Project PPPP"), std::string::npos);
  EXPECT_EQ(first.find(" end"), std::string::npos);  // neither name is shown whole
  EXPECT_NE(first.find("…"), std::string::npos);
  const std::string text = pdf_text(pdf);
  EXPECT_NE(text.find("Material MMMM"), std::string::npos);
  EXPECT_LT(occurrences(text, std::string(40, 'M')), 40u);  // a few lines, not pages of it
  for (const char* word : {"Word1 ", "Word1500 ", "Word3000 LastNoteWord"})
    EXPECT_NE(text.find(word), std::string::npos) << word;
  EXPECT_LT(pdf_pages(pdf), 12);
  // Nothing is lost from what is saved.
  const DesignDocument saved = capture_design(*app);
  EXPECT_EQ(saved.project.name, info.name);
  EXPECT_EQ(saved.project.notes, info.notes);
  EXPECT_EQ(saved.step1.material_name, doc.step1.material_name);
}

TEST_F(PdfReportTest, AFailedWriteLeavesNoFile) {
  drive({.last_step = 2});
  ASSERT_FALSE(HasFatalFailure());
  write_bytes(f.working() / "not_a_folder", "x");
  const std::filesystem::path target = f.working() / "not_a_folder" / "report.pdf";
  prompts.save_paths.push_back(target.string());
  const std::string before = app->status.text();
  app->export_pdf(pdf::PdfReportWriter());
  ASSERT_EQ(prompts.count("error"), 1u);
  EXPECT_EQ(prompts.messages.back().title, "Export PDF…");
  EXPECT_EQ(app->status.text(), before);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(f.working()))
    EXPECT_EQ(entry.path().filename(), "not_a_folder") << entry.path();
}

}  // namespace
}  // namespace orvan::test
