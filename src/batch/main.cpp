// orvan-batch: computes screw conveyor designs from design documents without a window.
//   orvan-batch [--report | --json] FILE...   (no FILE, or "-": JSON lines on standard input)
// Exit code 0 when every design completed, 1 when some stopped, 2 on bad input.

#include <CLI/CLI.hpp>
#include <iostream>

#include "batch/batch_runner.h"

int main(int argc, char** argv) {
  CLI::App cli{"Computes screw conveyor designs (design documents, JSON) without the window."};
  bool report = false;
  bool json = false;
  std::vector<std::string> files;
  auto* report_flag = cli.add_flag("--report", report,
                                   "print the report text of each design "
                                   "(the default)");
  auto* json_flag = cli.add_flag("--json", json,
                                 "print one JSON object per design: results, candidate rows, "
                                 "validation rows, where it stopped");
  report_flag->excludes(json_flag);
  cli.add_option("FILE", files,
                 "design documents; *.jsonl and *.ndjson hold one design per line; "
                 "\"-\" or none: JSON lines on standard input");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }
  std::ios::sync_with_stdio(false);
  orvan::BatchRunner runner(json ? orvan::BatchOutput::json : orvan::BatchOutput::report, std::cout,
                            std::cerr);
  if (files.empty()) files.push_back("-");
  for (const std::string& f : files) runner.run_file(f);
  std::cout.flush();
  return runner.counts().exit_code();
}
