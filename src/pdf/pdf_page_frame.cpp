/*
 * Measures and paints the parts that repeat on each page. The constructor does the measuring once:
 * it translates, shortens and wraps the texts and works out where the body starts and ends, and
 * those two bounds are what the block flow is built from. Drawing then only places the stored
 * texts, the page number being the one text still made for each page. Lengths are given in
 * millimetres and turned into device units by mm and pt.
 */
#include "pdf/pdf_page_frame.h"

#include <QPainter>
#include <algorithm>

#include "core/base/app_constants.h"
#include "core/i18n/catalogue.h"

namespace orvan::pdf {

namespace {

constexpr double MARGIN_MM = 15.0;
constexpr double TOP_MM = 10.0;
constexpr double BAND_A_MM = 11.0;
constexpr double BAND_B_MM = 9.0;
constexpr double PAD_MM = 1.6;
constexpr double SPLIT = 0.58;  // share of the upper band left of the project cell
// Widths of the lower band's cells: item, customer, engineer, date, revision.
constexpr std::array<double, 5> CELL_SHARE{0.22, 0.26, 0.22, 0.15, 0.15};

QString or_dash(const std::string& s) { return s.empty() ? QStringLiteral("—") : q(s); }

}  // namespace

PageFrame::PageFrame(const Style& style, const ReportDocument& doc, QSizeF page)
    : style_(style), language_(doc.language), page_(page), margin_(mm(MARGIN_MM)) {
  const std::string& lang = doc.language;
  program_ = q(tr(lang, "title") + " v" + APP_VERSION);
  document_ = q(tr(lang, "report_document_title") + " — " +
                tr(lang, "report_units", {{"name", tr(lang, doc.unit_system)}}));
  project_caption_ = q(tr(lang, "project_name"));
  project_ = or_dash(doc.project.name);
  const ProjectInfo& pi = doc.project;
  cells_ = {{{q(tr(lang, "project_item")), or_dash(pi.item)},
             {q(tr(lang, "project_customer")), or_dash(pi.customer)},
             {q(tr(lang, "project_engineer")), or_dash(pi.engineer)},
             {q(tr(lang, "project_date")), or_dash(pi.date)},
             {q(tr(lang, "project_revision")), or_dash(pi.revision)}}};
  // A long project name steps down in size before it is shortened.
  const double pad = mm(PAD_MM);
  // On an A4 page the frame is 210 - 2 * 15 = 180 mm wide, so the project cell is 75.6 mm and its
  // text has about 72.4 mm after padding.
  const double project_width = width() * (1.0 - SPLIT) - 2 * pad;
  for (const TextStyle st : {TextStyle::title, TextStyle::heading, TextStyle::bold}) {
    project_style_ = st;
    const QString shown = style_.elided(st, project_, project_width);
    // Text that comes back unchanged fits at this size. Bold is the last size tried and takes the
    // shortened text as it is, so the loop leaves a style and a text that belong together, and
    // drawing must use project_style_ with project_.
    if (shown == project_ || st == TextStyle::bold) {
      project_ = shown;
      break;
    }
  }
  const double left_width = width() * SPLIT - 2 * pad;
  program_ = style_.elided(TextStyle::heading, program_, left_width);
  document_ = style_.elided(TextStyle::small, document_, left_width);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // The shares add up to 1, so the last cell ends at the frame's right edge; a changed share has
    // to be balanced by another. On A4 the date gets 180 * 0.15 - 3.2 = 23.8 mm.
    const double room = width() * CELL_SHARE[i] - 2 * pad;
    cells_[i] = {style_.elided(TextStyle::caption, cells_[i].first, room),
                 style_.elided(TextStyle::bold, cells_[i].second, room)};
  }
  // The body starts 10 + 11 + 9 + 5 = 35 mm down, which leaves 5 mm of white under the title
  // block.
  body_top_ = mm(TOP_MM + BAND_A_MM + BAND_B_MM + 5.0);
  // The footer: the disclaimer beside the page number (room for three-digit numbers).
  const QString widest = q(tr(lang, "report_page", {{"page", "888"}, {"pages", "888"}}));
  // The wrap width leaves out the widest page number and a 4 mm gap, so the disclaimer's lines end
  // before the number on the same line begins.
  disclaimer_ = style_.wrap(TextStyle::caption, q(tr(lang, "report_disclaimer")),
                            width() - style_.width(TextStyle::small_bold, widest) - mm(4));
  // A disclaimer of one line still reserves two. A longer one grows upwards: it lifts footer_top_
  // and with it the end of the body, so the blocks get less room on each page.
  const double footer_height =
      std::max(2, static_cast<int>(disclaimer_.size())) * style_.line_height(TextStyle::caption);
  footer_top_ = page_.height() - mm(TOP_MM) - footer_height;
  body_bottom_ = footer_top_ - mm(4.0);
}

