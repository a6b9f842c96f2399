#pragma once

// What the engineer writes about the job a design belongs to: printed in the title block
// of the PDF report and kept in the design document. Free text, none of it required and
// none of it read by any calculation.

#include <string>

namespace orvan {

struct ProjectInfo {
  std::string name;
  std::string item;  // item number or equipment tag
  std::string customer;
  std::string engineer;
  std::string date;  // as written: a date, a week, "pending"
  std::string revision;
  std::string notes;  // may hold line breaks

  bool empty() const {
    return name.empty() && item.empty() && customer.empty() && engineer.empty() && date.empty() &&
           revision.empty() && notes.empty();
  }
  bool operator==(const ProjectInfo&) const = default;
};

}  // namespace orvan
