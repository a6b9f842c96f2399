/*
 * Lays out the window's top bar in one horizontal row: titles, language buttons, unit list and the
 * command buttons. User actions leave through the handlers in Actions, except a unit change, which
 * goes straight to the application. Most texts are registered with Captions and so follow the
 * language, while the language buttons keep a fixed caption. The handlers are copied into the
 * connections, because the Actions parameter is gone once the constructor returns.
 */
#include "gui/ui/header_bar.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/i18n/catalogue.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/elided_text.h"
#include "gui/ui/fitting_label.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// Searches the installed fonts once, at the first call, and keeps the answer for the rest of the
// run. The probe 0x1F1EC is the character that language_caption makes of the letter G, 0x1F1E6 +
// 6; one emoji family that has it is enough.
bool flags_drawable() {
  static const bool drawable = [] {
    // Flags live in colour-emoji fonts; the text fonts never carry them.
    for (const QString& family : QFontDatabase::families()) {
      if (!family.contains(QLatin1String("emoji"), Qt::CaseInsensitive)) continue;
      if (QFontMetrics(QFont(family)).inFontUcs4(0x1F1EC)) return true;
    }
    return false;
  }();
  return drawable;
}

}  // namespace

// Turns each region letter into its Unicode regional indicator; a pair of them is drawn as one
// flag. For "GB", G gives 0x1F1E6 + 6 = 0x1F1EC and B gives 0x1F1E6 + 1 = 0x1F1E7. The region must
// consist of the letters A to Z, since the offset is counted from 'A'. Without a font for flags
// the letters themselves are shown, as in "EN GB".
QString HeaderBar::language_caption(const QString& code, const QString& region) {
  if (!flags_drawable()) return code + QLatin1Char(' ') + region;
  QString flag;
  for (QChar c : region) {
    const char32_t indicator = 0x1F1E6 + static_cast<char32_t>(c.toUpper().unicode() - 'A');
    flag += QString::fromUcs4(&indicator, 1);
  }
  return code + QLatin1Char(' ') + flag;
}

