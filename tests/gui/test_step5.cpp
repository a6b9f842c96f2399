// The Step 5 screen bound to the model: the deflection mode switching its inputs, and the
// design completed with "Complete Preliminary Design".

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "core/steps/step4/torque_calculation.h"
#include "gui/ui/view_context.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

// Drives the Step 5 screen through its own widgets and checks what they show, mostly as text. Each
// slot builds a fresh Workbench, calls reach_step5 to bring the model to the point where Step 5
// opens, then clicks or types into widgets found by object name. text_of reads the answer back
// whatever kind of widget carries the name. The slots share no state, so neither depends on the
// other having run.
class Step5Test : public QObject {
  Q_OBJECT

  static QString text_of(Workbench& wb, const char* name) {
    // The spin box is asked for first because its text sits in an inner line edit, not in the box
    // itself. A name that matches no kind of widget gives a marker text, so the comparison fails
    // naming the widget instead of following a null pointer.
    if (auto* spin = wb.find<SmartSpinbox>(name)) return spin->entry()->text();
    if (auto* entry = wb.find<QLineEdit>(name)) return entry->text();
    if (auto* combo = wb.find<QComboBox>(name)) return combo->currentText();
    if (auto* label = wb.find<QLabel>(name)) return label->text();
    return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
  }

  // Step 1 completed through the model, Steps 2 to 4 as their completion leaves the state
  // (12-in screw, 2-7/16 in joint), and Step 5 entered as Step 4's forward button does.
  static void reach_step5(Workbench& wb) {
    ScrewConveyorApp& app = *wb.app;
    wb.window->context().run([&app] {
      // Step 1 goes through its real handlers. The name is put in the combo before
      // load_selected_material, which takes no argument, and go_to_step2 comes last so that the
      // step is filled in when it is completed.
      app.step1.view_fields().material_combo.set_text("Sugar Beet Pulp");
      app.step1.load_selected_material();
      app.step1.on_lump_class_selected(option::LumpClass::class1);
      app.step1.on_special_review_changed(true);
      app.go_to_step2();
      DesignState& s = app.state();
      CandidateResult candidate;
      candidate.diameter_in = 12;
      candidate.passes = true;
      s.selected_candidate = candidate;
      s.step2.selected_diameter_in = 12;
      s.step2.internal_conveyor_length_m = 20.0;
      s.step4.joint_code = option::Joint::j2_7_16;
      TorqueInput torque;
      torque.joint_code = s.step4.joint_code;
      torque.motor_kw = 3.0;
      torque.operating_rpm = 60.0;
      s.step4_results = calculate_torque(torque);
      // Tab indexes count from 0, so index n is the tab after step n: the last pass marks Step 4
      // completed and enables index 4, the Step 5 tab selected below.
      for (int step = 2; step <= 4; ++step) {
        s.completed(step) = true;
        app.step_tabs[static_cast<std::size_t>(step)].set_enabled(true);
      }
      app.refresh_tab_captions();
      app.step5.sync_from_previous(true);
      app.step5.recalculate(false);
      app.select_tab(4);
    });
  }

