#pragma once

// The maker's logo (status bar) and its round symbol (window icon), scaled from the
// embedded 115 x 50 PNG with a Lanczos filter.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace orvan {

// Resource path of the embedded logo.
inline constexpr const char* ORVAN_LOGO_RESOURCE = ":/orvan/orvan_logo.png";

// Lanczos (a = 3) resampling of `source` to w x h, done on premultiplied colour so that
// transparent pixels leave no dark fringe. Returns a null image for a null source or a
// size below 1.
QImage lanczos_resize(const QImage& source, int w, int h);

// The embedded logo as read from the resource, ARGB32; null when it cannot be read.
QImage orvan_logo_image();

// The whole logo at `height` (at least 1) with the width kept in proportion, rounded
// half to even: 28 gives 64 x 28.
QImage scale_logo(const QImage& logo, int height);
// The left square of the logo (the round symbol) at side `size`, at least 16.
QImage crop_icon(const QImage& logo, int size);

// Null pixmap when the logo cannot be read or scaled; callers show a text instead.
QPixmap load_orvan_logo(int height = 28);
// The 64 px symbol; an empty icon on failure, leaving the platform's default.
QIcon load_orvan_app_icon();

}  // namespace orvan
