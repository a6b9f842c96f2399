#pragma once

// The explorer's chart: required power against operating speed, one point per alternative
// that got as far as Step 3. Feasible points are solid, the others hollow; the frontier's
// points are ringed, the design's own choice is boxed, the selected row is highlighted. Hovering a
// point shows its row, clicking it selects it.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/base/units.h"
#include "core/explorer/explorer_row.h"

namespace orvan {

class ExplorerChart : public QWidget {
  Q_OBJECT

 public:
  explicit ExplorerChart(QWidget* parent = nullptr);

  // The rows (kept by the window), in `language` and `unit_system`.
  void set_rows(const std::vector<ExplorerRow>* rows, std::string language, UnitSystem unit_system);
  void set_selected(std::optional<std::size_t> row);
  void set_feasible_only(bool on);
  // The row whose point lies within a few pixels of `at`, the nearest one.
  std::optional<std::size_t> row_at(const QPointF& at) const;
  // Where the point of `row` is drawn; none when it has no point.
  std::optional<QPointF> point_of(std::size_t row) const;
  // The text hovering the point of `row` shows.
  QString row_text(std::size_t row) const;

  QSize sizeHint() const override { return {520, 360}; }
  QSize minimumSizeHint() const override { return {320, 220}; }

 signals:
  void rowClicked(int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Scale {
    QRectF plot;
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    QPointF map(double x, double y) const;
  };
  Scale scale() const;
  // The legend's entries wrap onto more lines in a narrow chart.
  double legend_entry_width(const char* key) const;
  int legend_lines() const;
  bool shown(const ExplorerRow& row) const;
  double power_shown(double kw) const;

  const std::vector<ExplorerRow>* rows_ = nullptr;
  std::string language_ = "en";
  UnitSystem unit_system_ = UnitSystem::metric;
  std::optional<std::size_t> selected_;
  bool feasible_only_ = false;
};

}  // namespace orvan
