#pragma once

// The special-characteristic tags of Step 1: three per row, each a code button (pressing
// it removes the code) and the code's title, both explaining the code on hover. Without
// codes a grey note says that none is assigned.

#include <QFrame>
#include <QLabel>

class QGridLayout;
class QLabel;

namespace orvan {

class ViewContext;

// A tag's title: wraps at 105 pixels; in a narrow window it wraps more tightly, inside a
// word if it must, so the three tags of a row always fit their column.
class TagTitle : public QLabel {
  Q_OBJECT

 public:
  static constexpr int WRAP_WIDTH = 105;
  static constexpr int MINIMUM_WIDTH = 48;

  TagTitle(const QString& text, QWidget* parent);
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The frames above it ask only for the height of the natural width: once placed narrower,
  // the title asks for the height its lines take there, so that no line is cut off.
  void resizeEvent(QResizeEvent* event) override;
};

class SpecialTagsView : public QFrame {
  Q_OBJECT

 public:
  SpecialTagsView(ViewContext& ctx, QWidget* parent = nullptr);

  QLabel* empty_note() const { return note_; }

 protected:
  // Three tags a row where their titles' words fit whole, fewer in a narrow column.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  int tags_per_row(int width) const;

  ViewContext& ctx_;
  QGridLayout* grid_;
  QLabel* note_;
  QWidget* tags_ = nullptr;
  int per_row_ = MAX_PER_ROW;
  static constexpr int MAX_PER_ROW = 3;
};

}  // namespace orvan
