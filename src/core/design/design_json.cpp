// Design documents as JSON. The reader walks the whole document with the path of each
// value at hand, so that a problem names the exact value ("step2.length_m").

#include "core/design/design_json.h"

#include <simdjson.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "core/i18n/catalogue.h"
#include "core/i18n/options.h"
#include "core/steps/step2/step2_tables.h"

namespace orvan {

using Json = nlohmann::ordered_json;

std::string DesignError::text(std::string_view language) const {
  return tr(language, key, {{"name", name}});
}

// ---- writing ----

namespace {

std::string key(const InputNumber& input) { return std::string(input.member); }

// An option as a document writes it: its code, empty for no choice yet.
template <class E>
std::string code(E option) {
  return std::string(to_code(option));
}

// What a document without the members "manual", "custom" and "code_note" means: a named
// material not from a table was entered by hand, an unnamed modified one is the custom
// entry, an empty code the program's note.
bool default_custom_entry(const DesignStep1& s) {
  return !s.from_table && s.material_name.empty() && s.user_modified;
}
bool default_manual_entry(const DesignStep1& s) {
  return !s.from_table && (!s.material_name.empty() || default_custom_entry(s));
}
bool default_code_note(const DesignStep1& s) { return s.material_code.empty(); }

Json step1_json(const DesignStep1& s) {
  Json j;
  j["material"] = {{"name", s.material_name},
                   {"code", s.material_code},
                   {"from_table", s.from_table},
                   {"modified", s.user_modified}};
  // Written only where they say more than the members above (see read_step1), so that
  // documents without them read as they always did.
  Json& m = j["material"];
  if (!s.record_name.empty()) m["record"] = s.record_name;
  if (s.manual_entry != default_manual_entry(s)) m["manual"] = s.manual_entry;
  if (s.custom_entry != default_custom_entry(s)) m["custom"] = s.custom_entry;
  if (s.code_note != default_code_note(s)) m["code_note"] = s.code_note;
  if (!s.reference_particle.empty()) m["reference_particle"] = s.reference_particle;
  if (!s.recommended_mf.empty()) m["recommended_mf"] = s.recommended_mf;
  j[key(step1_input::particle_mm)] =
      s.internal_particle_mm ? Json(*s.internal_particle_mm) : Json(nullptr);
  j["particle_mode"] = code(s.particle_mode_code);
  j["contains_lumps"] = s.contains_lumps;
  j["lump_behavior"] = code(s.lump_behavior_code);
  j["lump_class"] = code(s.lump_class_code);
  j[key(step1_input::density_min)] = s.internal_density_min_kg_m3;
  j[key(step1_input::density_max)] = s.internal_density_max_kg_m3;
  j[key(step1_input::density_design)] = s.internal_density_design_kg_m3;
  j["density_source"] = code(s.density_source_code);
  j["flow"] = code(s.flow_code);
  j[key(step1_input::angle_repose)] = s.angle_repose_deg;
  j["abrasion"] = code(s.abrasion_code);
  j["corrosion"] = code(s.corrosion_code);
  j["trough"] = code(s.trough_code);
  j[key(step1_input::trough_percent)] = s.trough_percent;
  j["mf_source"] = code(s.mf_source_code);
  j[key(step1_input::material_factor)] = s.material_factor;
  j["special_codes"] = s.special_codes;
  j["special_review"] = s.special_review;
  return j;
}

Json step2_json(const DesignStep2& s) {
  return {{"conveyor_type", code(s.conveyor_type_code)},
          {"capacity_basis", code(s.capacity_basis_code)},
          {key(step2_input::required_mass), s.internal_required_mass_kg_h},
          {key(step2_input::required_volume), s.internal_required_volume_m3_h},
          {key(step2_input::design_factor), s.design_factor},
          {key(step2_input::length), s.internal_conveyor_length_m},
          {key(step2_input::inclination), s.inclination_deg},
          {key(step2_input::tip_clearance), s.internal_tip_clearance_mm},
          {"housing", code(s.housing_code)},
          {"pitch", code(s.pitch_code)},
          {key(step2_input::pitch_ratio), s.pitch_ratio},
          {"flight", code(s.flight_code)},
          {key(step2_input::paddles), s.paddle_count},
          {"speed_class", code(s.speed_class_code)},
          {key(step2_input::user_rpm_limit), s.user_rpm_limit},
          {"selection_mode", code(s.selection_mode_code)},
          {key(step2_input::diameter), s.selected_diameter_in},
          {key(step2_input::operating_rpm), s.operating_rpm},
          {"incline_close_review", s.incline_close_review},
          {"incline_hanger_review", s.incline_hanger_review},
          {"incline_buildup_review", s.incline_buildup_review},
          {"incline_manufacturer_review", s.incline_manufacturer_review},
          {"review", s.review}};
}

Json step3_json(const DesignStep3& s) {
  Json drives = Json::array();
  for (const option::Drive drive : s.drive_mechanisms) drives.push_back(code(drive));
  return {{key(step3_input::power_density), s.internal_power_density_kg_m3},
          {"bearing", code(s.bearing_code)},
          {"efficiency_mode", code(s.efficiency_mode_code)},
          {key(step3_input::manual_efficiency), s.manual_efficiency},
          {"drive_mechanism", code(s.drive_mechanism_code)},
          {"drive_mechanisms", std::move(drives)},
          {"motor_mode", code(s.motor_mode_code)},
          {key(step3_input::motor), s.internal_selected_motor_kw},
          {"review", s.review}};
}

Json step4_json(const DesignStep4& s) {
  return {{"joint", code(s.joint_code)},
          {"bolt_grade", code(s.bolt_grade_code)},
          {key(step4_input::bolt_count), s.bolt_count},
          {"removable_key", code(s.removable_key_code)},
          {"shaft_material", code(s.shaft_material_code)},
          {key(step4_input::section_count), s.section_count},
          {"review", s.review}};
}

Json step5_json(const DesignStep5& s) {
  return {{"component_series", code(s.component_series_code)},
          {"screw_construction", code(s.screw_construction_code)},
          {"deflection_mode", code(s.deflection_mode_code)},
          {key(step5_input::span), s.internal_unsupported_span_m},
          {key(step5_input::screw_weight), s.internal_screw_weight_kg},
          {key(step5_input::elastic_modulus), s.internal_elastic_modulus_pa},
          {key(step5_input::lower_temp), s.internal_lower_temp_c},
          {key(step5_input::upper_temp), s.internal_upper_temp_c},
          {"screw_material", code(s.screw_material_code)},
          {"trough_material", code(s.trough_material_code)},
          {"fixed_end", code(s.fixed_end_code)},
          {key(step5_input::expansion_allowance), s.internal_expansion_allowance_m},
          {"hardfacing", s.hardfacing},
          {"liner", s.liner},
          {"wide_clearance", s.wide_clearance},
          {"rider_bars", s.rider_bars},
          {"wear_review", s.wear_review},
          {"enclosure", code(s.enclosure_code)},
          {"seal", code(s.seal_code)},
          {"review", s.review},
          {"completed", s.completed}};
}

Json project_json(const ProjectInfo& p) {
  return {{"name", p.name},         {"item", p.item}, {"customer", p.customer},
          {"engineer", p.engineer}, {"date", p.date}, {"revision", p.revision},
          {"notes", p.notes}};
}

Json document_json(const DesignDocument& d) {
  Json j;
  j["format"] = DESIGN_FORMAT_NAME;
  j["version"] = DESIGN_FORMAT_VERSION;
  j["language"] = d.language;
  j["unit_system"] = d.unit_system;
  if (!d.project.empty()) j["project"] = project_json(d.project);
  if (d.include_alternatives) j["include_alternatives"] = true;
  j["step1"] = step1_json(d.step1);
  if (d.step2) j["step2"] = step2_json(*d.step2);
  if (d.step3) j["step3"] = step3_json(*d.step3);
  if (d.step4) j["step4"] = step4_json(*d.step4);
  if (d.step5) j["step5"] = step5_json(*d.step5);
  return j;
}

}  // namespace

std::string design_to_json(const DesignDocument& doc) {
  return document_json(doc).dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
}

std::string design_to_json_line(const DesignDocument& doc) {
  return document_json(doc).dump(-1, ' ', false, Json::error_handler_t::strict);
}

// ---- reading ----

namespace {

// How deep values may nest in a design document: a design needs three levels; a deeper text
// is refused before anything recurses through it.
constexpr int MAX_DEPTH = 64;

struct Failed {
  DesignError error;
};

[[noreturn]] void fail(std::string key, std::string name = {}) {
  throw Failed{{std::move(key), std::move(name)}};
}

std::string quoted(const std::string& field) { return "“" + field + "”"; }

std::string number_text(double v) { return fmt::format("{}", v); }

using Value = simdjson::dom::element;
using simdjson::dom::element_type;

// Whole numbers are integers wherever they fit 64 bits, as the format has always read them.
bool is_integer(Value v) {
  return v.type() == element_type::INT64 || v.type() == element_type::UINT64;
}
// Nothing for a whole number beyond a 64-bit integer: it is out of every range.
std::optional<std::int64_t> integer_of(Value v) {
  if (v.type() == element_type::UINT64) {
    const std::uint64_t u = v.get_uint64().value_unsafe();
    if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  return v.get_int64().value_unsafe();
}
// A whole number as the file writes it.
std::string integer_text(Value v) {
  if (v.type() == element_type::UINT64) return std::to_string(v.get_uint64().value_unsafe());
  return std::to_string(v.get_int64().value_unsafe());
}
std::string text_of(Value v) { return std::string(v.get_string().value_unsafe()); }

void type_error(const std::string& field, const char* type) {
  fail(std::string("design_error_type_") + type, quoted(field));
}
void option_error(const std::string& field, const std::string& value) {
  fail("design_error_option", field + " = “" + value + "”");
}
// Interval notation reads the same in every language.
void range_error(const std::string& field, const std::string& value, double min, double max) {
  fail("design_error_range",
       fmt::format("{} = {} ∉ [{}, {}]", field, value, number_text(min), number_text(max)));
}

// One JSON object being read: every member must be read exactly once, and a member the
// format does not know is an error (a misspelt name would otherwise be silently ignored).
class ObjectReader {
 public:
  ObjectReader(Value j, std::string path) : path_(std::move(path)) {
    if (!j.is_object()) type_error(path_.empty() ? "(document)" : path_, "object");
    const simdjson::dom::object object = j.get_object().value_unsafe();
    members_.reserve(object.size());
    for (const simdjson::dom::key_value_pair member : object)
      members_.push_back({member.key, member.value, false});
  }

  std::string field(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  }
  bool has(std::string_view name) const { return find(name) != members_.size(); }
  Value get(std::string_view name) {
    const std::size_t i = find(name);
    if (i == members_.size()) fail("design_error_missing", quoted(field(name)));
    members_[i].seen = true;
    next_ = i + 1;
    return members_[i].value;
  }

  double number(std::string_view name, double min, double max) {
    const Value v = get(name);
    if (!v.is_number()) type_error(field(name), "number");
    const double x = v.get_double().value_unsafe();
    if (!std::isfinite(x) || x < min || x > max) range_error(field(name), number_text(x), min, max);
    return x;
  }
  // A numeric input: its member, within its field's bounds in the stored unit.
  double number(const InputNumber& input) {
    return number(input.member, input.stored_min(), input.stored_max());
  }
  std::optional<double> optional_number(const InputNumber& input) {
    if (get(input.member).is_null()) return std::nullopt;
    return number(input);
  }
  int integer(std::string_view name, int min, int max) {
    const Value v = get(name);
    if (!is_integer(v)) type_error(field(name), "integer");
    const std::optional<std::int64_t> x = integer_of(v);
    if (!x || *x < min || *x > max) range_error(field(name), integer_text(v), min, max);
    return static_cast<int>(*x);
  }
  int integer(const InputNumber& input) {
    return integer(input.member, static_cast<int>(input.metric.min),
                   static_cast<int>(input.metric.max));
  }
  bool boolean(std::string_view name) {
    const Value v = get(name);
    if (!v.is_bool()) type_error(field(name), "boolean");
    return v.get_bool().value_unsafe();
  }
  std::string text(std::string_view name) {
    const Value v = get(name);
    if (!v.is_string()) type_error(field(name), "text");
    return text_of(v);
  }
  // An option of list E, by its code.
  template <OptionEnum E>
  E option(std::string_view name) {
    const std::string c = text(name);
    const std::optional<E> value = from_code<E>(c);
    if (!value) option_error(field(name), c);
    return *value;
  }
  // An option the model may not have yet: an empty code is no choice.
  template <OptionEnum E>
  std::optional<E> optional_option(std::string_view name) {
    const std::string c = text(name);
    if (c.empty()) return std::nullopt;
    const std::optional<E> value = from_code<E>(c);
    if (!value) option_error(field(name), c);
    return value;
  }
  std::vector<std::string> texts(std::string_view name) {
    const Value v = get(name);
    if (!v.is_array()) type_error(field(name), "list");
    const simdjson::dom::array items = v.get_array().value_unsafe();
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const Value item : items) {
      if (!item.is_string())
        type_error(field(name) + "[" + std::to_string(out.size()) + "]", "text");
      out.push_back(text_of(item));
    }
    return out;
  }
  // Call after the last read: any member left over is unknown.
  void finish() const {
    for (const Member& m : members_)
      if (!m.seen) fail("design_error_unknown", quoted(field(m.key)));
  }

 private:
  struct Member {
    std::string_view key;
    Value value;
    bool seen;
  };

  // Members are mostly read in the order they are written: the search starts after the
  // member read last.
  std::size_t find(std::string_view name) const {
    const std::size_t count = members_.size();
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t i = (next_ + k) % count;
      if (members_[i].key == name) return i;
    }
    return count;
  }

