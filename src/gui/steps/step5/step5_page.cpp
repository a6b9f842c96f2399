#include "gui/steps/step5/step5_page.h"

#include "gui/ui/view_context.h"

namespace orvan {

// The Step 5 screen is built here; until then the page stays empty.
Step5Page::Step5Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step5_page"));
}

}  // namespace orvan
