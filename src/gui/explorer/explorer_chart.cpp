/*
 * Draws the explorer's rows as a scatter chart of required power against operating speed, and
 * finds the row under the mouse for tooltips and clicks. The chart only points at the caller's
 * rows and refers to them by index. Painting, hit-testing and the selection ring share one filter,
 * shown(), and one mapping, scale(), so what can be picked is what is drawn. The scale is worked
 * out anew on each use from the rows, unit system, font and widget size, so there is no cached
 * layout to invalidate.
 */
#include "gui/explorer/explorer_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/explorer/explorer_table.h"
#include "core/i18n/catalogue.h"
#include "gui/ui/theme.h"

namespace orvan {

namespace {

// Pixels; the marks around a point and the legend's spacing are derived from it.
constexpr double POINT_RADIUS = 4.0;
// The order is tied to the switch in paintEvent's draw_mark, which picks the mark by position in
// this list.
constexpr const char* LEGEND_KEYS[] = {"explorer_feasible_point", "explorer_infeasible_point",
                                       "explorer_frontier_point", "explorer_current"};
// Pixels from the point's centre, more than its radius, so a near miss still picks it.
constexpr double PICK_DISTANCE = 7.0;
constexpr double LEGEND_LEFT = 8.0;

// A round step for about `count` ticks over [0, top].
double tick_step(double top, int count) {
  // log10 needs a positive value; a chart without points arrives here with 0.
  if (top <= 0) return 1;
  const double raw = top / count;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  // The raw step is rounded up to the next round one. For top 105 and count 6, raw is 17.5 and
  // magnitude 10, so 1.0 is too small and 2.0 gives a step of 20.
  for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (raw <= m * magnitude) return m * magnitude;
  // Reached only if rounding in log10 leaves raw just above ten magnitudes.
  return 10 * magnitude;
}

// Decimals follow the step, not the value, so labels on one axis all have the same form: step 20
// gives none, 0.5 gives one, 0.05 gives two.
QString number_text(double value, double step) {
  const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
  return QString::number(value, 'f', decimals);
}

}  // namespace

ExplorerChart::ExplorerChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("explorer_chart"));
  // Without tracking, Qt sends move events only while a button is held, and tooltips would not
  // follow the pointer.
  setMouseTracking(true);
  // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ExplorerChart::set_rows(const std::vector<ExplorerRow>* rows, std::string language,
                             UnitSystem unit_system) {
  // Only the pointer is kept: the vector must outlive its use here, and this must be called again
  // when its contents change.
  rows_ = rows;
  language_ = std::move(language);
  unit_system_ = unit_system;
  // The old selection is an index into the previous rows and would mark an unrelated point.
  selected_.reset();
  update();
}

void ExplorerChart::set_selected(std::optional<std::size_t> row) {
  if (selected_ == row) return;
  selected_ = row;
  update();
}

void ExplorerChart::set_feasible_only(bool on) {
  // The selection is kept; if its row is now hidden, point_of gives nothing and the ring is left
  // out until the row shows again.
  feasible_only_ = on;
  update();
}

double ExplorerChart::power_shown(double kw) const {
  return unit_system_ == UnitSystem::imperial ? kw * KW_TO_HP : kw;
}

double ExplorerChart::legend_entry_width(const char* key) const {
  return 2 * POINT_RADIUS + 6 +
         QFontMetrics(font()).horizontalAdvance(QString::fromStdString(orvan::tr(language_, key))) +
         16;
}

// Repeats the wrapping that paintEvent applies to the legend. The two must stay in step, because
// scale() reserves the space above the plot from this count.
int ExplorerChart::legend_lines() const {
  int lines = 1;
  double x = LEGEND_LEFT;
  for (const char* key : LEGEND_KEYS) {
    const double w = legend_entry_width(key);
    // The first entry of a line is never wrapped, however narrow the widget, so no line stays
    // empty.
    if (x > LEGEND_LEFT && x + w > width()) {
      ++lines;
      x = LEGEND_LEFT;
    }
    x += w;
  }
  return lines;
}

// Also the guard for dereferencing both optionals: callers read speed and power only after this
// returns true.
bool ExplorerChart::shown(const ExplorerRow& row) const {
  return row.operating_rpm && row.required_power_kw && (row.feasible || !feasible_only_);
}

// Widget y grows downwards, so values are subtracted from the bottom edge. The ranges must not be
// empty, which scale() ensures by making each at least one step long.
QPointF ExplorerChart::Scale::map(double x, double y) const {
  return {plot.left() + (x - x0) / (x1 - x0) * plot.width(),
          plot.bottom() - (y - y0) / (y1 - y0) * plot.height()};
}

