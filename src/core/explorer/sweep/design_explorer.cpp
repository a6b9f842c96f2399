// The sweep: each alternative walked through the step models as opening a design walks
// them, the later steps' recommendations taken as each step opens.

#include "core/explorer/sweep/design_explorer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/steps/step2/step2_tables.h"
#include "core/steps/step5/component_selection.h"

namespace orvan {

namespace {

// A step the alternative never reached has decided none of its checks: they are pending,
// whatever the step's rows still show from an earlier alternative.
template <typename Model>
void add_checks(const Model& model, int step, int reached_step, std::vector<ExplorerCheck>& out) {
  for (const ValidationRow& row : model.screen().validation_rows)
    out.push_back(
        {step, row.key, step <= reached_step ? row.status.status() : CheckStatus::pending});
}

// The alternatives' order: each option list's own.
template <typename E>
std::vector<E> all_options(std::initializer_list<E> excluded = {}) {
  std::vector<E> out;
  for (std::size_t i = 0; i < OptionTraits<E>::entries.size(); ++i) {
    const E value = *option_at<E>(i);
    if (std::find(excluded.begin(), excluded.end(), value) == excluded.end()) out.push_back(value);
  }
  return out;
}

bool same_choice(const ExplorerRow& row, const DesignDocument& design, int design_diameter_in) {
  const DesignStep2& s2 = *design.step2;
  return row.diameter_in == design_diameter_in && row.pitch == s2.pitch_code &&
         row.flight == s2.flight_code && design.step1.trough_code == row.loading &&
         row.housing == s2.housing_code;
}

}  // namespace

std::vector<std::pair<option::Trough, double>> explorer_loadings(std::optional<option::Trough> own,
                                                                 double own_percent) {
  std::vector<std::pair<option::Trough, double>> out;
  const double own_category = trough_category_percent(own);
  const double limit = own_category > 0 ? own_category : own_percent;
  // The design's own loading keeps its own percentage, as Step 1 holds it.
  if (own) out.emplace_back(*own, own_percent);
  // Highest first: 45, 30A, 30B, 15.
  for (const option::Trough t :
       {option::Trough::c45, option::Trough::c30A, option::Trough::c30B, option::Trough::c15}) {
    const double percent = trough_category_percent(t);
    if (percent < limit) out.emplace_back(t, percent);
  }
  return out;
}

DesignDocument DesignExplorer::row_design(const DesignDocument& design, const ExplorerRow& row,
                                          Reviews reviews) {
  const bool given = reviews == Reviews::given;
  DesignDocument doc = design;
  doc.include_alternatives = false;
  doc.step1.trough_code = row.loading;
  doc.step1.trough_percent = row.loading_percent;

  DesignStep2 s2 = design.step2.value_or(DesignStep2{});
  if (!row.current || !design.step2) {
    s2.housing_code = row.housing;
    s2.pitch_code = row.pitch;
    s2.flight_code = row.flight;
    s2.selection_mode_code = option::SelectionMode::manual;
    s2.selected_diameter_in = row.diameter_in;
    s2.operating_rpm = 0.0;  // the step puts the diameter's recommended speed
  }
  s2.review = given;
  doc.step2 = s2;

  // The design's own row keeps what the design chose in the steps it has; the others take
  // each step's recommendations.
  DesignStep3 s3 = design.step3.value_or(DesignStep3{});
  if (!row.current || !design.step3) s3.motor_mode_code = option::MotorMode::automatic;
  s3.review = given;
  doc.step3 = s3;

  DesignStep4 s4 = design.step4.value_or(DesignStep4{});
  s4.joint_code = row.joint;
  s4.review = given;
  doc.step4 = s4;

  DesignStep5 s5 = design.step5.value_or(DesignStep5{});
  s5.component_series_code = row.series;
  s5.enclosure_code = row.enclosure;
  s5.seal_code = row.seal;
  // The wear review is the engineer's, as the step reviews are: given only to sweep.
  s5.wear_review = given;
  s5.review = given;
  s5.completed = false;
  doc.step5 = s5;
  return doc;
}

void DesignExplorer::evaluate(const DesignDocument& design, const SavedSession& step2_open,
                              ExplorerRow& row) {
  app_.restore_session(step2_open);
  const DesignDocument doc = row_design(design, row);
  row.reached_step = 2;
  bool valid = replay_step2(app_, *doc.step2);
  const DesignState& s = app_.state();
  if (const auto& selected = app_.step2.result().selected_results;
      selected && s.selected_candidate) {
    row.operating_rpm = selected->operating_rpm;
    if (selected->allowable_max_rpm > 0)
      row.allowable_speed_percent = selected->operating_rpm / selected->allowable_max_rpm * 100.0;
    row.capacity_margin_percent = selected->capacity_margin_pct;
  }
  if (valid) {
    app_.open_next_step(2);
    row.reached_step = 3;
    valid = replay_step3(app_, *doc.step3);
    if (s.step3_results) {
      row.required_power_kw = s.step3_results->required_kw;
      row.motor_kw = s.step3_results->selected_motor_kw;
    }
  }
  if (valid) {
    app_.open_next_step(3);
    row.reached_step = 4;
    if (!row.current || !design.step4) row.joint = app_.step4.recommended_joint_code();
    valid = replay_step4(app_, row_design(design, row).step4.value());
    if (s.step4_results) row.torque_margin_percent = s.step4_results->margin;
  }
  if (valid) {
    app_.open_next_step(4);
    row.reached_step = 5;
    if (!row.current || !design.step5) {
      row.series = app_.step5.recommended_series().value_or(row.series);
      row.enclosure = recommended_enclosure_code(s.step1.special_codes);
      row.seal = recommended_seal_code(s.step1.abrasion_code);
    }
    replay_step5(app_, row_design(design, row).step5.value());
    valid = app_.step5.validate();
  }

  row.checks.clear();
  add_checks(app_.step2, 2, row.reached_step, row.checks);
  add_checks(app_.step3, 3, row.reached_step, row.checks);
  add_checks(app_.step4, 4, row.reached_step, row.checks);
  add_checks(app_.step5, 5, row.reached_step, row.checks);
  row.first_failing.reset();
  for (const ExplorerCheck& check : row.checks) {
    if (!passes(check.status)) {
      row.first_failing = check;
      break;
    }
  }
  row.feasible = valid && !row.first_failing;
}

std::vector<ExplorerRow> DesignExplorer::sweep(const DesignDocument& design) {
  std::vector<ExplorerRow> rows;
  if (!design.step2) return rows;
  // The design's own diameter: the one chosen by hand, else the one automatic selection
  // picks (found below, with the design's own loading).
  int current_diameter = design.step2->selection_mode_code == option::SelectionMode::manual
                             ? design.step2->selected_diameter_in
                             : 0;

  const std::vector<option::Pitch> pitches = all_options<option::Pitch>({option::Pitch::custom});
  const std::vector<option::Housing> housings = all_options<option::Housing>();

  // Per loading: Step 1 validated with it and Step 2 open, and the flights it offers.
  struct Loading {
    option::Trough trough;
    double percent;
    SavedSession session;
    std::vector<option::Flight> flights;
  };
  std::vector<Loading> loadings;
  for (const auto& [trough, percent] :
       explorer_loadings(design.step1.trough_code, design.step1.trough_percent)) {
    fresh_.start(app_, design.language, design.unit_system);
    app_.state().project = design.project;
    DesignStep1 s1 = design.step1;
    s1.trough_code = trough;
    s1.trough_percent = percent;
    if (!replay_step1(app_, s1)) continue;
    app_.open_next_step(1);
    SavedSession step2_open = app_.save_session();
    // Step 2 as the design has it, with this loading: the flights its power loading offers
    // and, for the design's own loading in automatic selection, the diameter it selects.
    replay_step2(app_, *design.step2);
    if (current_diameter == 0 && trough == design.step1.trough_code)
      current_diameter = app_.state().design_diameter_in();
    loadings.push_back({trough, percent, std::move(step2_open), app_.step2.offered_flights()});
  }
  if (loadings.empty()) return rows;

  for (const int diameter : STANDARD_DIAMETERS_IN)
    for (const option::Pitch pitch : pitches)
      for (const option::Flight flight : all_options<option::Flight>())
        for (const Loading& loading : loadings) {
          if (std::find(loading.flights.begin(), loading.flights.end(), flight) ==
              loading.flights.end())
            continue;
          for (const option::Housing housing : housings) {
            ExplorerRow row;
            row.diameter_in = diameter;
            row.pitch = pitch;
            row.flight = flight;
            row.loading = loading.trough;
            row.loading_percent = loading.percent;
            row.housing = housing;
            if (design.step4) row.joint = design.step4->joint_code;
            if (design.step5) {
              row.series = design.step5->component_series_code;
              row.enclosure = design.step5->enclosure_code;
              row.seal = design.step5->seal_code;
            }
            row.current = same_choice(row, design, current_diameter);
            evaluate(design, loading.session, row);
            rows.push_back(std::move(row));
          }
        }
  mark_frontier(rows);
  return rows;
}

int use_explorer_row(ScrewConveyorApp& app, const DesignDocument& design, const ExplorerRow& row) {
  replay_design(app, DesignExplorer::row_design(design, row, DesignExplorer::Reviews::left));
  const int stop = std::min(design_stop_step(app), 5);
  app.set_status(app.tr("explorer_used_review", "name", std::to_string(stop)), Tone::success);
  return stop;
}

namespace {

// The alternatives of one program's design, swept on a program of their own.
class AlternativesSweep {
 public:
  explicit AlternativesSweep(ScrewConveyorApp& app) : app_(app) {}

  std::vector<ExplorerRow> rows() {
    DesignDocument design = explored_design(app_);
    // A material saved since the sweeping program read its tables is not in them: it reads
    // them again.
    if (!program_ || materials_ != app_.materials().size()) {
      program_ = std::make_unique<ScrewConveyorApp>(app_.startup_options());
      explorer_ = std::make_unique<DesignExplorer>(*program_);
      materials_ = app_.materials().size();
      swept_.reset();
    }
    if (!swept_ || swept_->first != design) {
      std::vector<ExplorerRow> rows = explorer_->sweep(design);
      swept_.emplace(std::move(design), std::move(rows));
    }
    return swept_->second;
  }

 private:
  ScrewConveyorApp& app_;
  std::unique_ptr<ScrewConveyorApp> program_;
  std::unique_ptr<DesignExplorer> explorer_;
  std::size_t materials_ = 0;
  std::optional<std::pair<DesignDocument, std::vector<ExplorerRow>>> swept_;
};

}  // namespace

void use_explorer_alternatives(ScrewConveyorApp& app) {
  auto sweep = std::make_shared<AlternativesSweep>(app);
  app.set_alternatives_source([sweep] { return sweep->rows(); });
}

}  // namespace orvan
