#pragma once

// Secondary windows belong to the main window: the window manager keeps them above it
// (a transient-for hint, which Qt writes for dialog-type windows only) and they open
// centred over it.

class QWidget;

namespace orvan {

// Places `window` (not shown yet) centred over `owner`, inside the free area of owner's
// screen.
void centre_over(QWidget* window, const QWidget* owner);

}  // namespace orvan
