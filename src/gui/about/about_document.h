#pragma once

// The program's short documentation shown in the About window: one fixed sequence of
// tagged paragraphs, the same in every language. Plain data, no Qt.

#include <string>
#include <vector>

namespace orvan {

// Paragraph styles of the About window.
enum class AboutTag { title, subtitle, h1, h2, body, bullet, note };

struct AboutParagraph {
  AboutTag tag;
  std::string text;  // bullets carry their "• " already
};

// In `language`; a language the catalogue lacks reads English.
std::vector<AboutParagraph> about_document(const std::string& language);

}  // namespace orvan