void PageFrame::draw(QPainter& p, int page, int pages) const {
  draw_title_block(p);
  draw_footer(p, page, pages);
}

void PageFrame::draw_title_block(QPainter& p) const {
  const double x = left(), y = mm(TOP_MM), w = width();
  const double a = mm(BAND_A_MM), b = mm(BAND_B_MM), pad = mm(PAD_MM);
  const double split = x + w * SPLIT;

  p.setPen(Qt::NoPen);
  p.setBrush(colours::BAND);
  p.drawRect(QRectF(x, y, split - x, a));
  // The brush is cleared here because the frame's rectangle is drawn last, over the texts, and a
  // fill would cover them.
  p.setBrush(Qt::NoBrush);

  // Program and document on the left of the upper band, the project on the right.
  p.setPen(colours::ACCENT);
  p.setFont(style_.font(TextStyle::heading));
  // drawText takes the baseline, so the ascent is added to the wanted top of the text. Texts set
  // against the bottom of a band start from that edge less the padding and one line height.
  p.drawText(QPointF(x + pad, y + pad + style_.ascent(TextStyle::heading)), program_);
  p.setPen(colours::MUTED);
  p.setFont(style_.font(TextStyle::small));
  p.drawText(QPointF(x + pad, y + a - pad - style_.line_height(TextStyle::small) +
                                  style_.ascent(TextStyle::small)),
             document_);

  p.setFont(style_.font(TextStyle::caption));
  p.drawText(QPointF(split + pad, y + pad + style_.ascent(TextStyle::caption)), project_caption_);
  p.setPen(colours::TEXT);
  p.setFont(style_.font(project_style_));
  p.drawText(QPointF(split + pad, y + a - pad - style_.line_height(project_style_) +
                                      style_.ascent(project_style_)),
             project_);

  // The lower band: one cell per item of the project information.
  double cx = x;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const double cw = w * CELL_SHARE[i];
    p.setPen(colours::MUTED);
    p.setFont(style_.font(TextStyle::caption));
    p.drawText(QPointF(cx + pad, y + a + pad * 0.7 + style_.ascent(TextStyle::caption)),
               cells_[i].first);
    p.setPen(colours::TEXT);
    p.setFont(style_.font(TextStyle::bold));
    p.drawText(QPointF(cx + pad, y + a + b - pad * 0.7 - style_.line_height(TextStyle::bold) +
                                     style_.ascent(TextStyle::bold)),
               cells_[i].second);
    // Only the lines between cells are drawn here; the outer edges come from the frame below.
    if (i > 0) {
      p.setPen(QPen(colours::RULE, pt(0.4)));
      p.drawLine(QPointF(cx, y + a), QPointF(cx, y + a + b));
    }
    cx += cw;
  }

  p.setPen(QPen(colours::FRAME, pt(0.8)));
  p.drawRect(QRectF(x, y, w, a + b));
  p.setPen(QPen(colours::FRAME, pt(0.5)));
  p.drawLine(QPointF(x, y + a), QPointF(x + w, y + a));
  p.drawLine(QPointF(split, y), QPointF(split, y + a));
}

void PageFrame::draw_footer(QPainter& p, int page, int pages) const {
  const double x = left(), w = width();
  p.setPen(QPen(colours::RULE, pt(0.4)));
  p.drawLine(QPointF(x, footer_top_ - mm(1.2)), QPointF(x + w, footer_top_ - mm(1.2)));
  p.setPen(colours::MUTED);
  style_.draw_lines(p, TextStyle::caption, disclaimer_, x, footer_top_);
  p.setPen(colours::TEXT);
  const QString number = q(tr(language_, "report_page",
                              {{"page", std::to_string(page)}, {"pages", std::to_string(pages)}}));
  style_.draw_right(p, TextStyle::small_bold, number, x + w, footer_top_);
}

}  // namespace orvan::pdf
