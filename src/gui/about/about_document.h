#pragma once

// The program's short documentation shown in the About window: one fixed sequence of
// tagged paragraphs, the same in English and Portuguese. Plain data, no Qt.

#include <string>
#include <vector>

namespace orvan {

// Paragraph styles of the About window.
enum class AboutTag { title, subtitle, h1, h2, body, bullet, note };

struct AboutParagraph {
  AboutTag tag;
  std::string text;  // bullets carry their "• " already
};

// English for "en", Portuguese for any other language code.
std::vector<AboutParagraph> about_document(const std::string& language);

}  // namespace orvan
