/*
 * Turns the model's requests for messages, decisions and file paths into modal dialogs and hands
 * the answers back as plain values. The one-button messages and the yes/no question share one
 * plain-text helper, while the three-way save question builds its own box because its button
 * labels come from the request. Both path questions run through one function that takes a save
 * flag and remembers the chosen folder per default extension. A dialog closed without a choice
 * yields the answer that does nothing: No, cancel or an empty optional.
 */
#include "gui/ui/qt_prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "gui/ui/qt_text.h"
#include "gui/ui/user_settings.h"

namespace orvan {

namespace {
// Messages quote file names and documents' members: shown as plain text, a "<a href>" in
// one stays text instead of becoming a link or markup.
QMessageBox::StandardButton show_plain(QWidget* parent, QMessageBox::Icon icon,
                                       const std::string& title, const std::string& text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, q(title), q(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(default_button);
  // For standard buttons exec() returns the button's enum value, so the cast holds only while this
  // box is given no custom buttons.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void QtPrompts::warning(const std::string& title, const std::string& text) {
  show_plain(parent_, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompts::error(const std::string& title, const std::string& text) {
  show_plain(parent_, QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompts::info(const std::string& title, const std::string& text) {
  show_plain(parent_, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtPrompts::ask_yes_no(const std::string& title, const std::string& text) {
  // No is the default button as well, so pressing Return without reading the question declines it.
  return show_plain(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice QtPrompts::ask_save_choice(const SaveChoiceRequest& request) {
  QMessageBox box(QMessageBox::Warning, q(request.title), q(request.text), QMessageBox::NoButton,
                  parent_);
  box.setObjectName(QStringLiteral("save_choice_box"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* save = box.addButton(q(request.save_label), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(q(request.discard_label), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(q(request.cancel_label), QMessageBox::RejectRole);
  save->setObjectName(QStringLiteral("save_choice_save"));
  discard->setObjectName(QStringLiteral("save_choice_discard"));
  cancel->setObjectName(QStringLiteral("save_choice_cancel"));
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // With custom buttons the result of exec() does not tell which one was pressed, so the clicked
  // button is compared by pointer. Escape and closing the window count as cancel through
  // setEscapeButton().
  if (box.clickedButton() == save) return SaveChoice::save;
  if (box.clickedButton() == discard) return SaveChoice::discard;
  return SaveChoice::cancel;
}

QString QtPrompts::filter_text(const SaveRequest& request) {
  QStringList filters;
  for (const auto& [label, pattern] : request.file_types) {
    // Old-style patterns name every file "*.*"; Qt reads "*" as that.
    QString p = q(pattern) == QLatin1String("*.*") ? QStringLiteral("*") : q(pattern);
    // The two-argument arg() fills both markers in one pass, so a "%2" inside a label stays as it
    // is. A label Text with "*.txt" and a label All with "*.*" end up as "Text (*.txt);;All (*)".
    filters << QStringLiteral("%1 (%2)").arg(q(label), p);
  }
  return filters.join(QStringLiteral(";;"));
}

namespace {
std::optional<std::string> ask_path(QWidget* parent, const SaveRequest& request, bool save) {
  QFileDialog dialog(parent, q(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QString filters = QtPrompts::filter_text(request);
  if (!filters.isEmpty()) dialog.setNameFilter(filters);
  QString suffix = q(request.default_extension);
  // ".txt" becomes "txt" for the dialog's suffix, while the folder key below keeps the extension
  // exactly as the request spells it.
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  if (save && !suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  // Each kind of file starts where the last one of its kind went.
  const QString kind = q(request.default_extension);
  dialog.setDirectory(UserSettings::last_folder(kind));
  if (save) dialog.selectFile(q(request.proposed_name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().first();
  // Reached only after a path was accepted, so a cancelled dialog leaves the remembered folder
  // alone.
  UserSettings::set_last_folder(kind, QFileInfo(chosen).absolutePath());
  return chosen.toStdString();
}
}  // namespace

std::optional<std::string> QtPrompts::ask_save_path(const SaveRequest& request) {
  return ask_path(parent_, request, /*save=*/true);
}

std::optional<std::string> QtPrompts::ask_open_path(const SaveRequest& request) {
  return ask_path(parent_, request, /*save=*/false);
}

}  // namespace orvan
