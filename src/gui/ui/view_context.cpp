/*
 * Runs user actions and redraws after them. Calls to run may nest: only the outermost calls the
 * after-action hook, then refreshes the binders and after them the listeners, so the hook sees the
 * model before the screen follows it.
 */
#include "gui/ui/view_context.h"

#include <exception>

#include "core/app/screw_conveyor_app.h"
#include "core/base/app_constants.h"

namespace orvan {

ViewContext::ViewContext(ScrewConveyorApp& app, QWidget* main_window)
    : app_(app), main_window_(main_window), captions_(app) {}

QString ViewContext::tr(const std::string& key) const {
  return QString::fromStdString(app_.tr(key));
}

void ViewContext::run(const std::function<void()>& action) {
  ++depth_;
  try {
    action();
  } catch (const std::exception& e) {
    app_.prompts().error(APP_TITLE, e.what());
  }
  --depth_;
  // A nested action (a dialog run from an action) redraws once, at the outermost level.
  if (depth_ != 0) return;
  if (after_action_) {
    try {
      after_action_();
    } catch (const std::exception& e) {
      app_.prompts().error(APP_TITLE, e.what());
    }
  }
  // Also reached after a reported failure, since the action may have changed part of the model
  // before it threw.
  refresh();
}

void ViewContext::refresh(bool force) {
  binders_.refresh(force);
  std::erase_if(refresh_listeners_, [](const RefreshListener& l) { return l.owner.isNull(); });
  // A copy: a listener may add another.
  const std::vector<RefreshListener> listeners = refresh_listeners_;
  // The owner is tested again because an earlier listener may have destroyed it during this loop.
  for (const RefreshListener& listener : listeners)
    if (!listener.owner.isNull()) listener.run();
}

void ViewContext::add_refresh_listener(QObject* owner, std::function<void()> listener) {
  refresh_listeners_.push_back({owner, std::move(listener)});
}

}  // namespace orvan
