#pragma once

// Design documents to and from JSON text. Reading checks the whole document (format,
// version, every type, range and option code) before anything uses it.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/design/design_document.h"

namespace orvan {

// What is wrong with a document: a catalogue key and the value of its {name}, so that the
// message reads in the interface language. Names of values stay as the file spells them.
struct DesignError {
  std::string key;   // design_error_*
  std::string name;  // "step2.length_m", "step2.length_m = 12000 ∉ [0, 10000]", "3:17", ...
  // The problem in `language`, one sentence.
  std::string text(std::string_view language) const;
};

using DesignReadResult = std::variant<DesignDocument, DesignError>;

// Pretty-printed UTF-8 JSON, two-space indentation, a final newline.
std::string design_to_json(const DesignDocument& doc);
// One line, for JSON-lines files.
std::string design_to_json_line(const DesignDocument& doc);
DesignReadResult design_from_json(std::string_view text);

}  // namespace orvan
