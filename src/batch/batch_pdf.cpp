#include "batch/batch_pdf.h"

#include <ostream>

#include "core/base/atomic_file.h"

namespace orvan {

BatchPdfWriter::BatchPdfWriter(std::filesystem::path folder, std::ostream& err)
    : folder_(std::move(folder)), err_(err) {}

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
  std::string name = file_name(source, line);
  // Two inputs of the same name (a/x.json, b/x.json) get x.pdf and x-2.pdf.
  const std::string stem = name.substr(0, name.size() - 4);
  for (int n = 2; used_.count(name) > 0; ++n) name = stem + "-" + std::to_string(n) + ".pdf";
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
    err_ << where << ": error: the PDF could not be written (" << written.error << ").\n";
    return false;
  }
  return true;
}

}  // namespace orvan
