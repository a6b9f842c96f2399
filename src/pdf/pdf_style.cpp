#include "pdf/pdf_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <utility>
#include <vector>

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

namespace {

// More characters than any line of the report holds.
constexpr qsizetype LINE_CHARACTERS = 1000;
// How much of a paragraph is laid out at once.
constexpr qsizetype PIECE_CHARACTERS = 4000;
const QString ELLIPSIS = QStringLiteral("…");

// Where `n` characters from `from` end (one sooner rather than in a surrogate pair).
qsizetype cut_at(const QString& text, qsizetype n, qsizetype from = 0) {
  if (n >= text.size() - from) return text.size();
  const qsizetype to = from + n;
  return n > 1 && text.at(to - 1).isHighSurrogate() ? to - 1 : to;
}

}  // namespace

QString Style::elided(TextStyle style, const QString& text, double width) const {
  const qsizetype n = cut_at(text, LINE_CHARACTERS);
  QString one_line = text.left(n);
  one_line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  // A text cut here always shows that it goes on.
  if (n < text.size()) one_line += ELLIPSIS;
  return metrics(style).elidedText(one_line, Qt::ElideRight, width);
}

QStringList Style::wrap(TextStyle style, const QString& text, double width) const {
  QStringList lines;
  const QFont f = font(style);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    if (paragraph.isEmpty()) {
      lines.append(QString());
      continue;
    }
    // Lines are filled one after the other, so a piece's last line, which may have been cut
    // short by the piece's end, is laid out again at the start of the next piece.
    for (qsizetype from = 0; from < paragraph.size();) {
      const qsizetype to = cut_at(paragraph, PIECE_CHARACTERS, from);
      const bool last_piece = to >= paragraph.size();
      const QString piece = paragraph.mid(from, to - from);
      QTextLayout layout(piece, f, device_);
      layout.setTextOption(option);
      layout.beginLayout();
      std::vector<std::pair<qsizetype, qsizetype>> spans;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        spans.emplace_back(line.textStart(), line.textLength());
      }
      layout.endLayout();
      if (!last_piece && spans.size() > 1) spans.pop_back();
      for (const auto& [start, length] : spans) lines.append(piece.mid(start, length).trimmed());
      from = last_piece || spans.empty() ? paragraph.size()
                                         : from + spans.back().first + spans.back().second;
    }
  }
  return lines;
}

QStringList Style::wrap_at_most(TextStyle style, const QString& text, double width,
                                int max_lines) const {
  const qsizetype n = cut_at(text, LINE_CHARACTERS * max_lines);
  QStringList lines = wrap(style, text.left(n), width);
  if (n == text.size() && lines.size() <= max_lines) return lines;
  lines = lines.mid(0, max_lines);
  QString last = lines.back();
  while (!last.isEmpty() && metrics(style).horizontalAdvance(last + ELLIPSIS) > width) last.chop(1);
  lines.back() = last + ELLIPSIS;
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