  std::string path_;
  std::vector<Member> members_;
  std::size_t next_ = 0;
};

DesignStep1 read_step1(ObjectReader& r) {
  DesignStep1 s;
  {
    ObjectReader m(r.get("material"), r.field("material"));
    s.material_name = m.text("name");
    s.material_code = m.text("code");
    s.from_table = m.boolean("from_table");
    s.user_modified = m.boolean("modified");
    if (m.has("record")) s.record_name = m.text("record");
    s.manual_entry = m.has("manual") ? m.boolean("manual") : default_manual_entry(s);
    s.custom_entry = m.has("custom") ? m.boolean("custom") : default_custom_entry(s);
    s.code_note = m.has("code_note") ? m.boolean("code_note") : default_code_note(s);
    if (m.has("reference_particle")) s.reference_particle = m.text("reference_particle");
    if (m.has("recommended_mf")) s.recommended_mf = m.text("recommended_mf");
    m.finish();
  }
  s.internal_particle_mm = r.optional_number(step1_input::particle_mm);
  s.particle_mode_code = r.option<option::ParticleMode>("particle_mode");
  s.contains_lumps = r.boolean("contains_lumps");
  s.lump_behavior_code = r.option<option::LumpBehavior>("lump_behavior");
  s.lump_class_code = r.optional_option<option::LumpClass>("lump_class");
  s.internal_density_min_kg_m3 = r.number(step1_input::density_min);
  s.internal_density_max_kg_m3 = r.number(step1_input::density_max);
  s.internal_density_design_kg_m3 = r.number(step1_input::density_design);
  s.density_source_code = r.option<option::DensitySource>("density_source");
  s.flow_code = r.optional_option<option::Flow>("flow");
  s.angle_repose_deg = r.number(step1_input::angle_repose);
  s.abrasion_code = r.optional_option<option::Abrasion>("abrasion");
  s.corrosion_code = r.optional_option<option::Corrosion>("corrosion");
  s.trough_code = r.optional_option<option::Trough>("trough");
  s.trough_percent = r.number(step1_input::trough_percent);
  s.mf_source_code = r.option<option::MfSource>("mf_source");
  s.material_factor = r.number(step1_input::material_factor);
  const auto& known = special_characteristic_codes();
  for (std::string& c : r.texts("special_codes")) {
    if (std::find(known.begin(), known.end(), c) == known.end())
      option_error(r.field("special_codes"), c);
    s.special_codes.insert(std::move(c));
  }
  s.special_review = r.boolean("special_review");
  return s;
}

DesignStep2 read_step2(ObjectReader& r) {
  DesignStep2 s;
  s.conveyor_type_code = r.option<option::ConveyorType>("conveyor_type");
  s.capacity_basis_code = r.option<option::CapacityBasis>("capacity_basis");
  // The capacity of the basis is the engineer's, within its field's range; the other is
  // worked out from it and the design density, so any flow a density can give is taken.
  const bool by_volume = s.capacity_basis_code == option::CapacityBasis::volume;
  const auto capacity = [&r](const InputNumber& input, bool entered) {
    return entered ? r.number(input)
                   : r.number(input.member, 0.0, std::numeric_limits<double>::max());
  };
  s.internal_required_mass_kg_h = capacity(step2_input::required_mass, !by_volume);
  s.internal_required_volume_m3_h = capacity(step2_input::required_volume, by_volume);
  s.design_factor = r.number(step2_input::design_factor);
  s.internal_conveyor_length_m = r.number(step2_input::length);
  s.inclination_deg = r.number(step2_input::inclination);
  s.internal_tip_clearance_mm = r.number(step2_input::tip_clearance);
  s.housing_code = r.option<option::Housing>("housing");
  s.pitch_code = r.option<option::Pitch>("pitch");
  s.pitch_ratio = r.number(step2_input::pitch_ratio);
  s.flight_code = r.option<option::Flight>("flight");
  s.paddle_count = r.integer(step2_input::paddles);
  s.speed_class_code = r.optional_option<option::SpeedClass>("speed_class");
  s.user_rpm_limit = r.number(step2_input::user_rpm_limit);
  s.selection_mode_code = r.option<option::SelectionMode>("selection_mode");
  s.selected_diameter_in = r.integer(step2_input::diameter);
  if (s.selected_diameter_in != 0 &&
      std::find(STANDARD_DIAMETERS_IN.begin(), STANDARD_DIAMETERS_IN.end(),
                s.selected_diameter_in) == STANDARD_DIAMETERS_IN.end())
    option_error(r.field("diameter_in"), std::to_string(s.selected_diameter_in));
  s.operating_rpm = r.number(step2_input::operating_rpm);
  s.incline_close_review = r.boolean("incline_close_review");
  s.incline_hanger_review = r.boolean("incline_hanger_review");
  s.incline_buildup_review = r.boolean("incline_buildup_review");
  s.incline_manufacturer_review = r.boolean("incline_manufacturer_review");
  s.review = r.boolean("review");
  return s;
}

DesignStep3 read_step3(ObjectReader& r) {
  DesignStep3 s;
  s.internal_power_density_kg_m3 = r.number(step3_input::power_density);
  s.bearing_code = r.option<option::Bearing>("bearing");
  s.efficiency_mode_code = r.option<option::EfficiencyMode>("efficiency_mode");
  s.manual_efficiency = r.number(step3_input::manual_efficiency);
  s.drive_mechanism_code = r.option<option::Drive>("drive_mechanism");
  for (const std::string& c : r.texts("drive_mechanisms")) {
    const std::optional<option::Drive> drive = from_code<option::Drive>(c);
    if (!drive) option_error(r.field("drive_mechanisms"), c);
    s.drive_mechanisms.push_back(*drive);
  }
  s.motor_mode_code = r.option<option::MotorMode>("motor_mode");
  s.internal_selected_motor_kw = r.number(step3_input::motor);
  s.review = r.boolean("review");
  return s;
}

DesignStep4 read_step4(ObjectReader& r) {
  DesignStep4 s;
  s.joint_code = r.option<option::Joint>("joint");
  s.bolt_grade_code = r.option<option::BoltGrade>("bolt_grade");
  s.bolt_count = r.integer(step4_input::bolt_count);
  s.removable_key_code = r.option<option::YesNo>("removable_key");
  s.shaft_material_code = r.option<option::ShaftMaterial>("shaft_material");
  s.section_count = r.integer(step4_input::section_count);
  s.review = r.boolean("review");
  return s;
}

DesignStep5 read_step5(ObjectReader& r) {
  DesignStep5 s;
  s.component_series_code = r.option<option::ComponentSeries>("component_series");
  s.screw_construction_code = r.option<option::ScrewConstruction>("screw_construction");
  s.deflection_mode_code = r.option<option::DeflectionMode>("deflection_mode");
  s.internal_unsupported_span_m = r.number(step5_input::span);
  s.internal_screw_weight_kg = r.number(step5_input::screw_weight);
  s.internal_elastic_modulus_pa = r.number(step5_input::elastic_modulus);
  s.internal_lower_temp_c = r.number(step5_input::lower_temp);
  s.internal_upper_temp_c = r.number(step5_input::upper_temp);
  s.screw_material_code = r.option<option::ExpansionMaterial>("screw_material");
  s.trough_material_code = r.option<option::ExpansionMaterial>("trough_material");
  s.fixed_end_code = r.option<option::FixedEnd>("fixed_end");
  s.internal_expansion_allowance_m = r.number(step5_input::expansion_allowance);
  s.hardfacing = r.boolean("hardfacing");
  s.liner = r.boolean("liner");
  s.wide_clearance = r.boolean("wide_clearance");
  s.rider_bars = r.boolean("rider_bars");
  s.wear_review = r.boolean("wear_review");
  s.enclosure_code = r.option<option::Enclosure>("enclosure");
  s.seal_code = r.option<option::Seal>("seal");
  s.review = r.boolean("review");
  s.completed = r.boolean("completed");
  return s;
}

ProjectInfo read_project(ObjectReader& r) {
  ProjectInfo p;
  p.name = r.text("name");
  p.item = r.text("item");
  p.customer = r.text("customer");
  p.engineer = r.text("engineer");
  p.date = r.text("date");
  p.revision = r.text("revision");
  p.notes = r.text("notes");
  return p;
}

template <class T>
std::optional<T> read_step(ObjectReader& doc, const char* name, T (*read)(ObjectReader&),
                           bool previous_present) {
  if (!doc.has(name)) return std::nullopt;
  if (!previous_present) fail("design_error_gap", quoted(name));
  ObjectReader r(doc.get(name), name);
  T s = read(r);
  r.finish();
  return s;
}

DesignDocument read_document(Value j) {
  if (!j.is_object()) fail("design_error_format");
  ObjectReader doc(j, "");
  // Format and version first: a newer file must say so rather than fail on a new member.
  if (!doc.has("format") || !doc.get("format").is_string() ||
      text_of(doc.get("format")) != DESIGN_FORMAT_NAME)
    fail("design_error_format");
  const Value version = doc.get("version");
  if (!is_integer(version)) type_error("version", "version");
  const std::optional<std::int64_t> written = integer_of(version);
  if (written && *written < 1) type_error("version", "version");
  if (!written || *written > DESIGN_FORMAT_VERSION)
    fail("design_error_version", integer_text(version));
  DesignDocument d;
  d.language = doc.text("language");
  if (!is_language(d.language)) option_error("language", d.language);
  d.unit_system = doc.text("unit_system");
  if (d.unit_system != "metric" && d.unit_system != "imperial")
    option_error("unit_system", d.unit_system);
  // Project information came later: a document without it is as good as one with it.
  if (doc.has("project")) {
    ObjectReader r(doc.get("project"), "project");
    d.project = read_project(r);
    r.finish();
  }
  if (doc.has("include_alternatives")) d.include_alternatives = doc.boolean("include_alternatives");
  {
    ObjectReader r(doc.get("step1"), "step1");
    d.step1 = read_step1(r);
    r.finish();
  }
  d.step2 = read_step(doc, "step2", read_step2, true);
  d.step3 = read_step(doc, "step3", read_step3, d.step2.has_value());
  d.step4 = read_step(doc, "step4", read_step4, d.step3.has_value());
  d.step5 = read_step(doc, "step5", read_step5, d.step4.has_value());
  doc.finish();
  return d;
}

}  // namespace

