/*
 * Sets the look of the whole program and offers helpers for single widgets. apply_orvan_theme()
 * installs style, palette, font and style sheet on the application and starts an object that moves
 * one focus frame after the keyboard focus. The tone functions choose colour names, and colour()
 * turns such names into QColor values. The widget helpers change a widget's own palette, which
 * overrides the application's for that widget.
 */
#include "gui/ui/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusFrame>
#include <QHeaderView>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QTableView>
#include <QTreeView>
#include <QVariant>

namespace orvan {

// Has no fallback, unlike the std::string overload: a name Qt cannot parse gives an invalid
// colour.
QColor colour(const char* name) { return QColor(QString::fromLatin1(name)); }

QColor colour(const std::string& name) {
  QColor c(QString::fromStdString(name));
  // An unknown name such as "nocolour" falls back to the normal text colour, so the caller always
  // gets a valid one.
  return c.isValid() ? c : QColor(QString::fromLatin1(TEXT_COLOR));
}

const char* tone_colour(Tone tone) {
  // There is no default label, so a compiler can warn when a new Tone is not handled; at run time
  // such a value would get the text colour.
  switch (tone) {
    case Tone::neutral:
      return LIGHT_GREY;
    case Tone::success:
      return LIGHT_GREEN;
    case Tone::warning:
      return YELLOW;
    case Tone::error:
      return DANGER_COLOR;
    case Tone::disabled:
      return DISABLED_CHECK_COLOR;
    case Tone::text:
      break;
  }
  return TEXT_COLOR;
}

const char* table_row_colour(Tone tone) {
  // Only failed rows have a colour of their own; the other tones look the same in a table as
  // elsewhere.
  return tone == Tone::error ? FAIL_ROW_COLOR : tone_colour(tone);
}

// Success and warning share the accent background with the neutral tones; only an error stands
// out.
const char* tag_background(Tone tone) { return tone == Tone::error ? DANGER_COLOR : ACCENT_COLOR; }

QFont orvan_font(int point_size, bool bold, bool italic) {
  QFont font(QStringLiteral("Arial"), point_size);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

int width_of_chars(const QFont& font, int chars, int extra) {
  // The digit 0 stands for every character, which suits numeric fields: 8 characters of 7 pixels
  // with 10 extra give 66.
  return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) * chars + extra;
}

// The markers %1 to %8 are filled from the arg() list by position, so a colour added or moved
// there must be renumbered in the sheet: %3 is BG_DARK and %5 is ACCENT_COLOR. A percent sign
// followed by a digit cannot be used for anything else in this text.
QString orvan_style_sheet() {
  // Only what the palette cannot say: tab paddings and states, the flat buttons of the old
  // look, the drop-down lists and the table headings.
  return QStringLiteral(R"(
QTabWidget::pane { border: 0; background: %1; }
QTabBar::tab { background: %3; color: %4; padding: 8px 13px; border: 0; margin-right: 1px; }
QTabBar::tab:selected { background: %2; }
QTabBar::tab:disabled { color: %6; }
QPushButton { background: %5; color: %4; border: 1px solid %3; padding: 4px 8px; }
QPushButton:pressed { background: %2; }
QPushButton:disabled { color: #A3A3A3; }
QPushButton#next_button, QPushButton[orvan_forward="true"] { background: %7; font: bold 10pt "Arial"; }
QPushButton#next_button:pressed, QPushButton[orvan_forward="true"]:pressed { background: %8; }
QComboBox QAbstractItemView { background: %3; color: %4; selection-background-color: %5;
  selection-color: %4; outline: 0; }
QHeaderView::section { background: %2; color: %4; border: 0; border-right: 1px solid %1;
  padding: 3px; }
QTreeView::item { height: 24px; }
QGroupBox { border: 1px solid %5; margin-top: 9px; padding-top: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: %4; }
)")
      .arg(QLatin1String(BACKGROUND_COLOR), QLatin1String(BG_LIGHT), QLatin1String(BG_DARK),
           QLatin1String(TEXT_COLOR), QLatin1String(ACCENT_COLOR),
           QLatin1String(DISABLED_TAB_COLOR), QLatin1String(FORWARD_COLOR),
           QLatin1String(FORWARD_PRESSED_COLOR));
}

namespace {

// One focus frame for the whole program: it follows the keyboard focus into any window, so
// every button, tag, list, check box and field shows where typing goes.
class FocusFrameFollower : public QObject {
 public:
  // The application is the parent, so it deletes this object, and the connection ends with it.
  explicit FocusFrameFollower(QApplication& application) : QObject(&application) {
    connect(&application, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
  }

 private:
  void follow(QWidget* widget) {
    // No focus, or focus on a window itself, leaves nothing to frame, so the frame is detached but
    // kept for the next widget.
    if (!widget || widget->isWindow()) {
      if (frame_) frame_->setWidget(nullptr);
      return;
    }
    // QFocusFrame moves itself under the parent of the widget it surrounds, so it can be deleted
    // along with a closed window. The QPointer then reads null and a new frame is made here at the
    // next focus change.
    if (!frame_) {
      frame_ = new QFocusFrame;
      frame_->setObjectName(QStringLiteral("focus_frame"));
      QPalette p = frame_->palette();
      p.setColor(QPalette::WindowText, colour(FOCUS_COLOR));
      frame_->setPalette(p);
    }
    frame_->setWidget(widget);
  }

  QPointer<QFocusFrame> frame_;
};

}  // namespace

void apply_orvan_theme(QApplication& application) {
  // Once per application: a second call would re-polish every widget for nothing.
  if (application.property("orvan_themed").toBool()) return;
  application.setProperty("orvan_themed", true);
  // Fusion draws with the palette on every platform; a missing style keeps the current one.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(fusion);
  }
  QPalette p;
  const QColor background = colour(BACKGROUND_COLOR);
  const QColor dark = colour(BG_DARK);
  const QColor light = colour(BG_LIGHT);
  const QColor text = colour(TEXT_COLOR);
  const QColor accent = colour(ACCENT_COLOR);
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, dark);
  p.setColor(QPalette::AlternateBase, light);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, accent);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::Highlight, accent);
  p.setColor(QPalette::HighlightedText, text);
  p.setColor(QPalette::ToolTipBase, colour(TOOLTIP_BACKGROUND));
  p.setColor(QPalette::ToolTipText, Qt::black);
  p.setColor(QPalette::PlaceholderText, colour(LIGHT_GREY));
  p.setColor(QPalette::Light, light);
  p.setColor(QPalette::Midlight, light);
  p.setColor(QPalette::Mid, dark);
  p.setColor(QPalette::Dark, dark);
  p.setColor(QPalette::Shadow, QColor(0x1A, 0x26, 0x26));
  // setColor() without a group writes all groups, so the disabled colours must follow the general
  // ones above or they would be overwritten.
  p.setColor(QPalette::Disabled, QPalette::WindowText, colour(DISABLED_CHECK_COLOR));
  p.setColor(QPalette::Disabled, QPalette::Text, colour(DISABLED_TAB_COLOR));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xA3, 0xA3, 0xA3));
  p.setColor(QPalette::Disabled, QPalette::Base, dark);
  p.setColor(QPalette::Disabled, QPalette::Button, accent);
  QApplication::setPalette(p);
  // Combo boxes: dark field and white arrow whether editable or read-only.
  QPalette combo = p;
  combo.setColor(QPalette::Button, dark);
  combo.setColor(QPalette::Disabled, QPalette::Button, dark);
  combo.setColor(QPalette::Disabled, QPalette::ButtonText, colour(DISABLED_TAB_COLOR));
  // Applies to QComboBox and its subclasses only; since it started as a copy of the general
  // palette, the remaining roles agree with it.
  QApplication::setPalette(combo, "QComboBox");
  QApplication::setFont(orvan_font(10));
  application.setStyleSheet(orvan_style_sheet());
  // No pointer is kept because the application owns the object as its child.
  new FocusFrameFollower(application);
}

