#pragma once

// Coded option lists. The state stores the code, the screens and the report show the text of
// the display key in the current language; a picked text maps back to its code.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvan {

struct OptionEntry {
  std::string_view code;
  std::string_view key;
};

// The drive list carries the CEMA Table 8-1 efficiency of each mechanism.
struct DriveOption {
  std::string_view code;
  std::string_view key;
  double efficiency;
};

using OptionList = std::span<const OptionEntry>;
using DriveOptionList = std::span<const DriveOption>;

// Each list is written once, as an X-macro row per option: X(enumerator, code, display
// key). From it come the `option::` enum class used inside the program, the code written in
// design documents and the catalogue key of the text the screens show.

template <class E>
struct OptionTraits;

#define ORVAN_OPTION_ENUMERATOR(name, ...) name,
#define ORVAN_OPTION_ENTRY(name, code, key, ...) OptionEntry{code, key},
#define ORVAN_DRIVE_ENTRY(name, code, key, efficiency) DriveOption{code, key, efficiency},
#define ORVAN_OPTION_LIST(Enum, list, LIST)                                            \
  namespace option {                                                                   \
  enum class Enum : std::uint8_t { LIST(ORVAN_OPTION_ENUMERATOR) };                    \
  }                                                                                    \
  namespace option_data {                                                              \
  inline constexpr auto list = std::to_array<OptionEntry>({LIST(ORVAN_OPTION_ENTRY)}); \
  }                                                                                    \
  template <>                                                                          \
  struct OptionTraits<option::Enum> {                                                  \
    static constexpr OptionList entries = option_data::list;                           \
  };
