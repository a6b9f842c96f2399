/*
 * Gives secondary windows their common look by turning the program's colour constants into
 * palettes and style sheets, and by measuring widths in digits of the font in use.
 */
#include "gui/materials/window_style.h"

#include <QFontMetrics>

#include "core/app/palette.h"

namespace orvan {

QColor palette_colour(const char* hex) { return QColor(QString::fromLatin1(hex)); }

void apply_window_palette(QWidget* window) {
  QPalette p = window->palette();
  const QColor background = palette_colour(BACKGROUND_COLOR);
  const QColor dark = palette_colour(BG_DARK);
  const QColor text = palette_colour(TEXT_COLOR);
  const QColor accent = palette_colour(ACCENT_COLOR);
  // Qt picks the group by window state; with Active alone, the colours would change as soon as the
  // window lost focus.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, background);
    p.setColor(group, QPalette::Base, dark);
    p.setColor(group, QPalette::AlternateBase, dark);
    p.setColor(group, QPalette::Button, accent);
    p.setColor(group, QPalette::Highlight, accent);
    p.setColor(group, QPalette::HighlightedText, text);
    // Only the three plain text roles turn grey when disabled; backgrounds and highlighted text
    // are the same in all groups.
    const bool off = group == QPalette::Disabled;
    const QColor shown = off ? QColor(0x77, 0x77, 0x77) : text;
    p.setColor(group, QPalette::WindowText, shown);
    p.setColor(group, QPalette::Text, shown);
    p.setColor(group, QPalette::ButtonText, shown);
  }
  window->setPalette(p);
  window->setAutoFillBackground(true);
}

int char_width(const QFont& font, int chars) {
  // With a 0 that is 7 pixels wide, 12 characters make 84.
  return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) * chars;
}

QPushButton* make_accent_button(QWidget* parent, const QString& object_name, int width_chars) {
  auto* button = new QPushButton(parent);
  button->setObjectName(object_name);
  button->setFont(arial(10));
  button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2;"
                                       " border: 1px solid %3; padding: 4px 6px; }"
                                       "QPushButton:pressed { background-color: %4; }"
                                       "QPushButton:focus { border: 1px solid %2; }")
                            .arg(QString::fromLatin1(ACCENT_COLOR), QString::fromLatin1(TEXT_COLOR),
                                 QString::fromLatin1(BG_DARK), QString::fromLatin1(BG_LIGHT)));
  // The 14 covers the style sheet's sides: 6 of padding and 1 of border, twice. The font must be
  // set before this, since the width is measured in it. It is a minimum, so a longer caption can
  // still widen the button.
  button->setMinimumWidth(char_width(button->font(), width_chars) + 14);
  return button;
}

QFont arial(int point_size, bool bold, bool italic) {
  QFont font(QStringLiteral("Arial"), point_size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace orvan
