/*
 * Renders a report to PDF bytes in two passes over one QPdfWriter. The first measures with that
 * writer's fonts and queues the blocks in a Flow, which settles the number of pages. The second
 * opens a painter and, page by page, draws the frame and then the queued blocks. Style, frame,
 * flow and sections are all built on the writer's resolution and page size, so these are set
 * first.
 */
#include "pdf/pdf_report_writer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/base/app_constants.h"
#include "core/i18n/catalogue.h"
#include "pdf/pdf_chart.h"
#include "pdf/pdf_flow.h"
#include "pdf/pdf_page_frame.h"
#include "pdf/pdf_sections.h"
#include "pdf/pdf_style.h"

namespace orvan::pdf {

namespace {

// The blocks' drawing refers back to `sections`, which must live until the pages are drawn.
void lay_out(const ReportDocument& doc, const Style& style, const PageFrame& frame, Flow& flow,
             SectionWriter& sections) {
  const std::string& lang = doc.language;
  if (!doc.project.notes.empty()) {
    sections.paragraph(q(tr(lang, "report_project_notes")), q(doc.project.notes));
    sections.gap();
  }
  for (const ReportSection& section : doc.sections) {
    sections.table(section);
    sections.gap();
    if (const ReportChart* chart = doc.charts.chart(section.step)) {
      const ChartPainter painter(style, *chart, lang, frame.width());
      const double h = painter.height();
      // put does not break pages, so the chart's room is secured first and the chart stays in one
      // piece.
      flow.ensure(h);
      const double x = frame.left();
      // The painter keeps references into the document, which outlives the drawing.
      flow.put(h, [painter, x](QPainter& p, double y) { painter.draw(p, x, y); });
      sections.gap();
    }
  }
  // The basis and the disclaimer close the report together, never the box alone on a page.
  const QString basis = q(doc.basis), disclaimer = q(tr(lang, "report_disclaimer"));
  flow.ensure(sections.paragraph_height(basis) + SectionWriter::gap_height() +
              sections.boxed_height(disclaimer));
  sections.paragraph(q(tr(lang, "report_basis")), basis);
  sections.gap();
  sections.boxed(disclaimer);
}

}  // namespace

RenderedReport PdfReportWriter::render(const ReportDocument& doc) const {
  RenderedReport out;
  // Qt aborts the process when fonts are used without a QGuiApplication, so this is checked before
  // any font is touched.
  if (QGuiApplication::instance() == nullptr) {
    out.error = "no QGuiApplication";
    return out;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(PDF_DPI);
    const bool imperial = doc.unit_system == "imperial";
    // With no margins the writer's width and height are those of the whole sheet; PageFrame takes
    // its own margins off.
    writer.setPageLayout(QPageLayout(QPageSize(imperial ? QPageSize::Letter : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const std::string program = tr(doc.language, "title") + " v" + APP_VERSION;
    writer.setCreator(q(program));
    writer.setTitle(q(tr(doc.language, "report_document_title") +
                      (doc.project.name.empty() ? "" : " — " + doc.project.name)));

    const Style style(&writer);
    const QSizeF page(writer.width(), writer.height());
    const PageFrame frame(style, doc, page);
    Flow flow(frame.body_top(), frame.body_bottom());
    SectionWriter sections(style, flow, doc, frame.left(), frame.width());
    lay_out(doc, style, frame, flow, sections);

    // Declared after the writer, so that on an early return the painter is destroyed while its
    // device still exists.
    QPainter painter;
    if (!painter.begin(&writer)) {
      out.error = "the PDF device could not be opened";
      return out;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const int pages = flow.page_count();
    for (int i = 0; i < pages; ++i) {
      // The writer already stands on its first page after begin; calling this for page 0 too would
      // leave a blank sheet in front.
      if (i > 0) writer.newPage();
      frame.draw(painter, i + 1, pages);
      flow.draw_page(painter, i);
    }
    if (!painter.end()) {
      out.error = "the PDF could not be completed";
      return out;
    }
  }
  out.ok = true;
  out.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return out;
}

}  // namespace orvan::pdf
