// The Step 4 screen bound to the model: the imported duty and the result, the joint and
// bolt inputs with the section list following them, a failing check in the danger colour,
// the review gate, and the language switch.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "core/state/loading_scope.h"
#include "core/steps/step2/step2_sizing.h"
#include "gui/steps/step4/step4_page.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/tooltip.h"
#include "gui/ui/view_context.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

// Step 1 completed through the application; Steps 2 and 3 stood in for by what Step 4
// reads of them (12-in candidate, 5.5 kW at 100 rpm, 14 m); Step 4 entered as going
// forward from Step 3 enters it.
void stand_in_earlier_steps(ScrewConveyorApp& app) {
  DesignState& s = app.state();
  CandidateConditions conditions;
  conditions.equivalent_capacity_ft3_h = 1000.0;
  conditions.speed_class_code = option::SpeedClass::c15;
  conditions.trough_loading_percent = 15.0;
  // The candidate comes from the real sizing function, so its figures agree with one another; only
  // the duty given to it is made up.
  s.selected_candidate = evaluate_candidate(conditions, 12);
  s.step2.selected_diameter_in = 12;
  s.step2.internal_conveyor_length_m = 14.0;
  PowerResult power;
  // Only the motor power is filled in; the other power results keep their defaults.
  power.selected_motor_kw = 5.5;
  s.step3_results = power;
  {
    // The speed lives in a Step 2 field and not in the state. It is written under a LoadingScope,
    // and the inner block ends that scope straight after.
    LoadingScope loading(s.loading);
    app.step2.view_fields().operating_rpm_spin.set_value(100.0);
  }
}

// A language or unit switch recalculates the real Steps 2 and 3, which know nothing of the
// stand-ins: put them back and let Step 4 follow without a reset, as the switch does.
void restore_earlier_steps(Workbench& wb) {
  wb.window->context().run([&wb] {
    stand_in_earlier_steps(*wb.app);
    wb.app->step4.sync_from_previous(/*reset_joint=*/false);
    wb.app->step4.recalculate();
  });
}

void enter_step4(Workbench& wb) {
  ScrewConveyorApp& app = *wb.app;
  wb.window->context().run([&app] {
    app.step1.view_fields().material_combo.set_text("Sand, Dry");
    app.step1.load_selected_material();
    app.step1.on_special_review_changed(true);
    app.go_to_step2();
    // Written after go_to_step2, so that nothing the real Step 2 works out on opening replaces
    // them.
    stand_in_earlier_steps(app);
    for (int step = 2; step <= 3; ++step) {
      app.state().completed(step) = true;
      // Steps count from 1 and tabs from 0, so the index of a finished step is the tab after it:
      // finishing 2 opens tab 2, which is Step 3, and finishing 3 opens tab 3, which is Step 4.
      app.step_tabs[static_cast<std::size_t>(step)].set_enabled(true);
    }
    app.refresh_tab_captions();
    // Entering forward resets the joint, so each test starts from the default joint and bolt count
    // for this duty.
    app.step4.sync_from_previous(/*reset_joint=*/true);
    app.step4.recalculate();
    app.select_tab(3);
  });
}

QString text_of(Workbench& wb, const char* name) {
  if (auto* label = wb.find<QLabel>(name)) return label->text();
  if (auto* combo = wb.find<QComboBox>(name)) return combo->currentText();
  if (auto* spin = wb.find<SmartSpinbox>(name)) return spin->entry()->text();
  // An unknown name gives a text that no expectation matches, so the failure message names the
  // widget.
  return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// Widgets of a panel reaching past its visible width, or cut by the widget holding them.
QStringList overflowing(ScrollableFrame* panel) {
  QStringList out;
  const int visible = panel->viewport()->width();
  for (QWidget* w : panel->inner()->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(panel->inner())) continue;
    const QRect r(w->mapTo(panel->inner(), QPoint(0, 0)), w->size());
    // One pixel of overhang is allowed, since right() is the last pixel inside: with 300 visible,
    // a 300-pixel widget at x = 0 ends at 299, and only 301 or more is reported.
    if (r.right() >= visible + 1) out << w->objectName();
    // geometry() is in the parent's coordinates, so it compares directly with the parent's rect.
    // This also catches text cut in height, which the width test cannot see; a widget failing both
    // is listed twice.
    if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
      out << w->objectName() + QStringLiteral(" cut");
  }
  return out;
}

