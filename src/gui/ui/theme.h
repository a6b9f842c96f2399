#pragma once

// The one dark look shared by every window: palette, Arial fonts and the few widget
// styles that the palette alone cannot express.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

class QAbstractItemView;
class QApplication;
class QWidget;

namespace orvan {

// Colours beside the palette of core/state/palette.h.
inline constexpr const char* DISABLED_TAB_COLOR = "#888888";
inline constexpr const char* DISABLED_CHECK_COLOR = "#777777";
inline constexpr const char* FORWARD_COLOR = "#2E8B57";
inline constexpr const char* FORWARD_PRESSED_COLOR = "#246B45";
inline constexpr const char* FAIL_ROW_COLOR = "#FF8C8C";
inline constexpr const char* TOOLTIP_BACKGROUND = "#FFFACD";
// The frame around whatever has the keyboard focus: light sky blue, clear on every
// background of the palette and unlike the status colours.
inline constexpr const char* FOCUS_COLOR = "#87CEFA";
inline constexpr int TABLE_ROW_HEIGHT = 24;

QColor colour(const char* name);
QColor colour(const std::string& name);

// Arial at a point size; bold / italic as asked.
QFont orvan_font(int point_size, bool bold = false, bool italic = false);

// Width of `chars` characters of `font` (the width of "0"), as the old character-sized
// fields measured it, plus `extra` pixels.
int width_of_chars(const QFont& font, int chars, int extra = 0);

// Fusion style, palette, application font and style sheet. Call once, before any widget.
void apply_orvan_theme(QApplication& application);

// Paints `widget`'s own background in `background` (rows, frames, panels).
void fill_background(QWidget* widget, const QColor& background);

// Sets the text colour of a label/check box through its palette (cheap; no style sheet).
void set_text_colour(QWidget* widget, const QColor& text);

// Tables and tree views: dark body, light headings, 24 px rows.
void style_table(QAbstractItemView* view);

// The style sheet installed by apply_orvan_theme (exposed for windows built before it).
QString orvan_style_sheet();

}  // namespace orvan
