#include "pdf/pdf_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace orvan::pdf {

namespace {

// Liberation Sans is metric-compatible with Arial, the screen's face; Debian ships it.
QFont base_font(double points, bool bold, bool italic) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(points);
  f.setBold(bold);
  f.setItalic(italic);
  // Hinted glyph widths would depend on the resolution; the layout measures unhinted ones.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QFont make_font(TextStyle style) {
  switch (style) {
    case TextStyle::body:
      return base_font(8.5, false, false);
    case TextStyle::bold:
      return base_font(8.5, true, false);
    case TextStyle::italic:
      return base_font(8.5, false, true);
    case TextStyle::small:
      return base_font(7.0, false, false);
    case TextStyle::small_bold:
      return base_font(7.0, true, false);
    case TextStyle::caption:
      return base_font(6.5, false, false);
    case TextStyle::heading:
      return base_font(10.5, true, false);
    case TextStyle::title:
      return base_font(12.0, true, false);
  }
  return base_font(8.5, false, false);
}

}  // namespace

Style::Style(QPaintDevice* device) : device_(device) {
  for (int i = 0; i < TEXT_STYLE_COUNT; ++i) {
    fonts_.push_back(make_font(static_cast<TextStyle>(i)));
    metrics_.emplace_back(fonts_.back(), device);
  }
}

double Style::line_height(TextStyle style) const { return metrics(style).lineSpacing(); }

double Style::ascent(TextStyle style) const { return metrics(style).ascent(); }

double Style::width(TextStyle style, const QString& text) const {
  return metrics(style).horizontalAdvance(text);
}

QString Style::elided(TextStyle style, const QString& text, double width) const {
  QString one_line = text;
  one_line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return metrics(style).elidedText(one_line, Qt::ElideRight, width);
}

QStringList Style::wrap(TextStyle style, const QString& text, double width) const {
  QStringList lines;
  const QFont f = font(style);
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    if (paragraph.isEmpty()) {
      lines.append(QString());
      continue;
    }
    QTextLayout layout(paragraph, f, device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
  }
  return lines;
}

double Style::draw_lines(QPainter& p, TextStyle style, const QStringList& lines, double x,
                         double y) const {
  p.setFont(font(style));
  const double height = line_height(style);
  const double top = ascent(style);
  for (int i = 0; i < lines.size(); ++i) p.drawText(QPointF(x, y + top + i * height), lines[i]);
  return lines.size() * height;
}

void Style::draw_right(QPainter& p, TextStyle style, const QString& text, double right,
                       double y) const {
  p.setFont(font(style));
  p.drawText(QPointF(right - width(style, text), y + ascent(style)), text);
}

}  // namespace orvan::pdf
