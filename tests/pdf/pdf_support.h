#pragma once

// Reading a written PDF back: its text through pdftotext and its pages through pdfinfo
// (poppler-utils, installed by the scripts).

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

namespace orvan::test {

// Standard output of `command`; the command's own failure fails the test.
inline std::string command_output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  return out;
}

inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs of white space made one space, so that text wrapped in a cell compares with the value;
// a line broken after a hyphen ("special-" / "flight") joins again without one.
inline std::string squeezed(const std::string& text) {
  std::string out;
  bool space = false, line_break = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r') {
      space = !out.empty();
      line_break = line_break || c == '\n';
      continue;
    }
    const bool hyphen_break = line_break && out.size() > 1 && out.back() == '-' &&
                              std::isalnum(static_cast<unsigned char>(out[out.size() - 2]));
    if (space && !hyphen_break) out += ' ';
    space = line_break = false;
    out += c;
  }
  return out;
}

// The text of the whole document, or of page `page` (from 1), in drawing order (-raw keeps a
// table row's label and value together and leaves hyphens as drawn).
inline std::string pdf_text(const std::filesystem::path& pdf, int page = 0) {
  const std::string pages =
      page > 0 ? "-f " + std::to_string(page) + " -l " + std::to_string(page) + " " : "";
  return squeezed(command_output("pdftotext -raw -enc UTF-8 " + pages + quoted(pdf) + " -"));
}

// pdfinfo's value for `field` ("Pages", "Page size").
inline std::string pdf_info(const std::filesystem::path& pdf, const std::string& field) {
  const std::string info = command_output("pdfinfo " + quoted(pdf));
  const std::size_t at = info.find(field + ":");
  if (at == std::string::npos) return {};
  const std::size_t start = info.find_first_not_of(' ', at + field.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// How often `needle` stands in `text`.
inline std::size_t occurrences(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
    ++count;
  return count;
}

inline int pdf_pages(const std::filesystem::path& pdf) {
  return std::stoi("0" + pdf_info(pdf, "Pages"));
}

}  // namespace orvan::test
