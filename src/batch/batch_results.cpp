#include "batch/batch_results.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "batch/json_number.h"
#include "core/design/design_session.h"

namespace orvan {

using Json = nlohmann::ordered_json;

namespace {

// The results object is written straight into its text: building it as a JSON tree first
// cost a few thousand small allocations per design. Keys keep their order, and numbers and
// strings are written exactly as nlohmann::ordered_json::dump writes them (shortest digits
// that read back to the same double, "null" for a value that is not finite), so the output
// is what the library would give.
//
// The text is written through a pointer into room made ahead (the string is sized first
// and cut to what was written at the end): each piece costs a bounds check and a copy, not
// a string append.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {
    out_.resize(std::max<std::size_t>(out_.capacity(), INITIAL_ROOM));
    at_ = out_.data();
    end_ = at_ + out_.size();
  }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;
  // The text is `out` once this is called.
  void finish() { out_.resize(static_cast<std::size_t>(at_ - out_.data())); }

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }
  // Member names and the codes written with `word` are this program's own identifiers,
  // plain ASCII, written as they stand; any other text goes through `value`.
  // A name written in the code has its length known here, and its copy compiles to a few
  // moves.
  template <std::size_t N>
  void key(const char (&name)[N]) {
    write_key(name, N - 1);
  }
  void key(std::string_view name) { write_key(name.data(), name.size()); }
  void word(std::string_view code) {
    separate();
    quoted(code);
  }

  void null() {
    separate();
    put("null");
  }
  void value(bool v) {
    separate();
    put(v ? std::string_view("true") : std::string_view("false"));
  }
  void value(int v) {
    separate();
    char* p = room(16);
    at_ = std::to_chars(p, p + 16, v).ptr;
  }
  void value(double v) {
    separate();
    at_ = write_json_number(room(32), v);
  }
  void value(const std::optional<double>& v) { v ? value(*v) : null(); }
  void value(std::string_view v) {
    separate();
    string_text(v);
  }
  void value(const std::string& v) { value(std::string_view(v)); }
  void value(const char* v) { value(std::string_view(v)); }
  void value(const ResultValue& v) {
    std::visit([this](const auto& x) { value(x); }, v);
  }
  template <OptionEnum E>
  void value(E option) {
    word(to_code(option));
  }
  template <OptionEnum E>
  void value(const std::optional<E>& option) {
    option ? value(*option) : null();
  }

  // An array element written piece by piece with `raw`: text that is JSON already (this
  // program's own plain ASCII), with no separators between the pieces.
  void begin_raw_element() { separate(); }
  template <std::size_t N>
  void raw(const char (&text)[N]) {
    std::memcpy(room(N - 1), text, N - 1);
    at_ += N - 1;
  }
  void raw(std::string_view text) { put(text); }

  template <std::size_t N, class T>
  void member(const char (&name)[N], const T& v) {
    key(name);
    value(v);
  }
  template <class T>
  void member(std::string_view name, const T& v) {
    key(name);
    value(v);
  }

 private:
  // About a whole design's results: most are written without making more room.
  static constexpr std::size_t INITIAL_ROOM = 16384;

  void open(char bracket) {
    separate();
    *room(1) = bracket;
    ++at_;
    first_ = true;
  }
  void close(char bracket) {
    *room(1) = bracket;
    ++at_;
    first_ = false;
  }
  // The comma before every member or element but the first, none after a key.
  void separate() {
    if (after_key_) {
      after_key_ = false;
      return;
    }
    if (!first_) {
      *room(1) = ',';
      ++at_;
    }
    first_ = false;
  }
  [[gnu::always_inline]] void write_key(const char* name, std::size_t size) {
    const std::size_t comma = first_ ? 0 : 1;
    first_ = false;
    char* p = room(comma + size + 3);
    if (comma != 0) *p++ = ',';
    *p++ = '"';
    std::memcpy(p, name, size);
    p += size;
    *p++ = '"';
    *p++ = ':';
    at_ = p;
    after_key_ = true;
  }

  // Plain printable ASCII needs no escaping.
  static bool is_plain(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
  }
  // At least `count` bytes of room at the writing point, which it returns.
  [[gnu::always_inline]] char* room(std::size_t count) {
    if (static_cast<std::size_t>(end_ - at_) < count) [[unlikely]]
      make_room(count);
    return at_;
  }
  void make_room(std::size_t count) {
    const std::size_t used = static_cast<std::size_t>(at_ - out_.data());
    out_.resize(std::max(out_.size() * 2, used + count));
    at_ = out_.data() + used;
    end_ = out_.data() + out_.size();
  }
  void put(std::string_view text) {
    std::memcpy(room(text.size()), text.data(), text.size());
    at_ += text.size();
  }
  void quoted(std::string_view text) {
    char* p = room(text.size() + 2);
    *p++ = '"';
    std::memcpy(p, text.data(), text.size());
    p += text.size();
    *p++ = '"';
    at_ = p;
  }
  void string_text(std::string_view text) {
    // Anything but plain text goes through the library, which escapes control characters
    // and replaces bytes that are not UTF-8.
    if (is_plain(text))
      quoted(text);
    else
      put(Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace));
  }

  std::string& out_;
  char* at_ = nullptr;
  char* end_ = nullptr;
  bool first_ = true;
  bool after_key_ = false;
};

