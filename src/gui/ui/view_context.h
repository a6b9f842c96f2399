#pragma once

// What every screen of the main window shares: the model, the caption registry, the
// binders, and the one way to run a user action (model first, then redraw what moved).

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "gui/ui/binders.h"
#include "gui/ui/captions.h"

namespace orvan {

class ScrewConveyorApp;

class ViewContext {
 public:
  ViewContext(ScrewConveyorApp& app, QWidget* main_window);

  ScrewConveyorApp& app() { return app_; }
  Captions& captions() { return captions_; }
  Binders& binders() { return binders_; }
  QWidget* main_window() const { return main_window_; }

  // Runs a user action on the model and redraws the widgets whose fields moved. A failure
  // inside the action is shown in an error box instead of ending the program.
  void run(const std::function<void()>& action);
  // Redraws what moved (everything when forced).
  void refresh(bool force = false);
  // Runs `listener` after every redraw while `owner` lives: a secondary window that shows
  // something of the design (the design explorer) follows it there.
  void add_refresh_listener(QObject* owner, std::function<void()> listener);

  QString tr(const std::string& key) const;

  // Runs after every outermost action, before the redraw: the main window keeps the
  // design's history there, so that every committed change is recorded wherever it came
  // from.
  void set_after_action(std::function<void()> after) { after_action_ = std::move(after); }
  // Before an action that would replace the open design (Reset material): Save / Discard /
  // Cancel when it was modified. True when the action may go on.
  void set_settle_changes(std::function<bool()> settle) { settle_changes_ = std::move(settle); }
  bool settle_changes() const { return !settle_changes_ || settle_changes_(); }

 private:
  ScrewConveyorApp& app_;
  QPointer<QWidget> main_window_;
  Captions captions_;
  Binders binders_;
  int depth_ = 0;
  std::function<void()> after_action_;
  std::function<bool()> settle_changes_;
  struct RefreshListener {
    QPointer<QObject> owner;
    std::function<void()> run;
  };
  std::vector<RefreshListener> refresh_listeners_;
};

}  // namespace orvan
