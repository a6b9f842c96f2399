// orvan-batch: computes screw conveyor designs from design documents without a window.
//   orvan-batch [--report | --json | --explore] [--pdf DIR] FILE...
// (no FILE, or "-": JSON lines on stdin). Exit code 0 when every design completed (with
// --explore: had a feasible alternative), 1 when some stopped (had none), 2 on bad input, 3
// when a PDF or the results could not be written.

#include <unistd.h>

#include <QGuiApplication>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "batch/batch_pdf.h"
#include "batch/batch_runner.h"
#include "core/base/terminal_text.h"
#include "pdf/pdf_runtime.h"

int main(int argc, char** argv) {
  CLI::App cli{"Computes screw conveyor designs (design documents, JSON) without the window."};
  bool report = false;
  bool json = false;
  bool explore = false;
  std::string pdf_folder;
  std::vector<std::string> files;
  auto* report_flag = cli.add_flag("--report", report,
                                   "print the report text of each design "
                                   "(the default without --pdf)");
  auto* json_flag = cli.add_flag("--json", json,
                                 "print one JSON object per design: results, candidate rows, "
                                 "validation rows, where it stopped");
  report_flag->excludes(json_flag);
  auto* explore_flag =
      cli.add_flag("--explore", explore,
                   "print one JSON object per alternative of each design (every diameter, "
                   "pitch, flight, trough loading and housing through Steps 2 to 5), with a "
                   "frontier flag; exit code 0 when some alternative passes every check, 1 when "
                   "none does");
  explore_flag->excludes(report_flag)->excludes(json_flag);
  auto* pdf_option =
      cli.add_option("--pdf", pdf_folder,
                     "write each design's PDF report into DIR (created when missing), named after "
                     "the input file and line; prints nothing else unless --report or --json")
          ->type_name("DIR");
  // The alternatives have no report of their own.
  explore_flag->excludes(pdf_option);
  cli.add_option("FILE", files,
                 "design documents; *.jsonl and *.ndjson hold one design per line; "
                 "\"-\" or none: JSON lines on standard input");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // An unexpected argument is quoted in the message: its control characters are escaped,
    // the message's own line breaks kept.
    std::ostringstream said;
    const int code = cli.exit(e, std::cout, said);
    std::istringstream lines(said.str());
    for (std::string line; std::getline(lines, line);)
      std::cerr << orvan::terminal_text(line) << '\n';
    return code == 0 ? 0 : 2;
  }
  std::ios::sync_with_stdio(false);
  if (pdf_option->count() > 0 && pdf_folder.empty()) {
    std::cerr << "--pdf: error: the folder name is empty.\n";
    return 2;
  }

  // Only --pdf needs Qt (fonts, offscreen); the other modes start without it.
  std::unique_ptr<QGuiApplication> gui;
  std::optional<orvan::BatchPdfWriter> pdf;
  std::ostream quiet(nullptr);
  const bool pdf_only = !pdf_folder.empty() && !report && !json && !explore;
  if (!pdf_folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(pdf_folder, ec);
    if (!std::filesystem::is_directory(pdf_folder)) {
      std::cerr << orvan::terminal_text(pdf_folder +
                                        ": error: not a folder that can be written to" +
                                        (ec ? " (" + ec.message() + ")" : std::string()) + ".")
                << '\n';
      return 2;
    }
    gui = orvan::pdf::start_gui_without_window();
    pdf.emplace(pdf_folder, std::cerr);
  }
  // Standard output through a buffer that keeps the reason of a failed write.
  orvan::DescriptorBuffer stdout_buffer(STDOUT_FILENO);
  std::ostream results(&stdout_buffer);
  const orvan::BatchOutput mode = explore ? orvan::BatchOutput::explore
                                  : json  ? orvan::BatchOutput::json
                                          : orvan::BatchOutput::report;
  orvan::BatchRunner runner(mode, pdf_only ? quiet : results, std::cerr);
  if (pdf) {
    runner.set_design_hook([&pdf](orvan::ScrewConveyorApp& app, const std::string& source,
                                  int line) { pdf->write(app, source, line); });
  }
  if (files.empty()) files.push_back("-");
  for (const std::string& f : files) runner.run_file(f);
  if (!runner.flush_output()) {
    std::cerr << "cannot write the results: " << runner.write_error() << '\n';
    return 3;
  }
  if (pdf && pdf->failures() > 0) return 3;
  return runner.counts().exit_code();
}