// The drive list also carries each mechanism's efficiency; its `_entries` table is the same
// list without them, so that the generic operations accept it.
#define ORVAN_DRIVE_OPTION_LIST(Enum, list, LIST)                                     \
  ORVAN_OPTION_LIST(Enum, list##_entries, LIST)                                       \
  namespace option_data {                                                             \
  inline constexpr auto list = std::to_array<DriveOption>({LIST(ORVAN_DRIVE_ENTRY)}); \
  }

// clang-format off
#define ORVAN_PARTICLE_MODE_OPTIONS(X) \
  X(numeric, "numeric", "numeric") \
  X(irregular, "irregular", "irregular") \
  X(fibrous, "fibrous", "fibrous") \
  X(shredded, "shredded", "shredded") \
  X(scraps, "scraps", "scraps") \
  X(not_specified, "not_specified", "not_specified")

ORVAN_OPTION_LIST(ParticleMode, particle_mode, ORVAN_PARTICLE_MODE_OPTIONS)

#define ORVAN_LUMP_BEHAVIOR_OPTIONS(X) \
  X(hard, "hard", "hard") \
  X(degradable, "degradable", "degradable") \
  X(easily_broken, "easily_broken", "easily_broken") \
  X(not_applicable, "not_applicable", "not_applicable")

ORVAN_OPTION_LIST(LumpBehavior, lump_behavior, ORVAN_LUMP_BEHAVIOR_OPTIONS)

#define ORVAN_LUMP_CLASS_OPTIONS(X) \
  X(class1, "1", "class1") \
  X(class2, "2", "class2") \
  X(class3, "3", "class3")

ORVAN_OPTION_LIST(LumpClass, lump_class, ORVAN_LUMP_CLASS_OPTIONS)

#define ORVAN_DENSITY_SOURCE_OPTIONS(X) \
  X(table, "table", "selected_from_table") \
  X(laboratory, "laboratory", "laboratory") \
  X(plant, "plant", "plant") \
  X(estimate, "estimate", "estimate")

ORVAN_OPTION_LIST(DensitySource, density_source, ORVAN_DENSITY_SOURCE_OPTIONS)

#define ORVAN_FLOW_OPTIONS(X) \
  X(class_i, "I", "flow_I") \
  X(class_ii, "II", "flow_II") \
  X(class_iii, "III", "flow_III") \
  X(class_iv, "IV", "flow_IV")

ORVAN_OPTION_LIST(Flow, flow, ORVAN_FLOW_OPTIONS)

#define ORVAN_ABRASION_OPTIONS(X) \
  X(class_i, "I", "abrasion_I") \
  X(class_ii, "II", "abrasion_II") \
  X(class_iii, "III", "abrasion_III")

ORVAN_OPTION_LIST(Abrasion, abrasion, ORVAN_ABRASION_OPTIONS)

#define ORVAN_CORROSION_OPTIONS(X) \
  X(class_i, "I", "corrosion_I") \
  X(class_ii, "II", "corrosion_II") \
  X(class_iii, "III", "corrosion_III")

ORVAN_OPTION_LIST(Corrosion, corrosion, ORVAN_CORROSION_OPTIONS)

// The CEMA speed classes are the four standard trough-loading categories, with the same texts.
#define ORVAN_SPEED_CLASS_OPTIONS(X) \
  X(c15, "15", "trough_15") \
  X(c30A, "30A", "trough_30A") \
  X(c30B, "30B", "trough_30B") \
  X(c45, "45", "trough_45")
#define ORVAN_TROUGH_OPTIONS(X) ORVAN_SPEED_CLASS_OPTIONS(X) X(custom, "custom", "trough_custom")

ORVAN_OPTION_LIST(Trough, trough, ORVAN_TROUGH_OPTIONS)

#define ORVAN_MF_SOURCE_OPTIONS(X) \
  X(table, "table", "selected_from_table") \
  X(user, "user", "user_defined") \
  X(laboratory, "laboratory", "laboratory") \
  X(operational, "operational", "operational") \
  X(manufacturer, "manufacturer", "manufacturer")

ORVAN_OPTION_LIST(MfSource, mf_source, ORVAN_MF_SOURCE_OPTIONS)

#define ORVAN_CONVEYOR_TYPE_OPTIONS(X) \
  X(shafted, "shafted", "standard_shafted") \
  X(feeder, "feeder", "screw_feeder") \
  X(shaftless, "shaftless", "shaftless")

ORVAN_OPTION_LIST(ConveyorType, conveyor_type, ORVAN_CONVEYOR_TYPE_OPTIONS)

#define ORVAN_CAPACITY_BASIS_OPTIONS(X) \
  X(mass, "mass", "mass_capacity") \
  X(volume, "volume", "volume_capacity")

ORVAN_OPTION_LIST(CapacityBasis, capacity_basis, ORVAN_CAPACITY_BASIS_OPTIONS)

#define ORVAN_HOUSING_OPTIONS(X) \
  X(u, "u", "u_trough") \
  X(tubular, "tubular", "tubular")

ORVAN_OPTION_LIST(Housing, housing, ORVAN_HOUSING_OPTIONS)

#define ORVAN_PITCH_OPTIONS(X) \
  X(standard, "standard", "standard_pitch") \
  X(short_pitch, "short", "short_pitch") \
  X(half_pitch, "half", "half_pitch") \
  X(long_pitch, "long", "long_pitch") \
  X(custom, "custom", "custom_pitch")

ORVAN_OPTION_LIST(Pitch, pitch, ORVAN_PITCH_OPTIONS)

#define ORVAN_FLIGHT_OPTIONS(X) \
  X(standard, "standard", "standard_flight") \
  X(cut, "cut", "cut_flight") \
  X(cut_folded, "cut_folded", "cut_folded") \
  X(ribbon, "ribbon", "ribbon_flight")

ORVAN_OPTION_LIST(Flight, flight, ORVAN_FLIGHT_OPTIONS)

#define ORVAN_SELECTION_MODE_OPTIONS(X) \
  X(automatic, "auto", "automatic") \
  X(manual, "manual", "manual")

ORVAN_OPTION_LIST(SelectionMode, selection_mode, ORVAN_SELECTION_MODE_OPTIONS)
ORVAN_OPTION_LIST(SpeedClass, speed_class, ORVAN_SPEED_CLASS_OPTIONS)

#define ORVAN_BEARING_OPTIONS(X) \
  X(none, "none", "no_hanger") \
  X(ball, "ball", "bearing_ball") \
  X(babbitt, "babbitt", "bearing_babbitt") \
  X(bronze, "bronze", "bearing_bronze") \
  X(graphite, "graphite", "bearing_graphite") \
  X(phenolic, "phenolic", "bearing_phenolic") \
  X(oil_bronze, "oil_bronze", "bearing_oil_bronze") \
  X(oil_wood, "oil_wood", "bearing_oil_wood") \
  X(plastic, "plastic", "bearing_plastic") \
  X(nylon, "nylon", "bearing_nylon") \
  X(teflon, "teflon", "bearing_teflon") \
  X(hard_iron, "hard_iron", "bearing_hard_iron") \
  X(alloy_sleeve, "alloy_sleeve", "bearing_alloy_sleeve")

ORVAN_OPTION_LIST(Bearing, bearing, ORVAN_BEARING_OPTIONS)

#define ORVAN_EFFICIENCY_MODE_OPTIONS(X) \
  X(mechanisms, "mechanisms", "eff_from_mechanisms") \
  X(manual, "manual", "eff_manual")

ORVAN_OPTION_LIST(EfficiencyMode, efficiency_mode, ORVAN_EFFICIENCY_MODE_OPTIONS)

#define ORVAN_MOTOR_MODE_OPTIONS(X) \
  X(automatic, "auto", "motor_auto") \
  X(manual, "manual", "motor_manual")

ORVAN_OPTION_LIST(MotorMode, motor_mode, ORVAN_MOTOR_MODE_OPTIONS)

#define ORVAN_DRIVE_OPTIONS(X) \
  X(vbelt, "vbelt", "drive_vbelt", 0.94) \
  X(chain_open, "chain_open", "drive_chain_open", 0.93) \
  X(chain_oil, "chain_oil", "drive_chain_oil", 0.94) \
  X(helical_single, "helical_single", "drive_helical_single", 0.95) \
  X(helical_double, "helical_double", "drive_helical_double", 0.94) \
  X(helical_triple, "helical_triple", "drive_helical_triple", 0.93) \
  X(shaft_single, "shaft_single", "drive_shaft_single", 0.95) \
  X(shaft_double, "shaft_double", "drive_shaft_double", 0.94) \
  X(worm_low, "worm_low", "drive_worm_low", 0.9) \
  X(worm_medium, "worm_medium", "drive_worm_medium", 0.7) \
  X(worm_high, "worm_high", "drive_worm_high", 0.5) \
  X(bevel_enclosed, "bevel_enclosed", "drive_bevel_enclosed", 0.93) \
  X(spur_enclosed, "spur_enclosed", "drive_spur_enclosed", 0.93) \
  X(bevel_open, "bevel_open", "drive_bevel_open", 0.9) \
  X(spur_open, "spur_open", "drive_spur_open", 0.9) \
  X(cast_spur, "cast_spur", "drive_cast_spur", 0.85)

ORVAN_DRIVE_OPTION_LIST(Drive, drive, ORVAN_DRIVE_OPTIONS)

#define ORVAN_JOINT_OPTIONS(X) \
  X(j1, "j1", "joint_1") \
  X(j1_5, "j1_5", "joint_1_5") \
  X(j2, "j2", "joint_2") \
  X(j2_7_16, "j2_7_16", "joint_2_7_16") \
  X(j3_3_5, "j3_3_5", "joint_3_3_5") \
  X(j3_4, "j3_4", "joint_3_4") \
  X(j3_7_16, "j3_7_16", "joint_3_7_16")

ORVAN_OPTION_LIST(Joint, joint, ORVAN_JOINT_OPTIONS)

#define ORVAN_BOLT_GRADE_OPTIONS(X) \
  X(a307, "A307", "bolt_a307") \
  X(a325, "A325", "bolt_a325")

ORVAN_OPTION_LIST(BoltGrade, bolt_grade, ORVAN_BOLT_GRADE_OPTIONS)

#define ORVAN_YES_NO_OPTIONS(X) \
  X(no, "no", "no_option") \
  X(yes, "yes", "yes_option")

ORVAN_OPTION_LIST(YesNo, yes_no, ORVAN_YES_NO_OPTIONS)

#define ORVAN_SHAFT_MATERIAL_OPTIONS(X) \
  X(c1018, "C1018", "shaft_c1018") \
  X(c1045, "C1045", "shaft_c1045")

ORVAN_OPTION_LIST(ShaftMaterial, shaft_material, ORVAN_SHAFT_MATERIAL_OPTIONS)

#define ORVAN_COMPONENT_SERIES_OPTIONS(X) \
  X(a, "A", "series_a") \
  X(b, "B", "series_b") \
  X(c, "C", "series_c") \
  X(d, "D", "series_d")

ORVAN_OPTION_LIST(ComponentSeries, component_series, ORVAN_COMPONENT_SERIES_OPTIONS)

#define ORVAN_DEFLECTION_MODE_OPTIONS(X) \
  X(standard, "standard", "deflection_standard") \
  X(calculate, "calculate", "deflection_calculate")

ORVAN_OPTION_LIST(DeflectionMode, deflection_mode, ORVAN_DEFLECTION_MODE_OPTIONS)

#define ORVAN_SCREW_CONSTRUCTION_OPTIONS(X) \
  X(helicoid, "helicoid", "helicoid_option") \
  X(sectional, "sectional", "sectional_option")

ORVAN_OPTION_LIST(ScrewConstruction, screw_construction, ORVAN_SCREW_CONSTRUCTION_OPTIONS)

#define ORVAN_EXPANSION_MATERIAL_OPTIONS(X) \
  X(carbon, "carbon", "material_carbon") \
  X(stainless, "stainless", "material_stainless") \
  X(aluminum, "aluminum", "material_aluminum")

ORVAN_OPTION_LIST(ExpansionMaterial, expansion_material, ORVAN_EXPANSION_MATERIAL_OPTIONS)

#define ORVAN_FIXED_END_OPTIONS(X) \
  X(drive, "drive", "drive_end") \
  X(opposite, "opposite", "opposite_end")

ORVAN_OPTION_LIST(FixedEnd, fixed_end, ORVAN_FIXED_END_OPTIONS)

#define ORVAN_ENCLOSURE_OPTIONS(X) \
  X(ie, "IE", "enclosure_ie") \
  X(iie, "IIE", "enclosure_iie") \
  X(iiie, "IIIE", "enclosure_iiie") \
  X(ive, "IVE", "enclosure_ive")

ORVAN_OPTION_LIST(Enclosure, enclosure, ORVAN_ENCLOSURE_OPTIONS)

#define ORVAN_SEAL_OPTIONS(X) \
  X(lip, "lip", "seal_lip") \
  X(felt, "felt", "seal_felt") \
  X(waste, "waste", "seal_waste") \
  X(specialist, "specialist", "seal_specialist")

ORVAN_OPTION_LIST(Seal, seal, ORVAN_SEAL_OPTIONS)

// clang-format on

#undef ORVAN_OPTION_LIST
#undef ORVAN_DRIVE_OPTION_LIST
#undef ORVAN_OPTION_ENTRY
#undef ORVAN_DRIVE_ENTRY
#undef ORVAN_OPTION_ENUMERATOR

// An option enum: one of the coded lists above.
template <class E>
concept OptionEnum = requires {
  OptionTraits<E>::entries;
};

template <OptionEnum E>
inline constexpr OptionList option_entries = OptionTraits<E>::entries;

// The code a design document stores.
template <OptionEnum E>
constexpr std::string_view to_code(E value) {
  return OptionTraits<E>::entries[static_cast<std::size_t>(value)].code;
}
// The code of an option that may be unset; empty when it is, as a design document writes
// "no choice yet".
template <OptionEnum E>
constexpr std::string_view to_code(std::optional<E> value) {
  return value ? to_code(*value) : std::string_view();
}
// The catalogue key of the option's text.
template <OptionEnum E>
constexpr std::string_view display_key(E value) {
  return OptionTraits<E>::entries[static_cast<std::size_t>(value)].key;
}
// The option a code names; none for an unknown or empty code.
template <OptionEnum E>
constexpr std::optional<E> from_code(std::string_view code) {
  const OptionList list = OptionTraits<E>::entries;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].code == code) return static_cast<E>(i);
  }
  return std::nullopt;
}
// The option at `index` of its list (a combo box's row), none past the end.
template <OptionEnum E>
constexpr std::optional<E> option_at(std::size_t index) {
  if (index >= OptionTraits<E>::entries.size()) return std::nullopt;
  return static_cast<E>(index);
}

