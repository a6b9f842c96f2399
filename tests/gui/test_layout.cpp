// Every column of the main window at the smallest window size and above: nothing wider
// than the visible part of its panel, the lists' arrows in sight, in both languages.

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "gui/ui/scrollable_frame.h"
#include "gui/ui/view_context.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Widgets inside `panel` whose right edge passes the panel's visible width, or that stick
// out of the widget holding them (and are cut there).
QStringList overflowing(ScrollableFrame* panel) {
  QStringList out;
  const int visible = panel->viewport()->width();
  for (QWidget* w : panel->inner()->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(panel->inner())) continue;
    const QRect r(w->mapTo(panel->inner(), QPoint(0, 0)), w->size());
    if (r.right() >= visible + 1)
      out << QStringLiteral("%1 (%2 > %3)").arg(w->objectName()).arg(r.right()).arg(visible);
    if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
      out << QStringLiteral("%1 cut by %2").arg(w->objectName(), w->parentWidget()->objectName());
  }
  return out;
}

void settle() {
  for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void columns_fit_their_panels_at_every_size_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("loaded");
    for (const char* language : {"en", "pt"}) {
      for (QSize size : {QSize(1220, 760), QSize(1366, 768), QSize(1920, 1080)}) {
        for (bool loaded : {false, true}) {
          QTest::addRow("%s %dx%d %s", language, size.width(), size.height(),
                        loaded ? "loaded" : "empty")
              << QString::fromLatin1(language) << size << loaded;
        }
      }
    }
  }

  void columns_fit_their_panels_at_every_size() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(bool, loaded);
    Workbench wb;
    if (loaded) {
      wb.app->step1.screen.material_combo.set_text("Adipic Acid");
      wb.window->context().run([&] { wb.app->step1.load_selected_material(); });
    }
    // The language switches at the final size, as a user in a small window would.
    wb.window->resize(size);
    settle();
    wb.window->set_language(language.toStdString());
    settle();
    const auto panels = wb.window->findChildren<ScrollableFrame*>();
    QVERIFY(!panels.isEmpty());
    for (ScrollableFrame* panel : panels) {
      if (!panel->isVisible()) continue;
      const QStringList out = overflowing(panel);
      if (!out.isEmpty() && qEnvironmentVariableIsSet("LAYOUT_DEBUG")) {
        for (QWidget* w : panel->inner()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          qWarning("%s min %d hint %d",
                   qPrintable(w->objectName() + "/" + w->metaObject()->className()),
                   w->minimumSizeHint().width(), w->sizeHint().width());
      }
      QVERIFY2(out.isEmpty(), qPrintable(panel->objectName() + ": " + out.join(", ")));
    }
    // The material list keeps its arrow and the load button its whole caption.
    auto* material = wb.find<QComboBox>("material_combo");
    QVERIFY(material);
    QVERIFY(material->width() >= material->minimumSizeHint().width());
    auto* load = wb.find<QPushButton>("load_material_button");
    QVERIFY(load);
    QVERIFY2(load->width() >= load->sizeHint().width(), qPrintable(load->text()));
  }
};

ORVAN_GUI_TEST_MAIN(LayoutTest)
#include "test_layout.moc"
