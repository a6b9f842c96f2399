#pragma once

// Widgets that never push their column wider than the window allows: when their text does
// not fit they end it with "…" and show the whole text in their tooltip.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace orvan {

// A one-line label (the caption of a review check box).
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A read-only drop-down list. It asks for room for its minimum contents length (six
// characters unless set otherwise) and an icon, whatever its entries, as
// QComboBox::AdjustToMinimumContentsLengthWithIcon would; it works that size out itself
// because setting that policy builds the list's popup at once, and a screen's popups are
// only needed when they are opened.
class ElidingComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ElidingComboBox(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A read-only one-line field. While it has the focus it behaves as a plain line edit, so
// the whole text can still be selected and copied.
class ReadOnlyEntry : public QLineEdit {
  Q_OBJECT

 public:
  explicit ReadOnlyEntry(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Sets `widget`'s tooltip to `full` when `shown` is shorter, clears it otherwise.
void set_elision_tooltip(QWidget* widget, const QString& full, const QString& shown);

}  // namespace orvan