HeaderBar::HeaderBar(ViewContext& ctx, Actions actions, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("header"));
  fill_background(this, colour(BACKGROUND_COLOR));
  Captions& captions = ctx.captions();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  auto* titles = new QVBoxLayout;
  titles->setContentsMargins(5, 0, 10, 0);
  titles->setSpacing(0);
  // In the smallest window the buttons leave the titles less room than they would take:
  // the title gets smaller (never below 11 pt) and the subtitle ends with "…".
  title_ = captions.register_text(new FittingLabel(11.0, this), "title");
  title_->setObjectName(QStringLiteral("title_label"));
  set_text_colour(title_, colour(TEXT_COLOR));
  // This is the size FittingLabel starts from when it looks for one that fits.
  title_->setFont(orvan_font(17, true));
  subtitle_ = captions.register_text(new ElidedLabel(this), "subtitle");
  subtitle_->setObjectName(QStringLiteral("subtitle_label"));
  subtitle_->setFont(orvan_font(9));
  set_text_colour(subtitle_, colour(LIGHT_GREY));
  titles->addWidget(title_);
  titles->addWidget(subtitle_);
  // The titles are the only part with a stretch, so they take the spare width of the bar.
  row->addLayout(titles, 1);

  // A button per catalogue language: its code and the flag of its region.
  row->addSpacing(2);
  for (const std::string_view code : languages()) {
    // An owned copy, because the click handler keeps the language code beyond this loop.
    const std::string language(code);
    const QString name = QString::fromStdString(language);
    // Not registered with Captions: the region is looked up in the button's own language, so the
    // caption stays the same whichever language is active. The orvan:: prefix is needed because a
    // plain tr would find QObject's inside this class.
    auto* button = new QPushButton(
        language_caption(name.toUpper(),
                         QString::fromStdString(orvan::tr(language, "language_region"))),
        this);
    button->setObjectName(QStringLiteral("lang_") + name);
    button->setAutoDefault(false);
    button->setMinimumWidth(width_of_chars(button->font(), 7, 12));
    auto set_language = actions.set_language;
    // The handler is called without a check for an empty function, so set_language has to be set.
    connect(button, &QPushButton::clicked, this,
            [set_language, language] { set_language(language); });
    // Adds the gap before each button except the first, so none trails after the last.
    if (code != languages().front()) row->addSpacing(4);
    row->addWidget(button, 0, Qt::AlignVCenter);
  }
  row->addSpacing(2 + 8);

  QLabel* units = captions.label(this, "units", QStringLiteral("units_label"));
  units->setFont(orvan_font(9));
  row->addWidget(units, 0, Qt::AlignVCenter);
  row->addSpacing(2 + 4);

  ScrewConveyorApp& app = ctx.app();
  // The picked text is stored in the field before on_unit_changed runs, so the application already
  // finds the new unit there. The lambda refers to the application, which must outlive this bar.
  unit_combo_ = bound_combo(
      ctx, this, app.header.unit_combo,
      [&app](const std::string& text) {
        app.header.unit_combo.set_text(text);
        app.on_unit_changed();
      },
      QStringLiteral("unit_combo"));
  unit_combo_->setMinimumWidth(width_of_chars(unit_combo_->font(), 14, 24));
  row->addWidget(unit_combo_, 0, Qt::AlignVCenter);
  row->addSpacing(4 + 3);

  // A width of 0 characters sets no lower limit, so the button is as wide as its caption asks; the
  // about and export buttons below pass a minimum instead.
  QPushButton* project = captions.button(this, "project_button", actions.edit_project, 0,
                                         QStringLiteral("project_button"));
  row->addWidget(project, 0, Qt::AlignVCenter);
  row->addSpacing(6);
  QPushButton* open = captions.button(this, "open_design", actions.open_design, 0,
                                      QStringLiteral("open_design_button"));
  row->addWidget(open, 0, Qt::AlignVCenter);
  // The recent designs: a narrow menu button against Open design…, which keeps its click.
  recent_ = new QToolButton(this);
  recent_->setObjectName(QStringLiteral("recent_designs_button"));
  recent_->setArrowType(Qt::DownArrow);
  recent_->setPopupMode(QToolButton::InstantPopup);
  // Takes the height of the Open button so that the two look like one control.
  recent_->setMinimumHeight(open->sizeHint().height());
  // The tool button is made the parent because setMenu does not take ownership of the menu.
  auto* recent_menu = new QMenu(recent_);
  recent_menu->setObjectName(QStringLiteral("recent_designs_menu"));
  recent_->setMenu(recent_menu);
  auto fill_recent = actions.fill_recent;
  // The entries are requested each time the menu is about to open, so they can follow changes to
  // the list. The menu is not emptied here; replacing earlier entries is up to the handler. With
  // no handler set, nothing is added.
  connect(recent_menu, &QMenu::aboutToShow, this, [fill_recent, recent_menu] {
    if (fill_recent) fill_recent(recent_menu);
  });
  row->addWidget(recent_, 0, Qt::AlignVCenter);
  row->addSpacing(6);
  QPushButton* save = captions.button(this, "save_design", actions.save_design, 0,
                                      QStringLiteral("save_design_button"));
  row->addWidget(save, 0, Qt::AlignVCenter);
  row->addSpacing(6);
  QPushButton* about =
      captions.button(this, "about", actions.show_about, 9, QStringLiteral("about_button"));
  row->addWidget(about, 0, Qt::AlignVCenter);
  row->addSpacing(6);
  QPushButton* exporter =
      captions.button(this, "export", actions.export_report, 14, QStringLiteral("export_button"));
  row->addWidget(exporter, 0, Qt::AlignVCenter);
  row->addSpacing(6);
  QPushButton* pdf = captions.button(this, "export_pdf", actions.export_pdf, 0,
                                     QStringLiteral("export_pdf_button"));
  row->addWidget(pdf, 0, Qt::AlignVCenter);
  row->addSpacing(3);
}

}  // namespace orvan
