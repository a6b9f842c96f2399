// The design explorer: the sweep over every alternative, its rows' figures and statuses,
// the frontier, "Use this design" and the batch's --explore.

#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/explorer/explorer_table.h"
#include "core/explorer/sweep/design_explorer.h"
#include "core/explorer/sweep/explorer_json.h"
#include "core/i18n/catalogue.h"
#include "core/report/report_builder.h"
#include "core/steps/step3/power_factors.h"
#include "design_support.h"

namespace orvan {
// Failures name the check and its status.
void PrintTo(const ExplorerCheck& c, std::ostream* os) {
  *os << c.step << " " << c.key << " " << to_code(c.status);
}
}  // namespace orvan

namespace orvan::test {
namespace {

class ExplorerTest : public DesignTest {
 protected:
  // A design driven to Step 2 (duty entered), as the engineer opens the explorer from it.
  DesignDocument design_at_step2(const char* units, double inclination = 0.0) {
    DesignPlan plan;
    plan.units = units;
    plan.last_step = 2;
    drive(plan);
    if (inclination > 0) {
      // An inclined conveyor whose engineer has given the inclined-conveyor reviews.
      app->step2.view_fields().inclination_spin.set_value(inclination);
      app->step2.view_fields().tip_clearance_spin.set_value(units[0] == 'm' ? 10.0 : 0.4);
      for (InclineReview box : {InclineReview::close_clearance, InclineReview::hanger,
                                InclineReview::buildup, InclineReview::manufacturer})
        app->step2.on_incline_review_toggled(box, true);
    }
    return capture_design(*app);
  }