void fill_background(QWidget* widget, const QColor& background) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, background);
  widget->setPalette(p);
  widget->setBackgroundRole(QPalette::Window);  // buttons and check boxes would fill with Button
  // Without this a child widget leaves its background unpainted and its parent's shows through.
  widget->setAutoFillBackground(true);
}

void set_text_colour(QWidget* widget, const QColor& text) {
  QPalette p = widget->palette();
  // Setting a palette triggers change events and a repaint, so nothing is done when the colour is
  // already there. The disabled group is checked too, because the theme gives it a different
  // colour from the active one.
  if (p.color(QPalette::Active, QPalette::WindowText) == text &&
      p.color(QPalette::Disabled, QPalette::WindowText) == text)
    return;
  // The disabled group gets the same colour, so the text does not fade when the widget is
  // disabled. Labels draw with WindowText and buttons with ButtonText, hence both roles.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::ButtonText, text);
  }
  widget->setPalette(p);
}

void style_table(QAbstractItemView* view) {
  view->setAlternatingRowColors(false);
  if (auto* table = qobject_cast<QTableView*>(view)) {
    table->verticalHeader()->setDefaultSectionSize(TABLE_ROW_HEIGHT);
    // The default height is also the minimum, so a row cannot be dragged smaller than this.
    table->verticalHeader()->setMinimumSectionSize(TABLE_ROW_HEIGHT);
  }
  // Lets the tree measure one row instead of each of them, which is right only while all rows are
  // equally high; the style sheet gives tree items a fixed height.
  if (auto* tree = qobject_cast<QTreeView*>(view)) tree->setUniformRowHeights(true);
}

}  // namespace orvan
