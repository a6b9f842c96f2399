#pragma once

// The candidate table of Step 2: one row per evaluated diameter, PASS rows in light
// green and FAIL rows in light red, the selected candidate highlighted. Its eight rows
// are made once and only rewritten afterwards.

#include <QFont>
#include <QTreeWidget>
#include <optional>

namespace orvan {

class ViewContext;

class CandidateTable : public QTreeWidget {
  Q_OBJECT

 public:
  CandidateTable(ViewContext& ctx, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void draw();
  // In a narrow window the columns give up their spare width first, down to what their
  // heading and cells need, so that every column stays in view.
  void fit_columns();

  ViewContext& ctx_;
  std::optional<QFont> normal_font_;
  QFont normal_heading_font_;
  bool fitting_ = false;
};

}  // namespace orvan
