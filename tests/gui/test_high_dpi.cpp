// A scale factor of 1.5 or 2 on a 1920 × 1080 screen (ORVAN_TEST_SCALE, 2 unless set):
// the window fits the screen and every control can be scrolled into view.

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include "gui/ui/status_bar.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Scrolls every scroll area around `widget` until it is in view; true when the whole of
// it then lies inside the window (for a bar wider than the window, its whole height).
bool reachable(QWidget* window, QWidget* widget) {
  for (QWidget* at = widget->parentWidget(); at; at = at->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(at)) {
      area->ensureWidgetVisible(widget, 0, 0);
      QApplication::processEvents();
    }
  }
  const QRect in_window(widget->mapTo(window, QPoint(0, 0)), widget->size());
  QRect visible = window->rect();
  // Inside every scroll area's viewport as well as inside the window.
  for (QWidget* at = widget->parentWidget(); at; at = at->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(at)) {
      QWidget* view = area->viewport();
      visible &= QRect(view->mapTo(window, QPoint(0, 0)), view->size());
    }
  }
  if (in_window.width() > visible.width())
    return visible.intersected(in_window).height() == in_window.height();
  return visible.contains(in_window);
}

}  // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void the_window_fits_the_screen_and_every_control_is_reachable() {
    Workbench wb;
    QApplication::processEvents();
    const QRect free = wb.window->screen()->availableGeometry();
    QVERIFY2(free.width() < 1220 || free.height() < 760,
             qPrintable(QStringLiteral("screen %1 × %2").arg(free.width()).arg(free.height())));
    for (const char* language : {"en", "pt"}) {
      wb.window->set_language(language);
      wb.window->resize(free.size());
      // Layout requests travel one parent per pass.
      for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
      const QSize minimum = wb.window->minimumSize();
      QVERIFY2(
          minimum.width() <= free.width() && minimum.height() <= free.height(),
          qPrintable(QStringLiteral("minimum %1 × %2").arg(minimum.width()).arg(minimum.height())));
      QVERIFY(wb.window->width() <= free.width() && wb.window->height() <= free.height());
      for (const char* name : {"export_pdf_button", "export_button", "about_button", "lang_pt",
                               "status_bar", "next_button", "reset_button", "save_custom_button"}) {
        auto* widget = wb.find<QWidget>(name);
        QVERIFY2(widget, name);
        QVERIFY2(reachable(wb.window.get(), widget), name);
      }
    }
  }
};

namespace {

// The scale factor has to be set before the application exists.
void prepare_scaled_desktop(const QTemporaryDir& scratch) {
  const QByteArray scale =
      qEnvironmentVariableIsSet("ORVAN_TEST_SCALE") ? qgetenv("ORVAN_TEST_SCALE") : QByteArray("2");
  qputenv("QT_SCALE_FACTOR", scale);
  use_offscreen_platform(scratch, 1920, 1080);
}

}  // namespace

ORVAN_GUI_TEST_PREPARED(HighDpiTest, prepare_scaled_desktop)
#include "test_high_dpi.moc"
