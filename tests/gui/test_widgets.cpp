// The reusable widgets on their own: smart spin box stepping through real key events,
// tooltip timing and placement, panels that scroll only under the pointer, status bar.

#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <tuple>
#include <vector>

#include "core/state/fields.h"
#include "gui/ui/elided_text.h"
#include "gui/ui/qt_prompts.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/status_bar.h"
#include "gui/ui/tooltip.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Exercises the reusable widgets one at a time, without the main window: each slot builds its own,
// feeds it key, mouse, enter, leave or wheel events, and reads back what it shows. For the spin
// box the SpinField behind it is checked too, since the box edits that field and the field reports
// commits through its callback. The tooltip slots wait in real time. Wheel events go to the centre
// of the target through sendEvent, so they are handled before the call returns; 120 is one notch,
// and a negative delta turns toward the user.
void send_wheel(QWidget* target, int delta) {
  const QPointF local(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

// A scrolling panel whose content is much taller than the panel.
ScrollableFrame* tall_panel(QWidget* parent, QComboBox** combo = nullptr) {
  auto* panel = new ScrollableFrame(parent);
  // The content hangs on inner(), not on the panel itself, so its widgets are inner()'s children,
  // and the wheel slot finds its label by searching there.
  auto* column = new QVBoxLayout(panel->inner());
  auto* box = new QComboBox(panel->inner());
  box->addItems({"a", "b", "c"});
  // The middle of three items, so an unwanted wheel step in either direction would show as a
  // changed index.
  box->setCurrentIndex(1);
  column->addWidget(box);
  if (combo) *combo = box;
  // Sixty rows cannot fit in the 300 pixels set below, which gives the vertical scroll bar a range
  // to move in.
  for (int i = 0; i < 60; ++i) column->addWidget(new QLabel(QStringLiteral("row %1").arg(i)));
  panel->setFixedSize(200, 300);
  return panel;
}

}  // namespace

class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void arrow_key_steps_the_digit_left_of_the_cursor() {
    int calls = 0;
    SpinField field(0, 100000, 0, [&calls] { ++calls; });
    field.set_value(9);
    // Setting the start value may already have called back; from here only the key steps are
    // counted.
    calls = 0;
    SmartSpinbox spin(field, nullptr, 8);
    spin.show();
    QLineEdit* entry = spin.entry();
    QCOMPARE(entry->text(), u8("9"));
    entry->setFocus();
    // The step size is the place value of the digit left of the cursor. After the 9 that is 1, so
    // 9 becomes 10. The cursor stays at index 1, which now has one digit to its right, so the next
    // step is 10 and gives 20.
    entry->setCursorPosition(1);  // after the 9
    QTest::keyClick(entry, Qt::Key_Up);
    QCOMPARE(entry->text(), u8("10"));
    QCOMPARE(entry->cursorPosition(), 1);  // now after the 1: the next step is 10
    QTest::keyClick(entry, Qt::Key_Up);
    QCOMPARE(entry->text(), u8("20"));
    // End puts the cursor back behind the units digit, so Down takes off 1: 20 becomes 19. Moving
    // the cursor commits nothing, hence three calls for four keys.
    QTest::keyClick(entry, Qt::Key_End);
    QTest::keyClick(entry, Qt::Key_Down);
    QCOMPARE(entry->text(), u8("19"));
    QCOMPARE(calls, 3);
  }

  void the_buttons_step_the_leading_digit_until_the_cursor_is_placed() {
    SpinField field(0, 100000, 0);
    field.set_value(1500);
    SmartSpinbox spin(field, nullptr, 8);
    spin.show();
    // With no cursor placed yet the leading digit counts: 1500 steps by 1000 to 2500. Position 4
    // is behind the last digit, so the same button then steps by 1, and a click on a button does
    // not disturb that position.
    QTest::mouseClick(spin.up_button(), Qt::LeftButton);
    QCOMPARE(spin.entry()->text(), u8("2500"));
    spin.entry()->setCursorPosition(4);
    QTest::mouseClick(spin.up_button(), Qt::LeftButton);
    QCOMPARE(spin.entry()->text(), u8("2501"));
    QTest::mouseClick(spin.down_button(), Qt::LeftButton);
    QCOMPARE(spin.entry()->text(), u8("2500"));
  }

  void typed_text_is_confirmed_with_return() {
    int calls = 0;
    SpinField field(0, 100, 1, [&calls] { ++calls; });
    SmartSpinbox spin(field, nullptr, 8);
    spin.show();
    QLineEdit* entry = spin.entry();
    entry->setFocus();
    entry->selectAll();
    // A decimal comma is accepted while typing; Return rewrites the text in the field's own form,
    // 12.5.
    QTest::keyClicks(entry, u8("12,5"));
    // Typing alone commits nothing, but the model reads the text as typed.
    QCOMPARE(calls, 0);
    QCOMPARE(field.get_value(), 12.5);
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(entry->text(), u8("12.5"));
    QCOMPARE(calls, 1);

    entry->selectAll();
    QTest::keyClicks(entry, u8("250"));
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(entry->text(), u8("100.0"));  // clamped to the upper bound
    QCOMPARE(calls, 2);

    entry->selectAll();
    QTest::keyClicks(entry, u8("abc"));
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(calls, 2);  // refused text calls nobody
    // After a refusal the entry goes back to the field's own text, so it never keeps something
    // that cannot be read as a number.
    QVERIFY(read_number_text(entry->text().toStdString()).has_value());
    QCOMPARE(entry->text(), QString::fromStdString(field.text()));
  }

  void disabled_field_greys_the_entry_and_both_arrows() {
    SpinField field(0, 10, 0);
    SmartSpinbox spin(field, nullptr, 8);
    // The flag lives in the field; draw() carries it over to the entry and both arrows, so it
    // follows each change of the flag here.
    field.set_enabled(false);
    spin.draw();
    QVERIFY(!spin.entry()->isEnabled());
    QVERIFY(!spin.up_button()->isEnabled());
    QVERIFY(!spin.down_button()->isEnabled());
    field.set_enabled(true);
    spin.draw();
    QVERIFY(spin.entry()->isEnabled() && spin.up_button()->isEnabled() &&
            spin.down_button()->isEnabled());
  }

  void tooltip_opens_after_the_delay_below_and_right_of_the_widget() {
    QWidget window;
    window.resize(400, 300);
    auto* label = new QLabel(u8("caption"), &window);
    label->setGeometry(30, 40, 120, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* tip = new ToolTip(label, u8("Explains the caption."));
    // A made-up Enter event stands in for the pointer, so the slot does not depend on where the
    // real one is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    QVERIFY(tip->is_pending());
    QVERIFY(!tip->is_shown());
    QTRY_VERIFY_WITH_TIMEOUT(tip->is_shown(), 2000);
    QLabel* popup = tip->tip_window();
    QCOMPARE(popup->text(), u8("Explains the caption."));
    // Measured from the label's lower left corner. The label sits at (30, 40) and is 20 high, so
    // inside the window the popup starts at (30 + 24, 60 + 8) = (54, 68).
    QCOMPARE(popup->pos(), label->mapToGlobal(QPoint(0, label->height())) + QPoint(24, 8));
    QVERIFY(popup->width() <= 420 + 2 * 8 + 2);

    // A new text shows at the next opening only.
    tip->set_text(u8("New text."));
    QCOMPARE(popup->text(), u8("Explains the caption."));
    // A press closes the tip at once, and only a new Enter opens it again. tip_window() is then
    // asked afresh, because popup belonged to the first opening.
    QTest::mousePress(label, Qt::LeftButton);
    QVERIFY(!tip->is_shown());
    QTest::mouseRelease(label, Qt::LeftButton);
    QApplication::sendEvent(label, &enter);
    QTRY_VERIFY_WITH_TIMEOUT(tip->is_shown(), 2000);
    QCOMPARE(tip->tip_window()->text(), u8("New text."));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QVERIFY(!tip->is_shown());
  }

  void tooltip_never_opens_empty_or_after_a_quick_pass() {
    QWidget window;
    auto* label = new QLabel(u8("caption"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* empty = new ToolTip(label, QString());
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &enter);
    // Waiting past the full delay is what proves the tip stays shut; checking earlier would pass
    // for a tip that is merely pending.
    QTest::qWait(ToolTip::DEFAULT_DELAY_MS + 200);
    QVERIFY(!empty->is_shown());

    auto* other = new QLabel(u8("other"), &window);
    other->move(0, 50);
    // A child added to a window that is already visible stays hidden until it is shown.
    other->show();
    auto* tip = new ToolTip(other, u8("text"));
    QApplication::sendEvent(other, &enter);
    // This wait has to stay shorter than DEFAULT_DELAY_MS, or the pointer would no longer leave
    // before the opening is due.
    QTest::qWait(100);
    QApplication::sendEvent(other, &leave);
    QTest::qWait(ToolTip::DEFAULT_DELAY_MS + 200);
    QVERIFY(!tip->is_shown());
  }

  void wheel_scrolls_only_the_panel_under_the_pointer() {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    QComboBox* combo = nullptr;
    ScrollableFrame* left = tall_panel(&window, &combo);
    ScrollableFrame* right = tall_panel(&window);
    auto* outside = new QLabel(u8("outside"), &window);
    row->addWidget(left);
    row->addWidget(right);
    row->addWidget(outside);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(left->verticalScrollBar()->maximum() > 0);

    // One notch moves a tenth of the visible height, in whole pixels; a viewport 300 high would
    // move 30.
    const int unit = left->viewport()->height() / 10;
    send_wheel(left->inner()->findChildren<QLabel*>().at(5), -120);  // one notch toward the user
    QCOMPARE(left->verticalScrollBar()->value(), unit);
    QCOMPARE(right->verticalScrollBar()->value(), 0);

    // Over a field inside the panel the panel scrolls and the field keeps its value.
    send_wheel(combo, -240);
    // Two notches on top of the first make three units. A plain combo box would have taken the
    // wheel itself and changed its item.
    QCOMPARE(left->verticalScrollBar()->value(), 3 * unit);
    QCOMPARE(combo->currentIndex(), 1);

    send_wheel(left->inner(), 120);  // away from the user: up
    QCOMPARE(left->verticalScrollBar()->value(), 2 * unit);
    send_wheel(outside, -120);
    QCOMPARE(left->verticalScrollBar()->value(), 2 * unit);
    QCOMPARE(right->verticalScrollBar()->value(), 0);

    // A fine-grained wheel adds up: half a notch does nothing, the second half scrolls.
    send_wheel(right->inner(), -60);
    QCOMPARE(right->verticalScrollBar()->value(), 0);
    send_wheel(right->inner(), -60);
    QCOMPARE(right->verticalScrollBar()->value(), unit);
  }

  void the_panel_content_follows_the_width() {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    ScrollableFrame* panel = tall_panel(&window);
    row->addWidget(panel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Compared with the viewport, not the panel, because the scroll bar and frame take part of the
    // panel's width.
    QCOMPARE(panel->inner()->width(), panel->viewport()->width());
    panel->setFixedSize(320, 300);
    QApplication::processEvents();
    QCOMPARE(panel->inner()->width(), panel->viewport()->width());
  }

  // The drop-down lists size themselves as Qt's minimum-contents-length policy would, and
  // build no popup until one is opened.
  void eliding_combo_matches_the_minimum_contents_length_policy() {
    const QStringList short_items{u8("A"), u8("B")};
    const QStringList long_items{u8("A drop-down entry much wider than six characters"), u8("B")};
    // The cases cover items narrower and wider than the minimum length, a minimum of a single
    // character, and an empty list, in three font sizes.
    for (const auto& [length, items, font_size] : std::vector<std::tuple<int, QStringList, int>>{
             {6, short_items, 10}, {6, long_items, 10}, {1, long_items, 9}, {12, {}, 14}}) {
      QWidget window;
      auto* reference = new QComboBox(&window);
      reference->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      auto* ours = new ElidingComboBox(&window);
      // The casts give the braced list one element type; a mix of two pointer types could not be
      // deduced. Both boxes then get the same font, length and items, so only the class can make
      // their hints differ.
      for (QComboBox* box : {static_cast<QComboBox*>(reference), static_cast<QComboBox*>(ours)}) {
        box->setFont(QFont(box->font().family(), font_size));
        box->setMinimumContentsLength(length);
        box->addItems(items);
      }
      QCOMPARE(ours->sizeHint(), reference->sizeHint());
      QCOMPARE(ours->minimumSizeHint(), reference->minimumSizeHint());
    }
    QWidget window;
    auto* box = new ElidingComboBox(&window);
    box->addItems({u8("a"), u8("b")});
    window.show();
    QApplication::processEvents();
    // The search goes through all descendants, so it would also find a popup list owned by the
    // combo box.
    QVERIFY(window.findChild<QAbstractItemView*>() == nullptr);
    QCOMPARE(box->view()->model()->rowCount(), 2);  // built when asked for
  }

  // A message quotes file names and document members as they are: a link written in a
  // document is shown as its characters, never as a link or markup.
  void prompts_show_document_text_as_plain_text() {
    QWidget window;
    window.show();
    QtPrompts prompts(&window);
    const std::string text = "The member <a href='x'>link</a> is not known.";
    const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
        {"warning", [&] { prompts.warning("Title", text); }},
        {"error", [&] { prompts.error("Title", text); }},
        {"info", [&] { prompts.info("Title", text); }},
        {"yes/no", [&] { QVERIFY(!prompts.ask_yes_no("Title", text)); }},
        {"save choice",
         [&] {
           QCOMPARE(prompts.ask_save_choice({"Title", text, "Save", "Discard", "Cancel"}),
                    SaveChoice::cancel);
         }},
    };
    for (const auto& [name, show] : boxes) {
      QMessageBox* seen = nullptr;
      // Starts as the wrong answer, so the format check cannot pass unless a box was really
      // inspected.
      Qt::TextFormat format = Qt::RichText;
      QString shown;
      // Each prompt blocks in its own event loop until the box closes, so a timer started
      // beforehand looks at the box from inside that loop. Ticks that come before the box is up
      // find no modal widget and wait for the next one.
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll.stop();
        seen = box;
        const auto* label = box->findChild<QLabel*>(u8("qt_msgbox_label"));
        format = label ? label->textFormat() : box->textFormat();
        shown = label ? label->text() : box->text();
        // Closing without an answer lets the prompt return, and it must count as the cautious
        // choice: false for yes/no and cancel for saving.
        box->reject();
      });
      poll.start(10);
      show();
      // By now the box has been dismissed, so seen is only compared with null and not followed.
      QVERIFY2(seen != nullptr, name);
      QVERIFY2(format == Qt::PlainText, name);
      QCOMPARE(shown, QString::fromStdString(text));
    }
  }

  void status_keeps_its_colour_when_none_is_given() {
    OrvanStatusBar bar(nullptr, u8("Ready."), u8("#D3D3D3"));
    QCOMPARE(bar.height(), 46);
    bar.set_status(u8("Saved."), u8("#90EE90"));
    // No colour is passed here, so the text changes while the green of the message before it
    // stays; the bar does not fall back to its starting grey.
    bar.set_status(u8("Next."));
    QCOMPARE(bar.status_label()->text(), u8("Next."));
    QCOMPARE(bar.status_label()->palette().color(QPalette::WindowText), QColor("#90EE90"));
    // The logo, or the maker's name when there is no logo, and the disclaimer.
    QVERIFY(!bar.logo_label()->pixmap().isNull() || bar.logo_label()->text() == u8("Orvan"));
    QVERIFY(bar.findChild<QLabel*>(u8("status_disclaimer"))->text() == u8("Use at your own risk."));
  }
};

ORVAN_GUI_TEST(WidgetsTest)
#include "test_widgets.moc"
