/*
 * Measures and draws a framed bar chart of values against limits. The constructor does the layout
 * that depends on the width: legend lines, the three columns, the wrapped heading and the shared
 * axis. height() adds up the same blocks and gaps that draw() steps through from top to bottom, so
 * a gap changed in one must be changed in the other. With shared_scale the rows use one axis with
 * grid lines; without it each row is scaled to its own value and limit.
 */
#include "pdf/pdf_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/i18n/catalogue.h"

namespace orvan::pdf {

namespace {

const double PAD = mm(2.0);
const double BAR_H = mm(3.4);
const double SWATCH = mm(3.0);
const QString ARROW = QStringLiteral("► ");

// A round step for about five ticks: 1, 2 or 5 times a power of ten.
double nice_step(double range) {
  // Written as a negation so that NaN is caught too, along with zero and negative ranges, which
  // have no usable logarithm.
  if (!(range > 0) || !std::isfinite(range)) return 1.0;
  // A range of 130 gives rough 26 and power 10; 10 and 20 are too small, so the step is 50.
  const double rough = range / 5.0;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= rough) return m * power;
  return 10.0 * power;
}

QString tick_text(double value, double step) {
  // Just enough decimals to tell neighbouring ticks apart: a step of 50 needs none, 0.2 needs one
  // and 0.05 needs two.
  const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
  return QString::number(value, 'f', decimals);
}

}  // namespace

ChartPainter::ChartPainter(const Style& style, const ReportChart& chart,
                           const std::string& language, double width)
    : style_(style), chart_(chart), width_(width) {
  title_ = q(tr(language, chart.title_key));
  const QString value = q(tr(language, chart.value_key));
  legend_ = {{LegendItem::Kind::pass,
              value + QStringLiteral(" — ") + q(tr(language, "report_chart_passes"))},
             {LegendItem::Kind::fail,
              value + QStringLiteral(" — ") + q(tr(language, "report_chart_fails"))},
             {LegendItem::Kind::mark, q(tr(language, chart.limit_key))}};
  if (!chart.marked_key.empty())
    legend_.push_back({LegendItem::Kind::marked, q(tr(language, chart.marked_key))});
  // Must follow the optional fourth entry, and height() and draw() rely on its result.
  lay_out_legend();

  // Label and text columns take 27% each and the plot gets the rest less the gaps of 2 and 3 mm:
  // an inner width of 160 mm leaves 160 - 86.4 - 5 = 68.6 mm.
  const double inner = width_ - 2 * PAD;
  label_w_ = inner * 0.27;
  plot_x_ = PAD + label_w_ + mm(2.0);
  text_w_ = inner * 0.27;
  text_x_ = PAD + inner - text_w_;
  plot_w_ = text_x_ - mm(3.0) - plot_x_;
  columns_ = style_.wrap(TextStyle::caption,
                         q(tr(language, chart.value_key) + " / " + tr(language, chart.limit_key)),
                         text_w_);
  // The heading is held to two lines: everything from the second line on is joined again and
  // elided to fit.
  if (columns_.size() > 2) {
    columns_[1] =
        style_.elided(TextStyle::caption, columns_.mid(1).join(QLatin1Char(' ')), text_w_);
    columns_ = columns_.mid(0, 2);
  }

  if (chart.shared_scale) {
    // One axis for every row, long enough for every limit; a bar far beyond the limits
    // (a small screw needing thousands of rpm) is cut short and says its value.
    double limits = 0.0, values = 0.0;
    for (const ChartBar& b : chart.bars) {
      limits = std::max(limits, b.limit);
      if (b.available && std::isfinite(b.value)) values = std::max(values, b.value);
    }
    // The axis follows the values up to twice the largest limit. With a limit of 100 and a value
    // of 5000, top is 200, the step 50 and the axis ends at 250; with a value of 80, top is 100,
    // the step 20 and the end 120.
    double top = std::max(limits, std::min(values, 2.0 * limits));
    // Without a positive limit the values alone set the axis, and 1.0 stands in when they are zero
    // too.
    if (!(top > 0)) top = std::max(values, 1.0);
    tick_ = nice_step(top);
    // The 4% leaves room beyond top, and rounding up to a whole step puts the last tick at the
    // plot's right edge.
    axis_max_ = std::ceil(top * 1.04 / tick_) * tick_;
  }
}

