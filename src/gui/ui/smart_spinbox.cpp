/*
 * Shows a SpinField as a text box with two arrow buttons and feeds the user's edits back to it.
 * Typed text and cursor moves are pushed into the model at once; stepping and confirming go
 * through commit(), which runs the model operation, inside the owner's runner if there is one, and
 * then redraws from the model. While draw() changes the widgets, drawing_ is set, so the signals
 * this raises are not taken for user input.
 */
#include "gui/ui/smart_spinbox.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state/fields.h"
#include "gui/ui/theme.h"

namespace orvan {

namespace {

// The model counts the cursor in bytes of UTF-8; the field counts characters.
std::size_t byte_index(const QString& text, int chars) {
  // Encodes the text left of the cursor and measures it: in "é5" with the cursor after the first
  // character the result is 2, because é takes two bytes.
  return static_cast<std::size_t>(text.left(chars).toUtf8().size());
}

int char_index(const std::string& text, std::size_t bytes) {
  // A cursor beyond the text is pulled back to its end, which also keeps the read inside the
  // buffer: 5 bytes into "12" gives 2.
  bytes = std::min(bytes, text.size());
  return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(bytes)).size());
}

QToolButton* arrow_button(QWidget* parent, const QString& text, const QString& name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setFont(orvan_font(6));
  button->setFocusPolicy(Qt::NoFocus);  // the field keeps focus and cursor
  button->setStyleSheet(
      QStringLiteral("QToolButton { background: #6A8F8F; color: #FFFFFF; border: 0; padding: 0; }"
                     "QToolButton:pressed { background: #4A5F5F; }"
                     "QToolButton:disabled { background: #55706F; color: #9AAAAA; }"));
  return button;
}

}  // namespace

void SpinLineEdit::keyPressEvent(QKeyEvent* event) {
  // The handler is tested first because calling an empty std::function throws. A key it declines
  // gets QLineEdit's normal editing.
  if (key_handler && key_handler(event->key())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void SpinLineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A context menu of the field, or another window coming to the front, is no leaving of
  // the field: the user comes back to the same text.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
  if (focus_out_handler) focus_out_handler();
}

// The field is held by reference and must outlive this widget. An empty runner is allowed;
// commit() then calls the operation directly.
SmartSpinbox::SmartSpinbox(SpinField& field, QWidget* parent, int width_chars, Runner runner)
    : QWidget(parent), field_(field), runner_(std::move(runner)) {
  // The spin box keeps the window background whatever row it sits in.
  fill_background(this, colour(BACKGROUND_COLOR));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);

  entry_ = new SpinLineEdit(this);
  entry_->setObjectName(QStringLiteral("spin_entry"));
  entry_->setFont(orvan_font(10));
  entry_->setFixedWidth(width_of_chars(entry_->font(), width_chars, 10));
  entry_->key_handler = [this](int key) { return handle_key(key); };
  entry_->focus_out_handler = [this] { commit_typed_text(); };
  row->addWidget(entry_);

  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(1);
  up_ = arrow_button(this, QStringLiteral("▲"), QStringLiteral("spin_up"));
  down_ = arrow_button(this, QStringLiteral("▼"), QStringLiteral("spin_down"));
  const int arrow_width = width_of_chars(up_->font(), 2, 6);
  // The 1 taken off is the gap between the two arrows: an entry 25 pixels high gets two buttons of
  // 12.
  const int arrow_height = (entry_->sizeHint().height() - 1) / 2;
  for (QToolButton* b : {up_, down_}) b->setFixedSize(arrow_width, arrow_height);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  row->addLayout(arrows);
  row->addStretch(0);

  // textEdited fires for user edits only, whereas cursorPositionChanged also fires when draw()
  // sets the text or the cursor; that is why push_cursor() needs the drawing_ check.
  connect(entry_, &QLineEdit::textEdited, this, [this] { push_text(); });
  connect(entry_, &QLineEdit::cursorPositionChanged, this, [this] { push_cursor(); });
  connect(up_, &QToolButton::clicked, this, [this] {
    push_text();
    on_up ? on_up() : increment();
  });
  connect(down_, &QToolButton::clicked, this, [this] {
    push_text();
    on_down ? on_down() : decrement();
  });
  draw();
}

void SmartSpinbox::push_text() {
  if (drawing_) return;
  const QString text = entry_->text();
  field_.set_text_from_user(text.toStdString(), byte_index(text, entry_->cursorPosition()));
}

void SmartSpinbox::push_cursor() {
  if (drawing_) return;
  field_.set_cursor(byte_index(entry_->text(), entry_->cursorPosition()));
}

// Text and cursor are pushed before each action, so the model steps or confirms what is on the
// screen. A rebound on_up or on_down is called outside commit(), so neither the runner nor the
// redraw happens here for it.
bool SmartSpinbox::handle_key(int key) {
  switch (key) {
    case Qt::Key_Up:
      push_text();
      on_up ? on_up() : increment();
      return true;
    case Qt::Key_Down:
      push_text();
      on_down ? on_down() : decrement();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      push_text();
      validate_and_call();
      return true;
    default:
      return false;
  }
}

void SmartSpinbox::increment() {
  commit([this] { field_.increment(); });
}

void SmartSpinbox::decrement() {
  commit([this] { field_.decrement(); });
}

void SmartSpinbox::validate_and_call() {
  commit([this] { field_.validate_and_call(); });
}

void SmartSpinbox::commit_typed_text() {
  // Disabling a widget that has the focus takes the focus away, so draw() itself can lead here;
  // these checks keep that from committing in the middle of a redraw.
  if (drawing_ || !field_.enabled()) return;
  push_text();
  if (field_.has_unconfirmed_text()) validate_and_call();
}

void SmartSpinbox::commit(const std::function<void()>& op) {
  if (runner_) {
    runner_(op);
  } else {
    op();
  }
  // The operation may have changed the text, the cursor or the enabled state, so the redraw
  // follows with or without a runner.
  draw();
}

void SmartSpinbox::draw() {
  drawing_ = true;
  const QString text = QString::fromStdString(field_.text());
  // setText() drops the selection and the undo history and moves the cursor to the end. It is
  // therefore skipped for equal text, and the cursor is restored only afterwards.
  if (entry_->text() != text) {
    entry_->setText(text);
  }
  // The cursor keeps its character index, limited to the new text.
  const int cursor = char_index(field_.text(), field_.cursor());
  if (entry_->cursorPosition() != cursor) entry_->setCursorPosition(cursor);
  const bool enabled = field_.enabled();
  entry_->setEnabled(enabled);
  up_->setEnabled(enabled);
  down_->setEnabled(enabled);
  drawing_ = false;
}

}  // namespace orvan