  std::unique_ptr<ScrewConveyorApp> second_app() { return f.make_app(&prompts); }
};

std::vector<ExplorerCheck> checks_of(const ScrewConveyorApp& a) {
  std::vector<ExplorerCheck> out;
  auto add = [&out](int step, const std::vector<ValidationRow>& rows) {
    for (const ValidationRow& r : rows) out.push_back({step, r.key, r.status.status()});
  };
  add(2, a.step2.screen().validation_rows);
  add(3, a.step3.screen().validation_rows);
  add(4, a.step4.screen().validation_rows);
  add(5, a.step5.screen().validation_rows);
  return out;
}

DesignDocument example_document() {
  const auto read = design_from_json(read_text(DESIGN_DATA / "example_design.json"));
  EXPECT_TRUE(std::holds_alternative<DesignDocument>(read));
  return std::get<DesignDocument>(read);
}

// orvan-batch run in `dir` with `args`; standard output in out.txt, standard error in
// err.txt. The exit code.
int run_batch(const std::filesystem::path& dir, const std::string& args) {
  const std::string command =
      "cd '" + dir.string() + "' && '" + ORVAN_BATCH_EXE + "' " + args + " > out.txt 2> err.txt";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The report's "Alternatives considered", up to the blank line after it; empty without one.
std::string alternatives_section(const std::string& report) {
  const std::size_t at = report.find("Alternatives considered");
  if (at == std::string::npos) return {};
  return report.substr(at, report.find("\n\n", at) - at);
}

// The engineer, after "Use this design": each step's review ticked and the step left
// forward, as far as `last_step`.
void review_up_to(ScrewConveyorApp& a, int last_step) {
  for (int step = 2; step <= last_step; ++step) {
    switch (step) {
      case 2:
        a.step2.on_review_toggled(true);
        break;
      case 3:
        a.step3.on_review_toggled(true);
        break;
      case 4:
        a.step4.on_review_toggled(true);
        break;
      default:
        a.step5.on_wear_review_toggled(true);
        a.step5.on_review_toggled(true);
        return;
    }
    if (step == last_step) return;
    switch (step) {
      case 2:
        a.go_to_step3();
        break;
      case 3:
        a.go_to_step4();
        break;
      default:
        a.go_to_step5();
        break;
    }
  }
}

TEST_F(ExplorerTest, SweepCoversEveryCombinationTheMaterialAllows) {
  const DesignDocument design = design_at_step2("metric");
  auto explorer_app = second_app();
  DesignExplorer explorer(*explorer_app);
  const std::vector<ExplorerRow> rows = explorer.sweep(design);

  // Cement is a 30B material: 30B and the lower 15 %; four pitches, two housings, the eight
  // standard diameters and the flights each loading offers for power (all four at 30 %,
  // three at 15 %).
  ASSERT_EQ(design.step1.trough_code, option::Trough::c30B);
  EXPECT_EQ(applicable_power_flights(30).size() + applicable_power_flights(15).size(), 7u);
  EXPECT_EQ(rows.size(), 8u * 4u * 2u * 7u);
  std::set<std::tuple<int, option::Pitch, option::Flight, option::Trough, option::Housing>> seen;
  for (const ExplorerRow& r : rows)
    seen.insert({r.diameter_in, r.pitch, r.flight, r.loading, r.housing});
  EXPECT_EQ(seen.size(), rows.size()) << "a combination appears twice";

  // The design's own choice is marked once: automatic selection's diameter, standard pitch
  // and flight, its own loading, U trough.
  const auto current = std::count_if(rows.begin(), rows.end(), [](auto& r) { return r.current; });
  EXPECT_EQ(current, 1);
  const auto feasible = std::count_if(rows.begin(), rows.end(), [](auto& r) { return r.feasible; });
  EXPECT_GT(feasible, 0);
  EXPECT_LT(feasible, static_cast<long>(rows.size()));
}

TEST_F(ExplorerTest, FeasibleMeansEveryCheckPassesAndTheFirstFailureIsNamed) {
  const DesignDocument design = design_at_step2("metric");
  auto explorer_app = second_app();
  const std::vector<ExplorerRow> rows = DesignExplorer(*explorer_app).sweep(design);
  for (const ExplorerRow& r : rows) {
    SCOPED_TRACE(std::to_string(r.diameter_in) + " " + std::string(to_code(r.pitch)) + " " +
                 std::string(to_code(r.flight)) + " " + std::string(to_code(r.loading)) + " " +
                 std::string(to_code(r.housing)));
    const auto failing = std::find_if(r.checks.begin(), r.checks.end(), [](const ExplorerCheck& c) {
      return c.status == CheckStatus::required || c.status == CheckStatus::pending;
    });
    if (r.feasible) {
      EXPECT_EQ(failing, r.checks.end());
      EXPECT_EQ(r.reached_step, 5);
      EXPECT_FALSE(r.first_failing);
      EXPECT_TRUE(r.motor_kw && r.torque_margin_percent && *r.torque_margin_percent >= 0);
    } else {
      ASSERT_TRUE(r.first_failing);
      ASSERT_NE(failing, r.checks.end());
      EXPECT_EQ(*r.first_failing, *failing);
      // It failed at the step where the alternative stopped.
      EXPECT_EQ(r.first_failing->step, r.reached_step);
    }
  }
  // A diameter too small for the duty fails Step 2's diameter check.
  const auto six = std::find_if(rows.begin(), rows.end(), [](const ExplorerRow& r) {
    return r.diameter_in == 6 && r.pitch == option::Pitch::half_pitch;
  });
  ASSERT_NE(six, rows.end());
  ASSERT_TRUE(six->first_failing);
  EXPECT_EQ(six->first_failing->key, "check_diameter2");
}

// The README example, a completed design: its own choice is a feasible row with the
// figures the design shows, and the best feasible alternatives are the 12 in screws on the
// 3 kW motor, the design's own choice first.
TEST_F(ExplorerTest, TheReadmeExamplesBestAlternatives) {
  const auto read = design_from_json(read_text(DESIGN_DATA / "example_design.json"));
  ASSERT_TRUE(std::holds_alternative<DesignDocument>(read));
  const DesignDocument design = std::get<DesignDocument>(read);
  replay_design(*app, design);
  ASSERT_EQ(design_stop_step(*app), 6);
  auto explorer_app = second_app();
  const std::vector<ExplorerRow> rows = DesignExplorer(*explorer_app).sweep(design);
  const auto current = std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.current; });
  ASSERT_NE(current, rows.end());
  EXPECT_TRUE(current->feasible);
  EXPECT_EQ(current->diameter_in, app->state().design_diameter_in());
  EXPECT_EQ(*current->motor_kw, app->state().step3_results->selected_motor_kw);
  EXPECT_EQ(*current->required_power_kw, app->state().step3_results->required_kw);