double ChartPainter::row_height() const {
  // Room for a value line and a note line is kept in every row, with or without a note, so that
  // the rows stay equal and height() can multiply.
  return std::max(mm(7.0), style_.line_height(TextStyle::small) +
                               style_.line_height(TextStyle::caption) + mm(1.6));
}

double ChartPainter::axis_height() const {
  return chart_.shared_scale ? mm(2.0) + style_.line_height(TextStyle::caption) : 0.0;
}

double ChartPainter::columns_height() const {
  return static_cast<double>(columns_.size()) * style_.line_height(TextStyle::caption);
}

double ChartPainter::legend_line() const {
  return std::max(SWATCH, style_.line_height(TextStyle::small));
}

// Places the entries from left to right, starting a new line when one does not fit. Positions are
// relative to the legend's own corner; draw_legend adds the offset.
void ChartPainter::lay_out_legend() {
  const double gap = mm(5.0), line = legend_line();
  double x = 0, y = 0;
  for (LegendItem& item : legend_) {
    const double w = SWATCH + mm(1.5) + style_.width(TextStyle::small, item.text);
    // The test for x > 0 keeps an entry wider than the whole line where it is, instead of leaving
    // an empty line above it.
    if (x > 0 && x + w > width_ - 2 * PAD) {
      x = 0;
      y += line + mm(1.0);
    }
    item.x = x;
    item.y = y;
    x += w + gap;
  }
  legend_height_ = y + line;
}

double ChartPainter::height() const {
  return PAD + style_.line_height(TextStyle::bold) + mm(1.5) + legend_height_ + mm(2.5) +
         columns_height() + mm(1.0) + static_cast<double>(chart_.bars.size()) * row_height() +
         axis_height() + PAD;
}

double ChartPainter::position(double value, double scale) const {
  // A row whose value and limit are both zero has a zero scale; it gets position 0 instead of a
  // division by zero.
  if (!(scale > 0)) return 0.0;
  // Values beyond the scale stop at the right edge and negative ones at the left, so nothing
  // leaves the plot.
  return std::clamp(value / scale, 0.0, 1.0) * plot_w_;
}

void ChartPainter::draw(QPainter& p, double x, double y) const {
  const double h = height();
  p.setPen(QPen(colours::RULE, pt(0.5)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x, y, width_, h));

  double cy = y + PAD;
  p.setPen(colours::ACCENT);
  cy += style_.draw_lines(p, TextStyle::bold,
                          {style_.elided(TextStyle::bold, title_, width_ - 2 * PAD)}, x + PAD, cy);
  cy += mm(1.5);
  draw_legend(p, x + PAD, cy);
  cy += legend_height_ + mm(2.5);

  // Column heading over the written values.
  p.setPen(colours::MUTED);
  style_.draw_lines(p, TextStyle::caption, columns_, x + text_x_, cy);
  cy += columns_height() + mm(1.0);

  const double rows_top = cy;
  const double rows_h = static_cast<double>(chart_.bars.size()) * row_height();
  if (chart_.shared_scale) {
    // Grid lines at the ticks, under the bars.
    p.setPen(QPen(colours::TRACK.darker(115), pt(0.4)));
    // The half step of slack keeps the last line when repeated addition has drifted slightly above
    // axis_max_; with an end of 250 and a step of 50 the loop still stops after 250.
    for (double t = 0; t <= axis_max_ + tick_ / 2; t += tick_) {
      const double gx = x + plot_x_ + position(t, axis_max_);
      p.drawLine(QPointF(gx, rows_top), QPointF(gx, rows_top + rows_h));
    }
  }
  for (const ChartBar& bar : chart_.bars) {
    draw_row(p, bar, x, cy);
    cy += row_height();
  }
  if (chart_.shared_scale) draw_axis(p, x, cy);
}