ExplorerChart::Scale ExplorerChart::scale() const {
  Scale s;
  const QFontMetrics metrics(font());
  const double left = metrics.horizontalAdvance(QStringLiteral("00000.0")) + 2.0 * metrics.height();
  const double bottom = 2.5 * metrics.height();
  const double top = (legend_lines() + 1.2) * metrics.height();  // the legend
  // The floor of 10 pixels keeps the plot's size positive in a very small widget.
  s.plot = QRectF(left, top, std::max(10.0, width() - left - 14.0),
                  std::max(10.0, height() - top - bottom));
  double max_x = 0, max_y = 0;
  if (rows_ != nullptr)
    for (const ExplorerRow& row : *rows_)
      if (shown(row)) {
        max_x = std::max(max_x, *row.operating_rpm);
        max_y = std::max(max_y, power_shown(*row.required_power_kw));
      }
  // Headroom of 5 % and 10 % keeps the outermost points off the frame. A top speed of 100 gives
  // 105, a step of 20 and an axis ending at 120.
  const double step_x = tick_step(max_x * 1.05, 6), step_y = tick_step(max_y * 1.1, 5);
  // With no points shown the rounded value is 0, and the step of 1 becomes the range instead.
  s.x1 = std::max(step_x, std::ceil(max_x * 1.05 / step_x) * step_x);
  s.y1 = std::max(step_y, std::ceil(max_y * 1.1 / step_y) * step_y);
  return s;
}

std::optional<QPointF> ExplorerChart::point_of(std::size_t row) const {
  if (rows_ == nullptr || row >= rows_->size() || !shown((*rows_)[row])) return std::nullopt;
  const ExplorerRow& r = (*rows_)[row];
  return scale().map(*r.operating_rpm, power_shown(*r.required_power_kw));
}