namespace {

// Where the first container opens that nests deeper than a design may: a plain walk over
// the bytes that only follows strings. It is exact wherever the text before it is JSON,
// and the library reads that part first and names any earlier fault.
std::size_t too_deep_at(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > MAX_DEPTH) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// The library's reading without its tree: the first syntax fault, a number beyond a
// double, or a member given twice (the library would keep only the last), named with its
// path. The tree is built only for a text that passes, so it is never deeper than allowed.
class CheckingSax : public nlohmann::json_sax<Json> {
 public:
  enum class Fault { none, syntax, number, duplicate, depth };
  Fault fault = Fault::none;
  std::size_t offset = 0;  // syntax, number: the byte where the reader stopped
  std::string number;      // the number's text
  std::string path;        // duplicate: the member

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    Frame& f = frames_.back();
    f.key = name;
    if (!f.names.insert(name).second) {
      fault = Fault::duplicate;
      path = path_here();
      return false;
    }
    return true;
  }
  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& e) override {
    if (e.id == 406) {  // out of range: the token is the number
      fault = Fault::number;
      number = last_token;
      offset = position >= last_token.size() ? position - last_token.size() : 0;
    } else {
      fault = Fault::syntax;
      offset = position > 0 ? position - 1 : 0;
    }
    return false;
  }

 private:
  struct Frame {
    bool object = false;
    std::size_t index = 0;  // arrays: the element being read
    std::string key;        // objects: the member being read
    std::set<std::string, std::less<>> names;
  };

  bool value() {
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    return true;
  }
  bool open(bool object) {
    if (frames_.size() >= static_cast<std::size_t>(MAX_DEPTH)) {
      fault = Fault::depth;
      return false;
    }
    frames_.push_back(Frame{object, 0, {}, {}});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return value();
  }
  std::string path_here() const {
    std::string out;
    for (const Frame& f : frames_) {
      if (f.object) {
        if (!out.empty()) out += '.';
        out += f.key;
      } else {
        out += "[" + std::to_string(f.index) + "]";
      }
    }
    return out;
  }

  std::vector<Frame> frames_;
};