void ChartPainter::draw_legend(QPainter& p, double x, double y) const {
  const double line = legend_line();
  for (const LegendItem& item : legend_) {
    const double cx = item.x, cy = y + item.y;
    const QRectF swatch(x + cx, cy + (line - SWATCH) / 2, SWATCH, SWATCH);
    switch (item.kind) {
      case LegendItem::Kind::pass:
        // The swatches go through the same drawing methods as the rows, so the key keeps matching
        // the bars and marks.
        draw_bar(p, swatch, true, false);
        break;
      case LegendItem::Kind::fail:
        draw_bar(p, swatch, false, false);
        break;
      case LegendItem::Kind::mark:
        draw_mark(p, swatch.center().x(), swatch.top() - mm(0.5), swatch.bottom() + mm(0.5));
        break;
      case LegendItem::Kind::marked:
        p.setPen(colours::TEXT);
        style_.draw_lines(p, TextStyle::small_bold, {ARROW.trimmed()}, swatch.left(),
                          cy + (line - style_.line_height(TextStyle::small)) / 2);
        break;
    }
    p.setPen(colours::TEXT);
    style_.draw_lines(p, TextStyle::small, {item.text}, x + cx + SWATCH + mm(1.5),
                      cy + (line - style_.line_height(TextStyle::small)) / 2);
  }
}

void ChartPainter::draw_bar(QPainter& p, QRectF bar, bool passes, bool marked) const {
  // Without this a zero value would still leave an outline as a thin stroke.
  if (bar.width() <= 0) return;
  if (passes) {
    p.setPen(Qt::NoPen);
    p.setBrush(colours::PASS);
    p.drawRect(bar);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(colours::FAIL_FILL);
    p.drawRect(bar);
    // Hatching drawn as lines: a pattern brush would shrink to a grey tint at print
    // resolution.
    p.save();
    // The slanted lines overshoot the bar at both ends; the clip trims them, and restore() lifts
    // it again before the outline is drawn.
    p.setClipRect(bar);
    p.setPen(QPen(colours::FAIL_HATCH, pt(0.6)));
    const double step = mm(1.1);
    // Each line runs one bar height to the right as it rises, so the first starts that far left of
    // the bar; otherwise the top left corner would stay bare.
    for (double hx = bar.left() - bar.height(); hx < bar.right(); hx += step)
      p.drawLine(QPointF(hx, bar.bottom()), QPointF(hx + bar.height(), bar.top()));
    p.restore();
  }
  // The outline comes last and without a brush, so it lies over the fill and does not cover the
  // hatching.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(passes ? colours::PASS : colours::FAIL_HATCH, pt(0.5)));
  p.drawRect(bar);
  if (marked) {
    p.setPen(QPen(colours::TEXT, pt(1.2)));
    // Growing the frame by half its pen width puts the whole stroke outside the bar.
    p.drawRect(bar.adjusted(-pt(0.6), -pt(0.6), pt(0.6), pt(0.6)));
  }
}