// Step 1 as the model holds it after the replay: the material's characteristics (the
// document's member names), what the record and the choices recommend, where the values
// come from, and the summary's verdicts.
void write_step1(JsonWriter& w, const ScrewConveyorApp& app) {
  const DesignStep1& in = app.state().step1;
  const Step1Results r = app.step1.results();
  w.begin_object();
  w.key("results");
  w.begin_object();
  w.member("material", r.material_name);
  w.member("material_code", r.material_code);
  w.member("from_table", r.from_table);
  w.member("particle_mode", in.particle_mode_code);
  w.member("particle_mm", in.internal_particle_mm);
  w.member("contains_lumps", in.contains_lumps);
  w.member("lump_behavior", in.lump_behavior_code);
  w.member("lump_class", in.lump_class_code);
  w.member("lump_ratio", r.lump_ratio);
  w.member("density_min_kg_m3", in.internal_density_min_kg_m3);
  w.member("density_max_kg_m3", in.internal_density_max_kg_m3);
  w.member("density_design_kg_m3", in.internal_density_design_kg_m3);
  w.member("density_source", in.density_source_code);
  w.member("flow", in.flow_code);
  w.member("angle_repose_deg", in.angle_repose_deg);
  w.member("abrasion", in.abrasion_code);
  w.member("corrosion", in.corrosion_code);
  w.member("trough", in.trough_code);
  w.member("trough_percent", in.trough_percent);
  w.member("material_factor", in.material_factor);
  w.member("mf_source", in.mf_source_code);
  w.key("special_codes");
  w.begin_array();
  for (const std::string& code : in.special_codes) w.value(code);
  w.end_array();
  w.member("special_review", in.special_review);
  w.end_object();

  const Step1Recommendations& rec = r.recommendations;
  const std::optional<RecordValues>& record = rec.record;
  // A value the record does not give (0) is none.
  const auto given = [](double v) { return v > 0 ? std::optional<double>(v) : std::nullopt; };
  w.key("recommendations");
  w.begin_object();
  w.member("speed_class", rec.speed_class);
  w.member("trough", record ? record->trough : std::nullopt);
  w.member("trough_percent", record ? given(record->trough_percent) : std::nullopt);
  w.key("particle_mode");
  if (record)
    w.value(record->particle_mode);
  else
    w.null();
  w.member("particle_mm", record ? record->particle_mm : std::nullopt);
  w.member("material_factor_min", record ? given(record->material_factor_min) : std::nullopt);
  w.member("material_factor_max", record ? given(record->material_factor_max) : std::nullopt);
  w.key("component_series");
  if (rec.component_series.empty())
    w.null();
  else
    w.value(rec.component_series);
  w.key("component_duty");
  if (rec.component_duty)
    w.word(std::string_view(&*rec.component_duty, 1));
  else
    w.null();
  w.key("bearing_series");
  w.begin_array();
  for (const char& digit : rec.bearing_series) w.word(std::string_view(&digit, 1));
  w.end_array();
  w.member("vertical_conveyor", rec.vertical_conveyor);
  w.member("consult_manufacturer", rec.consult_manufacturer);
  w.end_object();

  w.key("data_status");
  if (r.data_status == DataStatus::none)
    w.null();
  else
    w.word(to_code(r.data_status));
  w.key("summary");
  w.begin_object();
  w.member("complete", r.complete);
  w.member("design_density_outside_range", r.design_density_outside_range);
  w.end_object();
  w.end_object();
}

void write_candidate(JsonWriter& w, const CandidateResult& c) {
  w.begin_object();
  w.member("diameter_in", c.diameter_in);
  w.member("pipe_od_in", c.pipe_od_in);
  w.member("radial_clearance_in", c.radial_clearance_in);
  w.member("capacity_1rpm_ft3_h", c.capacity_1rpm_ft3_h);
  w.member("required_rpm", c.required_rpm);
  w.member("recommended_rpm", c.recommended_rpm);
  w.member("table_max_rpm", c.table_max_rpm);
  w.member("allowable_max_rpm", c.allowable_max_rpm);
  w.member("maximum_lump_in", c.maximum_lump_in);
  w.member("lump_ok", c.lump_ok);
  w.member("speed_ok", c.speed_ok);
  w.member("passes", c.passes);
  w.end_object();
}

