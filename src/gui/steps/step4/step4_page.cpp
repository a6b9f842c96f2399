#include "gui/steps/step4/step4_page.h"

#include "gui/ui/view_context.h"

namespace orvan {

// The Step 4 screen is built here; until then the page stays empty.
Step4Page::Step4Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step4_page"));
}

}  // namespace orvan
