#include "batch/batch_pdf.h"

#include <unistd.h>

#include <algorithm>
#include <ostream>

#include "core/base/atomic_file.h"
#include "core/base/terminal_text.h"

namespace orvan {

namespace {
// The file system's own limit; the usual one where it does not say.
std::size_t name_limit_of(const std::filesystem::path& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}
}  // namespace

BatchPdfWriter::BatchPdfWriter(std::filesystem::path folder, std::ostream& err)
    : folder_(std::move(folder)), err_(err), name_limit_(name_limit_of(folder_)) {}

std::string BatchPdfWriter::fit_name(std::string_view stem, std::string_view tail,
                                     std::size_t limit) {
  std::size_t keep = limit > tail.size() ? std::min(stem.size(), limit - tail.size()) : 0;
  // Back to the start of a UTF-8 character.
  while (keep > 0 && keep < stem.size() && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80)
    --keep;
  return std::string(stem.substr(0, keep)) + std::string(tail);
}

std::string BatchPdfWriter::file_name(const std::string& source, int line) {
  std::string stem =
      source == "<stdin>" ? "stdin" : std::filesystem::path(source).filename().stem().string();
  for (char& c : stem) {
    const auto u = static_cast<unsigned char>(c);
    const bool safe = u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    if (!safe) c = '_';
  }
  // No hidden file, and never "." or "..".
  for (char& c : stem) {
    if (c != '.') break;
    c = '_';
  }
  if (stem.empty()) stem = "design";
  if (line > 0) stem += "-line-" + std::to_string(line);
  return stem + ".pdf";
}

bool BatchPdfWriter::write(ScrewConveyorApp& app, const std::string& source, int line) {
  const std::string where = line > 0 ? source + ":" + std::to_string(line) : source;
  const std::string full = file_name(source, 0);
  const std::string stem = full.substr(0, full.size() - 4);
  const std::string line_part = line > 0 ? "-line-" + std::to_string(line) : "";
  // Two inputs of the same name (a/x.json, b/x.json) get x.pdf and x-2.pdf; a stem too
  // long for the folder is shortened, the line and the number kept.
  std::string name;
  for (int n = 1; name.empty() || used_.count(name) > 0; ++n)
    name = fit_name(stem, line_part + (n > 1 ? "-" + std::to_string(n) : "") + ".pdf", name_limit_);
  used_.insert(name);
  const RenderedReport pdf = renderer_.render(app.build_report_document());
  FileWriteResult written;
  if (pdf.ok) {
    written = write_file_atomically(folder_ / name, pdf.bytes);
  } else {
    written.error = pdf.error;
  }
  if (!written.ok) {
    ++failures_;
    // A read-only file is never replaced from a script: nobody is there to be asked.
    if (written.read_only) written.error = "the file is read-only: " + (folder_ / name).string();
    err_ << terminal_text(where + ": error: the PDF could not be written (" + written.error + ").")
         << '\n';
    return false;
  }
  return true;
}

}  // namespace orvan