inline constexpr OptionList PARTICLE_MODE_OPTIONS = option_data::particle_mode;
inline constexpr OptionList LUMP_BEHAVIOR_OPTIONS = option_data::lump_behavior;
inline constexpr OptionList LUMP_CLASS_OPTIONS = option_data::lump_class;
inline constexpr OptionList DENSITY_SOURCE_OPTIONS = option_data::density_source;
inline constexpr OptionList FLOW_OPTIONS = option_data::flow;
inline constexpr OptionList ABRASION_OPTIONS = option_data::abrasion;
inline constexpr OptionList CORROSION_OPTIONS = option_data::corrosion;
inline constexpr OptionList TROUGH_OPTIONS = option_data::trough;
inline constexpr OptionList MF_SOURCE_OPTIONS = option_data::mf_source;

inline constexpr OptionList CONVEYOR_TYPE_OPTIONS = option_data::conveyor_type;
inline constexpr OptionList CAPACITY_BASIS_OPTIONS = option_data::capacity_basis;
inline constexpr OptionList HOUSING_OPTIONS = option_data::housing;
inline constexpr OptionList PITCH_OPTIONS = option_data::pitch;
inline constexpr OptionList FLIGHT_OPTIONS = option_data::flight;
inline constexpr OptionList SELECTION_MODE_OPTIONS = option_data::selection_mode;
inline constexpr OptionList SPEED_CLASS_OPTIONS = option_data::speed_class;

