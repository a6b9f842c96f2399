#include "gui/steps/step2/step2_page.h"

#include "gui/ui/view_context.h"

namespace orvan {

// The Step 2 screen is built here; until then the page stays empty.
Step2Page::Step2Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step2_page"));
}

}  // namespace orvan
