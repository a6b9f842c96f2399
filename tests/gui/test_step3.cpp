// The Step 3 tab driven like a user: the drive list and its buttons, the efficiency and
// motor modes, the motor arrows stepping through the NEMA series, the review and the way
// on to Step 4, and the panels at the smallest window.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "core/state/loading_scope.h"
#include "core/steps/step2/step2_sizing.h"
#include "gui/steps/step3/step3_page.h"
#include "gui/ui/row_caption.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/view_context.h"
#include "gui/ui/wrapping_check_box.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Step 1 completed through the model; Step 2's outcome written into the state and the
// Step 2 fields until Step 2 opens Step 3 itself; then Step 3 entered as go_to_step3 does.
void enter_step3(Workbench& wb) {
  ScrewConveyorApp& app = *wb.app;
  wb.window->context().run([&] {
    app.step1.view_fields().material_combo.set_text("Sugar Beet Pulp");
    app.step1.load_selected_material();
    app.step1.on_special_review_changed(true);
    app.go_to_step2();
    DesignState& s = app.state();
    s.step2.internal_required_volume_m3_h = 12.5;
    s.step2.internal_conveyor_length_m = 10.0;
    s.step2.speed_class_code = option::SpeedClass::c30A;
    CandidateConditions conditions;
    conditions.equivalent_capacity_ft3_h = 12.5 * FT3_PER_M3;
    conditions.speed_class_code = option::SpeedClass::c30A;
    conditions.trough_loading_percent = 30.0;
    s.selected_candidate = evaluate_candidate(conditions, 9);
    s.step2.selected_diameter_in = 9;
    {
      LoadingScope loading(s.loading);
      app.step2.view_fields().operating_rpm_spin.set_value(81.0);
      app.step2.view_fields().design_factor_spin.set_value(1.0);
    }
    s.step2_completed = true;
    app.step_tabs[2].set_enabled(true);
    app.step3.sync_from_previous(/*reset_power_density=*/true);
    app.step3.recalculate(/*capture=*/false, /*keep_motor=*/false);
    app.select_tab(2);
  });
  QApplication::processEvents();
}

template <class W>
W* on_page(Workbench& wb, const char* name) {
  auto* page = wb.window->findChild<Step3Page*>(QStringLiteral("step3_page"));
  return page ? page->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

void click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
}

}  // namespace

class Step3Test : public QObject {
  Q_OBJECT

