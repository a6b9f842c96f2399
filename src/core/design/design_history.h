#pragma once

// The open design's history: every committed change to its inputs, kept as the design
// document that tells changes apart and the session that puts the program back exactly
// as it was (results of locked steps included, which no document holds), and the document
// last saved or opened, against which the design counts as modified.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "core/design/design_document.h"

namespace orvan {

class DesignHistory {
 public:
  // Enough for an afternoon's edits; an entry holds a whole session, about 40 kB on a
  // completed design, so the history stays within a few megabytes.
  static constexpr std::size_t LIMIT = 100;

  explicit DesignHistory(ScrewConveyorApp& app);

  // The present design becomes the only entry and the saved one, with its file (none for
  // a new design): after start-up and after opening a design.
  void start(std::optional<std::filesystem::path> file = std::nullopt);
  // After every user event: keeps the design when its inputs changed since the last
  // entry, dropping what could have been redone. True when it kept one.
  bool record();
  bool can_undo() const { return index_ > 0; }
  bool can_redo() const { return index_ + 1 < entries_.size(); }
  // Puts back the entry before (after) the present one; false when there is none. The
  // fields come back with their change counters of then: a display redraws them all.
  bool undo();
  bool redo();

  // The present design was written to `file`.
  void mark_saved(const std::filesystem::path& file);
  // The captured design differs from the one last saved or opened.
  bool modified() const { return !(entries_[index_].doc == saved_); }
  const std::optional<std::filesystem::path>& file() const { return file_; }
  // Moves whenever modified(), file(), can_undo() or can_redo() may have changed.
  const std::uint64_t& revision() const { return revision_; }

 private:
  void step_to(std::size_t index);

  ScrewConveyorApp& app_;
  struct Entry {
    DesignDocument doc;
    SavedSession session;
  };
  Entry capture() const;

  std::vector<Entry> entries_;
  std::size_t index_ = 0;
  DesignDocument saved_;
  std::optional<std::filesystem::path> file_;
  std::uint64_t revision_ = 0;
};

}  // namespace orvan