// What the JSON library says of a text simdjson refused, in the words this program has
// always used: the first fault in the text's order (a syntax fault, a number beyond a double,
// a member given twice, a container too deep) and where it stands. Nothing when the library
// takes the text.
std::optional<DesignError> refusal(std::string_view text) {
  // The library counts bytes; people count lines and columns.
  const auto line_column = [text](std::size_t offset) {
    const std::size_t at = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    return fmt::format("{}:{}", line, column);
  };
  // The library takes a NUL byte for the end of the text and would ignore what follows:
  // it reads only up to the first NUL or the first container too deep, and what stands
  // there is refused unless the text went wrong before it.
  const std::size_t nul = text.find('\0');
  const std::size_t deep = too_deep_at(text.substr(0, nul));
  const std::size_t stop = std::min(nul, deep);
  const std::string_view readable = text.substr(0, stop);
  CheckingSax check;
  const bool read = Json::sax_parse(readable.begin(), readable.end(), &check);
  switch (check.fault) {
    case CheckingSax::Fault::none:
      break;
    case CheckingSax::Fault::number:
      return DesignError{"design_error_number", line_column(check.offset)};
    case CheckingSax::Fault::duplicate:
      return DesignError{"design_error_duplicate", (quoted)(check.path)};
    case CheckingSax::Fault::depth:  // only where the walk above was misled by a fault
    case CheckingSax::Fault::syntax:
      if (stop == std::string_view::npos || check.offset < readable.size())
        return DesignError{"design_error_syntax", line_column(check.offset)};
      break;
  }
  if (stop != std::string_view::npos) {
    if (stop == deep) return DesignError{"design_error_depth", line_column(deep)};
    return DesignError{"design_error_syntax", line_column(nul)};
  }
  if (!read) return DesignError{"design_error_syntax", line_column(0)};
  return std::nullopt;
}

