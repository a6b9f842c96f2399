#include "batch/batch_results.h"

#include <nlohmann/json.hpp>

#include "core/design/design_session.h"

namespace orvan {

using Json = nlohmann::ordered_json;

namespace {

Json optional_number(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

Json candidate_json(const CandidateResult& c) {
  return {{"diameter_in", c.diameter_in},
          {"pipe_od_in", c.pipe_od_in},
          {"radial_clearance_in", c.radial_clearance_in},
          {"capacity_1rpm_ft3_h", c.capacity_1rpm_ft3_h},
          {"required_rpm", c.required_rpm},
          {"recommended_rpm", c.recommended_rpm},
          {"table_max_rpm", c.table_max_rpm},
          {"allowable_max_rpm", c.allowable_max_rpm},
          {"maximum_lump_in", optional_number(c.maximum_lump_in)},
          {"lump_ok", c.lump_ok},
          {"speed_ok", c.speed_ok},
          {"passes", c.passes}};
}

Json step2_json(const ScrewConveyorApp& app) {
  const Step2Result& r = app.step2.result();
  Json results = {{"required_mass_kg_h", r.duty.mass_kg_h},
                  {"required_volume_m3_h", r.duty.volume_m3_h},
                  {"base_volume_m3_h", r.base_volume_m3_h},
                  {"vertical_lift_m", r.vertical_lift_m},
                  {"cf1", optional_number(r.cf1)},
                  {"cf2", optional_number(r.cf2)},
                  {"cf3", r.cf3},
                  {"inclination_efficiency", optional_number(r.eta)},
                  {"equivalent_capacity_m3_h", r.equivalent_capacity_m3_h},
                  {"equivalent_capacity_ft3_h", r.equivalent_capacity_ft3_h},
                  {"selected_diameter_in", r.selected_diameter_in},
                  {"operating_rpm", app.step2.operating_speed_rpm()}};
  if (r.selected_results) {
    const SelectedStep2Results& s = *r.selected_results;
    results["required_rpm"] = s.required_rpm;
    results["horizontal_reference_rpm"] = s.horizontal_reference_rpm;
    results["inclination_rpm_increase_pct"] = s.inclination_rpm_increase_pct;
    results["allowable_max_rpm"] = s.allowable_max_rpm;
    results["capacity_margin_pct"] = s.capacity_margin_pct;
    results["speed_margin_pct"] = s.speed_margin_pct;
  }
  Json candidates = Json::array();
  for (const CandidateResult& c : r.candidates) candidates.push_back(candidate_json(c));
  return {{"results", results}, {"candidates", candidates}};
}

Json value_json(double v) { return v; }
Json value_json(const ResultValue& v) {
  return std::visit([](const auto& x) { return Json(x); }, v);
}

template <class Entries>
Json entries_json(const Entries& entries) {
  Json j = Json::object();
  for (const auto& [name, value] : entries) j[std::string(name)] = value_json(value);
  return j;
}

void add_rows(const ScrewConveyorApp& app, int step, const std::vector<ValidationRow>& rows,
              Json& all, Json& failing) {
  for (const ValidationRow& row : rows) {
    const std::string status = validation_status_code(app, row.status.text());
    Json j = {{"step", step}, {"key", row.key}, {"status", status}};
    if (status == "required") failing.push_back(j);
    all.push_back(std::move(j));
  }
}

}  // namespace

std::string validation_status_code(const ScrewConveyorApp& app, const std::string& text) {
  if (text.rfind("✓", 0) == 0) return "complete";
  if (text == "● " + app.tr("recommended")) return "recommended";
  if (text.rfind("●", 0) == 0) return "required";
  if (text == "—" || text.empty()) return "pending";
  return "not_required";
}

std::string design_results_json(const ScrewConveyorApp& app, const std::string& source, int line) {
  const DesignState& st = app.state();
  const int stop = design_stop_step(app);
  Json j;
  j["source"] = source;
  j["line"] = line > 0 ? Json(line) : Json(nullptr);
  j["status"] = stop > 5 ? "complete" : "stopped";
  j["stopped_at_step"] = stop > 5 ? Json(nullptr) : Json(stop);
  const bool step2_open = app.step_tabs[1].enabled();
  j["step2"] = step2_open ? step2_json(app) : Json(nullptr);
  j["step3"] = app.step_tabs[2].enabled() && st.step3_results
                   ? Json{{"results", entries_json(st.step3_results->to_entries())}}
                   : Json(nullptr);
  j["step4"] = st.step4_results ? Json{{"results", entries_json(st.step4_results->to_entries())}}
                                : Json(nullptr);
  j["step5"] = st.step5_results ? Json{{"results", entries_json(st.step5_results->to_entries())}}
                                : Json(nullptr);
  Json rows = Json::array(), failing = Json::array();
  add_rows(app, 1, app.step1.screen.validation_rows, rows, failing);
  if (step2_open) add_rows(app, 2, app.step2.screen.validation_rows, rows, failing);
  if (app.step_tabs[2].enabled()) add_rows(app, 3, app.step3.screen.validation_rows, rows, failing);
  if (app.step_tabs[3].enabled()) add_rows(app, 4, app.step4.screen.validation_rows, rows, failing);
  if (app.step_tabs[4].enabled()) add_rows(app, 5, app.step5.screen.validation_rows, rows, failing);
  j["validation"] = std::move(rows);
  j["failing"] = std::move(failing);
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace orvan
