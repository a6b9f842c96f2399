#include "gui/ui/logo.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// The resource lives in a static library: its registration has to be pulled in by name,
// and Q_INIT_RESOURCE must be used outside any namespace.
static void orvan_init_logo_resource() { Q_INIT_RESOURCE(orvan); }

namespace orvan {

namespace {

constexpr double LOBES = 3.0;

double sinc(double x) {
  if (x == 0.0) return 1.0;
  const double px = std::numbers::pi * x;
  return std::sin(px) / px;
}

double lanczos(double x) { return std::abs(x) < LOBES ? sinc(x) * sinc(x / LOBES) : 0.0; }

// For each output index the first input index, the number of taps and their weights.
struct Taps {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<std::vector<double>> weights;
};

Taps compute_taps(int in_size, int out_size) {
  Taps taps;
  const double scale = static_cast<double>(in_size) / out_size;
  // When shrinking, the kernel widens with the scale so that every input pixel counts.
  const double filter_scale = std::max(scale, 1.0);
  const double support = LOBES * filter_scale;
  for (int i = 0; i < out_size; ++i) {
    const double centre = (i + 0.5) * scale;
    const int lo = std::max(0, static_cast<int>(std::floor(centre - support + 0.5)));
    const int hi = std::min(in_size, static_cast<int>(std::floor(centre + support + 0.5)));
    std::vector<double> w;
    double total = 0.0;
    for (int x = lo; x < hi; ++x) {
      const double v = lanczos((x - centre + 0.5) / filter_scale);
      w.push_back(v);
      total += v;
    }
    if (total != 0.0)
      for (double& v : w) v /= total;
    taps.first.push_back(lo);
    taps.count.push_back(hi - lo);
    taps.weights.push_back(std::move(w));
  }
  return taps;
}

}  // namespace

QImage lanczos_resize(const QImage& source, int w, int h) {
  if (source.isNull() || w < 1 || h < 1) return {};
  const QImage src = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const int sw = src.width();
  const int sh = src.height();
  const Taps tx = compute_taps(sw, w);
  const Taps ty = compute_taps(sh, h);

  // Horizontal pass into floats (sh rows of w pixels), then the vertical pass.
  std::vector<double> mid(static_cast<std::size_t>(sh) * w * 4, 0.0);
  for (int y = 0; y < sh; ++y) {
    const uchar* row = src.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      double acc[4] = {0, 0, 0, 0};
      const auto& wt = tx.weights[x];
      for (int k = 0; k < tx.count[x]; ++k) {
        const uchar* p = row + 4 * (tx.first[x] + k);
        for (int c = 0; c < 4; ++c) acc[c] += wt[k] * p[c];
      }
      double* out = &mid[(static_cast<std::size_t>(y) * w + x) * 4];
      for (int c = 0; c < 4; ++c) out[c] = acc[c];
    }
  }

  QImage dst(w, h, QImage::Format_RGBA8888_Premultiplied);
  for (int y = 0; y < h; ++y) {
    uchar* row = dst.scanLine(y);
    const auto& wt = ty.weights[y];
    for (int x = 0; x < w; ++x) {
      double acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < ty.count[y]; ++k) {
        const double* p = &mid[(static_cast<std::size_t>(ty.first[y] + k) * w + x) * 4];
        for (int c = 0; c < 4; ++c) acc[c] += wt[k] * p[c];
      }
      // The negative lobes can overshoot; premultiplied colour must stay within alpha.
      const int alpha = std::clamp(static_cast<int>(std::lround(acc[3])), 0, 255);
      for (int c = 0; c < 3; ++c)
        row[4 * x + c] =
            static_cast<uchar>(std::clamp(static_cast<int>(std::lround(acc[c])), 0, alpha));
      row[4 * x + 3] = static_cast<uchar>(alpha);
    }
  }
  return dst.convertToFormat(QImage::Format_ARGB32);
}

QImage orvan_logo_image() {
  // Decoded once: the header, the window icon and the About window all start from it.
  static const QImage logo = [] {
    orvan_init_logo_resource();
    QImage image(QString::fromUtf8(ORVAN_LOGO_RESOURCE));
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
  }();
  return logo;
}

QImage scale_logo(const QImage& logo, int height) {
  if (logo.isNull()) return {};
  const int h = std::max(1, height);
  const double aspect = static_cast<double>(logo.width()) / std::max(1, logo.height());
  // nearbyint rounds halves to even in the default rounding mode.
  const int w = std::max(1, static_cast<int>(std::nearbyint(h * aspect)));
  return lanczos_resize(logo, w, h);
}

QImage crop_icon(const QImage& logo, int size) {
  if (logo.isNull()) return {};
  const int side = std::min(logo.width(), logo.height());
  const int s = std::max(16, size);
  return lanczos_resize(logo.copy(0, 0, side, side), s, s);
}

QPixmap load_orvan_logo(int height) {
  const QImage scaled = scale_logo(orvan_logo_image(), height);
  if (scaled.isNull()) return {};
  return QPixmap::fromImage(scaled);
}

QIcon load_orvan_app_icon() {
  const QImage icon = crop_icon(orvan_logo_image(), 64);
  if (icon.isNull()) return {};
  return QIcon(QPixmap::fromImage(icon));
}

}  // namespace orvan
