#pragma once

// Keeps widgets in step with their field models: each binder remembers the revision it
// last drew and redraws only when the model moved it.

#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/state/fields.h"

namespace orvan {

class Binders {
 public:
  using Draw = std::function<void()>;

  // `owner` guards the binder: once the widget is gone the binder is skipped.
  void bind(const Field& field, QObject* owner, Draw draw);
  // For model counters that are not fields (the selected tab).
  void bind_counter(const std::uint64_t& counter, QObject* owner, Draw draw);

  // Redraws every binder whose revision moved; `force` redraws all.
  void refresh(bool force = false);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    const Field* field = nullptr;
    const std::uint64_t* counter = nullptr;
    QPointer<QObject> owner;
    Draw draw;
    std::uint64_t drawn = 0;
    bool ever_drawn = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace orvan