  const std::vector<const ExplorerRow*> best = best_feasible_rows(rows, 5);
  ASSERT_EQ(best.size(), 5u);
  EXPECT_EQ(best.front(), &*current);
  for (const ExplorerRow* r : best) {
    EXPECT_EQ(r->diameter_in, 12);
    EXPECT_EQ(*r->motor_kw, 3.0);
    EXPECT_TRUE(r->frontier);
  }
}

// "Use this design" on every row of three sweeps: the program the engineer works in then
// shows each row's figures and statuses.
struct RoundTripCase {
  const char* units;
  double inclination;
};

class ExplorerRoundTrip : public ExplorerTest,
                          public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(ExplorerRoundTrip, UsingARowLeavesTheReviewsAndReviewingItShowsTheRowsFigures) {
  const DesignDocument design = design_at_step2(GetParam().units, GetParam().inclination);
  auto explorer_app = second_app();
  const std::vector<ExplorerRow> rows = DesignExplorer(*explorer_app).sweep(design);
  ASSERT_FALSE(rows.empty());
  for (const ExplorerRow& r : rows) {
    SCOPED_TRACE(std::to_string(r.diameter_in) + " " + std::string(to_code(r.pitch)) + " " +
                 std::string(to_code(r.flight)) + " " + std::string(to_code(r.loading)) + " " +
                 std::string(to_code(r.housing)));
    // No review is given for the engineer: the steps open up to Step 2's, which needs one,
    // and the status bar says so.
    EXPECT_EQ(use_explorer_row(*app, design, r), 2);
    EXPECT_TRUE(app->reached(2));
    EXPECT_FALSE(app->reached(3));
    EXPECT_EQ(app->status.text(), app->tr("explorer_used_review", "name", "2"));
    const DesignDocument used = capture_design(*app);
    EXPECT_FALSE(used.step2->review);
    const std::string report = app->build_report_text();
    for (const char* line : {"Step 2 reviewed: Yes", "Step 3 reviewed: Yes", "Step 4 reviewed: Yes",
                             "Step 5 reviewed: Yes"})
      EXPECT_EQ(report.find(line), std::string::npos) << line;
    // The engineer reviews each step the row got to: the steps then show its figures.
    review_up_to(*app, r.reached_step);
    const DesignState& s = app->state();
    // The checks of the steps the row reached read as the steps show them; the row's later
    // ones are pending.
    std::vector<ExplorerCheck> shown = checks_of(*app), swept = r.checks;
    for (std::size_t i = 0; i < swept.size(); ++i) {
      if (swept[i].step > r.reached_step) {
        EXPECT_EQ(swept[i].status, CheckStatus::pending) << swept[i].key;
        shown[i].status = CheckStatus::pending;
      }
    }
    EXPECT_EQ(shown, swept);
    EXPECT_EQ(s.design_diameter_in(), r.diameter_in);
    EXPECT_EQ(s.step2.pitch_code, r.pitch);
    EXPECT_EQ(s.step2.flight_code, r.flight);
    EXPECT_EQ(s.step2.housing_code, r.housing);
    EXPECT_EQ(s.step1.trough_code, r.loading);
    if (r.operating_rpm) {
      EXPECT_EQ(s.step2.operating_rpm, *r.operating_rpm);
    }
    if (r.required_power_kw) {
      ASSERT_TRUE(s.step3_results);
      EXPECT_EQ(s.step3_results->required_kw, *r.required_power_kw);
      EXPECT_EQ(s.step3_results->selected_motor_kw, *r.motor_kw);
    }
    if (r.torque_margin_percent) {
      ASSERT_TRUE(s.step4_results);
      EXPECT_EQ(s.step4_results->margin, *r.torque_margin_percent);
      EXPECT_EQ(s.step4.joint_code, r.joint);
    }
    EXPECT_EQ(app->reached(r.reached_step), true);
    if (r.reached_step < 5) {
      EXPECT_FALSE(app->reached(r.reached_step + 1));
    }
    if (r.reached_step == 5) {
      EXPECT_EQ(s.step5.component_series_code, r.series);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, ExplorerRoundTrip,
                         ::testing::Values(RoundTripCase{"metric", 0.0},
                                           RoundTripCase{"imperial", 0.0},
                                           RoundTripCase{"metric", 20.0}));

TEST_F(ExplorerTest, TheReportListsTheBestAlternativesOnlyWhenIncluded) {
  design_at_step2("metric");
  auto explorer_app = second_app();
  DesignExplorer explorer(*explorer_app);
  int sweeps = 0;
  app->set_alternatives_source([&] {
    ++sweeps;
    return explorer.sweep(capture_design(*app));
  });
  EXPECT_EQ(app->build_report_text().find("Alternatives considered"), std::string::npos);
  EXPECT_EQ(sweeps, 0) << "no sweep for a report without the section";

  app->state().include_alternatives = true;
  const std::string text = app->build_report_text();
  const std::size_t at = text.find("Alternatives considered");
  ASSERT_NE(at, std::string::npos) << text;
  const std::string section = text.substr(at, text.find("\n\n", at) - at);
  // The heading, its rule, the note and five alternatives: eight lines.
  EXPECT_EQ(std::count(section.begin(), section.end(), '\n'), 7) << section;
  EXPECT_NE(section.find("Motor (kW)"), std::string::npos) << section;
  // The PDF's document has the same section, in the interface language.
  app->set_language("pt");
  const ReportDocument doc = app->build_report_document();
  ASSERT_FALSE(doc.sections.empty());
  EXPECT_EQ(doc.sections.back().title_key, "report_alternatives");
  EXPECT_EQ(doc.sections.back().rows.size(), 1u + 5u);

  // The engineer's choice travels with the design document; older documents have none.
  const DesignDocument saved = capture_design(*app);
  EXPECT_TRUE(saved.include_alternatives);
  const std::string json = design_to_json(saved);
  EXPECT_NE(json.find("\"include_alternatives\": true"), std::string::npos);
  const auto read = design_from_json(json);
  ASSERT_TRUE(std::holds_alternative<DesignDocument>(read));
  EXPECT_TRUE(std::get<DesignDocument>(read).include_alternatives);
  DesignDocument plain = saved;
  plain.include_alternatives = false;
  EXPECT_EQ(design_to_json(plain).find("include_alternatives"), std::string::npos);
}

// orvan-batch --explore: one JSON line per alternative, exit code by feasibility.
TEST_F(ExplorerTest, BatchExploresTheReadmeExample) {
  const std::filesystem::path dir = f.working();
  const std::string example = read_text(DESIGN_DATA / "example_design.json");
  write_bytes(dir / "example.orvan", example);
  // The same conveyor steeply inclined without the inclined-conveyor reviews: every
  // alternative fails a Step 2 check.
  DesignDocument steep = std::get<DesignDocument>(design_from_json(example));
  steep.step2->inclination_deg = 40;
  write_bytes(dir / "steep.orvan", design_to_json(steep));
  write_bytes(dir / "bad.orvan", "{\"format\": 1");
  auto status = [&](const std::string& args) {
    const std::string command =
        "cd '" + dir.string() + "' && '" + ORVAN_BATCH_EXE + "' " + args + " > out.txt 2> err.txt";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  ASSERT_EQ(status("--explore example.orvan"), 0) << read_text(dir / "err.txt");
  std::istringstream out(read_text(dir / "out.txt"));
  int rows = 0, feasible = 0, frontier = 0, current = 0;
  for (std::string line; std::getline(out, line); ++rows) {
    const nlohmann::json j = nlohmann::json::parse(line);
    for (const ExplorerColumnInfo& column : EXPLORER_COLUMNS)
      EXPECT_TRUE(j.contains(column.member)) << column.member;
    EXPECT_EQ(j["source"], "example.orvan");
    EXPECT_TRUE(j["checks"].is_object() && j["checks"].contains("check_speed2"));
    EXPECT_TRUE(from_code<option::Pitch>(j["pitch"].get<std::string>())) << j["pitch"];
    feasible += j["feasible"].get<bool>();
    frontier += j["frontier"].get<bool>();
    current += j["current"].get<bool>();
    if (j["frontier"].get<bool>()) {
      EXPECT_TRUE(j["feasible"].get<bool>());
    }
    if (!j["feasible"].get<bool>()) {
      EXPECT_TRUE(j["first_failing"].is_string());
    }
  }
  EXPECT_GT(rows, 100);
  EXPECT_GT(feasible, 0);
  EXPECT_GT(frontier, 0);
  EXPECT_EQ(current, 1);

  EXPECT_EQ(status("--explore steep.orvan"), 1);
  EXPECT_NE(read_text(dir / "err.txt").find("no alternative passes every check"),
            std::string::npos);
  EXPECT_EQ(status("--explore example.orvan bad.orvan"), 2);
  EXPECT_EQ(status("--explore --json example.orvan"), 2);
  EXPECT_EQ(status("--explore --pdf out example.orvan"), 2);
}

// One document, wherever it is explored: the desktop program's explorer window (whose
// rows are the program's own alternatives), its text report, the report document the PDF
// draws and orvan-batch (--explore and --report) give the same alternatives, whatever step
// the document stops at. At 150 °C in Step 5 no alternative passes, even where the design
// stopped before Step 5: its Step 5 is still the document's.
TEST_F(ExplorerTest, OneDocumentGivesTheSameAlternativesEverywhere) {
  const std::filesystem::path dir = f.working();
  use_explorer_alternatives(*app);  // as the main window gives its program
  for (const double upper_c : {150.0, 20.0}) {
    for (int stop = 1; stop <= 6; ++stop) {
      DesignDocument doc = example_document();
      doc.include_alternatives = true;
      doc.step5->internal_upper_temp_c = upper_c;
      switch (stop) {
        case 1:
          doc.step1.special_review = false;
          break;
        case 2:
          doc.step2->review = false;
          break;
        case 3:
          doc.step3->review = false;
          break;
        case 4:
          doc.step4->review = false;
          break;
        case 5:
          doc.step5->review = false;
          doc.step5->completed = false;
          break;
        default:
          break;
      }
      const std::string name = "stops" + std::to_string(stop) + "_" + fixed(upper_c, 0) + "C.orvan";
      SCOPED_TRACE(name);
      write_bytes(dir / name, design_to_json(doc));

      ASSERT_TRUE(open_design_file(*app, dir / name));
      // At 150 °C Step 5 stops the complete design too.
      ASSERT_EQ(design_stop_step(*app), stop == 6 && upper_c > 100 ? 5 : stop);
      const std::vector<ExplorerRow> window = app->alternatives();
      std::string window_lines;
      for (const ExplorerRow& row : window) window_lines += explorer_row_json(row, name, 0) + "\n";
      const auto feasible = std::count_if(window.begin(), window.end(),
                                          [](const ExplorerRow& r) { return r.feasible; });
      if (stop == 1) {
        EXPECT_TRUE(window.empty());
      } else if (upper_c > 100) {
        EXPECT_EQ(feasible, 0);
      } else {
        EXPECT_GT(feasible, 5);
      }

      run_batch(dir, "--explore " + name);
      EXPECT_EQ(read_text(dir / "out.txt"), window_lines);

      const std::string text = alternatives_section(app->build_report_text());
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.find("No alternative passes") != std::string::npos, feasible == 0) << text;
      EXPECT_EQ(alternatives_section(report_text(app->build_report_document())), text);
      run_batch(dir, "--report " + name);
      EXPECT_EQ(alternatives_section(read_text(dir / "out.txt")), text);
    }
  }
  // Saved again, the design is the saved document, which keeps no step the design did not
  // reach: the program explores what orvan-batch finds in the new file.
  ASSERT_TRUE(open_design_file(*app, dir / "stops4_150C.orvan"));
  const std::vector<ExplorerRow> opened = app->alternatives();
  ASSERT_TRUE(save_design_to(*app, dir / "saved.orvan"));
  const std::vector<ExplorerRow> saved = app->alternatives();
  EXPECT_NE(saved, opened);
  std::string saved_lines;
  for (const ExplorerRow& row : saved)
    saved_lines += explorer_row_json(row, "saved.orvan", 0) + "\n";
  run_batch(dir, "--explore saved.orvan");
  EXPECT_EQ(read_text(dir / "out.txt"), saved_lines);
}

// The design's own row is the design as it is: its speed, motor, joint, bolts, shaft and
// Step 5 choices as the engineer made them, so that it shows what the steps show.
TEST_F(ExplorerTest, TheDesignsOwnRowIsTheDesignAsItIs) {
  drive({.manual_choices = true, .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  DesignDocument complete = capture_design(*app);
  complete.step5->component_series_code = option::ComponentSeries::c;
  complete.step5->enclosure_code = option::Enclosure::iiie;
  // The same design on the smallest joint, which its motor's torque overloads: it stops
  // at Step 4.
  DesignDocument weak_joint = complete;
  weak_joint.step4->joint_code = option::Joint::j1;
  for (const DesignDocument* doc : {&complete, &weak_joint}) {
    replay_design(*app, *doc);
    const int stop = design_stop_step(*app);
    SCOPED_TRACE(stop);
    const DesignState& s = app->state();
    auto explorer_app = second_app();
    const std::vector<ExplorerRow> rows = DesignExplorer(*explorer_app).sweep(*doc);
    const auto own = std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.current; });
    ASSERT_NE(own, rows.end());
    EXPECT_EQ(own->reached_step, std::min(stop, 5));
    EXPECT_EQ(own->operating_rpm, s.step2.operating_rpm);
    EXPECT_EQ(own->motor_kw, s.step3_results->selected_motor_kw);
    EXPECT_EQ(own->joint, doc->step4->joint_code);
    ASSERT_TRUE(s.step4_results);
    EXPECT_EQ(own->torque_margin_percent, s.step4_results->margin);
    // Every check of the steps the design reached reads as the steps show it.
    std::vector<ExplorerCheck> shown = checks_of(*app), swept = own->checks;
    auto later = [stop](const ExplorerCheck& c) { return c.step > std::min(stop, 5); };
    shown.erase(std::remove_if(shown.begin(), shown.end(), later), shown.end());
    swept.erase(std::remove_if(swept.begin(), swept.end(), later), swept.end());
    EXPECT_EQ(swept, shown);
    if (stop > 5) {
      EXPECT_TRUE(own->feasible);
      EXPECT_EQ(own->series, option::ComponentSeries::c);
      EXPECT_EQ(own->enclosure, option::Enclosure::iiie);
      EXPECT_EQ(own->seal, option::Seal::felt);
    } else {
      ASSERT_EQ(stop, 4);
      EXPECT_EQ(explorer_cell("en", UnitSystem::metric, *own, ExplorerColumn::result),
                "Fails: full motor torque, margin " + fixed(s.step4_results->margin, 1) + " %");
    }
  }
}

// Every row says only what was computed for it: the checks of steps it never reached are
// pending in the rows, the CSV file and the batch's JSON, and the result column names what
// fails, never the passing title of the check that fails.
TEST_F(ExplorerTest, RowsSayWhatFailsAndLeaveTheStepsNotReachedPending) {
  const DesignDocument design = example_document();
  auto explorer_app = second_app();
  const std::vector<ExplorerRow> rows = DesignExplorer(*explorer_app).sweep(design);
  const std::string csv = explorer_csv("en", UnitSystem::metric, rows);
  std::istringstream csv_lines(csv);
  std::string line;
  std::getline(csv_lines, line);  // the headings
  std::set<int> stopped_at;
  std::set<std::string> torque_failures;
  for (const ExplorerRow& r : rows) {
    SCOPED_TRACE(std::to_string(r.diameter_in) + " " + std::string(to_code(r.pitch)) + " " +
                 std::string(to_code(r.flight)) + " " + std::string(to_code(r.loading)) + " " +
                 std::string(to_code(r.housing)));
    ASSERT_TRUE(std::getline(csv_lines, line));
    const nlohmann::json json = nlohmann::json::parse(explorer_row_json(r, "d.orvan", 0));
    // The statuses end the line, one field per check (the result before them may be quoted
    // and hold a comma).
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
      const std::size_t comma = line.find(',', from);
      fields.push_back(line.substr(from, comma - from));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    ASSERT_GT(fields.size(), r.checks.size());
    std::size_t column = fields.size() - r.checks.size();
    for (const ExplorerCheck& c : r.checks) {
      if (c.step > r.reached_step) {
        EXPECT_EQ(c.status, CheckStatus::pending) << c.key;
      }
      EXPECT_EQ(json["checks"][c.key], to_code(c.status)) << c.key;
      EXPECT_EQ(fields[column++], to_code(c.status)) << c.key;
    }
    const std::string result_en =
        explorer_cell("en", UnitSystem::metric, r, ExplorerColumn::result);
    const std::string result_pt =
        explorer_cell("pt", UnitSystem::metric, r, ExplorerColumn::result);
    if (r.feasible) {
      EXPECT_EQ(result_en, "Feasible");
      EXPECT_TRUE(json["first_failing"].is_null());
      continue;
    }
    stopped_at.insert(r.reached_step);
    ASSERT_TRUE(r.first_failing);
    EXPECT_EQ(json["first_failing"], r.first_failing->key);
    EXPECT_EQ(r.first_failing->step, r.reached_step);
    EXPECT_EQ(result_en.rfind("Fails: " + tr("en", "explorer_fails_" + r.first_failing->key), 0),
              0u)
        << result_en;
    EXPECT_EQ(result_pt.rfind("Falha: " + tr("pt", "explorer_fails_" + r.first_failing->key), 0),
              0u)
        << result_pt;
    for (const ExplorerCheck& c : r.checks) {
      EXPECT_EQ(result_en.find(tr("en", c.key)), std::string::npos) << result_en;
    }
    if (r.first_failing->step == 4 && r.torque_margin_percent) {
      EXPECT_NE(result_en.find(", margin " + fixed(*r.torque_margin_percent, 1) + " %"),
                std::string::npos)
          << result_en;
      torque_failures.insert(r.first_failing->key);
    }
  }
  // The sweep stops alternatives at Step 2 and at Step 4, some on the full motor torque.
  EXPECT_TRUE(stopped_at.count(2) && stopped_at.count(4));
  EXPECT_TRUE(torque_failures.count("check_pass4") || torque_failures.count("check_bolts4"));
}

TEST(ExplorerLoadings, OwnThenTheLowerCategories) {
  using T = option::Trough;
  struct Case {
    std::optional<T> own;
    double percent;
    std::vector<std::pair<T, double>> expected;
  };
  const Case cases[] = {
      {T::c45, 45, {{T::c45, 45}, {T::c30A, 30}, {T::c30B, 30}, {T::c15, 15}}},
      {T::c30A, 30, {{T::c30A, 30}, {T::c15, 15}}},
      // A category whose percentage the engineer changed keeps it; the lower ones are
      // those below the category.
      {T::c30A, 25, {{T::c30A, 25}, {T::c15, 15}}},
      {T::c30B, 30, {{T::c30B, 30}, {T::c15, 15}}},
      {T::c15, 15, {{T::c15, 15}}},
      {T::custom, 20, {{T::custom, 20}, {T::c15, 15}}},
      {std::nullopt, 30, {{T::c15, 15}}},
  };
  for (const Case& c : cases) EXPECT_EQ(explorer_loadings(c.own, c.percent), c.expected);
}

TEST(ExplorerFrontier, KeepsTheFeasibleRowsNothingBeatsOnMotorAndDiameter) {
  auto row = [](int diameter, double motor, bool feasible) {
    ExplorerRow r;
    r.diameter_in = diameter;
    r.motor_kw = motor;
    r.feasible = feasible;
    return r;
  };
  std::vector<ExplorerRow> rows = {
      row(9, 5.5, true),   // frontier: the smallest diameter
      row(12, 4.0, true),  // frontier: a smaller motor for a larger screw
      row(12, 5.5, true),  // beaten by 12 / 4.0 and by 9 / 5.5
      row(14, 4.0, true),  // beaten by 12 / 4.0 (same motor, smaller screw)
      row(16, 3.0, true),  // frontier: the smallest motor
      row(6, 1.5, false),  // infeasible: never on it, and beats nothing
      row(9, 5.5, true),   // a tie with the first: both stay
  };
  mark_frontier(rows);
  std::vector<bool> frontier;
  for (const ExplorerRow& r : rows) frontier.push_back(r.frontier);
  EXPECT_EQ(frontier, (std::vector<bool>{true, true, false, false, true, false, true}));

  const std::vector<const ExplorerRow*> best = best_feasible_rows(rows, 3);
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[0], &rows[4]);  // 3.0 kW
  EXPECT_EQ(best[1], &rows[1]);  // 4.0 kW, 12 in
  EXPECT_EQ(best[2], &rows[3]);  // 4.0 kW, 14 in
}

TEST(ExplorerTable, CsvKeepsTheUnitsInTheHeadingsAndTheStatusesAsCodes) {
  ExplorerRow r;
  r.diameter_in = 12;
  r.motor_kw = 7.5;
  r.required_power_kw = 5.0;
  r.operating_rpm = 80.25;
  r.checks = {{2, "check_speed2", CheckStatus::complete}};
  r.feasible = true;
  r.reached_step = 5;
  const std::string metric = explorer_csv("en", UnitSystem::metric, {&r, 1});
  EXPECT_NE(metric.find("Diameter (mm)"), std::string::npos) << metric;
  EXPECT_NE(metric.find("Motor (kW)"), std::string::npos);
  EXPECT_NE(metric.find("304.8,"), std::string::npos);
  EXPECT_NE(metric.find(",7.50,"), std::string::npos);
  EXPECT_NE(metric.find(",complete\n"), std::string::npos);
  const std::string imperial = explorer_csv("pt", UnitSystem::imperial, {&r, 1});
  EXPECT_NE(imperial.find("Diâmetro (in)"), std::string::npos) << imperial;
  EXPECT_NE(imperial.find("Motor (hp)"), std::string::npos);
  EXPECT_NE(imperial.find("\n12,"), std::string::npos);
}

}  // namespace
}  // namespace orvan::test
