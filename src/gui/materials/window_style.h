#pragma once

// Look shared by the secondary windows (material table, special characteristics, About):
// the dark palette, accent buttons and widths counted in characters.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QString>

namespace orvan {

QColor palette_colour(const char* hex);

// Background, dark fields, white text, accent selection; filled backgrounds.
void apply_window_palette(QWidget* window);

// Width of `chars` characters the way widths are counted throughout the program: by the
// advance of the digit 0 in `font`.
int char_width(const QFont& font, int chars);

// An accent-coloured push button (pressed: light background) at least `width_chars`
// characters wide. The caption is set by the caller's caption registry.
QPushButton* make_accent_button(QWidget* parent, const QString& object_name, int width_chars);

// Font of the program's one family.
QFont arial(int point_size, bool bold = false, bool italic = false);

}  // namespace orvan
