#pragma once

// Coded option lists. The state stores the code, the screens and the report show the text of
// the display key in the current language; a picked text maps back to its code.

#include <array>
#include <cstddef>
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

namespace option_data {

// ---- Step 1 ----
inline constexpr std::array<OptionEntry, 6> particle_mode{{
    {"numeric", "numeric"},
    {"irregular", "irregular"},
    {"fibrous", "fibrous"},
    {"shredded", "shredded"},
    {"scraps", "scraps"},
    {"not_specified", "not_specified"},
}};
inline constexpr std::array<OptionEntry, 4> lump_behavior{{
    {"hard", "hard"},
    {"degradable", "degradable"},
    {"easily_broken", "easily_broken"},
    {"not_applicable", "not_applicable"},
}};
inline constexpr std::array<OptionEntry, 3> lump_class{{
    {"1", "class1"},
    {"2", "class2"},
    {"3", "class3"},
}};
inline constexpr std::array<OptionEntry, 4> density_source{{
    {"table", "selected_from_table"},
    {"laboratory", "laboratory"},
    {"plant", "plant"},
    {"estimate", "estimate"},
}};
inline constexpr std::array<OptionEntry, 4> flow{{
    {"I", "flow_I"},
    {"II", "flow_II"},
    {"III", "flow_III"},
    {"IV", "flow_IV"},
}};
inline constexpr std::array<OptionEntry, 3> abrasion{{
    {"I", "abrasion_I"},
    {"II", "abrasion_II"},
    {"III", "abrasion_III"},
}};
inline constexpr std::array<OptionEntry, 3> corrosion{{
    {"I", "corrosion_I"},
    {"II", "corrosion_II"},
    {"III", "corrosion_III"},
}};
inline constexpr std::array<OptionEntry, 5> trough{{
    {"15", "trough_15"},
    {"30A", "trough_30A"},
    {"30B", "trough_30B"},
    {"45", "trough_45"},
    {"custom", "trough_custom"},
}};
inline constexpr std::array<OptionEntry, 5> mf_source{{
    {"table", "selected_from_table"},
    {"user", "user_defined"},
    {"laboratory", "laboratory"},
    {"operational", "operational"},
    {"manufacturer", "manufacturer"},
}};

// ---- Step 2 ----
inline constexpr std::array<OptionEntry, 3> conveyor_type{{
    {"shafted", "standard_shafted"},
    {"feeder", "screw_feeder"},
    {"shaftless", "shaftless"},
}};
inline constexpr std::array<OptionEntry, 2> capacity_basis{{
    {"mass", "mass_capacity"},
    {"volume", "volume_capacity"},
}};
inline constexpr std::array<OptionEntry, 2> housing{{
    {"u", "u_trough"},
    {"tubular", "tubular"},
}};
inline constexpr std::array<OptionEntry, 5> pitch{{
    {"standard", "standard_pitch"},
    {"short", "short_pitch"},
    {"half", "half_pitch"},
    {"long", "long_pitch"},
    {"custom", "custom_pitch"},
}};
inline constexpr std::array<OptionEntry, 4> flight{{
    {"standard", "standard_flight"},
    {"cut", "cut_flight"},
    {"cut_folded", "cut_folded"},
    {"ribbon", "ribbon_flight"},
}};
inline constexpr std::array<OptionEntry, 2> selection_mode{{
    {"auto", "automatic"},
    {"manual", "manual"},
}};

// ---- Step 3 ----
inline constexpr std::array<OptionEntry, 13> bearing{{
    {"none", "no_hanger"},
    {"ball", "bearing_ball"},
    {"babbitt", "bearing_babbitt"},
    {"bronze", "bearing_bronze"},
    {"graphite", "bearing_graphite"},
    {"phenolic", "bearing_phenolic"},
    {"oil_bronze", "bearing_oil_bronze"},
    {"oil_wood", "bearing_oil_wood"},
    {"plastic", "bearing_plastic"},
    {"nylon", "bearing_nylon"},
    {"teflon", "bearing_teflon"},
    {"hard_iron", "bearing_hard_iron"},
    {"alloy_sleeve", "bearing_alloy_sleeve"},
}};
inline constexpr std::array<OptionEntry, 2> efficiency_mode{{
    {"mechanisms", "eff_from_mechanisms"},
    {"manual", "eff_manual"},
}};
inline constexpr std::array<OptionEntry, 2> motor_mode{{
    {"auto", "motor_auto"},
    {"manual", "motor_manual"},
}};
inline constexpr std::array<DriveOption, 16> drive{{
    {"vbelt", "drive_vbelt", 0.94},
    {"chain_open", "drive_chain_open", 0.93},
    {"chain_oil", "drive_chain_oil", 0.94},
    {"helical_single", "drive_helical_single", 0.95},
    {"helical_double", "drive_helical_double", 0.94},
    {"helical_triple", "drive_helical_triple", 0.93},
    {"shaft_single", "drive_shaft_single", 0.95},
    {"shaft_double", "drive_shaft_double", 0.94},
    {"worm_low", "drive_worm_low", 0.9},
    {"worm_medium", "drive_worm_medium", 0.7},
    {"worm_high", "drive_worm_high", 0.5},
    {"bevel_enclosed", "drive_bevel_enclosed", 0.93},
    {"spur_enclosed", "drive_spur_enclosed", 0.93},
    {"bevel_open", "drive_bevel_open", 0.9},
    {"spur_open", "drive_spur_open", 0.9},
    {"cast_spur", "drive_cast_spur", 0.85},
}};
// The drive list without its efficiencies, so that the generic operations accept it.
inline constexpr std::array<OptionEntry, drive.size()> drive_entries = [] {
  std::array<OptionEntry, drive.size()> out{};
  for (std::size_t i = 0; i < drive.size(); ++i) out[i] = {drive[i].code, drive[i].key};
  return out;
}();

// ---- Step 4 ----
inline constexpr std::array<OptionEntry, 7> joint{{
    {"j1", "joint_1"},
    {"j1_5", "joint_1_5"},
    {"j2", "joint_2"},
    {"j2_7_16", "joint_2_7_16"},
    {"j3_3_5", "joint_3_3_5"},
    {"j3_4", "joint_3_4"},
    {"j3_7_16", "joint_3_7_16"},
}};
inline constexpr std::array<OptionEntry, 2> bolt_grade{{
    {"A307", "bolt_a307"},
    {"A325", "bolt_a325"},
}};
inline constexpr std::array<OptionEntry, 2> yes_no{{
    {"no", "no_option"},
    {"yes", "yes_option"},
}};
inline constexpr std::array<OptionEntry, 2> shaft_material{{
    {"C1018", "shaft_c1018"},
    {"C1045", "shaft_c1045"},
}};

// ---- Step 5 ----
inline constexpr std::array<OptionEntry, 4> component_series{{
    {"A", "series_a"},
    {"B", "series_b"},
    {"C", "series_c"},
    {"D", "series_d"},
}};
inline constexpr std::array<OptionEntry, 2> deflection_mode{{
    {"standard", "deflection_standard"},
    {"calculate", "deflection_calculate"},
}};
inline constexpr std::array<OptionEntry, 2> screw_construction{{
    {"helicoid", "helicoid_option"},
    {"sectional", "sectional_option"},
}};
inline constexpr std::array<OptionEntry, 3> expansion_material{{
    {"carbon", "material_carbon"},
    {"stainless", "material_stainless"},
    {"aluminum", "material_aluminum"},
}};
inline constexpr std::array<OptionEntry, 2> fixed_end{{
    {"drive", "drive_end"},
    {"opposite", "opposite_end"},
}};
inline constexpr std::array<OptionEntry, 4> enclosure{{
    {"IE", "enclosure_ie"},
    {"IIE", "enclosure_iie"},
    {"IIIE", "enclosure_iiie"},
    {"IVE", "enclosure_ive"},
}};
inline constexpr std::array<OptionEntry, 4> seal{{
    {"lip", "seal_lip"},
    {"felt", "seal_felt"},
    {"waste", "seal_waste"},
    {"specialist", "seal_specialist"},
}};

}  // namespace option_data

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
// The CEMA speed classes are the four standard trough-loading categories, with the same texts.
inline constexpr OptionList SPEED_CLASS_OPTIONS = OptionList(option_data::trough).first(4);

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
std::string _option_display(std::string_view language, OptionList list, std::string_view code);
std::string _option_display(std::string_view language, DriveOptionList list, std::string_view code);

