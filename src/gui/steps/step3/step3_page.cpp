#include "gui/steps/step3/step3_page.h"

#include "gui/ui/view_context.h"

namespace orvan {

// The Step 3 screen is built here; until then the page stays empty.
Step3Page::Step3Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step3_page"));
}

}  // namespace orvan
