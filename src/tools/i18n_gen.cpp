// Build-time tool: compiles resources/i18n/*.tsv into the catalogue tables.
// Usage: orvan_i18n_gen <output.cpp> <file.tsv>...
// Any problem in the files is printed as "file:line: problem" and fails the build.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/i18n/catalogue_source.h"

namespace cs = orvan::catalogue_source;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: orvan_i18n_gen <output.cpp> <file.tsv>...\n";
    return 2;
  }
  std::vector<cs::SourceFile> files;
  std::vector<cs::Problem> problems;
  for (int i = 2; i < argc; ++i) {
    cs::SourceFile file;
    if (!cs::classify_file(argv[i], file, problems)) continue;
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      problems.push_back({file.path, 0, "cannot be read"});
      continue;
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    cs::parse_file(content, file, problems);
    files.push_back(std::move(file));
  }
  cs::check_files(files, problems);
  if (!problems.empty()) {
    for (const cs::Problem& p : problems) std::cerr << cs::format_problem(p) << '\n';
    std::cerr << "text catalogue: " << problems.size() << " problem(s); fix the files above\n";
    return 1;
  }
  const std::string output = argv[1];
  const std::string temp = output + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << cs::generate_source(files);
    if (!out.flush()) {
      std::cerr << output << ": cannot be written\n";
      return 1;
    }
  }
  // Replace in one step so that an interrupted run never leaves half a file behind.
  if (std::rename(temp.c_str(), output.c_str()) != 0) {
    std::cerr << output << ": cannot be written\n";
    return 1;
  }
  return 0;
}
