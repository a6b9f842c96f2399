// Screen readers: every widget that can take the focus, on every tab and in both
// languages, has a name (its caption) and, where it has hover help, that as description.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QtTest>

#include "gui/ui/accessible_names.h"
#include "gui/ui/tooltip.h"
#include "gui_fixture.h"

using namespace orvan;
using namespace orvan::test;

namespace {

QString accessible_name(QWidget* widget) {
  // A drop-down's interface reads its current entry where no name is set: the name set
  // is what counts.
  if (qobject_cast<QComboBox*>(widget)) return widget->accessibleName();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// "object name (class)" of every focusable widget of the main window without a name.
QStringList unnamed(QWidget* window) {
  QStringList out;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus || widget->window() != window) continue;
    const QString name = accessible_name(widget);
    const QString what = widget->objectName() + QStringLiteral(" (") +
                         QString::fromLatin1(widget->metaObject()->className()) +
                         QStringLiteral(")");
    if (name.trimmed().isEmpty()) {
      out << what;
      continue;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget);
        combo && !combo->currentText().isEmpty() && name == combo->currentText())
      out << what + QStringLiteral(" named by its entry");
    if (const ToolTip* tip = ToolTip::of(widget);
        tip && !tip->text().isEmpty() && widget->accessibleDescription() != tip->text())
      out << what + QStringLiteral(" without its tooltip as description");
  }
  return out;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void every_focusable_widget_on_every_tab_is_named() {
    Workbench wb;
    wb.window->build_all_pages();
    for (const char* language : {"en", "pt"}) {
      wb.window->set_language(language);
      QApplication::processEvents();
      auto* tabs = wb.find<QTabBar>("tab_bar");
      for (int i = 0; i < tabs->count(); ++i) {
        // Every page is walked as it is shown, whether its step is open yet or not.
        wb.window->notebook()->widget(i)->show();
        const QStringList missing = unnamed(wb.window.get());
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QString::fromLatin1(language) + QStringLiteral(": ") +
                            missing.join(QStringLiteral(", "))));
      }
    }
  }

  // Names are the captions the engineer reads, and follow the language.
  void fields_are_named_by_their_captions() {
    Workbench wb;
    auto* density = wb.find<SmartSpinbox>("density_min_spin")->entry();
    struct Case {
      QWidget* widget;
      const char* english;
      const char* portuguese;
    };
    const Case cases[] = {
        {wb.find<QWidget>("unit_combo"), "Units", "Unidades"},
        {density, "Minimum bulk density", "Densidade aparente mínima"},
    };
    for (const Case& c : cases) QCOMPARE(c.widget->accessibleName(), u8(c.english));
    // The description is the caption's hover help.
    auto* caption = wb.find<QLabel>("caption_density_min");
    QVERIFY(ToolTip::of(caption));
    QCOMPARE(density->accessibleDescription(), ToolTip::of(caption)->text());
    wb.window->set_language("pt");
    for (const Case& c : cases)
      QCOMPARE(c.widget->accessibleName(), caption_for(c.widget, wb.window.get()));
    QCOMPARE(wb.find<QWidget>("unit_combo")->accessibleName(), u8("Unidades"));
    QCOMPARE(density->accessibleName(), caption->text().simplified());
    QCOMPARE(density->accessibleDescription(), ToolTip::of(caption)->text());
  }
};

ORVAN_GUI_TEST(AccessibilityTest)
#include "test_accessibility.moc"
