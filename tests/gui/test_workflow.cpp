// The whole workflow on screen, as an engineer goes through it: a reference material in
// English and metric units, and a material entered by hand in Portuguese and imperial
// units, each through all five steps to "Complete Preliminary Design", then a Step 1
// change at the end that locks every later step again.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "core/i18n/options.h"
#include "gui/ui/view_context.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

void settle() {
  for (int pass = 0; pass < 4; ++pass) QApplication::processEvents();
}

bool click(Workbench& wb, const char* name) {
  auto* button = wb.window->findChild<QAbstractButton*>(QString::fromLatin1(name));
  if (!button || !button->isEnabled() || !button->isVisible()) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  settle();
  return true;
}

QString tab_text(Workbench& wb, int index) { return wb.find<QTabBar>("tab_bar")->tabText(index); }

// Steps 2 to 5 from an accepted Step 1: 20 t/h over 10 m, every review ticked on screen.
void complete_steps_2_to_5(Workbench& wb) {
  QCOMPARE(wb.find<QTabBar>("tab_bar")->currentIndex(), 1);
  wb.window->context().run([&wb] {
    const double t_h = wb.app->state().unit_system == "imperial" ? 22.046 : 20.0;
    const double length = wb.app->state().unit_system == "imperial" ? 32.81 : 10.0;
    wb.app->step2.view_fields().required_capacity_spin.set_value(t_h);
    wb.app->step2.view_fields().conveyor_length_spin.set_value(length);
  });
  settle();
  QVERIFY(click(wb, "step2_review_check"));
  QVERIFY2(click(wb, "step2_next_button"), wb.app->step2.view_fields().summary.text().c_str());
  QCOMPARE(wb.find<QTabBar>("tab_bar")->currentIndex(), 2);
  QVERIFY(click(wb, "review_step3_check"));
  QVERIFY2(click(wb, "next_torque_button"), wb.app->step3.view_fields().summary.text().c_str());
  QCOMPARE(wb.find<QTabBar>("tab_bar")->currentIndex(), 3);
  // Where the recommended coupling is too weak, the engineer picks the next larger joint.
  if (!wb.app->state().step4_results->passes) {
    wb.window->context().run([&wb] { wb.app->step4.on_joint_selected(option::Joint::j2_7_16); });
    settle();
  }
  if (!wb.app->state().step4_results->passes) {
    wb.window->context().run([&wb] {
      wb.app->step4.on_shaft_material_selected(option::ShaftMaterial::c1045);
      wb.app->step4.on_bolt_grade_selected(option::BoltGrade::a325);
    });
    settle();
  }
  QVERIFY2(click(wb, "step4_review_check"), wb.app->step4.view_fields().summary.text().c_str());
  QVERIFY2(click(wb, "next4_button"), wb.app->step4.view_fields().summary.text().c_str());
  QCOMPARE(wb.find<QTabBar>("tab_bar")->currentIndex(), 4);
  QVERIFY(click(wb, "wear_review_check"));
  QVERIFY(click(wb, "step5_review_check"));
  QVERIFY2(click(wb, "finish_button"), wb.app->step5.view_fields().summary.text().c_str());
}

// Cement through all five steps, as reference_material_in_english_and_metric does.
void complete_reference_design(Workbench& wb) {
  wb.window->context().run([&wb] {
    wb.app->step1.view_fields().material_combo.set_text("Cement, Portland");
    wb.app->step1.load_selected_material();
  });
  settle();
  QVERIFY(click(wb, "special_review_check"));
  QVERIFY(click(wb, "next_button"));
  complete_steps_2_to_5(wb);
  QVERIFY(wb.app->state().step5.completed);
}

// Replaces a spin box's text as a user types it, without Return.
void type_without_return(SmartSpinbox* spin, const QString& text) {
  QLineEdit* entry = spin->entry();
  entry->setFocus();
  entry->selectAll();
  QTest::keyClicks(entry, text);
  settle();
}