inline constexpr OptionList BEARING_OPTIONS = option_data::bearing;
inline constexpr OptionList EFFICIENCY_MODE_OPTIONS = option_data::efficiency_mode;
inline constexpr OptionList MOTOR_MODE_OPTIONS = option_data::motor_mode;
inline constexpr DriveOptionList DRIVE_OPTIONS = option_data::drive;

inline constexpr OptionList JOINT_OPTIONS = option_data::joint;
inline constexpr OptionList BOLT_GRADE_OPTIONS = option_data::bolt_grade;
inline constexpr OptionList YES_NO_OPTIONS = option_data::yes_no;
inline constexpr OptionList SHAFT_MATERIAL_OPTIONS = option_data::shaft_material;

inline constexpr OptionList COMPONENT_SERIES_OPTIONS = option_data::component_series;
inline constexpr OptionList DEFLECTION_MODE_OPTIONS = option_data::deflection_mode;
inline constexpr OptionList SCREW_CONSTRUCTION_OPTIONS = option_data::screw_construction;
// One list for both the screw-material and the trough-material box.
inline constexpr OptionList EXPANSION_MATERIAL_OPTIONS = option_data::expansion_material;
inline constexpr OptionList FIXED_END_OPTIONS = option_data::fixed_end;
inline constexpr OptionList ENCLOSURE_OPTIONS = option_data::enclosure;
inline constexpr OptionList SEAL_OPTIONS = option_data::seal;

