#include "gui/ui/binders.h"

namespace orvan {

void Binders::bind(const Field& field, QObject* owner, Draw draw) {
  Entry entry;
  entry.field = &field;
  entry.owner = owner;
  entry.draw = std::move(draw);
  entries_.push_back(std::move(entry));
}

void Binders::bind_counter(const std::uint64_t& counter, QObject* owner, Draw draw) {
  Entry entry;
  entry.counter = &counter;
  entry.owner = owner;
  entry.draw = std::move(draw);
  entries_.push_back(std::move(entry));
}

void Binders::refresh(bool force) {
  // Index loop: a draw may add binders (a rebuilt tag area binds its new buttons).
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.owner.isNull()) continue;
    const std::uint64_t revision = e.field ? e.field->revision() : *e.counter;
    if (!force && e.ever_drawn && revision == e.drawn) continue;
    e.drawn = revision;
    e.ever_drawn = true;
    Draw draw = e.draw;  // the vector may grow during the draw
    draw();
  }
}

}  // namespace orvan