void ChartPainter::draw_mark(QPainter& p, double x, double top, double bottom) const {
  // A white halo keeps the black mark visible across a dark bar.
  p.setPen(QPen(Qt::white, pt(2.6), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
  // Half the halo's width, which leaves 0.65 pt of white on either side.
  p.setPen(QPen(Qt::black, pt(1.3), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
}

void ChartPainter::draw_row(QPainter& p, const ChartBar& bar, double x, double y) const {
  const double h = row_height();
  const double mid = y + h / 2;
  // The label, bold with an arrow on the marked row.
  const TextStyle label_style = bar.marked ? TextStyle::small_bold : TextStyle::small;
  const QString label = (bar.marked ? ARROW : QString()) + q(bar.label);
  p.setPen(colours::TEXT);
  style_.draw_lines(p, label_style, {style_.elided(label_style, label, label_w_)}, x + PAD,
                    mid - style_.line_height(label_style) / 2);

  // With its own scale a row always fits: a value of 80 against a limit of 100 gives 115, so the
  // bar fills about 70% of the track and the mark sits at about 87%.
  const double scale = chart_.shared_scale ? axis_max_ : std::max(bar.value, bar.limit) * 1.15;
  const double px = x + plot_x_;
  // The track shows the full length of the row's own scale, where the shared scale has grid lines
  // instead.
  if (!chart_.shared_scale) {
    p.setPen(Qt::NoPen);
    p.setBrush(colours::TRACK);
    p.drawRect(QRectF(px, mid - BAR_H / 2, plot_w_, BAR_H));
    p.setBrush(Qt::NoBrush);
  }
  // A row without an available value draws no bar but keeps its limit mark and its written text.
  if (bar.available) {
    const double length = position(bar.value, scale);
    draw_bar(p, QRectF(px, mid - BAR_H / 2, length, BAR_H), bar.passes, bar.marked);
    // Only the shared scale can be exceeded. The strokes reach back 2.4 + 0.6 = 3 mm from the end,
    // so a shorter bar goes without them.
    if (bar.value > scale && length > mm(3.0)) {
      // Cut short: a white break near the end.
      p.setPen(QPen(Qt::white, pt(1.4)));
      for (const double dx : {mm(2.4), mm(1.6)})
        p.drawLine(QPointF(px + length - dx - mm(0.6), mid + BAR_H / 2 + mm(0.3)),
                   QPointF(px + length - dx + mm(0.6), mid - BAR_H / 2 - mm(0.3)));
    }
  }
  if (bar.limit > 0 && scale > 0)
    draw_mark(p, px + position(bar.limit, scale), mid - BAR_H / 2 - mm(1.2),
              mid + BAR_H / 2 + mm(1.2));

  // The values, written out, and the row's note.
  const QString values = q(bar.value_text + " / " + bar.limit_text);
  // The note counts only when there is one, so a lone value line is centred on the bar.
  const double text_h = style_.line_height(TextStyle::small) +
                        (bar.note.empty() ? 0.0 : style_.line_height(TextStyle::caption));
  double ty = mid - text_h / 2;
  p.setPen(colours::TEXT);
  ty += style_.draw_lines(p, TextStyle::small, {style_.elided(TextStyle::small, values, text_w_)},
                          x + text_x_, ty);
  if (!bar.note.empty()) {
    p.setPen(colours::MUTED);
    style_.draw_lines(p, TextStyle::caption,
                      {style_.elided(TextStyle::caption, q(bar.note), text_w_)}, x + text_x_, ty);
  }
}

void ChartPainter::draw_axis(QPainter& p, double x, double y) const {
  const double px = x + plot_x_;
  p.setPen(QPen(colours::FRAME, pt(0.6)));
  p.drawLine(QPointF(px, y), QPointF(px + plot_w_, y));
  p.setPen(colours::MUTED);
  p.setFont(style_.font(TextStyle::caption));
  const double ty = y + mm(1.0);
  // Same loop as the grid lines in draw(), so each tick meets its line; change both together.
  for (double t = 0; t <= axis_max_ + tick_ / 2; t += tick_) {
    const double tx = px + position(t, axis_max_);
    p.setPen(QPen(colours::FRAME, pt(0.6)));
    p.drawLine(QPointF(tx, y), QPointF(tx, y + mm(0.8)));
    const QString text = tick_text(t, tick_);
    // The pen alternates between the tick's stroke and its number, so both are set in each round.
    p.setPen(colours::MUTED);
    style_.draw_lines(p, TextStyle::caption, {text},
                      tx - style_.width(TextStyle::caption, text) / 2, ty);
  }
  const QString unit = q(chart_.unit);
  // The last number is centred on the axis end and reaches past it, so the unit starts 4 mm
  // further right.
  style_.draw_lines(p, TextStyle::caption, {unit}, px + plot_w_ + mm(4.0), ty);
}

}  // namespace orvan::pdf