 private slots:
  void the_drive_list_buttons_add_navigate_and_clear() {
    Workbench wb;
    enter_step3(wb);
    QVERIFY(wb.app->state().step1_completed);
    auto* combo = on_page<QComboBox>(wb, "drive_combo");
    auto* add = on_page<QPushButton>(wb, "add_mechanism_button");
    auto* list = on_page<QListWidget>(wb, "drive_list");
    auto* up = on_page<QPushButton>(wb, "drive_up_button");
    auto* down = on_page<QPushButton>(wb, "drive_down_button");
    auto* clear = on_page<QPushButton>(wb, "clear_mechanisms_button");
    auto* efficiency = on_page<QLineEdit>(wb, "combined_efficiency_entry");
    QVERIFY(combo && add && list && up && down && clear && efficiency);
    QCOMPARE(combo->count(), 16);
    QCOMPARE(efficiency->text(), QStringLiteral("1.000000"));

    QVERIFY(choose(combo, u8("V-belts and sheaves — 0.94")));
    click(add);
    QVERIFY(choose(combo, u8("Double-reduction enclosed helical/herringbone reducer — 0.94")));
    click(add);
    click(add);  // the same reducer again counts again
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), u8("V-belts and sheaves — 0.94"));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(efficiency->text(), QStringLiteral("0.830584"));

    click(up);
    QCOMPARE(list->currentRow(), 1);
    click(up);
    click(up);
    QCOMPARE(list->currentRow(), 0);
    click(down);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(wb.app->step3.view_fields().drive_list.highlighted(), 1u);
    // A click on a row is the model's highlight too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    QApplication::processEvents();
    QCOMPARE(wb.app->step3.view_fields().drive_list.highlighted(), 2u);

    click(clear);
    QCOMPARE(list->count(), 0);
    QCOMPARE(efficiency->text(), QStringLiteral("1.000000"));

    // Manual efficiency: the drive controls are off, the manual field on.
    auto* mode = on_page<QComboBox>(wb, "efficiency_mode_combo");
    QVERIFY(choose(mode, u8("Manual combined efficiency")));
    QVERIFY(!add->isEnabled() && !up->isEnabled() && !down->isEnabled() && !clear->isEnabled());
    QVERIFY(!combo->isEnabled());
    auto* manual = on_page<SmartSpinbox>(wb, "manual_efficiency_spin");
    QVERIFY(manual && manual->entry()->isEnabled());
    type_value(manual, QStringLiteral("0.5"));
    QCOMPARE(efficiency->text(), QStringLiteral("0.500000"));
  }

  void the_motor_arrows_step_through_the_nema_series() {
    Workbench wb;
    // Imperial before the stand-ins are written: a switch after them would recalculate
    // the real Step 2, which knows nothing of them, and lock Step 3.
    wb.window->context().run([&] {
      wb.app->header.unit_combo.set_text(wb.app->tr("imperial"));
      wb.app->on_unit_changed();
    });
    enter_step3(wb);
    auto* motor = on_page<SmartSpinbox>(wb, "motor_power_spin");
    auto* mode = on_page<QComboBox>(wb, "motor_mode_combo");
    QVERIFY(motor && mode);
    QVERIFY(!motor->entry()->isEnabled());  // automatic
    QCOMPARE(on_page<QLabel>(wb, "motor_power_spin_unit")->text(), QStringLiteral("hp"));
    QVERIFY(choose(mode, u8("Manual motor rating")));
    QVERIFY(motor->entry()->isEnabled());
    type_value(motor, QStringLiteral("2"));
    QCOMPARE(motor->entry()->text(), QStringLiteral("2.000"));
    click(motor->up_button());
    QCOMPARE(motor->entry()->text(), QStringLiteral("3.000"));
    QCOMPARE(wb.app->state().step3_results->selected_motor_kw, 3.0 * HP_TO_KW);
    motor->entry()->setFocus();
    QTest::keyClick(motor->entry(), Qt::Key_Up);
    QApplication::processEvents();
    QCOMPARE(motor->entry()->text(), QStringLiteral("5.000"));
    click(motor->down_button());
    click(motor->down_button());
    QCOMPARE(motor->entry()->text(), QStringLiteral("2.000"));
  }

  void review_opens_the_way_to_step4() {
    Workbench wb;
    enter_step3(wb);
    auto* review = on_page<QCheckBox>(wb, "review_step3_check");
    auto* next = on_page<QPushButton>(wb, "next_torque_button");
    QVERIFY(review && next);
    QVERIFY(!next->isEnabled());
    QVERIFY(review->isEnabled());
    wb.window->context().run([&] { wb.app->step3.on_review_toggled(true); });
    QVERIFY(next->isEnabled());
    QCOMPARE(on_page<QLabel>(wb, "validation_check_review3")->text(), u8("✓ Complete"));
    click(next);
    QVERIFY(wb.app->state().step3_completed);
    QCOMPARE(wb.app->selected_tab(), 3);
    // A bearing change afterwards clears the review and locks Step 4 again.
    QVERIFY(choose(on_page<QComboBox>(wb, "bearing_combo"), u8("Ball — Group A")));
    QVERIFY(!next->isEnabled());
    QVERIFY(!wb.app->step_tabs[3].enabled());
  }

  void panels_fit_at_the_smallest_window_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("units");
    for (const char* language : {"en", "pt"})
      for (const char* units : {"metric", "imperial"})
        QTest::addRow("%s %s", language, units)
            << QString::fromLatin1(language) << QString::fromLatin1(units);
  }

  void panels_fit_at_the_smallest_window() {
    QFETCH(QString, language);
    QFETCH(QString, units);
    Workbench wb;
    // The units before the stand-ins (see the_motor_arrows_step_through_the_nema_series).
    wb.window->context().run([&] {
      wb.app->header.unit_combo.set_text(wb.app->tr(units.toStdString()));
      wb.app->on_unit_changed();
    });
    enter_step3(wb);
    run_stand_ins_for_real(wb);
    // Switched at the smallest size: the texts grow after the layout was made.
    wb.window->resize(wb.window->minimumSize());
    QApplication::processEvents();
    wb.window->set_language(language.toStdString());
    QTest::qWait(50);  // the panels take a few rounds of layout requests to settle
    auto* page = wb.window->findChild<Step3Page*>(QStringLiteral("step3_page"));
    for (ScrollableFrame* panel :
         {page->inputs_panel(), page->factors_panel(), page->results_panel()}) {
      QWidget* inner = panel->inner();
      const int visible = panel->viewport()->width();
      for (QWidget* w : inner->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(inner)) continue;
        const QRect r(w->mapTo(inner, QPoint(0, 0)), w->size());
        QVERIFY2(r.right() < visible + 1, qPrintable(w->objectName()));
        // Wrapped texts get the height they need at the width they got.
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->wordWrap() && label->hasHeightForWidth())
          QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                   qPrintable(label->objectName() + ": " + label->text()));
      }
    }
  }
};

ORVAN_GUI_TEST(Step3Test)
#include "test_step3.moc"
