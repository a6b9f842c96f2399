#pragma once

// The printed report's look: page geometry, fonts, colours and wrapped text, in the PDF
// device's own units (the writer runs at PDF_DPI, so a point is PDF_DPI / 72 units).

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;

namespace orvan::pdf {

inline constexpr int PDF_DPI = 720;

inline QString q(const std::string& text) { return QString::fromStdString(text); }

// Lengths in device units.
constexpr double mm(double millimetres) { return millimetres * PDF_DPI / 25.4; }
constexpr double pt(double points) { return points * PDF_DPI / 72.0; }

// Colours that stay apart in grey-scale print: passing bars dark and solid, failing bars
// light and hatched, marks black.
namespace colours {
inline const QColor TEXT{0x1A, 0x1A, 0x1A};
inline const QColor MUTED{0x5A, 0x5A, 0x5A};
inline const QColor RULE{0x9A, 0x9A, 0x9A};
inline const QColor FRAME{0x33, 0x33, 0x33};
inline const QColor BAND{0xE1, 0xE6, 0xEE};
inline const QColor ACCENT{0x1F, 0x3A, 0x5F};
inline const QColor STRIPE{0xF4, 0xF5, 0xF7};
inline const QColor PASS{0x23, 0x5B, 0x37};
inline const QColor FAIL_FILL{0xF6, 0xD5, 0xD1};
inline const QColor FAIL_HATCH{0x9E, 0x2A, 0x1F};
inline const QColor TRACK{0xEC, 0xEC, 0xEC};
}  // namespace colours

enum class TextStyle { body, bold, italic, small, small_bold, caption, heading, title };
inline constexpr int TEXT_STYLE_COUNT = 8;

class Style {
 public:
  explicit Style(QPaintDevice* device);

  const QFont& font(TextStyle style) const { return fonts_[index(style)]; }
  double line_height(TextStyle style) const;
  double ascent(TextStyle style) const;
  double width(TextStyle style, const QString& text) const;
  // One line of at most `width`, ending in "…" when the text is longer. Only the text's
  // first characters are looked at: the time stays small for a text of any length.
  QString elided(TextStyle style, const QString& text, double width) const;
  // `text` broken into lines no wider than `width` (words kept whole where they fit;
  // explicit line breaks kept). A long paragraph is laid out a piece at a time, so the time
  // grows with the text's length.
  QStringList wrap(TextStyle style, const QString& text, double width) const;
  // The same, showing at most `max_lines`: the last line shown ends in "…" when there is
  // more (the whole text stays in the design document).
  QStringList wrap_at_most(TextStyle style, const QString& text, double width, int max_lines) const;

  // Draws `lines` from the top-left corner `x`, `y`; returns the height used.
  double draw_lines(QPainter& p, TextStyle style, const QStringList& lines, double x,
                    double y) const;
  // One line, right-aligned at `right`.
  void draw_right(QPainter& p, TextStyle style, const QString& text, double right, double y) const;

  QPaintDevice* device() const { return device_; }

 private:
  static std::size_t index(TextStyle style) { return static_cast<std::size_t>(style); }
  const QFontMetricsF& metrics(TextStyle style) const { return metrics_[index(style)]; }

  QPaintDevice* device_;
  std::vector<QFont> fonts_;  // by TextStyle
  std::vector<QFontMetricsF> metrics_;
};

}  // namespace orvan::pdf