std::optional<std::size_t> ExplorerChart::row_at(const QPointF& at) const {
  if (rows_ == nullptr) return std::nullopt;
  // Taken once for the whole search, since each call scans the rows itself.
  const Scale s = scale();
  std::optional<std::size_t> best;
  double best_distance = PICK_DISTANCE;
  for (std::size_t i = 0; i < rows_->size(); ++i) {
    const ExplorerRow& r = (*rows_)[i];
    if (!shown(r)) continue;
    const QPointF p = s.map(*r.operating_rpm, power_shown(*r.required_power_kw));
    const double distance = std::hypot(p.x() - at.x(), p.y() - at.y());
    // Ties go to a feasible point: it is drawn on top.
    if (distance < best_distance ||
        (best && distance == best_distance && r.feasible && !(*rows_)[*best].feasible)) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

// One "heading: value" line for each table column, in the table's own wording and units, then a
// line marking the current design.
QString ExplorerChart::row_text(std::size_t row) const {
  if (rows_ == nullptr || row >= rows_->size()) return {};
  const ExplorerRow& r = (*rows_)[row];
  QString text;
  for (const ExplorerColumnInfo& info : EXPLORER_COLUMNS) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += QString::fromStdString(explorer_heading(language_, unit_system_, info.column)) +
            QStringLiteral(": ") +
            QString::fromStdString(explorer_cell(language_, unit_system_, r, info.column));
  }
  if (r.current)
    text += QLatin1Char('\n') + QString::fromStdString(orvan::tr(language_, "explorer_current"));
  return text;
}

void ExplorerChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), colour(BG_DARK));
  const Scale s = scale();
  const QFontMetrics metrics(font());
  const QColor text = colour(TEXT_COLOR);
  const QColor feasible = colour(LIGHT_GREEN);
  const QColor failing = colour(LIGHT_GREY);
  const QColor frontier = colour(YELLOW);
  const QColor selected = colour(FOCUS_COLOR);

  // Axes, grid and tick labels.
  p.setPen(QPen(colour(BG_LIGHT), 1));
  // Steps are derived again from the rounded axis ends, not from the data: 120 / 6 gives 20 once
  // more.
  const double step_x = tick_step(s.x1, 6), step_y = tick_step(s.y1, 5);
  p.setFont(font());
  // The small tolerance keeps the last tick when repeated addition overshoots the end slightly.
  for (double x = 0; x <= s.x1 + 1e-9; x += step_x) {
    const QPointF at = s.map(x, 0);
    p.setPen(QPen(colour(BG_LIGHT), 1));
    p.drawLine(QPointF(at.x(), s.plot.top()), QPointF(at.x(), s.plot.bottom()));
    p.setPen(text);
    const QString label = number_text(x, step_x);
    p.drawText(QPointF(at.x() - metrics.horizontalAdvance(label) / 2.0,
                       s.plot.bottom() + metrics.ascent() + 4),
               label);
  }
  for (double y = 0; y <= s.y1 + 1e-9; y += step_y) {
    const QPointF at = s.map(0, y);
    p.setPen(QPen(colour(BG_LIGHT), 1));
    p.drawLine(QPointF(s.plot.left(), at.y()), QPointF(s.plot.right(), at.y()));
    p.setPen(text);
    const QString label = number_text(y, step_y);
    p.drawText(QPointF(s.plot.left() - metrics.horizontalAdvance(label) - 6,
                       at.y() + metrics.ascent() / 2.0 - 1),
               label);
  }
  p.setPen(QPen(text, 1));
  p.drawRect(s.plot);
  const QString x_title = QString::fromStdString(orvan::tr(language_, "explorer_chart_x"));
  p.drawText(QPointF(s.plot.center().x() - metrics.horizontalAdvance(x_title) / 2.0,
                     height() - metrics.descent() - 4),
             x_title);
  const QString y_title =
      QString::fromStdString(orvan::tr(language_, "explorer_chart_y")) +
      (unit_system_ == UnitSystem::imperial ? QStringLiteral(" (hp)") : QStringLiteral(" (kW)"));
  p.save();
  // Rotation by -90 degrees makes the text run upwards, so it starts half its length below the
  // plot's centre.
  p.translate(metrics.height(), s.plot.center().y() + metrics.horizontalAdvance(y_title) / 2.0);
  p.rotate(-90);
  p.drawText(QPointF(0, 0), y_title);
  p.restore();

  // The legend above the plot, on as many lines as the width needs.
  {
    double x = LEGEND_LEFT;
    double y = metrics.height() * 1.1;
    std::size_t index = 0;
    auto draw_mark = [&](std::size_t which, QPointF c) {
      p.setBrush(Qt::NoBrush);
      switch (which) {
        case 0:
          p.setPen(Qt::NoPen);
          p.setBrush(feasible);
          p.drawEllipse(c, POINT_RADIUS, POINT_RADIUS);
          break;
        case 1:
          p.setPen(QPen(failing, 1.2));
          p.drawEllipse(c, POINT_RADIUS, POINT_RADIUS);
          break;
        case 2:
          p.setPen(QPen(frontier, 1.6));
          p.drawEllipse(c, POINT_RADIUS + 2.5, POINT_RADIUS + 2.5);
          break;
        default:
          p.setPen(QPen(text, 1.4));
          p.drawRect(QRectF(c.x() - POINT_RADIUS - 2, c.y() - POINT_RADIUS - 2,
                            2 * POINT_RADIUS + 4, 2 * POINT_RADIUS + 4));
          break;
      }
    };
    for (const char* key : LEGEND_KEYS) {
      const double w = legend_entry_width(key);
      // Same condition as in legend_lines(), whose count set the height available here.
      if (x > LEGEND_LEFT && x + w > width()) {
        x = LEGEND_LEFT;
        y += metrics.height();
      }
      draw_mark(index++, QPointF(x + POINT_RADIUS + 1, y - metrics.ascent() / 2.0 + 1));
      p.setPen(text);
      p.drawText(QPointF(x + 2 * POINT_RADIUS + 6, y),
                 QString::fromStdString(orvan::tr(language_, key)));
      x += w;
    }
  }
  // Axes and legend are still drawn when no rows were ever set.
  if (rows_ == nullptr) return;

  // The clip is 8 pixels wider than the plot, so that a frontier ring of radius 6.5 on an edge is
  // not cut.
  p.setClipRect(
      s.plot.adjusted(-POINT_RADIUS - 4, -POINT_RADIUS - 4, POINT_RADIUS + 4, POINT_RADIUS + 4));
  // Hollow points first, so that the feasible ones are never hidden.
  for (const bool pass : {false, true}) {
    for (const ExplorerRow& r : *rows_) {
      if (r.feasible != pass || !shown(r)) continue;
      const QPointF c = s.map(*r.operating_rpm, power_shown(*r.required_power_kw));
      if (pass) {
        p.setPen(Qt::NoPen);
        p.setBrush(feasible);
      } else {
        p.setPen(QPen(failing, 1.2));
        p.setBrush(Qt::NoBrush);
      }
      p.drawEllipse(c, POINT_RADIUS, POINT_RADIUS);
      if (r.frontier) {
        p.setPen(QPen(frontier, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, POINT_RADIUS + 2.5, POINT_RADIUS + 2.5);
      }
      if (r.current) {
        p.setPen(QPen(text, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(c.x() - POINT_RADIUS - 2, c.y() - POINT_RADIUS - 2, 2 * POINT_RADIUS + 4,
                          2 * POINT_RADIUS + 4));
      }
    }
  }
  // Drawn last and with the largest radius, so the ring stays visible around the other marks and
  // over neighbouring points.
  if (selected_)
    if (const std::optional<QPointF> c = point_of(*selected_)) {
      p.setPen(QPen(selected, 2.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(*c, POINT_RADIUS + 5, POINT_RADIUS + 5);
    }
}

void ExplorerChart::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<std::size_t> row = row_at(event->position());
  if (row)
    QToolTip::showText(event->globalPosition().toPoint(), row_text(*row), this);
  else
    QToolTip::hideText();
}

// Only reports the row's index; selected_ changes when set_selected is called. A click away from
// any point emits nothing and leaves the selection as it is.
void ExplorerChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const std::optional<std::size_t> row = row_at(event->position()))
    emit rowClicked(static_cast<int>(*row));
}

}  // namespace orvan