// Every coded list by its name, in step order; the drive list appears without efficiencies.
struct NamedOptionList {
  std::string_view name;
  OptionList entries;
};
std::span<const NamedOptionList> all_option_lists();

// Text of the first entry with `code` in `language`; empty when no entry has it (the empty
// code included).
std::string option_display(std::string_view language, OptionList list, std::string_view code);
std::string option_display(std::string_view language, DriveOptionList list, std::string_view code);

// Sets `target` to the option `code` names; an unknown code leaves it as it is.
template <OptionEnum E>
void assign_from_code(E& target, std::string_view code) {
  if (const std::optional<E> value = from_code<E>(code)) target = *value;
}

// The combo-box entries: the texts of all entries in list order, made once per list and
// language and shared (a field handed the same list again recognises it without comparing).
std::shared_ptr<const std::vector<std::string>> shared_option_texts(std::string_view language,
                                                                    OptionList list);
std::vector<std::string> option_texts(std::string_view language, OptionList list);
std::vector<std::string> option_texts(std::string_view language, DriveOptionList list);
// The text of an option in `language`.
template <OptionEnum E>
std::string option_display(std::string_view language, E value) {
  return (*shared_option_texts(language, option_entries<E>))[static_cast<std::size_t>(value)];
}
// The same for an option that may be unset: empty when it is.
template <OptionEnum E>
std::string option_display(std::string_view language, std::optional<E> value) {
  return value ? option_display(language, *value) : std::string();
}

bool has_option_code(OptionList list, std::string_view code);

// Problems of the option lists: empty lists, empty or repeated codes, display keys without a
// text in a language, texts that repeat within one list and language (two options the
// engineer could not tell apart). Empty when all is well.
std::vector<std::string> validate_option_lists();
std::vector<std::string> validate_option_lists(std::span<const NamedOptionList> lists);

}  // namespace orvan
