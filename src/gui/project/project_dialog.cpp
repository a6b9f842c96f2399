/*
 * Edits the project information in a modal form. The constructor copies the app's current values
 * into the fields, and typing changes the fields alone. When the dialog is accepted,
 * edit_project_info() collects them through info() and passes the whole record to the app in one
 * call; on any other ending the app's record is not touched.
 */
#include "gui/project/project_dialog.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/theme.h"

namespace orvan {

namespace {

// A field holding nothing but blanks comes back empty, the same as one never filled in.
std::string text_of(const QString& s) { return s.trimmed().toStdString(); }

// Long enough for any title block; the PDF shortens what does not fit its cell.
constexpr int MAX_FIELD_LENGTH = 200;

}  // namespace

ProjectDialog::ProjectDialog(QWidget* main_window, ScrewConveyorApp& app)
    : QDialog(main_window), captions_(app) {
  setObjectName(QStringLiteral("project_dialog"));
  setWindowTitle(q(app.tr("project_title")));
  setModal(true);
  resize(560, 420);
  // With the dialog as the connection's context, the link ends when the dialog is destroyed, so
  // the captured pointer is not used afterwards.
  connect(&LanguageHub::instance(), &LanguageHub::languageChanged, this, [this, &app] {
    setWindowTitle(q(app.tr("project_title")));
    captions_.apply();
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(10);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(1, 1);

  const ProjectInfo& current = app.state().project;
  int row = 0;
  // Adds one label and field and moves on a row, so the order of the calls is the order on screen.
  // Object names grow from the key: "project_name" gives "project_name_label" and
  // "project_name_edit". After the six calls below, `row` is 6, which is where the notes go.
  auto line = [&](const char* key, const std::string& value) {
    const QString name = QString::fromLatin1(key);
    QLabel* label = captions_.label(this, key, name + QStringLiteral("_label"));
    auto* edit = new QLineEdit(q(value), this);
    edit->setObjectName(name + QStringLiteral("_edit"));
    edit->setMaxLength(MAX_FIELD_LENGTH);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
    return edit;
  };
  name_ = line("project_name", current.name);
  item_ = line("project_item", current.item);
  customer_ = line("project_customer", current.customer);
  engineer_ = line("project_engineer", current.engineer);
  // A design without a date is offered today's, as a value: what the field shows is what
  // Apply keeps, and the engineer may clear it.
  date_ = line("project_date", current.date.empty()
                                   ? QDate::currentDate().toString(Qt::ISODate).toStdString()
                                   : current.date);
  revision_ = line("project_revision", current.revision);

  QLabel* notes_label =
      captions_.label(this, "project_notes", QStringLiteral("project_notes_label"));
  notes_ = new QPlainTextEdit(q(current.notes), this);
  notes_->setObjectName(QStringLiteral("project_notes_edit"));
  // Otherwise Tab would type a tab character here and the keyboard could not move on to the
  // buttons.
  notes_->setTabChangesFocus(true);
  notes_label->setBuddy(notes_);
  grid->addWidget(notes_label, row, 0, Qt::AlignTop);
  grid->addWidget(notes_, row, 1);
  // The notes take the spare height when the dialog grows; the one-line fields keep theirs.
  grid->setRowStretch(row, 1);
  layout->addLayout(grid, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(3);
  buttons->addStretch(1);
  QPushButton* cancel = captions_.button(
      this, "cancel", [this] { reject(); }, 12, QStringLiteral("project_dialog_cancel"));
  QPushButton* apply = captions_.button(
      this, "apply", [this] { accept(); }, 12, QStringLiteral("project_dialog_apply"));
  buttons->addWidget(cancel);
  buttons->addWidget(apply);
  layout->addLayout(buttons);
  captions_.apply();
  name_->setFocus();
}

// Starts from an empty record and reads the widgets, so a new project field needs a line here as
// well as in the constructor, or Apply would lose it.
ProjectInfo ProjectDialog::info() const {
  ProjectInfo p;
  p.name = text_of(name_->text());
  p.item = text_of(item_->text());
  p.customer = text_of(customer_->text());
  p.engineer = text_of(engineer_->text());
  p.date = text_of(date_->text());
  p.revision = text_of(revision_->text());
  // Notes keep their inner line breaks; only the ends are trimmed.
  p.notes = text_of(notes_->toPlainText());
  return p;
}

bool edit_project_info(QWidget* main_window, ScrewConveyorApp& app) {
  // On the stack, so the fields are still there to read after exec() returns.
  ProjectDialog dialog(main_window, app);
  if (dialog.exec() != QDialog::Accepted) return false;
  app.set_project_info(dialog.info());
  return true;
}

}  // namespace orvan
