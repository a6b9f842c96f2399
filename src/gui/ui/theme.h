#pragma once

// The one dark look shared by every window: palette, Arial fonts and the few widget
// styles that the palette alone cannot express.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "core/base/tone.h"

class QAbstractItemView;
class QApplication;
class QWidget;

namespace orvan {

inline constexpr const char* BACKGROUND_COLOR = "#384B4B";
inline constexpr const char* BG_LIGHT = "#4A5F5F";
inline constexpr const char* BG_DARK = "#2A3A3A";
inline constexpr const char* TEXT_COLOR = "#FFFFFF";
inline constexpr const char* ACCENT_COLOR = "#6A8F8F";
inline constexpr const char* DANGER_COLOR = "#B22222";

// Status and validation colours.
inline constexpr const char* LIGHT_GREY = "#D3D3D3";   // neutral ("lightgray")
inline constexpr const char* LIGHT_GREEN = "#90EE90";  // success ("lightgreen")
inline constexpr const char* YELLOW = "#FFFF00";       // later steps need recalculation
inline constexpr const char* TAG_NOTE_GREY = "#BEBEBE";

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

// The colour of a text in `tone` on the dark background: labels, status texts, check box
// captions, the status bar.
const char* tone_colour(Tone tone);
// The text colour of a row in `tone` in a table: a failing row is a lighter red there.
const char* table_row_colour(Tone tone);
// The background of a tag button in `tone`.
const char* tag_background(Tone tone);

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
