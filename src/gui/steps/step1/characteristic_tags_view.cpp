/*
 * Shows the special codes as tags, each a button with a wrapped title, in a grid of one to three
 * per row. The grid is thrown away and built anew when the bound list changes or when a resize
 * alters how many tags fit; per_row_ keeps the last count for that comparison. A click asks the
 * app to remove the code and leaves the redrawing to the binding. Titles are measured and painted
 * by the same layout routine, so the height they ask for is the height they use.
 */
#include "gui/steps/step1/characteristic_tags_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/app/screw_conveyor_app.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/theme.h"
#include "gui/ui/tooltip.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// For object names only: the bullet sign is replaced by a word, other codes go in as they are.
QString tag_name(const std::string& code) {
  return code == "•" ? QStringLiteral("bullet") : q(code);
}
}  // namespace

SpecialTagsView::SpecialTagsView(ViewContext& ctx, QWidget* parent)
    : QFrame(parent), ctx_(ctx), grid_(nullptr) {
  setObjectName(QStringLiteral("special_tags_frame"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  fill_background(this, colour(BG_DARK));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(1, 1, 1, 1);
  column->setSpacing(0);

  // The note follows the language through the caption registry, so it is kept and only
  // hidden while codes are shown.
  note_ = ctx.captions().label(this, "no_special", QStringLiteral("no_special_note"));
  note_->setWordWrap(true);
  note_->setContentsMargins(7, 7, 7, 7);
  set_text_colour(note_, colour(TAG_NOTE_GREY));
  column->addWidget(note_);

  // Bound last, because rebuild() needs the note and the column layout in place.
  ctx.binders().bind(ctx.app().step1.view_fields().special_tags, this, [this] { rebuild(); });
}

TagTitle::TagTitle(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // Plain text, so that a title with angle brackets is not taken for markup, which the layout used
  // for painting would not understand either.
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

namespace {

// Lays `text` out in lines of at most `width` pixels, breaking inside a word only when
// the word alone is wider; returns the height used.
int lay_out(QTextLayout& layout, int width) {
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // Before it is placed a title can have no width at all; one pixel is the least a line is
    // given.
    line.setLineWidth(std::max(1, width));
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(y));
}

}  // namespace

int TagTitle::heightForWidth(int width) const {
  QTextLayout layout(text(), font());
  return lay_out(layout, width);
}

QSize TagTitle::sizeHint() const {
  // The extra pixel keeps rounding from wrapping a title that just fits. A text 80 pixels wide
  // asks for 81 on one line; one of 240 is held to 105 and wraps.
  const int natural = static_cast<int>(std::ceil(fontMetrics().horizontalAdvance(text()))) + 1;
  const int width = std::min(natural, WRAP_WIDTH);
  return {width, heightForWidth(width)};
}

QSize TagTitle::minimumSizeHint() const {
  // Lets the layout squeeze a title down to 48 pixels, with the greater height its text needs
  // there; one already narrower keeps its natural width.
  const int width = std::min(sizeHint().width(), MINIMUM_WIDTH);
  return {width, heightForWidth(width)};
}

void TagTitle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  QTextLayout layout(text(), font());
  lay_out(layout, contentsRect().width());
  layout.draw(&painter, contentsRect().topLeft());
}

void TagTitle::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  const QMargins margins = contentsMargins();
  const int needed = heightForWidth(contentsRect().width()) + margins.top() + margins.bottom();
  // Setting the minimum height can bring another resize. The height depends on the width alone, so
  // the second pass finds it equal and stops.
  if (minimumHeight() != needed) setMinimumHeight(needed);
}

