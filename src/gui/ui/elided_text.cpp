/*
 * Draws one-line texts shortened to the width at hand while the widgets keep the full text. Each
 * paintEvent measures the present width, elides the text, passes both versions to
 * set_elision_tooltip and draws the short one. The size hints stay small so that a long text
 * cannot force a layout wider.
 */
#include "gui/ui/elided_text.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QtMath>
#include <algorithm>

namespace orvan {

// Runs from paint events, so the tooltip is set only when it differs; otherwise each repaint would
// send another tooltip change event.
void set_elision_tooltip(QWidget* widget, const QString& full, const QString& shown) {
  const QString tip = shown == full ? QString() : full;
  if (widget->toolTip() != tip) widget->setToolTip(tip);
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// A text narrower than "MMM…" keeps its own width as the minimum; a longer one may shrink to that
// sample.
QSize ElidedLabel::minimumSizeHint() const {
  const QSize hint = sizeHint();
  return {std::min(hint.width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))),
          hint.height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  set_elision_tooltip(this, text(), shown);
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}

ElidingComboBox::ElidingComboBox(QWidget* parent) : QComboBox(parent) {
  setMinimumContentsLength(6);
}

// The width comes from the minimum contents length, not the entries. With an "X" 8 pixels wide, a
// 16 pixel icon and a length of 6 it is 6 * 8 + 16 + 4 = 68, to which the style adds its frame and
// arrow.
QSize ElidingComboBox::sizeHint() const {
  if (minimumContentsLength() <= 0) return QComboBox::sizeHint();
  const QFontMetrics& metrics = fontMetrics();
  const QSize icon = iconSize();
  QSize contents(
      minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
      std::max(std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2, icon.height() + 2));
  if (!placeholderText().isEmpty())
    contents.setWidth(std::max(contents.width(), metrics.boundingRect(placeholderText()).width()));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize ElidingComboBox::minimumSizeHint() const {
  return minimumContentsLength() <= 0 ? QComboBox::minimumSizeHint() : sizeHint();
}

// The frame and arrow are drawn first, then the label from the same option with its text swapped
// for the shortened one; the current entry itself is untouched.
void ElidingComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const QString full = option.currentText;
  option.currentText = fontMetrics().elidedText(full, Qt::ElideRight, field.width() - 2);
  set_elision_tooltip(this, full, option.currentText);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

ReadOnlyEntry::ReadOnlyEntry(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

void ReadOnlyEntry::paintEvent(QPaintEvent* event) {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // The same inset area decides whether the text fits and where the shortened text is drawn.
  const QRect area =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -2, 0);
  const QString full = text();
  const QString shown = fontMetrics().elidedText(full, Qt::ElideRight, area.width());
  set_elision_tooltip(this, full, shown);
  // The tooltip is already set here, so a focused field that is too narrow still offers its full
  // text on hover.
  if (hasFocus() || shown == full) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace orvan
