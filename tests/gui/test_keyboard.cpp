// The keyboard habits of the program: a visible focus frame, Tab in the order things are
// shown, Escape closing secondary windows, and the About window belonging to the main one.

#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include "gui/about/about_window.h"
#include "gui/materials/material_table_window.h"
#include "gui/ui/elided_text.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrapping_check_box.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Several passes, because handling one event can post another, such as a layout request. Deferred
// deletions may still be pending afterwards, so a test that needs them done has to flush them
// itself.
void settle() {
  for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
}

// Hidden windows are skipped, so one that was closed but not yet destroyed counts as absent. The
// Escape test relies on this when it expects null.
template <typename T>
T* open_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// The name goes into the combo first, since load_selected_material is given no argument to say
// which material is meant.
void load(Workbench& wb, const char* name) {
  wb.app->step1.view_fields().material_combo.set_text(name);
  wb.window->context().run([&] { wb.app->step1.load_selected_material(); });
  settle();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void focus_frame_follows_the_keyboard_focus() {
    Workbench wb;
    wb.window->activateWindow();
    // setFocus in an inactive window only records the focus widget; the focus events come with
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(wb.window.get()));
    for (const char* name : {"load_material_button", "flow_combo", "material_code_entry"}) {
      auto* target = wb.find<QWidget>(name);
      QVERIFY2(target, name);
      target->setFocus(Qt::TabFocusReason);
      settle();
      auto* frame = wb.window->findChild<QFocusFrame*>(QStringLiteral("focus_frame"));
      QVERIFY2(frame, name);
      QCOMPARE(frame->widget(), target);
      QVERIFY(frame->isVisible());
      // Drawn in the focus colour, not in the white of ordinary text.
      QCOMPARE(frame->palette().color(QPalette::WindowText), QColor("#87CEFA"));
    }
  }

  void tab_reaches_the_tags_where_they_are_shown() {
    Workbench wb;
    wb.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wb.window.get()));
    load(wb, "Adipic Acid");  // tags H, M, V
    auto* source = wb.find<QComboBox>("mf_source_combo");
    QVERIFY(source);
    QStringList order;
    QWidget* w = source;
    // The focus chain also holds widgets that Tab skips, so each step moves on once and then past
    // those whose policy lacks the TabFocus bit: StrongFocus passes, ClickFocus does not. Only the
    // policy is tested, not visibility. Five steps cover the three tags, the edit button and the
    // review check.
    for (int i = 0; i < 5; ++i) {
      w = w->nextInFocusChain();
      while (w && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
      QVERIFY(w);
      order << w->objectName();
    }
    QCOMPARE(order, (QStringList{"special_tag_H", "special_tag_M", "special_tag_V",
                                 "edit_special_button", "special_review_check"}));
    // A second load rebuilds the tags; they keep their place.
    load(wb, "Cement, Portland");  // tag G
    // Qt puts new widgets at the end of the focus chain by default, so rebuilt tags must be moved
    // to stand right after the combo.
    w = source->nextInFocusChain();
    while (w && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("special_tag_G"));
  }

  void escape_closes_the_secondary_windows() {
    Workbench wb;
    QWidget* table = show_material_table(wb.window.get(), *wb.app, [] {});
    QVERIFY(QTest::qWaitForWindowExposed(table));
    // Closing may delete the window; the guard then turns null instead of dangling.
    QPointer<QWidget> table_guard(table);
    auto* search = table->findChild<QWidget*>(QStringLiteral("material_table_search"));
    QVERIFY(search);
    search->setFocus();
    // The key goes to the focused child, not the window, so Escape has to work from inside the
    // search field.
    QTest::keyClick(search, Qt::Key_Escape);
    settle();
    // processEvents can leave deleteLater requests waiting, so they are delivered here explicitly.
    // The check below accepts either a destroyed or a hidden window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(table_guard.isNull() || !table_guard->isVisible());

    wb.window->show_about();
    AboutWindow* about = open_window<AboutWindow>();
    QVERIFY(about);
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about->text_area(), Qt::Key_Escape);
    settle();
    QVERIFY(!open_window<AboutWindow>());
  }

  void about_window_belongs_to_the_main_window() {
    Workbench wb;
    wb.window->show_about();
    AboutWindow* about = open_window<AboutWindow>();
    QVERIFY(about);
    // A widget has a window handle only once its native window is created, and the transient
    // parent is read from that handle.
    QVERIFY(about->windowHandle());
    QCOMPARE(about->windowHandle()->transientParent(), wb.window->windowHandle());
    about->close();
    settle();
  }

  void long_texts_end_in_an_ellipsis_with_the_whole_text_in_the_tooltip() {
    Workbench wb;
    load(wb, "Adipic Acid");
    wb.window->resize(wb.window->minimumSize());
    wb.window->set_language("pt");
    settle();
    auto* trough = qobject_cast<ElidingComboBox*>(wb.find<QComboBox>("trough_combo"));
    QVERIFY(trough);
    // repaint paints at once rather than queueing an update, so the tooltip read below reflects
    // the current size and text.
    trough->repaint();
    const QString full = trough->currentText();
    // Guards the premise: the text is wider than the whole combo, so it cannot fit.
    QVERIFY(trough->fontMetrics().horizontalAdvance(full) > trough->width());
    QCOMPARE(trough->toolTip(), full);
    // A short text needs no tooltip.
    auto* flow = qobject_cast<ElidingComboBox*>(wb.find<QComboBox>("particle_mode_combo"));
    QVERIFY(flow);
    wb.window->resize(1920, 1080);
    settle();
    flow->repaint();
    QVERIFY(flow->toolTip().isEmpty());

    // The review box's caption is the one text of the row: it wraps rather than losing its
    // end, so it reads whole in the smallest window.
    auto* review = wb.find<WrappingCheckBox>("special_review_check_row");
    QVERIFY(review);
    QVERIFY(review->caption()->wordWrap());
  }
};

ORVAN_GUI_TEST(KeyboardTest)
#include "test_keyboard.moc"