// JSON reads a whole number beyond 64 bits as a decimal, which simdjson refuses to do: such
// numbers are given a fraction, so that they read as the same decimals. The text is JSON.
std::string with_wide_integers_as_decimals(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      out += c;
      if (c == '\\') {
        if (i + 1 < text.size()) out += text[++i];
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) {
      in_string = c == '"';
      out += c;
      continue;
    }
    std::size_t end = i;
    bool whole = true;
    while (end < text.size() && std::strchr("+-.eE0123456789", text[end]) != nullptr) {
      if (text[end] == '.' || text[end] == 'e' || text[end] == 'E') whole = false;
      ++end;
    }
    const std::string_view number = text.substr(i, end - i);
    out += number;
    if (whole) {
      std::int64_t signed_value = 0;
      std::uint64_t unsigned_value = 0;
      const char* const last = number.data() + number.size();
      const bool fits =
          number[0] == '-' ? std::from_chars(number.data(), last, signed_value).ec == std::errc{}
                           : std::from_chars(number.data(), last, unsigned_value).ec == std::errc{};
      if (!fits) out += ".0";
    }
    i = end - 1;
  }
  return out;
}

// A member given twice, which JSON allows but which would leave a design with only one of
// the two values: the first in the text's order, named with its path ("step2.length_m").
class DuplicateFinder {
 public:
  bool find(Value v, std::string& path) {
    frames_.clear();
    keys_.clear();
    if (!walk(v)) return false;
    path.clear();
    for (const Frame& f : frames_) {
      if (f.object) {
        if (!path.empty()) path += '.';
        path += f.key;
      } else {
        path += "[" + std::to_string(f.index) + "]";
      }
    }
    return true;
  }

