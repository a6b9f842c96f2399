#pragma once

// A label that works out its wrapped sizes once per text, font and margins. A layout asks a
// word-wrapped label for its size hints and for its height at a few widths over and over
// while a window is laid out, and Qt lays the whole text out again for most answers; on a
// screen of dozens of wrapped captions that is much of the start-up. Labels that do not
// wrap ask Qt directly, as before.

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace orvan {

class WrapLabel : public QLabel {
  Q_OBJECT

 public:
  explicit WrapLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  WrapLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  // What the wrapped sizes depend on.
  struct Measure {
    QString text;
    QFont font;
    QMargins contents;
    QSize maximum;
    int margin = -1, indent = -1;
    Qt::Alignment alignment;
    Qt::TextFormat format = Qt::AutoText;
    bool operator==(const Measure&) const = default;
  };
  // Clears the kept sizes when what they depend on has changed.
  void check_measure() const;

  mutable Measure measured_;
  mutable std::vector<std::pair<int, int>> heights_;  // width -> height
  mutable std::optional<QSize> size_hint_, minimum_size_hint_;
};

}  // namespace orvan
