/*
 * Builds a framed bar of fixed height around an inner strip that holds a status label, a logo and
 * a disclaimer. The constructor lays everything out once; set_status() later replaces the message
 * and, if asked, its colour.
 */
#include "gui/ui/status_bar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/i18n/catalogue.h"
#include "gui/ui/logo.h"
#include "gui/ui/theme.h"
#include "gui/ui/wrap_label.h"

namespace orvan {

OrvanStatusBar::OrvanStatusBar(QWidget* parent, const QString& text, const QString& colour_name,
                               int height)
    : QFrame(parent) {
  setObjectName(QStringLiteral("status_bar"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFixedHeight(height);
  fill_background(this, colour(BG_DARK));

  auto* outer = new QHBoxLayout(this);
  // Comes to 5 pixels at the sides and 4 above and below, where the bar's own background shows as
  // a border around the inner strip.
  outer->setContentsMargins(1 + 4, 1 + 3, 1 + 4, 1 + 3);
  auto* inner = new QWidget(this);
  fill_background(inner, colour(BACKGROUND_COLOR));
  outer->addWidget(inner);

  auto* row = new QHBoxLayout(inner);
  row->setContentsMargins(6, 0, 6, 0);
  row->setSpacing(0);
  status_ = new WrapLabel(text, inner);
  status_->setObjectName(QStringLiteral("status_label"));
  status_->setFont(orvan_font(8));
  status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  status_->setWordWrap(true);
  status_->setTextFormat(Qt::PlainText);
  set_text_colour(status_, QColor(colour_name));
  // The only stretch in the row: the message takes all spare width and wraps within it, which
  // keeps the logo and the disclaimer at the right edge.
  row->addWidget(status_, 1);
  row->addSpacing(10 + 8);

  logo_ = new QLabel(inner);
  logo_->setObjectName(QStringLiteral("status_logo"));
  const QPixmap logo = load_orvan_logo(28);
  if (!logo.isNull()) {
    logo_->setPixmap(logo);
  } else {
    // Without a usable image the maker's name stands in its place.
    logo_->setText(QStringLiteral("Orvan"));
    logo_->setFont(orvan_font(10, true));
    set_text_colour(logo_, colour(TEXT_COLOR));
  }
  row->addWidget(logo_, 0, Qt::AlignVCenter);
  row->addSpacing(6);
  // The same words in both languages.
  auto* disclaimer =
      new QLabel(QString::fromStdString(orvan::tr(LANGUAGE_EN, "use_at_own_risk")), inner);
  disclaimer->setObjectName(QStringLiteral("status_disclaimer"));
  disclaimer->setFont(orvan_font(8));
  set_text_colour(disclaimer, colour(TAG_NOTE_GREY));
  row->addWidget(disclaimer, 0, Qt::AlignVCenter);
}

void OrvanStatusBar::set_status(const QString& text, const QString& colour_name) {
  status_->setText(text);
  // An empty name must not reach QColor, which would make an invalid colour of it instead of
  // keeping the present one.
  if (!colour_name.isEmpty()) set_text_colour(status_, QColor(colour_name));
}

}  // namespace orvan
