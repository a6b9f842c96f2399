#pragma once

// Scratch folders, small material tables and a recording Prompts for the model tests.
// Every app built here lives in temporary folders: nothing touches the real home.

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/screw_conveyor_app.h"
#include "core/materials/material_record.h"
#include "core/state/check_status.h"
#include "core/state/prompts.h"

#include "../support/material_csv.h"
#include "../support/temp_dir.h"

namespace orvan::test {

// One material row, fields named like the file's columns.
// (Initialisers given so that designated initialisers may leave fields out.)
struct Mat {
  std::string name{};
  std::string particle_in{};
  std::string particle_mm{};
  std::string min_lb{}, max_lb{}, min_kg{}, max_kg{};
  std::string trough{};
  std::string mf{};
  std::string series{};
  std::string abrasion{}, corrosion{}, flow{};
  std::string notes{};
};

inline std::string csv_field(const std::string& f) {
  if (f.find_first_of(",\"\r\n") == std::string::npos) return f;
  std::string q = "\"";
  for (char c : f) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

inline std::string table_text(const std::vector<Mat>& rows) {
  std::string t = header_line() + "\r\n";
  for (const Mat& m : rows) {
    const std::string* fields[] = {
        &m.name,   &m.particle_in, &m.particle_mm, &m.min_lb,   &m.max_lb,    &m.min_kg, &m.max_kg,
        &m.trough, &m.mf,          &m.series,      &m.abrasion, &m.corrosion, &m.flow,   &m.notes};
    std::string line;
    for (const std::string* f : fields) {
      if (!line.empty()) line += ',';
      line += csv_field(*f);
    }
    t += line + "\r\n";
  }
  return t;
}

// A complete record: loading it and ticking the review box completes Step 1.
inline Mat sand() {
  return {"Sand", "1/8", "3",  "90",  "100", "1441.7", "1601.8",
          "30B",  "1.7", "B3", "III", "I",   "II",     ""};
}

// Message boxes as the model asks for them; yes/no answers come from a queue
// (an empty queue answers no).
class RecordingPrompts : public Prompts {
 public:
  struct Message {
    std::string kind, title, text;
  };
  std::vector<Message> messages;
  std::deque<bool> answers;

  void warning(const std::string& t, const std::string& x) override { add("warning", t, x); }
  void error(const std::string& t, const std::string& x) override { add("error", t, x); }
  void info(const std::string& t, const std::string& x) override { add("info", t, x); }
  bool ask_yes_no(const std::string& t, const std::string& x) override {
    add("question", t, x);
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  // The save dialog answers with the next queued path, or is cancelled when none is left.
  std::deque<std::string> save_paths;
  std::optional<SaveRequest> last_save_request;
  std::optional<std::string> ask_save_path(const SaveRequest& request) override {
    last_save_request = request;
    if (save_paths.empty()) return std::nullopt;
    std::string path = save_paths.front();
    save_paths.pop_front();
    return path;
  }

  // The open dialog likewise, from its own queue.
  std::deque<std::string> open_paths;
  std::optional<std::string> ask_open_path(const SaveRequest& request) override {
    last_open_request = request;
    if (open_paths.empty()) return std::nullopt;
    std::string path = open_paths.front();
    open_paths.pop_front();
    return path;
  }
  std::optional<SaveRequest> last_open_request;

  // Save / Discard / Cancel answers from their own queue; an empty queue cancels.
  std::deque<SaveChoice> choices;
  SaveChoice ask_save_choice(const SaveChoiceRequest& request) override {
    add("save_choice", request.title, request.text);
    if (choices.empty()) return SaveChoice::cancel;
    const SaveChoice c = choices.front();
    choices.pop_front();
    return c;
  }

  std::size_t count(std::string_view kind) const {
    std::size_t n = 0;
    for (const auto& m : messages) n += m.kind == kind;
    return n;
  }

 private:
  void add(const char* kind, const std::string& t, const std::string& x) {
    messages.push_back({kind, t, x});
  }
};

// Program, working and home folders under one scratch folder.
struct Folders {
  TempDir root;
  std::filesystem::path program() const { return root / "program"; }
  std::filesystem::path working() const { return root / "working"; }
  std::filesystem::path home() const { return root / "home"; }
  std::filesystem::path user_data() const { return root / "home" / "data" / "Orvan"; }
  std::filesystem::path custom_table() const { return user_data() / "Custom_Bulk_Materials.csv"; }

  Folders() {
    std::filesystem::create_directories(program());
    std::filesystem::create_directories(working());
    std::filesystem::create_directories(home());
  }

  void write_reference(const std::vector<Mat>& rows) const {
    write_bytes(program() / "Bulk_Material_Table.csv", table_text(rows));
  }

  StartupOptions options() const {
    StartupOptions o;
    o.environment.platform = Platform::other;
    o.environment.home = home();
    o.environment.variables = {{"HOME", home().string()},
                               {"XDG_DATA_HOME", (home() / "xdg").string()}};
    o.program_dir = program();
    o.working_dir = working();
    o.user_data_dir = user_data();
    return o;
  }

  std::unique_ptr<ScrewConveyorApp> make_app(Prompts* prompts) const {
    return std::make_unique<ScrewConveyorApp>(options(), prompts);
  }
};

// A validation row's status as the screen shows it, in the application's language.
inline std::string shown(const ScrewConveyorApp& app, const StatusField& status) {
  return check_status_text(app.state().language, status.status());
}

// The status text of one Step 1 validation row.
inline std::string row_status(ScrewConveyorApp& app, const std::string& key) {
  const StatusField* f = app.step1.view_fields().validation_status(key);
  return f ? shown(app, *f) : "(no row " + key + ")";
}

}  // namespace orvan::test
