#include "gui/steps/step3/drive_list_view.h"

#include <QFontMetrics>

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

DriveListView::DriveListView(ViewContext& ctx, const ListField& field, QWidget* parent)
    : QListWidget(parent), field_(field) {
  setObjectName(QStringLiteral("drive_list"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  QPalette p = palette();
  p.setColor(QPalette::Base, colour(BG_DARK));
  p.setColor(QPalette::Text, colour(TEXT_COLOR));
  p.setColor(QPalette::Highlight, colour(ACCENT_COLOR));
  p.setColor(QPalette::HighlightedText, colour(TEXT_COLOR));
  // Focus elsewhere must not grey out the highlighted row.
  p.setColor(QPalette::Inactive, QPalette::Highlight, colour(ACCENT_COLOR));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, colour(TEXT_COLOR));
  setPalette(p);
  ctx.binders().bind(field, this, [this] { draw(); });
  connect(this, &QListWidget::currentRowChanged, this, [this, &ctx](int row) {
    if (drawing_) return;
    ctx.run([&ctx, row] { ctx.app().step3.on_drive_row_highlighted(row); });
  });
}

void DriveListView::draw() {
  drawing_ = true;
  // Rows are rebuilt only when they changed: a click that only moves the highlight must
  // not delete the items the click is still working on.
  if (field_.rows() != drawn_rows_) {
    clear();
    for (const ListRow& row : field_.rows()) {
      const QString text =
          row.cells.empty() ? QString() : QString::fromStdString(row.cells.front());
      auto* entry = new QListWidgetItem(text, this);
      entry->setToolTip(text);  // long mechanism names are elided in a narrow panel
    }
    drawn_rows_ = field_.rows();
  }
  if (const auto h = field_.highlighted(); h && static_cast<int>(*h) < count()) {
    setCurrentRow(static_cast<int>(*h));
    scrollToItem(item(static_cast<int>(*h)));
  } else {
    setCurrentRow(-1);
  }
  setEnabled(field_.enabled());
  drawing_ = false;
}

QSize DriveListView::sizeHint() const {
  // Two rows high, as narrow as the panel allows.
  const int row = QFontMetrics(font()).height() + 6;
  return {80, 2 * row + 2 * frameWidth() + 2};
}

QSize DriveListView::minimumSizeHint() const { return sizeHint(); }

}  // namespace orvan
