/*
 * Lets the user tick special characteristics of a material in a modal dialog and applies the
 * result as one set. The constructor builds one row per entry from the Step 1 model and remembers
 * each check box under its code. Ticking changes only the boxes; edit_special_characteristics()
 * reads them after the dialog is accepted and passes the codes to the model.
 */
#include "gui/materials/characteristics_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/theme.h"

namespace orvan {

namespace {

// Widest the description text may get, in pixels, not counting its indent.
constexpr int DESCRIPTION_WRAP = 680;

// Builds one row and returns its frame, which the parent owns. The check box goes out through
// `check_out` so that the caller can read its state later; the code's name makes the object names
// distinct.
QFrame* make_row(QWidget* parent, const Step1Model::SpecialDialogRow& row, int index,
                 QCheckBox** check_out) {
  const QString name = SpecialCharacteristicsDialog::code_name(row.code);
  auto* frame = new QFrame(parent);
  frame->setObjectName(QStringLiteral("special_row_") + name);
  // Even rows take the window's background and odd ones the lighter shade, so `index` must follow
  // the display order.
  fill_background(frame, colour(index % 2 == 0 ? BACKGROUND_COLOR : BG_LIGHT));

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(2);

  auto* check = new QCheckBox(QString::fromStdString(row.code + " — " + row.title), frame);
  check->setObjectName(QStringLiteral("special_check_") + name);
  check->setFont(orvan_font(10, /*bold=*/true));
  check->setChecked(row.checked);
  layout->addWidget(check);

  auto* description = new QLabel(QString::fromStdString(row.description), frame);
  description->setObjectName(QStringLiteral("special_description_") + name);
  description->setWordWrap(true);
  set_text_colour(description, colour(LIGHT_GREY));
  // Aligned with the check box's caption rather than its indicator; the text itself wraps
  // at DESCRIPTION_WRAP.
  const QStyle* style = check->style();
  // Asks the style for the sizes, since they differ between platforms. With an indicator of 16 and
  // a spacing of 6 the indent is 22, and the label may grow to 702.
  const int indent = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) +
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
  description->setContentsMargins(indent, 0, 0, 0);
  description->setMaximumWidth(indent + DESCRIPTION_WRAP);
  layout->addWidget(description);

  *check_out = check;
  return frame;
}

}  // namespace

SpecialCharacteristicsDialog::SpecialCharacteristicsDialog(QWidget* main_window,
                                                           ScrewConveyorApp& app)
    : QDialog(main_window), captions_(app) {
  setObjectName(QStringLiteral("special_dialog"));
  setWindowTitle(QString::fromStdString(app.tr("special_characteristics")));
  setModal(true);
  resize(760, 650);
  connect(&LanguageHub::instance(), &LanguageHub::languageChanged, this,
          [this] { captions_.apply(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);

  auto* scroll = new ScrollableFrame(this);
  scroll->setObjectName(QStringLiteral("special_dialog_scroll"));
  QWidget* inner = scroll->inner();
  inner->setObjectName(QStringLiteral("special_dialog_rows"));
  auto* rows = new QVBoxLayout(inner);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  int index = 0;
  for (const auto& row : app.step1.special_dialog_rows()) {
    QCheckBox* check = nullptr;
    rows->addWidget(make_row(inner, row, index++, &check));
    // The boxes belong to the dialog's widget tree; the map only points to them and is keyed by
    // code, so each code needs its own row.
    checks_[row.code] = check;
  }
  // The stretch takes up spare height, keeping a short list of rows at the top.
  rows->addStretch(1);
  layout->addWidget(scroll, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(3);
  buttons->addStretch(1);
  QPushButton* cancel = captions_.button(
      this, "cancel", [this] { reject(); }, 12, QStringLiteral("special_dialog_cancel"));
  QPushButton* apply = captions_.button(
      this, "apply", [this] { accept(); }, 12, QStringLiteral("special_dialog_apply"));
  buttons->addWidget(cancel);
  buttons->addWidget(apply);
  layout->addLayout(buttons);
}

// Returns the complete set of ticked codes, not just the changes; it is empty when nothing is
// ticked.
std::set<std::string> SpecialCharacteristicsDialog::ticked_codes() const {
  std::set<std::string> codes;
  for (const auto& [code, check] : checks_)
    if (check->isChecked()) codes.insert(code);
  return codes;
}

// Gives the bullet a plain ASCII name, so widgets can be looked up by object name without the
// symbol.
QString SpecialCharacteristicsDialog::code_name(const std::string& code) {
  return code == "•" ? QStringLiteral("bullet") : QString::fromStdString(code);
}

bool edit_special_characteristics(QWidget* main_window, ScrewConveyorApp& app) {
  SpecialCharacteristicsDialog dialog(main_window, app);
  // Cancel, Escape and closing the window all end as not accepted, so the model is left untouched.
  if (dialog.exec() != QDialog::Accepted) return false;
  // The codes are read while the dialog still exists, because its check boxes go with it on
  // return.
  app.step1.apply_special_dialog(dialog.ticked_codes());
  return true;
}

}  // namespace orvan
