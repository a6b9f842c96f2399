// orvan-batch: designs from JSON lines through one reused model, as report text or JSON,
// with the exit code saying whether all completed, some stopped or some input was bad.

#include <nlohmann/json.hpp>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "batch/batch_runner.h"
#include "core/base/terminal_text.h"
#include "design_support.h"
#include "hostile_texts.h"

namespace orvan::test {
namespace {

using ResultJson = nlohmann::json;

class BatchTest : public DesignTest {
 protected:
  // Three designs as JSON lines: complete (metric, English), stopped at Step 3 (imperial,
  // Portuguese), complete with manual choices.
  void SetUp() override {
    DesignTest::SetUp();
    drive({.last_step = 6});
    complete = design_to_json_line(capture_design(*app));
    replay_design(*app, DesignDocument{});
    drive({.language = "pt",
           .units = "imperial",
           .capacity = 30.0,
           .manual_choices = true,
           .last_step = 3});
    stopped = design_to_json_line(capture_design(*app));
    replay_design(*app, DesignDocument{});
    drive({.manual_choices = true, .last_step = 6});
    manual = design_to_json_line(capture_design(*app));
  }

  struct Run {
    std::string out, err;
    int exit_code;
    std::vector<ResultJson> lines;  // --json output, one object per line
  };
  Run run(const std::string& jsonl, BatchOutput mode) {
    std::ostringstream out, err;
    BatchRunner runner(mode, out, err, f.options());
    runner.run_lines(jsonl, "designs.jsonl");
    Run r{out.str(), err.str(), runner.counts().exit_code(), {}};
    if (mode == BatchOutput::json) {
      std::istringstream in(r.out);
      for (std::string line; std::getline(in, line);) r.lines.push_back(ResultJson::parse(line));
    }
    return r;
  }

