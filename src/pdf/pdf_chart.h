#pragma once

// One chart of the report: horizontal bars (a row per candidate, component or check)
// against a black mark for the row's limit, values written beside each row. Passing bars
// are dark and solid, failing ones light and hatched, so that grey-scale prints keep them
// apart; the selected or limiting row is marked with an arrow and a bold label.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/report/report_charts.h"
#include "pdf/pdf_style.h"

class QPainter;

namespace orvan::pdf {

class ChartPainter {
 public:
  ChartPainter(const Style& style, const ReportChart& chart, const std::string& language,
               double width);

  double height() const;
  void draw(QPainter& p, double x, double y) const;

 private:
  struct LegendItem {
    enum class Kind { pass, fail, mark, marked } kind;
    QString text;
    double x = 0, y = 0;  // where it sits in the legend, set by lay_out_legend
  };
  // Places the legend items side by side, wrapping like words; sets legend_height_.
  void lay_out_legend();
  double legend_line() const;
  double row_height() const;
  double axis_height() const;
  double columns_height() const;
  void draw_legend(QPainter& p, double x, double y) const;
  void draw_row(QPainter& p, const ChartBar& bar, double x, double y) const;
  void draw_bar(QPainter& p, QRectF bar, bool passes, bool marked) const;
  void draw_mark(QPainter& p, double x, double top, double bottom) const;
  void draw_axis(QPainter& p, double x, double y) const;
  // Where `value` falls along the plot, for a row scaled to `scale`.
  double position(double value, double scale) const;

  const Style& style_;
  const ReportChart& chart_;
  double width_;
  QString title_;
  QStringList columns_;  // the heading over the written values, at most two lines
  std::vector<LegendItem> legend_;
  double legend_height_ = 0.0;
  double axis_max_ = 0.0, tick_ = 0.0;
  double label_w_, plot_x_, plot_w_, text_x_, text_w_;
};

}  // namespace orvan::pdf