 private:
  struct Frame {
    bool object;
    std::string_view key;
    std::size_t index;
  };

  static bool is_container(Value v) {
    return v.type() == element_type::OBJECT || v.type() == element_type::ARRAY;
  }

  // True, with the frames leading to it left in place, when a member is given twice. A
  // bare value (a document that is only `1` or `"x"`) has no members to give twice.
  bool walk(Value v) {
    if (!is_container(v)) return false;
    if (v.type() == element_type::OBJECT) {
      const std::size_t first = keys_.size();
      frames_.push_back({true, {}, 0});
      const simdjson::dom::object object = v.get_object().value_unsafe();
      for (const simdjson::dom::key_value_pair member : object) {
        frames_.back().key = member.key;
        if (std::find(keys_.begin() + static_cast<std::ptrdiff_t>(first), keys_.end(),
                      member.key) != keys_.end())
          return true;
        keys_.push_back(member.key);
        if (is_container(member.value) && walk(member.value)) return true;
      }
      keys_.resize(first);
    } else {
      frames_.push_back({false, {}, 0});
      const simdjson::dom::array items = v.get_array().value_unsafe();
      for (const Value item : items) {
        if (is_container(item) && walk(item)) return true;
        ++frames_.back().index;
      }
    }
    frames_.pop_back();
    return false;
  }