  std::string complete, stopped, manual;
};

TEST_F(BatchTest, MixedFileGivesOneObjectPerDesignAndExitCode2) {
  const std::string jsonl = complete + "\n" + stopped + "\n\n{\"format\": 1,\n" + manual + "\r\n" +
                            R"({"format":"orvan-screw-conveyor-design","version":7})";
  const Run r = run(jsonl, BatchOutput::json);
  EXPECT_EQ(r.exit_code, 2);
  ASSERT_EQ(r.lines.size(), 5u) << r.out;
  // Where each came from: blank lines count, but give no design.
  const int lines[] = {1, 2, 4, 5, 6};
  const char* statuses[] = {"complete", "stopped", "invalid", "complete", "invalid"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(r.lines[i]["line"], lines[i]);
    EXPECT_EQ(r.lines[i]["status"], statuses[i]) << i;
  }
  // Bad input: file, line and what is wrong, on the error stream as well.
  EXPECT_NE(r.err.find("designs.jsonl:4: error: the file is not valid JSON"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("designs.jsonl:6: error: the file was written in design format version 7"),
            std::string::npos)
      << r.err;

  const ResultJson& done = r.lines[0];
  EXPECT_TRUE(done["stopped_at_step"].is_null());
  EXPECT_TRUE(done["failing"].empty());
  EXPECT_EQ(done["step2"]["candidates"].size(), 8u);
  EXPECT_GT(done["step2"]["results"]["selected_diameter_in"].get<int>(), 0);
  EXPECT_EQ(done["step3"]["results"].size(), 18u);
  EXPECT_TRUE(done["step4"]["results"]["passes"].get<bool>());
  EXPECT_FALSE(done["step5"]["results"].empty());
  for (const ResultJson& row : done["validation"]) EXPECT_NE(row["status"], "required") << row;

  const ResultJson& halt = r.lines[1];
  EXPECT_EQ(halt["stopped_at_step"], 3);
  EXPECT_TRUE(halt["step4"].is_null());
  EXPECT_TRUE(halt["step5"].is_null());
  ASSERT_FALSE(halt["failing"].empty());
  for (const ResultJson& row : halt["failing"]) EXPECT_EQ(row["status"], "required");
  EXPECT_EQ(halt["failing"].back()["key"], "check_review3");
}

// Step 1's results as the model holds them after the replay: characteristics, what the
// record and the choices recommend, where the values come from and the summary, in codes
// and SI values whatever the language.
TEST_F(BatchTest, Step1ResultsAreWrittenInCodesAndSiValues) {
  const DesignDocument base = std::get<DesignDocument>(design_from_json(complete));
  struct Case {
    const char* name;
    void (*change)(DesignStep1&);
    int stop;                                                  // 6: complete
    std::vector<std::pair<const char*, ResultJson>> expected;  // pointer, value
  };
  const Case cases[] = {
      {"cement from the table, as loaded",
       [](DesignStep1& s) { s.user_modified = false; },
       6,
       {{"/results/material", "Cement, Portland"},
        {"/results/from_table", true},
        {"/results/particle_mode", "numeric"},
        {"/results/particle_mm", 0.15},
        {"/results/lump_class", nullptr},
        {"/results/lump_ratio", nullptr},
        {"/results/density_design_kg_m3", 1505.7},
        {"/results/flow", "II"},
        {"/results/abrasion", "II"},
        {"/results/corrosion", "I"},
        {"/results/trough", "30B"},
        {"/results/trough_percent", 30.0},
        {"/results/material_factor", 1.4},
        {"/results/mf_source", "table"},
        {"/results/special_codes", ResultJson::array({"A", "M", "V"})},
        {"/recommendations/speed_class", "30B"},
        {"/recommendations/trough", "30B"},
        {"/recommendations/trough_percent", 30.0},
        {"/recommendations/particle_mode", "numeric"},
        {"/recommendations/particle_mm", 0.15},
        {"/recommendations/material_factor_min", 1.4},
        {"/recommendations/material_factor_max", 1.4},
        {"/recommendations/component_series", "B2"},
        {"/recommendations/component_duty", "B"},
        {"/recommendations/bearing_series", ResultJson::array({"2"})},
        {"/recommendations/vertical_conveyor", true},
        {"/recommendations/consult_manufacturer", false},
        {"/data_status", "database"},
        {"/summary/complete", true},
        {"/summary/design_density_outside_range", false}}},
      {"changed after loading: lumps, a density above the range, no review",
       [](DesignStep1& s) {
         s.user_modified = true;
         s.contains_lumps = true;
         s.lump_behavior_code = option::LumpBehavior::hard;
         s.lump_class_code = option::LumpClass::class2;
         s.internal_density_design_kg_m3 = 1600.0;
         s.special_codes.insert("•");
         s.special_review = false;
       },
       1,
       {{"/results/contains_lumps", true},
        {"/results/lump_behavior", "hard"},
        {"/results/lump_class", "2"},
        {"/results/lump_ratio", 2.5},
        {"/results/density_design_kg_m3", 1600.0},
        {"/results/special_codes", ResultJson::array({"A", "M", "V", "•"})},
        {"/results/special_review", false},
        {"/recommendations/component_duty", "B"},
        {"/recommendations/consult_manufacturer", true},
        {"/data_status", "user_modified"},
        {"/summary/complete", false},
        {"/summary/design_density_outside_range", true}}},
      {"entered by hand, at a custom loading",
       [](DesignStep1& s) {
         s.material_name = "Plant residue 7";
         s.material_code = "PR-7";
         s.from_table = false;
         s.user_modified = true;
         s.trough_code = option::Trough::custom;
         s.trough_percent = 20.0;
         s.special_codes = {"K"};
       },
       0,
       {{"/results/material", "Plant residue 7"},
        {"/results/material_code", "PR-7"},
        {"/results/from_table", false},
        {"/results/trough", "custom"},
        {"/results/trough_percent", 20.0},
        {"/recommendations/speed_class", nullptr},
        {"/recommendations/trough", nullptr},
        {"/recommendations/trough_percent", nullptr},
        {"/recommendations/particle_mode", nullptr},
        {"/recommendations/material_factor_max", nullptr},
        {"/recommendations/component_series", nullptr},
        {"/recommendations/component_duty", nullptr},
        {"/recommendations/bearing_series", ResultJson::array()},
        {"/recommendations/vertical_conveyor", false},
        {"/data_status", "manual_entry"},
        {"/summary/complete", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignDocument doc = base;
    c.change(doc.step1);
    const Run r = run(design_to_json_line(doc), BatchOutput::json);
    ASSERT_EQ(r.lines.size(), 1u) << r.err;
    const ResultJson& step1 = r.lines[0]["step1"];
    if (c.stop > 0) {
      EXPECT_EQ(r.lines[0]["stopped_at_step"], c.stop > 5 ? ResultJson() : ResultJson(c.stop));
    }
    for (const auto& [pointer, value] : c.expected)
      EXPECT_EQ(step1[ResultJson::json_pointer(pointer)], value) << pointer;
  }

  // The same material in Portuguese and imperial units gives the same codes.
  const Run both = run(complete + "\n" + stopped, BatchOutput::json);
  ASSERT_EQ(both.lines.size(), 2u);
  EXPECT_EQ(both.lines[1]["step1"]["recommendations"], both.lines[0]["step1"]["recommendations"]);
  EXPECT_EQ(both.lines[1]["step1"]["data_status"], both.lines[0]["step1"]["data_status"]);
  EXPECT_EQ(both.lines[1]["step1"]["results"]["flow"], "II");
}

// A design that stops before completion names its step and the checks it still requires on
// standard error, in every output.
TEST_F(BatchTest, StopsAreNamedWhateverTheOutput) {
  for (const BatchOutput mode : {BatchOutput::report, BatchOutput::json}) {
    SCOPED_TRACE(mode == BatchOutput::json ? "json" : "report");
    const Run r = run(complete + "\n" + stopped + "\n" + manual, mode);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "designs.jsonl:2: stopped at Step 3: check_review3\n");
  }
}

// A design that stops at Step 1 has no duty to explore: it is read, so it is no bad input
// (exit code 2) but a design without an alternative (exit code 1), named with its open checks.
TEST_F(BatchTest, ExploringADesignStoppedAtStep1ExitsWith1) {
  replay_design(*app, DesignDocument{});
  drive({.last_step = 1});
  const std::string at_step1 = design_to_json_line(capture_design(*app));
  const Run r = run(at_step1 + "\n" + complete, BatchOutput::explore);
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(r.err.rfind("designs.jsonl:1: cannot be explored: stopped at Step 1: check_", 0), 0u)
      << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // The complete design after it is still explored.
  EXPECT_NE(r.out.find("\"line\":2"), std::string::npos);
  EXPECT_EQ(r.out.find("\"line\":1,"), std::string::npos);

  // The built program, with the file named.
  const std::filesystem::path dir = f.working();
  write_bytes(dir / "step1.orvan",
              design_to_json(std::get<DesignDocument>(design_from_json(at_step1))));
  const std::string command = "cd '" + dir.string() + "' && '" + ORVAN_BATCH_EXE +
                              "' --explore step1.orvan > out.txt 2> err.txt";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1) << read_text(dir / "err.txt");
  EXPECT_EQ(
      read_text(dir / "err.txt").rfind("step1.orvan: cannot be explored: stopped at Step 1:", 0),
      0u)
      << read_text(dir / "err.txt");
  EXPECT_EQ(read_text(dir / "out.txt"), "");
}

// Text bound for the terminal: each control character as its escape, all else as it is.
TEST(TerminalText, EscapesControlCharacters) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"designs.jsonl:2: error", "designs.jsonl:2: error"},
      {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\tline\nreturn\r", "tab\\x09line\\x0areturn\\x0d"},
      {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
      {" ~", " ~"},  // the printable ends stay
      {"Cimento \xE2\x80\x9C\xC3\xA9\xE2\x80\x9D",
       "Cimento \xE2\x80\x9C\xC3\xA9\xE2\x80\x9D"},  // UTF-8 stays
      {"\xFF\x80", "\xFF\x80"},                      // bytes above DEL are not controls
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(terminal_text(c.text), c.shown) << c.shown;
}

// A file name and a document's member name reach standard error with their control
// characters escaped: a document cannot clear the terminal or retitle its window.
TEST_F(BatchTest, ControlCharactersFromInputReachTheErrorStreamEscaped) {
  nlohmann::json doc = nlohmann::json::parse(complete);
  doc["\x1b]0;owned\x07"] = 1;
  std::ostringstream out, err;
  BatchRunner runner(BatchOutput::json, out, err, f.options());
  runner.run_text(doc.dump(), "bad\x1b[2J\x01.orvan", 0);
  const std::string said = err.str();
  EXPECT_EQ(runner.counts().exit_code(), 2);
  EXPECT_EQ(said.rfind("bad\\x1b[2J\\x01.orvan: error: ", 0), 0u) << said;
  EXPECT_NE(said.find("\\x1b]0;owned\\x07"), std::string::npos) << said;
  EXPECT_TRUE(std::none_of(said.begin(), said.end() - 1, [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  })) << said;
  EXPECT_EQ(said.back(), '\n');
  // The JSON line keeps the text itself: JSON escapes it in its own way.
  EXPECT_EQ(nlohmann::json::parse(out.str())["source"], "bad\x1b[2J\x01.orvan");

  // The built program, with a control character in a file name and in an argument.
  const std::filesystem::path dir = f.working();
  write_bytes(dir / "bad\x1b[2J.orvan", doc.dump());
  const std::string command = "cd '" + dir.string() + "' && '" + ORVAN_BATCH_EXE +
                              "' --json 'bad\x1b[2J.orvan' > out.txt 2> err.txt; '" +
                              ORVAN_BATCH_EXE + "' '--\x1b[31m' 2>> err.txt";
  std::system(command.c_str());
  const std::string program = read_text(dir / "err.txt");
  EXPECT_NE(program.find("bad\\x1b[2J.orvan: error: "), std::string::npos) << program;
  EXPECT_NE(program.find("--\\x1b[31m"), std::string::npos) << program;
  EXPECT_EQ(program.find('\x1b'), std::string::npos) << program;
}

// One model serves every design, each started from a fresh start kept per language and
// unit system: each result and each report is what a fresh program gives for it alone,
// whatever came before.
TEST_F(BatchTest, ReusedModelGivesWhatAFreshOneGives) {
  replay_design(*app, DesignDocument{});
  drive({.language = "pt", .manual_choices = true, .last_step = 4});
  const std::string portuguese_metric = design_to_json_line(capture_design(*app));
  replay_design(*app, DesignDocument{});
  drive({.units = "imperial", .capacity = 30.0, .length = 33.0, .last_step = 2});
  const std::string english_imperial = design_to_json_line(capture_design(*app));
  DesignDocument material_only = std::get<DesignDocument>(design_from_json(manual));
  material_only.step2.reset();
  material_only.step3.reset();
  material_only.step4.reset();
  material_only.step5.reset();
  const std::string step1_only = design_to_json_line(material_only);
  const std::vector<std::string> designs = {
      stopped, complete,   portuguese_metric, english_imperial, manual,          stopped,
      manual,  step1_only, portuguese_metric, complete,         english_imperial};
  std::string all_lines;
  for (const std::string& d : designs) all_lines += d + "\n";
  const Run all = run(all_lines, BatchOutput::json);
  ASSERT_EQ(all.lines.size(), designs.size());
  std::string reports;
  for (std::size_t i = 0; i < designs.size(); ++i) {
    Run alone = run(designs[i], BatchOutput::json);
    ASSERT_EQ(alone.lines.size(), 1u);
    ResultJson expected = alone.lines[0], actual = all.lines[i];
    expected.erase("line");
    actual.erase("line");
    EXPECT_EQ(actual, expected) << "design " << i;
    reports += (i == 0 ? "" : "\f\n") + run(designs[i], BatchOutput::report).out;
  }
  EXPECT_EQ(run(all_lines, BatchOutput::report).out, reports);

  // Every screen as well, locked steps included: as a fresh program shows the design.
  std::vector<std::string> screens;
  std::ostringstream out, err;
  BatchRunner runner(BatchOutput::json, out, err, f.options());
  runner.set_design_hook([&screens](ScrewConveyorApp& a, const std::string&, int) {
    screens.push_back(screens_of(a));
  });
  runner.run_lines(all_lines, "designs.jsonl");
  ASSERT_EQ(screens.size(), designs.size());
  for (std::size_t i = 0; i < designs.size(); ++i) {
    RecordingPrompts fresh_prompts;
    std::unique_ptr<ScrewConveyorApp> fresh = f.make_app(&fresh_prompts);
    replay_design(*fresh, std::get<DesignDocument>(design_from_json(designs[i])));
    EXPECT_EQ(screens[i], screens_of(*fresh)) << "design " << i;
  }
}

TEST_F(BatchTest, ReportsAreThoseOfTheOpenedDesignAndStopsAreNamed) {
  const Run r = run(complete + "\n" + stopped, BatchOutput::report);
  EXPECT_EQ(r.exit_code, 1);
  replay_design(*app, std::get<DesignDocument>(design_from_json(complete)));
  const std::string first = app->build_report_text();
  replay_design(*app, std::get<DesignDocument>(design_from_json(stopped)));
  EXPECT_EQ(r.out, first + "\f\n" + app->build_report_text());
  EXPECT_EQ(r.err, "designs.jsonl:2: stopped at Step 3: check_review3\n");
  EXPECT_EQ(run(complete + "\n" + manual, BatchOutput::report).exit_code, 0);
}

// An option the document asks for that the design cannot keep is named on standard error,
// with the line of its member in a whole file and the document's line in JSON lines.
TEST_F(BatchTest, ReplacedOptionIsNamedWithItsLine) {
  DesignDocument doc = std::get<DesignDocument>(design_from_json(complete));
  // Cut-and-folded flights are not rated at a 15 % loading.
  doc.step1.trough_code = option::Trough::c15;
  doc.step1.trough_percent = 15.0;
  doc.step2->speed_class_code = option::SpeedClass::c15;
  doc.step2->flight_code = option::Flight::cut_folded;
  const std::string text = design_to_json(doc);
  const std::size_t at = text.find("\"flight\"", text.find("\"step2\""));
  ASSERT_NE(at, std::string::npos);
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
  const std::string warning =
      ": warning: step2.flight \"cut_folded\" is not offered for this design; it uses "
      "\"standard\"\n";

  std::ostringstream out, err;
  BatchRunner runner(BatchOutput::json, out, err, f.options());
  runner.run_text(text, "hand.json", 0);
  EXPECT_EQ(err.str().substr(0, err.str().find('\n') + 1),
            "hand.json:" + std::to_string(line) + warning);

  const Run r = run(complete + "\n" + design_to_json_line(doc), BatchOutput::json);
  EXPECT_NE(r.err.find("designs.jsonl:2" + warning), std::string::npos) << r.err;
  // Documents the program wrote itself never warn.
  EXPECT_EQ(run(complete + "\n" + stopped + "\n" + manual, BatchOutput::json).err.find("warning"),
            std::string::npos);
}

// The results are written straight as text: they must be exactly what the JSON library
// writes for the same values (key order, number digits, null for what is not finite, escapes),
// whatever the file's name holds.
TEST_F(BatchTest, ResultsTextIsWhatTheJsonLibraryWrites) {
  using Ordered = nlohmann::ordered_json;
  const std::pair<std::string, std::string> sources[] = {
      {"designs.jsonl", "designs.jsonl"},
      {"plant \"A\"\\line 1\tção.jsonl", "plant \"A\"\\line 1\tção.jsonl"},
      {"bad\xFFname.jsonl", "bad\xEF\xBF\xBDname.jsonl"}};  // a byte that is not UTF-8: U+FFFD
  for (const auto& [name, shown] : sources) {
    std::ostringstream out, err;
    BatchRunner runner(BatchOutput::json, out, err, f.options());
    runner.run_lines(complete + "\n" + stopped + "\n" + manual, name);
    std::istringstream in(out.str());
    int count = 0;
    for (std::string line; std::getline(in, line); ++count) {
      const Ordered parsed = Ordered::parse(line);
      EXPECT_EQ(line, parsed.dump()) << name;
      EXPECT_EQ(parsed["source"], shown);
    }
    EXPECT_EQ(count, 3) << name;
  }
}

// The built program, as a script runs it: files, standard input, options and exit codes.
TEST_F(BatchTest, ProgramExitCodes) {
  const std::filesystem::path dir = f.working();
  write_bytes(dir / "done.jsonl", complete + "\n" + manual + "\n");
  write_bytes(dir / "mixed.jsonl", complete + "\n" + stopped + "\n");
  write_bytes(dir / "one.json",
              design_to_json(std::get<DesignDocument>(design_from_json(complete))));
  write_bytes(dir / "bad.json", "{\"format\": \"orvan-screw-conveyor-design\", \"version\": 1}");
  const std::string exe = ORVAN_BATCH_EXE;
  auto status = [&](const std::string& args) {
    const std::string command =
        "cd '" + dir.string() + "' && '" + exe + "' " + args + " > out.txt 2> err.txt";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status("--json done.jsonl"), 0) << read_text(dir / "err.txt");
  EXPECT_EQ(status("--json one.json"), 0) << read_text(dir / "err.txt");
  EXPECT_EQ(status("--report mixed.jsonl"), 1);
  EXPECT_NE(read_text(dir / "err.txt").find("mixed.jsonl:2: stopped at Step 3"), std::string::npos);
  EXPECT_EQ(status("--json < mixed.jsonl"), 1);
  EXPECT_EQ(read_text(dir / "err.txt"), "<stdin>:2: stopped at Step 3: check_review3\n");
  EXPECT_EQ(status("--json - < done.jsonl"), 0);
  EXPECT_EQ(status("--json done.jsonl bad.json"), 2);
  EXPECT_NE(read_text(dir / "err.txt").find("bad.json: error: a value is missing: “language”"),
            std::string::npos)
      << read_text(dir / "err.txt");
  EXPECT_EQ(status("--json missing.json"), 2);
  EXPECT_EQ(status("--report --json done.jsonl"), 2);
  EXPECT_EQ(status("--frobnicate"), 2);
}

// An output that takes `room` bytes and then fails, as a full disk does.
class FullOutput : public std::streambuf {
 public:
  explicit FullOutput(std::size_t room) : room_(room) {}
  std::string written;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (written.size() >= room_) return traits_type::eof();
    written += traits_type::to_char_type(c);
    return c;
  }

 private:
  std::size_t room_;
};

// A failed write of the results ends the run: no more lines are read, the reason is kept,
// and the exit code says the results could not be written.
TEST_F(BatchTest, AFailedOutputStopsTheRunWithExitCode3) {
  FullOutput full(complete.size() + 200);
  std::ostream out(&full);
  std::ostringstream err;
  BatchRunner runner(BatchOutput::json, out, err, f.options());
  std::istringstream in(complete + "\n" + stopped + "\n" + manual + "\n" + complete + "\n");
  int replayed = 0;
  runner.set_design_hook([&replayed](ScrewConveyorApp&, const std::string&, int) { ++replayed; });
  runner.run_stream(in, "<stdin>");
  EXPECT_EQ(runner.counts().exit_code(), 3);
  EXPECT_FALSE(runner.write_error().empty());
  EXPECT_LE(replayed, 2);  // nothing is computed for an output that is gone
  EXPECT_FALSE(runner.flush_output());
}

// Streamed JSON lines give what the same lines read whole give, and a hostile line among
// them costs only itself.
TEST_F(BatchTest, StreamedLinesGiveWhatWholeLinesGive) {
  const std::string deep =
      "{\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::string lines =
      "\xEF\xBB\xBF" + complete + "\r\n" + deep + "\n\n" + stopped + "\n" + manual;
  const Run whole = run(lines, BatchOutput::json);
  std::ostringstream out, err;
  BatchRunner runner(BatchOutput::json, out, err, f.options());
  std::istringstream in(lines);
  runner.run_stream(in, "designs.jsonl");
  EXPECT_EQ(out.str(), whole.out);
  EXPECT_EQ(err.str(), whole.err);
  EXPECT_EQ(runner.counts().exit_code(), 2);
  ASSERT_EQ(whole.lines.size(), 4u);
  EXPECT_EQ(whole.lines[0]["status"], "complete");
  EXPECT_EQ(whole.lines[1]["status"], "invalid");
  EXPECT_NE(err.str().find("designs.jsonl:2: error: the values are nested more than 64 levels "
                           "deep (at line:column 1:"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(whole.lines[3]["line"], 5);
}

// The built program: a write that fails is never reported as success, and hostile input
// never crashes it.
TEST_F(BatchTest, ProgramReportsFailedWritesAndSurvivesHostileInput) {
  const std::filesystem::path dir = f.working();
  write_bytes(dir / "done.jsonl", complete + "\n" + manual + "\n");
  write_bytes(dir / "deep.json",
              "{\"deep\": " + std::string(200000, '[') + std::string(200000, ']') + "}");
  write_bytes(dir / "mixed.jsonl",
              complete + "\n{\"deep\": " + std::string(200000, '[') + "\n" + manual + "\n");
  const std::string exe = ORVAN_BATCH_EXE;
  auto status = [&](const std::string& args) {
    const std::string command =
        "cd '" + dir.string() + "' && '" + exe + "' " + args + " 2> err.txt";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;  // a crash is -1
  };
  const struct {
    const char* args;
    int exit_code;
    const char* said;
  } cases[] = {
      {"--json done.jsonl > /dev/full", 3, "cannot write the results: No space left on device"},
      {"--report done.jsonl > /dev/full", 3, "cannot write the results: No space left on device"},
      {"--json done.jsonl >&-", 3, "cannot write the results: Bad file descriptor"},
      {"--json deep.json > out.txt", 2, "deep.json: error: the values are nested more than 64"},
      {"--pdf '' done.jsonl > out.txt", 2, "--pdf: error: the folder name is empty."},
      {"--json < mixed.jsonl > out.txt", 2, "<stdin>:2: error: the values are nested"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(status(c.args), c.exit_code) << read_text(dir / "err.txt");
    EXPECT_NE(read_text(dir / "err.txt").find(c.said), std::string::npos)
        << read_text(dir / "err.txt");
  }
  // The lines around the deep one were computed and written (the last case's output).
  std::istringstream out(read_text(dir / "out.txt"));
  std::vector<std::string> statuses;
  for (std::string line; std::getline(out, line);)
    statuses.push_back(ResultJson::parse(line)["status"].get<std::string>());
  EXPECT_EQ(statuses, (std::vector<std::string>{"complete", "invalid", "complete"}));
}

// Any bytes at all, as a design file in every output mode and as JSON lines in a file and
// on standard input: each is refused with the reader's message and exit code 2, the
// designs around it are computed, and nothing crashes.
TEST_F(BatchTest, ProgramRefusesAnyBytesInEveryMode) {
  const std::filesystem::path dir = f.working();
  struct Refusal {
    std::string source;
    int line;
    std::string message;
  };
  std::vector<Refusal> in_files, in_lines;
  std::string files;                    // one argument per text
  std::string lines = complete + "\n";  // each text that is one line, between two designs
  int line = 1;
  for (const HostileText& t : hostile_texts()) {
    const std::string message = DesignError{t.key, t.problem}.text("en");
    const std::string name = std::string(t.name) + ".orvan";
    write_bytes(dir / name, t.text);
    files += " '" + name + "'";
    in_files.push_back({name, 0, message});
    // A blank line gives no design; a text of several lines would be several designs.
    if (t.text.empty() || t.text.find('\n') != std::string::npos) continue;
    lines += t.text + "\n";
    in_lines.push_back({"", ++line, message});
  }
  lines += manual + "\n";
  write_bytes(dir / "hostile.jsonl", lines);

  const std::string exe = ORVAN_BATCH_EXE;
  const auto run_program = [&](const std::string& args) {
    const std::string command =
        "cd '" + dir.string() + "' && '" + exe + "' " + args + " > out.txt 2> err.txt";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;  // a crash is -1
  };
  const auto results = [&] {
    std::vector<ResultJson> out;
    std::istringstream in(read_text(dir / "out.txt"));
    for (std::string text; std::getline(in, text);) out.push_back(ResultJson::parse(text));
    return out;
  };
  const auto said = [&](const std::string& source, int at, const std::string& message) {
    const std::string where = at > 0 ? source + ":" + std::to_string(at) : source;
    return read_text(dir / "err.txt").find(where + ": error: " + message + "\n") !=
           std::string::npos;
  };

  for (const char* mode : {"--json", "--report", "--explore"}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(run_program(std::string(mode) + files), 2) << read_text(dir / "err.txt");
    for (const Refusal& r : in_files) EXPECT_TRUE(said(r.source, 0, r.message)) << r.source;
    const std::vector<ResultJson> out = results();
    if (std::string_view(mode) != "--json") {
      EXPECT_TRUE(out.empty());
      continue;
    }
    ASSERT_EQ(out.size(), in_files.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i]["source"], in_files[i].source);
      EXPECT_EQ(out[i]["status"], "invalid");
      EXPECT_EQ(out[i]["error"], in_files[i].message);
    }
  }

  for (const auto& [args, source] : {std::pair{"--json hostile.jsonl", "hostile.jsonl"},
                                     std::pair{"--json < hostile.jsonl", "<stdin>"}}) {
    SCOPED_TRACE(args);
    ASSERT_EQ(run_program(args), 2) << read_text(dir / "err.txt");
    const std::vector<ResultJson> out = results();
    ASSERT_EQ(out.size(), in_lines.size() + 2);
    EXPECT_EQ(out.front()["status"], "complete");
    EXPECT_EQ(out.back()["status"], "complete");
    EXPECT_EQ(out.back()["line"], line + 1);
    for (std::size_t i = 0; i < in_lines.size(); ++i) {
      const Refusal& r = in_lines[i];
      EXPECT_EQ(out[i + 1]["line"], r.line);
      EXPECT_EQ(out[i + 1]["status"], "invalid");
      EXPECT_EQ(out[i + 1]["error"], r.message) << r.line;
      EXPECT_TRUE(said(source, r.line, r.message)) << r.line;
    }
  }
}

// The first result comes out while the input is still open: each line is answered before
// the next is read.
TEST_F(BatchTest, ProgramAnswersEachLineBeforeTheInputEnds) {
  int to_child[2], from_child[2];
  ASSERT_EQ(::pipe(to_child), 0);
  ASSERT_EQ(::pipe(from_child), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(to_child[0], 0);
    ::dup2(from_child[1], 1);
    for (const int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) ::close(fd);
    ::execl(ORVAN_BATCH_EXE, ORVAN_BATCH_EXE, "--json", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  const std::string first = complete + "\n";
  ASSERT_EQ(::write(to_child[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
  // The input stays open: a program that read everything first would never answer. The
  // wait only keeps a broken build from hanging the test run.
  pollfd ready{from_child[0], POLLIN, 0};
  const int polled = ::poll(&ready, 1, 120000);
  std::string answer;
  char buffer[4096];
  while (polled > 0 && answer.find('\n') == std::string::npos) {
    const ssize_t got = ::read(from_child[0], buffer, sizeof buffer);
    if (got <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(to_child[1]);
  std::string rest;
  for (ssize_t got; (got = ::read(from_child[0], buffer, sizeof buffer)) > 0;)
    rest.append(buffer, static_cast<std::size_t>(got));
  ::close(from_child[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_EQ(polled, 1) << "no result while the input was open";
  EXPECT_EQ(ResultJson::parse(answer.substr(0, answer.find('\n')))["status"], "complete");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace orvan::test