 private slots:
  void deflection_mode_enables_its_inputs() {
    Workbench wb;
    reach_step5(wb);
    QVERIFY(wb.app->state().step1_completed);
    QCOMPARE(wb.find<QTabWidget>("workflow_notebook")->currentIndex(), 4);
    auto* span = wb.find<SmartSpinbox>("span_spin");
    auto* weight = wb.find<SmartSpinbox>("weight_spin");
    auto* modulus = wb.find<SmartSpinbox>("modulus_spin");
    // The box disables its entry and arrows, not itself.
    const auto on = [](SmartSpinbox* spin) { return spin->entry()->isEnabled(); };
    // The starting mode needs no calculation: its three inputs are off and the result is a dash,
    // not a number.
    QVERIFY(!on(span) && !on(weight) && !on(modulus));
    QVERIFY(on(wb.find<SmartSpinbox>("allowance_spin")));
    QCOMPARE(text_of(wb, "deflection_entry"), u8("—"));
    QCOMPARE(text_of(wb, "screw_number_entry"), u8("12H512*"));  // record series B2

    QVERIFY(choose(wb.find<QComboBox>("deflection_mode_combo"),
                   u8("Nonstandard unsupported span — calculate deflection")));
    QVERIFY(on(span) && on(weight) && on(modulus));
    QCOMPARE(text_of(wb, "deflection_entry"), u8("0"));
    QCOMPARE(text_of(wb, "validation_check_deflection5"), u8("● Required"));

    // Filling in the inputs is not enough: 16.253 mm / 25.4 = 0.6399 in is above 0.25 in, so the
    // check stays Required. Halving the span to 2 brings the result under the limit and completes
    // it.
    type_value(span, u8("4"));
    type_value(weight, u8("500"));
    QCOMPARE(text_of(wb, "deflection_entry"), u8("16.253 mm / 0.6399 in"));
    QCOMPARE(text_of(wb, "deflection_result_entry"),
             u8("Exceeds 0.25 in — refer to the screw-conveyor manufacturer"));
    QCOMPARE(text_of(wb, "validation_check_deflection5"), u8("● Required"));
    type_value(span, u8("2"));
    QCOMPARE(text_of(wb, "validation_check_deflection5"), u8("✓ Complete"));

    QVERIFY(choose(wb.find<QComboBox>("deflection_mode_combo"),
                   u8("Standard-length screw sections — calculation normally not required")));
    QVERIFY(!on(span));
    QCOMPARE(text_of(wb, "span_spin"), u8("2.000"));  // kept while disabled

    // Units follow the header; the values come back unchanged.
    QVERIFY(choose(wb.find<QComboBox>("unit_combo"), u8("Imperial (US)")));
    // 2 m / 0.3048 = 6.562 ft: the same span in the new unit, converted even though the box is
    // disabled.
    QCOMPARE(text_of(wb, "span_spin"), u8("6.562"));
    QCOMPARE(text_of(wb, "span_spin_unit"), u8("ft"));
    QCOMPARE(text_of(wb, "modulus_spin_unit"), u8("10⁶ psi"));
  }

  // The ticks form a chain: the wear review enables the Step 5 review, and that one enables the
  // finish button. The slot walks the chain forward, then breaks it with a late change.
  void complete_button_finishes_the_design() {
    Workbench wb;
    reach_step5(wb);
    auto* finish = wb.find<QPushButton>("finish_button");
    auto* review = wb.find<QCheckBox>("step5_review_check");
    auto* wear = wb.find<QCheckBox>("wear_review_check");
    QVERIFY(finish && review && wear);
    QVERIFY(!finish->isEnabled());
    QVERIFY(!review->isEnabled());

    QTest::mouseClick(wear, Qt::LeftButton);
    QVERIFY(wear->isChecked());
    QCOMPARE(text_of(wb, "validation_check_wear5"), u8("✓ Complete"));
    QVERIFY(review->isEnabled());
    QTest::mouseClick(review, Qt::LeftButton);
    QVERIFY(review->isChecked());
    QVERIFY(finish->isEnabled());

    QTest::mouseClick(finish, Qt::LeftButton);
    auto* tabs = wb.find<QTabBar>("tab_bar");
    QCOMPARE(tabs->tabText(4), u8("✓ Step 5 — Component Selection"));
    QCOMPARE(text_of(wb, "status_label"), u8("Five-step preliminary design completed."));
    QCOMPARE(wb.find<QTabWidget>("workflow_notebook")->currentIndex(), 4);
    QVERIFY(wb.prompts.shown.empty());

    // A later Step 5 change takes the completion back.
    QTest::mouseClick(wb.find<QCheckBox>("hardfacing_check"), Qt::LeftButton);
    QCOMPARE(tabs->tabText(4), u8("Step 5 — Component Selection"));
    // The review tick is withdrawn with the completion, so the button stays blocked until the
    // changed selection is reviewed again.
    QVERIFY(!review->isChecked());
    QVERIFY(!finish->isEnabled());
    QVERIFY(wb.find<QPlainTextEdit>("construction_notes")
                ->toPlainText()
                .endsWith(u8("Selected wear provisions: Weld-on hardfacing")));

    // The language switch re-words the tab and keeps the ticks.
    wb.window->set_language("pt");
    QApplication::processEvents();
    // wear still points at the box found before the switch, so the box has to be re-worded in
    // place, not rebuilt.
    QVERIFY(wear->isChecked());
    QVERIFY(wb.find<QCheckBox>("hardfacing_check")->isChecked());
    QCOMPARE(wb.find<QPushButton>("finish_button")->text(), u8("Concluir projeto preliminar"));
  }
};

ORVAN_GUI_TEST(Step5Test)
#include "test_step5.moc"
