/*
 * Lays out the report's sections as tables, paragraphs and boxes and puts them into the Flow.
 * Texts are wrapped to lines first, heights follow from the line counts, and page breaks are
 * decided from those heights before anything is drawn. The queued closures hold their lines by
 * value but reach the style and the widths through this object. While a table or paragraph is
 * being placed, the flow's new-page callback repeats its heading, and it is cleared again at the
 * end.
 */
#include "pdf/pdf_sections.h"

#include <algorithm>

#include "core/i18n/catalogue.h"

namespace orvan::pdf {

namespace {

const double PAD_X = mm(1.5);
const double PAD_Y = mm(0.8);
const double ACCENT_BAR = mm(1.2);
const double BULLET_INDENT = mm(4.0);
// A cell shows at most this many lines; more ends in "…" (the design document keeps all).
constexpr int CELL_LINES = 8;

// Used for both the height and the drawing of a row, so it must name the same style that
// layout_row wraps that kind with; otherwise lines would overrun their width.
TextStyle text_style(ReportRowKind kind) {
  switch (kind) {
    case ReportRowKind::note:
      return TextStyle::italic;
    case ReportRowKind::list_heading:
      return TextStyle::bold;
    default:
      return TextStyle::body;
  }
}

}  // namespace

// The label column takes 42 percent of the width, for example 75.6 of 180 mm, and the value column
// the rest.
SectionWriter::SectionWriter(const Style& style, Flow& flow, const ReportDocument& doc, double left,
                             double width)
    : style_(style),
      flow_(flow),
      doc_(doc),
      left_(left),
      width_(width),
      label_width_(width * 0.42),
      column_item_(q(tr(doc.language, "report_column_item"))),
      column_value_(q(tr(doc.language, "report_column_value"))) {}

double SectionWriter::band_height() const {
  return style_.line_height(TextStyle::heading) + 2 * mm(1.4);
}

double SectionWriter::header_height() const {
  return style_.line_height(TextStyle::small_bold) + 2 * PAD_Y;
}

// The taller of the two columns decides. A label of one line beside a value of three gives three
// line heights plus 1.6 mm of padding, and a row without text still counts as one line.
double SectionWriter::row_height(const Row& row) const {
  const TextStyle st = text_style(row.kind);
  const auto lines = std::max(row.label.size(), row.value.size());
  return static_cast<double>(std::max<qsizetype>(lines, 1)) * style_.line_height(st) + 2 * PAD_Y;
}

void SectionWriter::put_band(const QString& title) {
  const double h = band_height();
  const QString shown = style_.elided(TextStyle::heading, title, width_ - ACCENT_BAR - 2 * PAD_X);
  // Reserves 1 mm more than it paints, as white space under the band. Whoever adds up heights
  // before calling this has to count that millimetre as well.
  flow_.put(h + mm(1.0), [this, h, shown](QPainter& p, double y) {
    p.setPen(Qt::NoPen);
    p.setBrush(colours::BAND);
    p.drawRect(QRectF(left_, y, width_, h));
    p.setBrush(colours::ACCENT);
    p.drawRect(QRectF(left_, y, ACCENT_BAR, h));
    p.setBrush(Qt::NoBrush);
    p.setPen(colours::ACCENT);
    style_.draw_lines(p, TextStyle::heading, {shown}, left_ + ACCENT_BAR + PAD_X, y + mm(1.4));
  });
}

void SectionWriter::put_header() {
  const double h = header_height();
  flow_.put(h, [this, h](QPainter& p, double y) {
    p.setPen(colours::MUTED);
    style_.draw_lines(p, TextStyle::small_bold, {column_item_}, left_ + PAD_X, y + PAD_Y);
    style_.draw_lines(p, TextStyle::small_bold, {column_value_}, left_ + label_width_ + PAD_X,
                      y + PAD_Y);
    p.setPen(QPen(colours::FRAME, pt(0.6)));
    p.drawLine(QPointF(left_, y + h), QPointF(left_ + width_, y + h));
  });
}

// Wraps a row's texts to the room its kind has. With a width of 180 mm a value gets 180 - 75.6 - 3
// = 101.4 mm, while notes and list headings run across both columns with 177 mm.
SectionWriter::Row SectionWriter::layout_row(const ReportRow& row, bool stripe) const {
  Row out{row.kind, {}, {}, stripe};
  const std::string& lang = doc_.language;
  const double value_w = width_ - label_width_ - 2 * PAD_X;
  const double span_w = width_ - 2 * PAD_X;
  switch (row.kind) {
    case ReportRowKind::value:
      out.label =
          style_.wrap(TextStyle::body, q(tr(lang, row.label_key)), label_width_ - 2 * PAD_X);
      // Values and list items are cut at CELL_LINES, but labels and notes are not, so a long note
      // can still grow taller than a page and need the splitting in table.
      out.value = style_.wrap_at_most(
          TextStyle::body, q(value_in_design_units(row, doc_.unit_system)), value_w, CELL_LINES);
      break;
    case ReportRowKind::note:
      // A note with a key is translated; one without a key shows its value as written.
      out.value =
          style_.wrap(TextStyle::italic,
                      q(row.label_key.empty() ? row.value : tr(lang, row.label_key)), span_w);
      break;
    case ReportRowKind::list_heading:
      out.value = style_.wrap(TextStyle::bold, q(tr(lang, row.label_key)), span_w);
      break;
    case ReportRowKind::list_item:
      out.value =
          style_.wrap_at_most(TextStyle::body, q(row.value), span_w - BULLET_INDENT, CELL_LINES);
      break;
    case ReportRowKind::spacer:
      break;
  }
  return out;
}

void SectionWriter::put_row(const Row& row) {
  const double h = row_height(row);
  // The row is captured by value, because table shortens its rows while splitting them and drops
  // them all before the pages are drawn.
  flow_.put(h, [this, row, h](QPainter& p, double y) {
    if (row.stripe) {
      p.setPen(Qt::NoPen);
      p.setBrush(colours::STRIPE);
      p.drawRect(QRectF(left_, y, width_, h));
      p.setBrush(Qt::NoBrush);
    }
    const TextStyle st = text_style(row.kind);
    p.setPen(row.kind == ReportRowKind::note ? colours::MUTED : colours::TEXT);
    switch (row.kind) {
      case ReportRowKind::value:
        style_.draw_lines(p, st, row.label, left_ + PAD_X, y + PAD_Y);
        style_.draw_lines(p, st, row.value, left_ + label_width_ + PAD_X, y + PAD_Y);
        break;
      case ReportRowKind::list_item: {
        style_.draw_lines(p, st, {QStringLiteral("•")}, left_ + PAD_X + mm(1.0), y + PAD_Y);
        style_.draw_lines(p, st, row.value, left_ + PAD_X + BULLET_INDENT, y + PAD_Y);
        break;
      }
      default:
        style_.draw_lines(p, st, row.value, left_ + PAD_X, y + PAD_Y);
        break;
    }
    p.setPen(QPen(colours::RULE, pt(0.3)));
    p.drawLine(QPointF(left_, y + h), QPointF(left_ + width_, y + h));
  });
}

void SectionWriter::table(const ReportSection& section) {
  const QString title = q(tr(doc_.language, section.title_key));
  std::vector<Row> rows;
  bool stripe = false;
  for (const ReportRow& r : section.rows) {
    // Spacers are dropped before the stripe flips, so the shading keeps alternating across them.
    if (r.kind == ReportRowKind::spacer) continue;
    rows.push_back(layout_row(r, stripe));
    stripe = !stripe;
  }
  // The title never stands at the foot of a page with less than its first three rows.
  double first = 0.0;
  for (std::size_t i = 0; i < rows.size() && i < 3; ++i) first += row_height(rows[i]);
  // This comes before the callback is set, so a break made here does not print the continued
  // heading above the section's own title.
  flow_.ensure(band_height() + mm(1.0) + header_height() + first);
  put_band(title);
  put_header();
  const QString continued =
      q(tr(doc_.language, "report_continued", {{"name", title.toStdString()}}));
  flow_.set_on_new_page([this, continued] {
    put_band(continued);
    put_header();
  });
  int page = flow_.page_count();
  std::size_t on_this_page = 0;  // rows of this section on the current page
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    const double h = row_height(row);
    if (flow_.page_count() != page) {
      page = flow_.page_count();
      on_this_page = 0;
    }
    // The last three rows stay together: a break that would carry only one or two of them
    // over to the next page comes before them instead, when three rows of the section
    // already stand on this page.
    if (rows.size() - i == 3 && on_this_page >= 3 && flow_.fits(h)) {
      // This is reached only when the first of the three rows fits; if it does not, the break
      // further down moves all three anyway.
      double rest = 0.0;
      for (std::size_t k = i; k < rows.size(); ++k) rest += row_height(rows[k]);
      if (!flow_.fits(rest)) {
        flow_.new_page();
        page = flow_.page_count();
        on_this_page = 0;
      }
    }
    if (flow_.fits(h)) {
      put_row(row);
      ++on_this_page;
      continue;
    }
    // A row taller than what is left: on the next page, split between its lines when it is
    // taller than a whole page.
    flow_.new_page();
    // Runs only for a row that does not fit even under the repeated heading of a fresh page. A
    // note of 40 lines with room for 30 becomes a piece of 30 and one of 10, each with its own
    // padding.
    while (!flow_.fits(row_height(row))) {
      const double line = style_.line_height(text_style(row.kind));
      const auto room =
          std::max<qsizetype>(1, static_cast<qsizetype>((flow_.remaining() - 2 * PAD_Y) / line));
      // Copying the row keeps its kind and stripe, so all the pieces look alike. Label and value
      // are cut at the same line; once the shorter one has run out, its column stays blank in the
      // later pieces.
      Row head = row;
      head.label = row.label.mid(0, room);
      head.value = row.value.mid(0, room);
      row.label = row.label.mid(std::min(room, row.label.size()));
      row.value = row.value.mid(std::min(room, row.value.size()));
      put_row(head);
      flow_.new_page();
    }
    put_row(row);
  }
  // Without this, a later break, such as one made for a chart, would repeat this section's
  // heading, and so would the pages of the sections after it.
  flow_.set_on_new_page(nullptr);
}