void expect_completed_then_locked(Workbench& wb) {
  QCOMPARE(wb.find<QLabel>("status_label")->text(),
           QString::fromStdString(wb.app->tr("step5_complete")));
  for (int i = 0; i < 5; ++i)
    QVERIFY2(tab_text(wb, i).startsWith(u8("✓ ")), qPrintable(tab_text(wb, i)));
  // A Step 1 change at the end: back to Step 1, later tabs locked, yellow status.
  QTest::mouseClick(wb.find<QTabBar>("tab_bar"), Qt::LeftButton, {},
                    wb.find<QTabBar>("tab_bar")->tabRect(0).center());
  settle();
  wb.window->context().run([&wb] { wb.app->step1.view_fields().mf_selected_spin.set_value(1.9); });
  settle();
  auto* tabs = wb.find<QTabBar>("tab_bar");
  QCOMPARE(tabs->currentIndex(), 0);
  for (int i = 1; i < 5; ++i) {
    QVERIFY(!tabs->isTabEnabled(i));
    QVERIFY(!tab_text(wb, i).startsWith(u8("✓ ")));
  }
  QCOMPARE(wb.find<QLabel>("status_label")->text(),
           QString::fromStdString(wb.app->tr("later_invalidated")));
  QCOMPARE(wb.find<QLabel>("status_label")->palette().color(QPalette::WindowText),
           QColor("#FFFF00"));
}

}  // namespace

class WorkflowTest : public QObject {
  Q_OBJECT

 private slots:
  void reference_material_in_english_and_metric() {
    Workbench wb;
    complete_reference_design(wb);
    expect_completed_then_locked(wb);
  }

  void manual_material_in_portuguese_and_imperial() {
    Workbench wb;
    wb.window->set_language("pt");
    QVERIFY(
        choose(wb.find<QComboBox>("unit_combo"), u8("Imperial (EUA)")) ||
        choose(wb.find<QComboBox>("unit_combo"), QString::fromStdString(wb.app->tr("imperial"))));
    QCOMPARE(wb.app->state().unit_system, std::string("imperial"));
    wb.window->context().run([&wb] {
      Step1Model& s1 = wb.app->step1;
      s1.view_fields().material_combo.set_text("Minério de teste");
      s1.load_selected_material();  // not in the table: a manual material
      s1.view_fields().density_min_spin.set_value(90.0);
      s1.view_fields().density_max_spin.set_value(100.0);
      s1.view_fields().density_design_spin.set_value(94.0);
      s1.on_flow_selected(option::Flow::class_ii);
      s1.on_abrasion_selected(option::Abrasion::class_ii);
      s1.on_corrosion_selected(option::Corrosion::class_i);
      s1.on_trough_selected(option::Trough::c30B);
      s1.view_fields().mf_selected_spin.set_value(1.4);
    });
    settle();
    QVERIFY(wb.app->state().custom_material_mode);
    QVERIFY(click(wb, "special_review_check"));
    QVERIFY2(click(wb, "next_button"), wb.app->step1.view_fields().summary.text().c_str());
    complete_steps_2_to_5(wb);
    expect_completed_then_locked(wb);
  }

