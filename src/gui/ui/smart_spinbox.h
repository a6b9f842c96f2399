#pragma once

// The numeric input of every screen, drawn from a SpinField: a text field with ▲ ▼
// buttons whose step is the place value of the digit at the cursor. The field model does
// the arithmetic; this widget pushes the typed text and the cursor into it.

#include <QLineEdit>
#include <QWidget>
#include <functional>

class QToolButton;

namespace orvan {

class SpinField;

// The text field of the spin box: routes Up, Down, Return and the loss of focus to its
// owner.
class SpinLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;
  std::function<bool(int key)> key_handler;
  std::function<void()> focus_out_handler;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

class SmartSpinbox : public QWidget {
  Q_OBJECT

 public:
  // Every commit (Return, arrow key, ▲ ▼) runs through `runner`, so that the owner can
  // guard the model call and redraw what it changed; by default it just runs.
  using Runner = std::function<void(const std::function<void()>&)>;
  SmartSpinbox(SpinField& field, QWidget* parent = nullptr, int width_chars = 8,
               Runner runner = {});

  SpinField& field() { return field_; }
  QLineEdit* entry() const { return entry_; }
  QToolButton* up_button() const { return up_; }
  QToolButton* down_button() const { return down_; }

  // Draws the model's text and enabled state.
  void draw();

  void increment();
  void decrement();
  void validate_and_call();
  // Leaving the field confirms typed text as Return does; an untouched field stays quiet.
  void commit_typed_text();

  // Owners may rebind the arrow keys and buttons (a list of standard values, say).
  std::function<void()> on_up;
  std::function<void()> on_down;

 private:
  void push_text();
  void push_cursor();
  bool handle_key(int key);
  void commit(const std::function<void()>& op);

  SpinField& field_;
  SpinLineEdit* entry_;
  QToolButton* up_;
  QToolButton* down_;
  Runner runner_;
  bool drawing_ = false;
};

}  // namespace orvan
