#include "core/design/design_history.h"

#include <utility>

#include "core/design/design_session.h"

namespace orvan {

namespace {

// The language and the unit system are how the design is shown, not what it is: switching
// them is not a change to undo, and undoing keeps the ones of the moment.
bool same_inputs(DesignDocument a, const DesignDocument& b) {
  a.language = b.language;
  a.unit_system = b.unit_system;
  return a == b;
}

}  // namespace

DesignHistory::DesignHistory(ScrewConveyorApp& app) : app_(app) { start(); }

DesignHistory::Entry DesignHistory::capture() const {
  return {capture_design(app_), app_.save_session()};
}

void DesignHistory::start(std::optional<std::filesystem::path> file) {
  entries_.assign(1, capture());
  index_ = 0;
  saved_ = entries_.front().doc;
  file_ = std::move(file);
  ++revision_;
}

bool DesignHistory::record() {
  DesignDocument now = capture_design(app_);
  Entry& present = entries_[index_];
  if (same_inputs(now, present.doc)) {
    // A language or unit switch: nothing to undo, but the file would be written otherwise.
    if (!(now == present.doc)) {
      present = {std::move(now), app_.save_session()};
      ++revision_;
    }
    return false;
  }
  entries_.resize(index_ + 1);
  entries_.push_back({std::move(now), app_.save_session()});
  if (entries_.size() > LIMIT) entries_.erase(entries_.begin());
  index_ = entries_.size() - 1;
  ++revision_;
  return true;
}

bool DesignHistory::undo() {
  if (!can_undo()) return false;
  step_to(index_ - 1);
  return true;
}

bool DesignHistory::redo() {
  if (!can_redo()) return false;
  step_to(index_ + 1);
  return true;
}

void DesignHistory::step_to(std::size_t index) {
  const std::string language = app_.state().language;
  const std::string unit_system = app_.state().unit_system;
  const int tab = app_.selected_tab();
  const TextField status = app_.status;
  app_.restore_session(entries_[index].session);
  // Shown in the language and units of the moment, as a switch would show it.
  if (app_.state().unit_system != unit_system) {
    app_.header.unit_combo.set_text(app_.tr(unit_system));
    app_.on_unit_changed();
  }
  if (app_.state().language != language) app_.set_language(language);
  // The engineer stays on the tab in view when the design put back still has it open;
  // the status bar keeps the last thing it said.
  if (app_.reached(tab + 1)) app_.select_tab(tab);
  app_.status = status;
  index_ = index;
  // What is shown now is what the next record compares with.
  entries_[index_] = capture();
  ++revision_;
}

void DesignHistory::mark_saved(const std::filesystem::path& file) {
  entries_[index_] = capture();
  saved_ = entries_[index_].doc;
  file_ = file;
  ++revision_;
}

}  // namespace orvan
