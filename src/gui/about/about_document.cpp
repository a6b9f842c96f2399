/*
 * Turns one fixed table of tagged catalogue keys into the finished paragraphs of the About window.
 * The table alone decides order and style, so both languages always have the same structure and
 * only the looked-up text differs. Each call builds a fresh list for the language passed in and
 * keeps no state; the window then maps each tag to a font, colour and margins.
 */
#include "gui/about/about_document.h"

#include <string_view>

#include "core/base/app_constants.h"
#include "core/i18n/catalogue.h"

namespace orvan {

namespace {

// One paragraph before translation. The title row leaves its key empty, since its text is not
// looked up.
struct Row {
  AboutTag tag;
  std::string_view key;  // catalogue key of the paragraph's text
};

using enum AboutTag;

// The paragraphs in order; their texts live in the catalogue (about.*.tsv), both languages
// in step. The title row is composed from the program's name and version.
constexpr Row DOCUMENT[] = {
    {title, ""},
    {subtitle, "about_subtitle"},
    {h1, "about_1"},
    {body, "about_1_text1"},
    {body, "about_1_text2"},
    {bullet, "about_1_item1"},
    {bullet, "about_1_item2"},
    {bullet, "about_1_item3"},
    {bullet, "about_1_item4"},
    {bullet, "about_1_item5"},
    {body, "about_1_text3"},
    {note, "about_1_note1"},
    {h1, "about_2"},
    {h2, "about_2_heading1"},
    {body, "about_2_text1"},
    {body, "about_2_text2"},
    {bullet, "about_2_item1"},
    {bullet, "about_2_item2"},
    {bullet, "about_2_item3"},
    {bullet, "about_2_item4"},
    {bullet, "about_2_item5"},
    {bullet, "about_2_item6"},
    {bullet, "about_2_item7"},
    {body, "about_2_text3"},
    {h2, "about_2_heading2"},
    {body, "about_2_text4"},
    {body, "about_2_text5"},
    {bullet, "about_2_item8"},
    {bullet, "about_2_item9"},
    {bullet, "about_2_item10"},
    {bullet, "about_2_item11"},
    {h2, "about_2_heading3"},
    {body, "about_2_text6"},
    {note, "about_2_note1"},
    {body, "about_2_text7"},
    {h2, "about_2_heading4"},
    {body, "about_2_text8"},
    {bullet, "about_2_item12"},
    {bullet, "about_2_item13"},
    {bullet, "about_2_item14"},
    {bullet, "about_2_item15"},
    {bullet, "about_2_item16"},
    {bullet, "about_2_item17"},
    {h1, "about_3"},
    {body, "about_3_text1"},
    {body, "about_3_text2"},
    {bullet, "about_3_item1"},
    {bullet, "about_3_item2"},
    {bullet, "about_3_item3"},
    {bullet, "about_3_item4"},
    {body, "about_3_text3"},
    {body, "about_3_text4"},
    {bullet, "about_3_item5"},
    {bullet, "about_3_item6"},
    {bullet, "about_3_item7"},
    {body, "about_3_text5"},
    {body, "about_3_text6"},
    {h1, "about_4"},
    {h2, "about_4_heading1"},
    {body, "about_4_text1"},
    {h2, "about_4_heading2"},
    {body, "about_4_text2"},
    {h2, "about_4_heading3"},
    {body, "about_4_text3"},
    {h2, "about_4_heading4"},
    {body, "about_4_text4"},
    {h2, "about_4_heading5"},
    {body, "about_4_text5"},
    {h1, "about_5"},
    {body, "about_5_text1"},
    {body, "about_5_text2"},
    {bullet, "about_5_item1"},
    {bullet, "about_5_item2"},
    {bullet, "about_5_item3"},
    {bullet, "about_5_item4"},
    {bullet, "about_5_item5"},
    {bullet, "about_5_item6"},
    {bullet, "about_5_item7"},
    {body, "about_5_text3"},
};

}  // namespace

std::vector<AboutParagraph> about_document(const std::string& language) {
  // The match is exact: "EN" or "en-GB" also gives Portuguese.
  const bool english = language == "en";
  std::vector<AboutParagraph> out;
  // Each row yields exactly one paragraph, so the list never reallocates while it is filled.
  out.reserve(std::size(DOCUMENT));
  for (const Row& row : DOCUMENT) {
    // The title is the same in both languages and bypasses the catalogue, so its empty key is
    // never passed to tr.
    std::string text = row.tag == title ? std::string(APP_NAME) + " v" + APP_VERSION
                                        : tr(english ? "en" : "pt", row.key);
    // The mark is ordinary text rather than a list format, so it is copied with a selection. The
    // window's hanging indent for bullets relies on it standing at the start of the first line.
    if (row.tag == bullet) text = "• " + text;
    // The tag travels with the text because the window picks the paragraph's style from it.
    out.push_back({row.tag, std::move(text)});
  }
  return out;
}

}  // namespace orvan