void write_step2(JsonWriter& w, const ScrewConveyorApp& app) {
  const Step2Result& r = app.step2.result();
  w.begin_object();
  w.key("results");
  w.begin_object();
  w.member("required_mass_kg_h", r.duty.mass_kg_h);
  w.member("required_volume_m3_h", r.duty.volume_m3_h);
  w.member("base_volume_m3_h", r.base_volume_m3_h);
  w.member("vertical_lift_m", r.vertical_lift_m);
  w.member("cf1", r.cf1);
  w.member("cf2", r.cf2);
  w.member("cf3", r.cf3);
  w.member("inclination_efficiency", r.eta);
  w.member("equivalent_capacity_m3_h", r.equivalent_capacity_m3_h);
  w.member("equivalent_capacity_ft3_h", r.equivalent_capacity_ft3_h);
  w.member("selected_diameter_in", r.selected_diameter_in);
  w.member("operating_rpm", app.step2.operating_speed_rpm());
  if (r.selected_results) {
    const SelectedStep2Results& s = *r.selected_results;
    w.member("required_rpm", s.required_rpm);
    w.member("horizontal_reference_rpm", s.horizontal_reference_rpm);
    w.member("inclination_rpm_increase_pct", s.inclination_rpm_increase_pct);
    w.member("allowable_max_rpm", s.allowable_max_rpm);
    w.member("capacity_margin_pct", s.capacity_margin_pct);
    w.member("speed_margin_pct", s.speed_margin_pct);
  }
  w.end_object();
  w.key("candidates");
  w.begin_array();
  for (const CandidateResult& c : r.candidates) write_candidate(w, c);
  w.end_array();
  w.end_object();
}

// {"results": {name: value, ...}}, or null when the step has no results.
template <class Results>
void write_results(JsonWriter& w, std::string_view step, const Results* results) {
  w.key(step);
  if (!results) {
    w.null();
    return;
  }
  w.begin_object();
  w.key("results");
  w.begin_object();
  for (const auto& [name, value] : results->to_entries()) w.member(name, value);
  w.end_object();
  w.end_object();
}

struct RowStatus {
  int step;
  const ValidationRow* row;
};

void collect_rows(int step, const std::vector<ValidationRow>& rows, std::vector<RowStatus>& all) {
  for (const ValidationRow& row : rows) all.push_back({step, &row});
}

void write_rows(JsonWriter& w, std::string_view name, const std::vector<RowStatus>& rows,
                bool failing_only) {
  w.key(name);
  w.begin_array();
  for (const RowStatus& r : rows) {
    const CheckStatus status = r.row->status.status();
    if (failing_only && status != CheckStatus::required) continue;
    // Many rows per design, each the same three members: written in pieces.
    const char step = static_cast<char>('0' + r.step);
    w.begin_raw_element();
    w.raw("{\"step\":");
    w.raw(std::string_view(&step, 1));
    w.raw(",\"key\":\"");
    w.raw(r.row->key);
    w.raw("\",\"status\":\"");
    w.raw(to_code(status));
    w.raw("\"}");
  }
  w.end_array();
}

}  // namespace

std::string design_results_json(const ScrewConveyorApp& app, const std::string& source, int line) {
  const DesignState& st = app.state();
  const int stop = design_stop_step(app);
  std::string out;
  JsonWriter w(out);
  w.begin_object();
  w.member("source", source);
  w.key("line");
  if (line > 0)
    w.value(line);
  else
    w.null();
  w.member("status", stop > 5 ? "complete" : "stopped");
  w.key("stopped_at_step");
  if (stop > 5)
    w.null();
  else
    w.value(stop);
  w.key("step1");
  write_step1(w, app);
  const bool step2_open = app.reached(2);
  w.key("step2");
  if (step2_open)
    write_step2(w, app);
  else
    w.null();
  const bool step3_open = app.reached(3);
  write_results(w, "step3", step3_open && st.step3_results ? &*st.step3_results : nullptr);
  write_results(w, "step4", st.step4_results ? &*st.step4_results : nullptr);
  write_results(w, "step5", st.step5_results ? &*st.step5_results : nullptr);
  std::vector<RowStatus> rows;
  collect_rows(1, app.step1.screen().validation_rows, rows);
  if (step2_open) collect_rows(2, app.step2.screen().validation_rows, rows);
  if (step3_open) collect_rows(3, app.step3.screen().validation_rows, rows);
  if (app.reached(4)) collect_rows(4, app.step4.screen().validation_rows, rows);
  if (app.reached(5)) collect_rows(5, app.step5.screen().validation_rows, rows);
  write_rows(w, "validation", rows, /*failing_only=*/false);
  write_rows(w, "failing", rows, /*failing_only=*/true);
  w.end_object();
  w.finish();
  return out;
}

}  // namespace orvan
