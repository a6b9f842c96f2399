#pragma once

// What every page carries: the title block at the top (program, document, units, project
// information) and the footer (the disclaimer and "Page N of M").

#include <QSizeF>
#include <QString>
#include <array>
#include <utility>

#include "core/report/report_document.h"
#include "pdf/pdf_style.h"

namespace orvan::pdf {

class PageFrame {
 public:
  PageFrame(const Style& style, const ReportDocument& doc, QSizeF page);

  double left() const { return margin_; }
  double width() const { return page_.width() - 2 * margin_; }
  double body_top() const { return body_top_; }
  double body_bottom() const { return body_bottom_; }

  // `page` counts from 1.
  void draw(QPainter& p, int page, int pages) const;

 private:
  void draw_title_block(QPainter& p) const;
  void draw_footer(QPainter& p, int page, int pages) const;

  const Style& style_;
  std::string language_;
  QSizeF page_;
  double margin_;
  double body_top_ = 0, body_bottom_ = 0, footer_top_ = 0;
  // Every text as drawn, elided once to its room: the same on every page.
  QString program_, document_, project_caption_, project_;
  TextStyle project_style_ = TextStyle::title;        // smaller for a long name
  std::array<std::pair<QString, QString>, 5> cells_;  // caption, value
  QStringList disclaimer_;
};

}  // namespace orvan::pdf