  std::vector<Frame> frames_;
  std::vector<std::string_view> keys_;
};

// One per thread, reused: the parser keeps its buffers between documents.
class Reader {
 public:
  Reader() {
    // The parser refuses what nests deeper than a design may, before anything recurses.
    if (parser_.allocate(4096, MAX_DEPTH + 1) != simdjson::SUCCESS) throw std::bad_alloc();
  }

  simdjson::error_code parse(std::string_view text, Value& root) {
    // The byte-order mark some editors write is not part of the JSON text.
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
    // simdjson reads past the end of the text, into padding that must be there.
    padded_.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::copy(text.begin(), text.end(), padded_.begin());
    return parser_.parse(padded_.data(), text.size(), false).get(root);
  }

  DuplicateFinder duplicates;

 private:
  simdjson::dom::parser parser_;
  std::vector<char> padded_;
};

}  // namespace

DesignReadResult design_from_json(std::string_view text) {
  thread_local Reader reader;
  Value root;
  if (reader.parse(text, root) != simdjson::SUCCESS) {
    if (std::optional<DesignError> error = refusal(text)) return *std::move(error);
    if (reader.parse(with_wide_integers_as_decimals(text), root) != simdjson::SUCCESS)
      return DesignError{"design_error_syntax", "1:1"};  // the library refused it above
  }
  try {
    return read_document(root);
  } catch (const Failed& f) {
    // A member given twice comes before any other problem. A document read whole has none:
    // the reading takes each member once and refuses any left over.
    std::string path;
    if (reader.duplicates.find(root, path))
      return DesignError{"design_error_duplicate", (quoted)(path)};
    return f.error;
  }
}

}  // namespace orvan