// Code of the first entry whose text in `language` equals `text` exactly (case and blanks
// count); empty when nothing matches.
std::string_view _option_code(std::string_view language, OptionList list, std::string_view text);
std::string_view _option_code(std::string_view language, DriveOptionList list,
                              std::string_view text);

// The combo-box entries: the texts of all entries in list order.
// The same texts, made once per list and language and shared (a field handed the same
// list again recognises it without comparing).
std::shared_ptr<const std::vector<std::string>> shared_option_texts(std::string_view language,
                                                                    OptionList list);
std::vector<std::string> option_texts(std::string_view language, OptionList list);
std::vector<std::string> option_texts(std::string_view language, DriveOptionList list);

bool has_option_code(OptionList list, std::string_view code);
// Position of `code` in `list`, if it is there.
std::optional<std::size_t> option_index(OptionList list, std::string_view code);

// The drive combo box never shows an empty text: an unlisted code shows the first mechanism.
std::string drive_combo_display(std::string_view language, std::string_view code);
// A row of the added-mechanisms list: the mechanism's text, or the code itself when unlisted.
std::string drive_mechanism_row_text(std::string_view language, std::string_view code);
std::optional<double> drive_option_efficiency(std::string_view code);

// Problems of the option lists: empty lists, empty or repeated codes, display keys without a
// text in a language, texts that repeat within one list and language (a pick could not map
// back). Empty when all is well.
std::vector<std::string> validate_option_lists();
std::vector<std::string> validate_option_lists(std::span<const NamedOptionList> lists);

}  // namespace orvan