// A paragraph's lines as drawn; blank lines at its end would only push what follows down.
QStringList SectionWriter::paragraph_lines(const QString& text) const {
  QStringList lines = style_.wrap(TextStyle::body, text, width_ - 2 * PAD_X);
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  return lines;
}

// The height of the whole paragraph on one page, heading included. It uses the same trimmed lines
// as paragraph, so the room asked for matches what is placed.
double SectionWriter::paragraph_height(const QString& text) const {
  const QStringList lines = paragraph_lines(text);
  return band_height() + mm(1.0) + lines.size() * style_.line_height(TextStyle::body);
}

// Two paddings on each of the four sides, which matches the offset at which boxed draws the text;
// change them together.
double SectionWriter::boxed_height(const QString& text) const {
  const QStringList lines = style_.wrap(TextStyle::bold, text, width_ - 4 * PAD_X);
  return lines.size() * style_.line_height(TextStyle::bold) + 4 * PAD_Y;
}

void SectionWriter::paragraph(const QString& title, const QString& text) {
  const QStringList lines = paragraph_lines(text);
  const double line = style_.line_height(TextStyle::body);
  // Only the heading and up to three lines have to fit here; the remaining lines may run over page
  // breaks.
  flow_.ensure(band_height() + mm(1.0) + std::min<qsizetype>(lines.size(), 3) * line);
  put_band(title);
  const QString continued =
      q(tr(doc_.language, "report_continued", {{"name", title.toStdString()}}));
  flow_.set_on_new_page([this, continued] { put_band(continued); });
  qsizetype next = 0;
  while (next < lines.size()) {
    // Rounded down to whole lines: room for 10.7 lines takes 10. The callback's heading is already
    // off the remaining height after a break.
    auto room = static_cast<qsizetype>(flow_.remaining() / line);
    if (room < 1) {
      flow_.new_page();
      continue;
    }
    // The paragraph's last line never goes alone onto the next page: the line before it
    // goes along, when three lines still stay on this one.
    const bool keep_last_two = lines.size() - next - room == 1 && room >= 4;
    // With 11 lines left and room for 10, nine are placed here and two go over. With room for only
    // three the last line does go alone, since fewer than three would stay.
    if (keep_last_two) --room;
    const QStringList chunk = lines.mid(next, room);
    next += chunk.size();
    flow_.put(chunk.size() * line, [this, chunk](QPainter& p, double y) {
      p.setPen(colours::TEXT);
      style_.draw_lines(p, TextStyle::body, chunk, left_ + PAD_X, y);
    });
    // The line held back has left its space free, so without a forced break the next pass would
    // put one of the two lines there.
    if (keep_last_two) flow_.new_page();
  }
  flow_.set_on_new_page(nullptr);
}

void SectionWriter::boxed(const QString& text) {
  const QStringList lines = style_.wrap(TextStyle::bold, text, width_ - 4 * PAD_X);
  const double h = boxed_height(text);
  flow_.ensure(h);
  // The lines are captured with the closure because the wrapped list is local, while the drawing
  // runs only after the whole report is laid out.
  flow_.put(h, [this, lines, h](QPainter& p, double y) {
    p.setPen(QPen(colours::FRAME, pt(0.8)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left_, y, width_, h));
    p.setPen(colours::TEXT);
    style_.draw_lines(p, TextStyle::bold, lines, left_ + 2 * PAD_X, y + 2 * PAD_Y);
  });
}

}  // namespace orvan::pdf
