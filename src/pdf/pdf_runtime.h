#pragma once

// Programs without a window (the batch program, tests, benches) need a QGuiApplication
// for fonts before they can write a PDF; the offscreen platform serves when none is set.

#include <memory>

class QGuiApplication;

namespace orvan::pdf {

// A QGuiApplication for this process unless one exists (then nothing is returned).
// Keep the result alive while PDFs are written.
std::unique_ptr<QGuiApplication> start_gui_without_window();

}  // namespace orvan::pdf