  // Typed without Return, a value is confirmed when the field is left, and before Save
  // design and a language switch read it.
  void typed_value_is_kept_without_return() {
    Workbench wb;
    complete_reference_design(wb);
    auto* capacity = wb.find<SmartSpinbox>("required_capacity_spin");
    QVERIFY(capacity);
    QTest::mouseClick(wb.find<QTabBar>("tab_bar"), Qt::LeftButton, {},
                      wb.find<QTabBar>("tab_bar")->tabRect(1).center());
    settle();
    type_without_return(capacity, u8("25"));
    QCOMPARE(wb.app->state().step2.internal_required_mass_kg_h, 20000.0);  // still being typed
    // Leaving the field confirms it as Return would: Step 2 reopens, later tabs lock.
    wb.find<SmartSpinbox>("conveyor_length_spin")->entry()->setFocus();
    settle();
    QCOMPARE(wb.app->state().step2.internal_required_mass_kg_h, 25000.0);
    QVERIFY(!wb.find<QTabBar>("tab_bar")->isTabEnabled(2));

    // Text that is no number comes back as the last value, with the message.
    type_without_return(capacity, u8("2x5"));
    wb.find<SmartSpinbox>("conveyor_length_spin")->entry()->setFocus();
    settle();
    QCOMPARE(capacity->entry()->text(), u8("25.00"));
    QVERIFY2(wb.find<QLabel>("status_label")->text().contains(u8("2x5")),
             qPrintable(wb.find<QLabel>("status_label")->text()));

    // Save design straight from a field being typed in.
    type_without_return(wb.find<SmartSpinbox>("conveyor_length_spin"), u8("12"));
    const std::filesystem::path path =
        std::filesystem::path(wb.dir.path().toStdString()) / "work" / "typed.json";
    wb.prompts.save_path = path.string();
    QVERIFY(click(wb, "save_design_button"));
    QFile saved(QString::fromStdString(path.string()));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY2(saved.readAll().contains("\"length_m\": 12"), "the typed length is saved");
  }

  void typed_power_density_survives_the_language_switch() {
    Workbench wb;
    complete_reference_design(wb);
    QTest::mouseClick(wb.find<QTabBar>("tab_bar"), Qt::LeftButton, {},
                      wb.find<QTabBar>("tab_bar")->tabRect(2).center());
    settle();
    auto* density = wb.find<SmartSpinbox>("power_density_spin");
    QVERIFY(density);
    type_without_return(density, u8("1234.5"));
    QVERIFY(click(wb, "lang_pt"));
    QCOMPARE(density->entry()->text(), u8("1234.5"));
    QCOMPARE(wb.app->state().step3.internal_power_density_kg_m3, 1234.5);
  }

  // What a forward button puts back is said at the top of the step, and only then.
  void reset_choices_are_shown_on_the_step() {
    Workbench wb;
    complete_reference_design(wb);
    QLabel* notice = wb.find<QLabel>("step4_intro_reset_notice");
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    QTest::mouseClick(wb.find<QTabBar>("tab_bar"), Qt::LeftButton, {},
                      wb.find<QTabBar>("tab_bar")->tabRect(3).center());
    settle();
    wb.window->context().run(
        [&wb] { wb.app->step4.on_bolt_grade_selected(option::BoltGrade::a325); });
    settle();
    QVERIFY(!notice->isVisible());
    // Step 1 changes; forward again to Step 4, which puts the bolt grade back.
    QTest::mouseClick(wb.find<QTabBar>("tab_bar"), Qt::LeftButton, {},
                      wb.find<QTabBar>("tab_bar")->tabRect(0).center());
    settle();
    wb.window->context().run(
        [&wb] { wb.app->step1.view_fields().mf_selected_spin.set_value(1.5); });
    settle();
    if (!wb.app->step1.view_fields().special_review_check.checked())
      QVERIFY(click(wb, "special_review_check"));
    QVERIFY(click(wb, "next_button"));
    QVERIFY(click(wb, "step2_review_check"));
    QVERIFY(click(wb, "step2_next_button"));
    QVERIFY(click(wb, "review_step3_check"));
    QVERIFY(click(wb, "next_torque_button"));
    QCOMPARE(wb.find<QTabBar>("tab_bar")->currentIndex(), 3);
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(u8("Coupling-bolt grade")), qPrintable(notice->text()));
    QCOMPARE(wb.app->state().step4.bolt_grade_code, option::BoltGrade::a307);
    QVERIFY(!tab_text(wb, 3).startsWith(u8("✓ ")));
  }
};

ORVAN_GUI_TEST(WorkflowTest)
#include "test_workflow.moc"