QStringList lines_of(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

// Every test starts from enter_step4 in a Workbench of its own. With 5.5 kW at 100 rpm the motor
// torque is fixed, so the verdict changes only through the joint, bolt and material inputs.
// Whatever recalculates the earlier steps has to be followed by restore_earlier_steps before the
// duty is read again.
class Step4Test : public QObject {
  Q_OBJECT

 private slots:
  void the_tab_shows_the_imported_duty_and_the_result() {
    Workbench wb;
    enter_step4(wb);
    QCOMPARE(wb.find<QTabWidget>("workflow_notebook")->currentIndex(), 3);
    QCOMPARE(text_of(wb, "step4_material_value"), u8("Sand, Dry"));
    QCOMPARE(text_of(wb, "step4_rpm_value"), u8("100.000 rpm"));
    QCOMPARE(text_of(wb, "step4_diameter_value"), u8("304.8 mm (12 in)"));
    // 9550 × 5.5 kW / 100 rpm = 525.250 N·m, which is 4,649 in·lbf.
    QCOMPARE(text_of(wb, "step4_torque_value"), u8("525.250 N·m / 4,649 in·lbf"));
    QCOMPARE(text_of(wb, "joint_combo"), u8("2 in shaft / 2-1/2 in Sch. 40 pipe / 5/8 in bolt"));
    QCOMPARE(text_of(wb, "bolt_count_spin"), u8("2"));
    QCOMPARE(text_of(wb, "allowable_torque_value"), u8("858.685 N·m / 7,600 in·lbf"));
    QCOMPARE(text_of(wb, "limiting_component_value"), u8("Coupling bolts in shear"));
    // Required over allowable torque: 525.250 / 858.685 = 61.17%.
    QCOMPARE(text_of(wb, "torque_utilization_value"), u8("61.17%"));
    QCOMPARE(text_of(wb, "torque_result_label"),
             u8("PASS — selected joint exceeds full motor torque"));
    QCOMPARE(items(wb.find<QComboBox>("removable_key_combo")), QStringList({u8("No"), u8("Yes")}));
    QCOMPARE(lines_of(wb.find<QListWidget>("section_torque_list")).size(), 4);
    QVERIFY(text_of(wb, "step4_summary_label").startsWith(u8("Tmotor = 525.250 N·m")));
    // Every value of the results panel explains the governing rating.
    const QString tip = QString::fromStdString(wb.app->tooltip_text("allowable_joint_torque"));
    for (const char* name : {"t1_value", "t3_value", "limiting_component_value",
                             "torque_margin_value", "torque_result_label"}) {
      auto* value = wb.find<QLabel>(name);
      // Checked with the name as the message, since the next line dereferences both the label and
      // its tip.
      QVERIFY2(value && ToolTip::of(value), name);
      QCOMPARE(ToolTip::of(value)->text(), tip);
    }
  }

  void changing_the_joint_and_the_bolts_updates_result_and_sections() {
    Workbench wb;
    enter_step4(wb);
    QVERIFY(choose(wb.find<QComboBox>("joint_combo"),
                   u8("3 in shaft / 4 in Sch. 40 pipe / 3/4 in bolt")));
    QCOMPARE(wb.app->state().step4.joint_code, option::Joint::j3_4);
    QCOMPARE(text_of(wb, "t3_value"), u8("4858.348 N·m / 43,000 in·lbf"));
    // The shaft rating T3 is far higher at 43,000 in·lbf, so the joint stays limited by its two
    // bolts at 16,400.
    QCOMPARE(text_of(wb, "allowable_torque_value"), u8("1852.951 N·m / 16,400 in·lbf"));
    QVERIFY(choose(wb.find<QComboBox>("removable_key_combo"), u8("Yes")));
    // A removable key lowers T3 to 55%: 43,000 × 0.55 = 23,650 in·lbf.
    QCOMPARE(text_of(wb, "t3_value"), u8("2672.091 N·m / 23,650 in·lbf"));

    auto* list = wb.find<QListWidget>("section_torque_list");
    type_value(wb.find<SmartSpinbox>("section_count_spin"), u8("2"));
    // Each section carries the share of the torque still to be passed on: with two sections the
    // first takes all of it and the second half, 525.250 / 2 = 262.625 N·m.
    QCOMPARE(lines_of(list), QStringList({u8("Section 1: 100.0% — 525.250 N·m / 4,649 in·lbf"),
                                          u8("Section 2: 50.0% — 262.625 N·m / 2,324 in·lbf")}));
    // A count typed beyond the range is held at its maximum.
    type_value(wb.find<SmartSpinbox>("bolt_count_spin"), u8("7"));
    QCOMPARE(text_of(wb, "bolt_count_spin"), u8("3"));
    // T1 grows with the bolt count: 16,400 for two gives 8,200 per bolt, so three give 24,600
    // in·lbf. This shows that the held count of 3, not the typed 7, went into the calculation.
    QCOMPARE(text_of(wb, "t1_value"), u8("2779.427 N·m / 24,600 in·lbf"));
  }

  void a_failing_check_shows_in_the_danger_colour() {
    Workbench wb;
    enter_step4(wb);
    auto* result = wb.find<QLabel>("torque_result_label");
    QCOMPARE(result->palette().color(QPalette::WindowText), QColor("#90EE90"));
    // One bolt halves the default 7,600 in·lbf to 3,800, about 429.3 N·m, which is below the
    // 525.250 needed.
    type_value(wb.find<SmartSpinbox>("bolt_count_spin"), u8("1"));
    QCOMPARE(result->text(), u8("FAIL — increase the limiting component capacity"));
    // Background and text change together, so both are checked; white text on the normal
    // background would be a half-applied state.
    QCOMPARE(result->palette().color(QPalette::Window), QColor("#B22222"));
    QCOMPARE(result->palette().color(QPalette::WindowText), QColor("#FFFFFF"));
    // The margin is allowable over required, less one: 429.34 / 525.25 − 1 = −18.26%. A negative
    // value means the joint is too weak.
    QCOMPARE(text_of(wb, "torque_margin_value"), u8("-18.26%"));
    QCOMPARE(text_of(wb, "validation_check_pass4"), u8("● Required"));
    // A failing joint cannot be reviewed at all, so Next has no way to open.
    QVERIFY(!wb.find<QCheckBox>("step4_review_check")->isEnabled());
    QVERIFY(!wb.find<QPushButton>("next4_button")->isEnabled());
    // Back to two bolts: the verdict and its colours follow.
    type_value(wb.find<SmartSpinbox>("bolt_count_spin"), u8("2"));
    QCOMPARE(result->palette().color(QPalette::Window), QColor("#2A3A3A"));
    QCOMPARE(result->palette().color(QPalette::WindowText), QColor("#90EE90"));
  }

  void the_review_opens_step5() {
    Workbench wb;
    enter_step4(wb);
    auto* review = wb.find<QCheckBox>("step4_review_check");
    auto* next = wb.find<QPushButton>("next4_button");
    QVERIFY(review->isEnabled());
    QVERIFY(!next->isEnabled());
    QTest::mouseClick(review, Qt::LeftButton);
    QVERIFY(next->isEnabled());
    QCOMPARE(text_of(wb, "validation_check_review4"), u8("✓ Complete"));
    // A change clears the review again.
    QVERIFY(choose(wb.find<QComboBox>("shaft_material_combo"), u8("AISI C-1045")));
    // The tick vouches for the inputs as they were, so a new shaft material drops it even though
    // the joint can be reviewed again at once.
    QVERIFY(!review->isChecked());
    QVERIFY(!next->isEnabled());
    QTest::mouseClick(review, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    // An empty list of prompts means the way forward raised no message.
    QVERIFY(wb.prompts.shown.empty());
    auto* tabs = wb.find<QTabBar>("tab_bar");
    QVERIFY(tabs->isTabEnabled(4));
    // The finished step's own tab, index 3, gets the tick mark, while index 4 is the newly opened
    // Step 5.
    QCOMPARE(tabs->tabText(3), u8("✓ Step 4 — Torque Verification"));
    QCOMPARE(wb.find<QTabWidget>("workflow_notebook")->currentIndex(), 4);
  }

  void the_panels_fit_the_smallest_window() {
    for (const char* language : {"en", "pt"}) {
      // A fresh session for each language, so the second round does not inherit the first one's
      // bolt count or window size.
      Workbench wb;
      enter_step4(wb);
      run_stand_ins_for_real(wb);
      type_value(wb.find<SmartSpinbox>("bolt_count_spin"), u8("1"));  // the longest verdict
      QApplication::focusWidget()->clearFocus();  // the focus frame is no part of the layout
      // Shrunk before the language changes, so the new texts have to fit into a layout already at
      // its smallest.
      wb.window->resize(MainWindow::MIN_WIDTH, MainWindow::MIN_HEIGHT);
      wb.window->set_language(language);
      // A wrapped label's height depends on its width, so the layout may need several rounds of
      // events to settle before it is measured.
      for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
      auto* page = wb.find<Step4Page>("step4_page");
      QVERIFY(page && page->isVisible());
      for (ScrollableFrame* panel :
           {page->inputs_panel(), page->components_panel(), page->results_panel()}) {
        const QStringList out = overflowing(panel);
        QVERIFY2(out.isEmpty(), qPrintable(QString::fromLatin1(language) + QStringLiteral(": ") +
                                           panel->objectName() + QStringLiteral(": ") +
                                           out.join(QStringLiteral(", "))));
      }
      // The verdict wraps rather than being cut: its whole text fits its height.
      auto* verdict = wb.find<QLabel>("torque_result_label");
      QVERIFY(verdict->height() >= verdict->heightForWidth(verdict->width()));
    }
  }

  void language_and_units_keep_every_entry() {
    Workbench wb;
    enter_step4(wb);
    QVERIFY(choose(wb.find<QComboBox>("joint_combo"),
                   u8("3 in shaft / 3-1/2 in Sch. 40 pipe / 3/4 in bolt")));
    QVERIFY(choose(wb.find<QComboBox>("bolt_grade_combo"),
                   u8("ASTM A325 — high-strength; T1 = 2.5 × A307 value")));
    type_value(wb.find<SmartSpinbox>("bolt_count_spin"), u8("3"));
    // Kept as text, so the later comparisons cover the value and its formatting.
    const QString t1 = text_of(wb, "t1_value");

    wb.window->set_language("pt");
    restore_earlier_steps(wb);
    QApplication::processEvents();
    const auto& s = wb.app->state();
    // The codes are compared because the shown texts change with the language; a choice stored by
    // its text would be lost here.
    QCOMPARE(s.step4.joint_code, option::Joint::j3_3_5);
    QCOMPARE(s.step4.bolt_grade_code, option::BoltGrade::a325);
    QCOMPARE(text_of(wb, "bolt_count_spin"), u8("3"));
    QCOMPARE(text_of(wb, "t1_value"), t1);
    QCOMPARE(text_of(wb, "joint_combo"),
             QString::fromStdString(option_display("pt", JOINT_OPTIONS, "j3_3_5")));
    QVERIFY(
        lines_of(wb.find<QListWidget>("section_torque_list")).first().startsWith(u8("Seção 1:")));
    QCOMPARE(text_of(wb, "step4_caption_bolt_count"),
             QString::fromStdString(wb.app->tr("bolt_count")));

    wb.window->set_language("en");
    wb.window->context().run([&wb] {
      // The language is already back to English here, so tr gives the caption the unit list now
      // holds.
      wb.app->header.unit_combo.set_text(wb.app->tr("imperial"));
      wb.app->on_unit_changed();
    });
    // One restore is enough for both switches, as nothing is read between them.
    restore_earlier_steps(wb);
    // Imperial units put inches first in the diameter, while the T1 text below stays the same as
    // in metric.
    QCOMPARE(text_of(wb, "step4_diameter_value"), u8("12 in (304.8 mm)"));
    QCOMPARE(text_of(wb, "t1_value"), t1);
    QCOMPARE(text_of(wb, "bolt_grade_combo"),
             u8("ASTM A325 — high-strength; T1 = 2.5 × A307 value"));
    QVERIFY(
        lines_of(wb.find<QListWidget>("section_torque_list")).first().startsWith(u8("Section 1:")));
  }
};

ORVAN_GUI_TEST(Step4Test)
#include "test_step4.moc"
