#pragma once

// The frame every step tab shares: the introduction line over three titled scrolling
// columns of equal width. The page adds its action row below.

#include <QString>
#include <array>
#include <functional>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace orvan {

class ButtonField;
class ScrollableFrame;
class ScrewConveyorApp;
class TextField;
class ViewContext;

// Lays `page` out and returns its column layout; `panels` receive the three scrolling
// panels, whose groups are named (and captioned) by `column_keys`. A `notice`, when given,
// shows under the introduction while it has text (what a reset put back).
QVBoxLayout* build_step_page_frame(ViewContext& ctx, QWidget* page, const char* intro_key,
                                   const std::array<const char*, 3>& column_keys,
                                   ScrollableFrame* (&panels)[3],
                                   const TextField* notice = nullptr);

// Marks `button` as a forward button: the theme draws it in the forward green.
void style_forward_button(QPushButton* button);

// One button of a step's action row: its caption key, object name, what a click does to the
// model, and the model's button state it follows (enabled), if any.
struct StepAction {
  const char* key;
  QString name;
  std::function<void(ScrewConveyorApp&)> run;
  const ButtonField* field = nullptr;
};

// The row under a step's columns: back and recalculate on the left, the forward button (in
// the forward green) on the right.
QWidget* build_step_action_row(ViewContext& ctx, QWidget* page, const QString& name,
                               const StepAction& back, const StepAction& recalculate,
                               const StepAction& forward);

}  // namespace orvan
