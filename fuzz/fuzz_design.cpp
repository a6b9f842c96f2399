// Opens an arbitrary design document and aborts when the program would mishandle it: the
// reader either refuses it with a message key or gives a document, and it takes as JSON what
// the JSON library takes; a document replays into
// the model (one model, reused, as orvan-batch uses it) without a crash, and saving what was
// opened and opening that again gives the same document, the same report and the same
// results, as a colleague opening the saved file would see; orvan-batch, starting from a
// kept fresh start, gives that report and those results too.
#include <fmt/format.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "batch/batch_results.h"
#include "core/design/design_json.h"
#include "core/design/design_session.h"

namespace {

using namespace orvan;

void check(bool ok, const char* what, std::string_view detail) {
  if (ok) return;
  fmt::print(stderr, "invariant broken: {}\n{}\n", what, detail);
  std::abort();
}

ScrewConveyorApp& model() {
  static ScrewConveyorApp* app = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_design_XXXXXX").string();
    const char* dir = mkdtemp(pattern.data());
    if (!dir) std::abort();
    StartupOptions options;
    options.program_dir = std::filesystem::path(ORVAN_SOURCE_DIR) / "resources";
    options.working_dir = dir;
    options.user_data_dir = std::filesystem::path(dir) / "user";
    return new ScrewConveyorApp(options);
  }();
  return *app;
}

std::string describe(const DesignReadResult& r) {
  if (const auto* e = std::get_if<DesignError>(&r)) return e->key + " " + e->name;
  return design_to_json(std::get<DesignDocument>(r));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const DesignReadResult read = design_from_json(text);
  // simdjson and the JSON library agree on which texts are JSON. The library has no depth
  // limit, stops at a NUL and takes a member given twice.
  const auto* error = std::get_if<DesignError>(&read);
  const bool refused_as_json =
      error && (error->key == "design_error_syntax" || error->key == "design_error_number");
  const bool beyond_the_library =
      text.find('\0') != std::string_view::npos ||
      (error && (error->key == "design_error_duplicate" || error->key == "design_error_depth"));
  if (!beyond_the_library)
    check(refused_as_json == !nlohmann::json::accept(text.begin(), text.end()),
          "simdjson and the library disagree on whether a text is JSON",
          std::string(text) + "\n" + describe(read));
  if (error) {
    check(!error->key.empty(), "a refusal without a message", text);
    return 0;
  }
  ScrewConveyorApp& app = model();
  replay_design(app, std::get<DesignDocument>(read));
  const std::string report = app.build_report_text();
  const std::string results = design_results_json(app, "fuzz", 1);
  const std::string saved = design_to_json(capture_design(app));

  const DesignReadResult reread = design_from_json(saved);
  check(std::holds_alternative<DesignDocument>(reread), "a saved design does not open", saved);
  replay_design(app, std::get<DesignDocument>(reread));
  check(design_to_json(capture_design(app)) == saved, "saving the reopened design differs", text);
  check(app.build_report_text() == report, "the reopened design's report differs", text);
  check(design_results_json(app, "fuzz", 1) == results, "the reopened design's results differ",
        text);

  // As orvan-batch opens it: from the kept fresh start of its language and unit system.
  static FreshStarts fresh_starts;
  const DesignDocument& doc = std::get<DesignDocument>(read);
  fresh_starts.start(app, doc.language, doc.unit_system);
  replay_design_steps(app, doc);
  check(app.build_report_text() == report, "the report from a kept fresh start differs", text);
  check(design_results_json(app, "fuzz", 1) == results,
        "the results from a kept fresh start differ", text);
  return 0;
}
