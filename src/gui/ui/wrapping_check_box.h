#pragma once

// A check box whose caption wraps when its panel is too narrow for one line (long
// captions in a narrow window, Portuguese texts), instead of being cut off. The caption
// is a label beside the box; clicking it toggles the box like a normal caption.

#include <QWidget>

class QCheckBox;
class QLabel;

namespace orvan {

class WrappingCheckBox : public QWidget {
  Q_OBJECT

 public:
  // `single_line`: the caption never wraps; when it cannot show all of its text it ends in
  // "…" and shows the whole text in its tooltip.
  explicit WrappingCheckBox(QWidget* parent = nullptr, bool single_line = false);

  QCheckBox* box() const { return box_; }
  QLabel* caption() const { return caption_; }

  // Caption colour in every state: the review box stays red while disabled.
  void set_caption_colour(const QColor& colour);
  void set_caption_font(const QFont& font);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCheckBox* box_;
  QLabel* caption_;
};

}  // namespace orvan