// Counts how many tags fit with the widest word unbroken. Take a 40-pixel button and a 60-pixel
// word: a tag needs 40 + 4 + 60 + 4 = 108. With a frame of 1, a width of 340 leaves 328 and gives
// three; 320 leaves 308 and gives two.
int SpecialTagsView::tags_per_row(int width) const {
  // Not laid out yet: the usual three, put right by the first resize.
  if (!isVisible() || width <= 0) return MAX_PER_ROW;
  const QFontMetrics metrics(font());
  int widest_word = TagTitle::MINIMUM_WIDTH;
  for (const ListRow& row : ctx_.app().step1.view_fields().special_tags.rows()) {
    if (row.cells.size() < 2) continue;
    for (const QString& word : q(row.cells[1]).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      widest_word = std::max(widest_word, metrics.horizontalAdvance(word) + 1);
  }
  // A tag: its button, the spacing, its title; the frame's and grid's margins once.
  const int button = width_of_chars(font(), 4, 8);
  const int tag = button + 4 + widest_word + 4;
  const int room = width - 2 * frameWidth() - 2 - 8;
  // Never below one, since rebuild() divides by the result.
  return std::clamp(room / tag, 1, MAX_PER_ROW);
}

void SpecialTagsView::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // Rebuilding only on a changed count spares the buttons, and the focus on them, during an
  // ordinary resize.
  if (tags_ && tags_per_row(width()) != per_row_) rebuild();
}

void SpecialTagsView::rebuild() {
  const auto& rows = ctx_.app().step1.view_fields().special_tags.rows();
  per_row_ = tags_per_row(width());
  if (tags_) {
    // Out of the window now, deleted later: the button being pressed may be the one that
    // asked for this rebuild.
    tags_->setParent(nullptr);
    tags_->deleteLater();
    tags_ = nullptr;
  }
  note_->setVisible(rows.empty());
  if (rows.empty()) return;

  tags_ = new QWidget(this);
  tags_->setObjectName(QStringLiteral("special_tags"));
  auto* grid = new QGridLayout(tags_);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ListRow& row = rows[i];
    // Cells are code, title and description. A missing title falls back to the code, a missing
    // description to an empty text.
    const std::string code = row.cells.empty() ? std::string() : row.cells[0];
    const QString title = row.cells.size() > 1 ? q(row.cells[1]) : q(code);
    const QString description = row.cells.size() > 2 ? q(row.cells[2]) : QString();
    // Each tag takes two grid columns. At three per row, tag 4 lands in row 1 with its button in
    // column 2 and its title in column 3.
    const int r = static_cast<int>(i) / per_row_;
    const int c = static_cast<int>(i) % per_row_ * 2;

    auto* button = new QPushButton(q(code), tags_);
    button->setObjectName(QStringLiteral("special_tag_") + tag_name(code));
    button->setAutoDefault(false);
    button->setFixedWidth(width_of_chars(button->font(), 4, 8));
    const char* background = tag_background(row.tone);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(background));
    new ToolTip(button, description);
    ViewContext& ctx = ctx_;
    // The code is captured by copy, because removing it changes the list that `row` points into.
    QObject::connect(button, &QPushButton::clicked, button, [&ctx, code] {
      ctx.run([&ctx, code] { ctx.app().step1.remove_special_code(code); });
    });
    grid->addWidget(button, r, c, Qt::AlignTop);

    auto* label = new TagTitle(title, tags_);
    label->setObjectName(QStringLiteral("special_title_") + tag_name(code));
    set_text_colour(label, colour(TEXT_COLOR));
    new ToolTip(label, description);
    grid->addWidget(label, r, c + 1, Qt::AlignTop | Qt::AlignLeft);
  }
  // Odd columns hold the titles; they share the spare width while the buttons stay fixed.
  for (int c = 1; c < 2 * per_row_; c += 2) grid->setColumnStretch(c, 1);
  layout()->addWidget(tags_);
  // New buttons join the end of the focus chain; Tab must reach them where they are
  // shown, between the fields above and "Edit characteristics".
  QWidget* previous = previousInFocusChain();
  // Walks back to the nearest widget outside this view that Tab can reach. Meeting this view again
  // means the whole chain was searched, which ends the loop.
  while (previous != this && (!(previous->focusPolicy() & Qt::TabFocus) || isAncestorOf(previous)))
    previous = previous->previousInFocusChain();
  for (QPushButton* button : tags_->findChildren<QPushButton*>()) {
    QWidget::setTabOrder(previous, button);
    previous = button;
  }
}

}  // namespace orvan
