/*
 * Holds the expected catalogue keys as plain data: five lists of text keys, three of tooltip keys
 * and one of keys that have no Portuguese text. The text lists follow the workflow, with
 * GENERAL_KEYS covering step 1 together with shared messages such as the design_error_ group. The
 * views point at string literals, so they stay valid for the whole run, and inline makes each list
 * one object however many files include it. A comma left out between two literals still compiles:
 * "yes" "no" becomes the single key yesno, so two keys go missing and a stray one appears.
 */
#pragma once

// The keys of every catalogue block, in the order the translators keep them. Expected data of
// the completeness tests: a gap or a stray key in any block's files shows up against these.

#include <string_view>
#include <vector>

namespace orvan::expected_keys {

// clang-format off
inline const std::vector<std::string_view> GENERAL_KEYS{
    "title", "subtitle", "export", "about", "units", "metric", "imperial", "step1", "step2",
    "step3", "step4", "step5", "step1_intro", "material_definition", "conveying_characteristics",
    "recommendations", "material", "load_material", "material_code", "material_code_unavailable",
    "manual_entry_status", "enter_material_name", "material_storage", "reference_particle",
    "particle_mode", "max_particle", "contains_lumps", "lump_behavior", "lump_class", "lump_ratio",
    "density_min", "density_max", "density_design", "density_source", "flowability", "angle_repose",
    "abrasiveness", "corrosiveness", "trough_loading", "trough_percent", "mf_recommended",
    "mf_selected", "mf_source", "special_characteristics", "edit_special", "review_special",
    "component_series", "component_duty", "bearing_series", "vertical_suitability",
    "consult_manufacturer", "data_status", "validation", "summary", "reset", "save_custom",
    "view_table", "next", "back_step1", "ready", "database_missing", "record_loaded",
    "step1_complete", "step1_invalid", "later_invalidated", "report_saved", "custom_saved",
    "save_anyway", "file_line", "no_data_folder", "custom_kept", "custom_write_failed",
    "custom_open_quote", "custom_bad_text", "custom_bad_header", "custom_not_read_back",
    "database_unreadable", "database_unreadable_file", "database_open_quote",
    "database_bad_text",
    "custom_option", "yes", "no", "unknown", "user_modified", "database_value", "custom_material",
    "selected_from_table", "user_defined", "laboratory", "plant", "estimate", "manufacturer",
    "operational", "numeric", "irregular", "fibrous", "shredded", "scraps", "not_specified", "hard",
    "degradable", "easily_broken", "not_applicable", "class1", "class2", "class3", "flow_I",
    "flow_II", "flow_III", "flow_IV", "abrasion_I", "abrasion_II", "abrasion_III", "corrosion_I",
    "corrosion_II", "corrosion_III", "trough_15", "trough_30A", "trough_30B", "trough_45",
    "trough_custom", "required", "complete", "not_required", "check_material", "check_particle",
    "check_density", "check_classification", "check_trough", "check_mf", "check_special",
    "check_lumps", "select_record", "design_outside", "no_special", "apply", "cancel", "close",
    "search", "use_selected", "source_body", "number_refused", "text_document", "all_files",
    "open_design", "save_design", "design_document", "design_saved", "design_opened",
    "design_open_failed", "design_error_read", "design_error_syntax", "design_error_format",
    "design_error_version", "design_error_missing", "design_error_type_number",
    "design_error_type_integer", "design_error_type_boolean", "design_error_type_text",
    "design_error_type_list", "design_error_type_object", "design_error_type_version",
    "design_error_range", "design_error_option", "design_error_unknown", "design_error_gap",
};

// Text is looked up by language and key alone, with no block named, so a key has to be unique
// across the text lists. The digit at the end keeps check_density2 apart from check_density in
// GENERAL_KEYS and check_density3 in STEP3_KEYS. None of these keys is in the placeholder sets of
// the catalogue tests, so a text here that gains {name} or {path} fails there. step2_changed is
// the status shown when the review of a completed step 2 is withdrawn.
inline const std::vector<std::string_view> STEP2_KEYS{
    "step2_intro", "design_duty", "screw_configuration", "sizing_results", "conveyor_type",
    "standard_shafted", "screw_feeder", "shaftless", "capacity_basis", "mass_capacity",
    "volume_capacity", "required_capacity", "design_density_imported", "calculated_volume",
    "calculated_mass", "design_factor", "conveyor_length", "inclination", "flight_tip_clearance",
    "vertical_lift", "housing", "u_trough", "tubular", "pitch", "standard_pitch", "short_pitch",
    "half_pitch", "long_pitch", "custom_pitch", "pitch_ratio", "pitch_factor", "flight_type",
    "standard_flight", "cut_flight", "cut_folded", "ribbon_flight", "paddles",
    "capacity_factor_cf2", "capacity_factor_cf3", "speed_class", "user_rpm_limit", "selection_mode",
    "automatic", "manual", "screw_diameter", "pipe_od", "inclination_eff", "adjusted_capacity",
    "calculated_rpm", "horizontal_reference_rpm", "inclination_rpm_increase", "operating_rpm",
    "max_rpm", "capacity_margin", "speed_margin", "lump_allowance", "lump_status",
    "candidate_designs", "recalculate", "incline_design_review", "confirm_close_clearance",
    "confirm_hanger_deflection", "confirm_buildup_review", "confirm_manufacturer_review",
    "review_step2", "step2_validation", "step2_summary", "check_capacity2", "check_density2",
    "check_volume2", "check_length2", "check_inclination2", "check_close_clearance2",
    "check_reduced_pitch2", "check_tubular2", "check_hanger_deflection2", "check_buildup2",
    "check_manufacturer2", "check_housing2", "check_pitch2", "check_flight2", "check_diameter2",
    "check_lumps2", "check_speed2", "check_review2", "next_power", "step2_complete",
    "step2_invalid", "step2_changed", "no_candidate", "passed", "failed",
    "incline_interpolation_note", "incline_fit_note", "long_pitch_incline_warning",
    "u_trough_warning", "incline_0_15_note", "incline_15_25_warning", "incline_25_45_warning",
    "standard_pitch_incline_warning", "close_clearance_required_warning",
    "hanger_review_required_warning", "buildup_incline_warning", "manufacturer_required_warning",
    "recommended", "advisory", "feeder_scope_warning", "custom_loading_note", "bearing_pending",
    "back_step2",
};

// A prefix does not mark out a group of keys. bearing_type and bearing_factor stand apart from the
// run bearing_ball to bearing_alloy_sleeve, while bearing_series is in GENERAL_KEYS and
// bearing_pending in STEP2_KEYS, so code that picks keys by prefix would catch too many.
// fd_regression_note and fd_regression_mark are two separate keys and both have to stay.
// check_upstream3 has no counterpart in STEP2_KEYS; the series goes on with check_upstream4 and
// check_upstream5.
inline const std::vector<std::string_view> STEP3_KEYS{
    "step3_intro", "power_inputs", "power_factors", "power_results", "power_design_volume",
    "power_design_mass", "power_density", "power_density_source", "bearing_type", "bearing_factor",
    "diameter_factor", "flight_power_factor", "material_power_factor", "paddle_power_factor",
    "incline_power_factor", "efficiency_mode", "eff_from_mechanisms", "eff_manual",
    "drive_mechanism", "add_mechanism", "clear_mechanisms", "drive_mechanisms_added",
    "combined_efficiency", "manual_efficiency", "motor_selection_mode", "motor_auto",
    "motor_manual", "selected_motor_power", "empty_friction_power", "horizontal_material_power",
    "inclined_material_power", "power_subtotal", "overload_factor", "overload_corrected_power",
    "required_input_power", "motor_power_margin", "recalculate_step3", "review_step3",
    "step3_validation", "step3_summary", "check_upstream3", "check_capacity3", "check_density3",
    "check_geometry3", "check_bearing3", "check_diameter_factor3", "check_flight_factor3",
    "check_material_factor3", "check_paddle_factor3", "check_incline_factor3", "check_efficiency3",
    "check_subtotal3", "check_overload3", "check_motor3", "check_review3", "next_torque",
    "back_step3", "step3_complete", "step3_invalid", "step3_changed", "no_standard_motor",
    "fd_regression_note", "no_hanger", "bearing_ball", "bearing_babbitt", "bearing_bronze",
    "bearing_graphite", "bearing_phenolic", "bearing_oil_bronze", "bearing_oil_wood",
    "bearing_plastic", "bearing_nylon", "bearing_teflon", "bearing_hard_iron",
    "bearing_alloy_sleeve", "drive_vbelt", "drive_chain_open", "drive_chain_oil",
    "drive_helical_single", "drive_helical_double", "drive_helical_triple", "drive_shaft_single",
    "drive_shaft_double", "drive_worm_low", "drive_worm_medium", "drive_worm_high",
    "drive_bevel_enclosed", "drive_spur_enclosed", "drive_bevel_open", "drive_spur_open",
    "drive_cast_spur", "direct_drive_note", "incline_material_only_note", "fd_regression_mark",
};

// One list covers two steps: step 4 runs up to section_assumption and step 5 starts at
// step5_intro. The halves are not symmetrical: step4_changed has no step 5 twin, and back_step4 is
// in CLOSING_KEYS. Code that builds a key from the step number would ask for step5_changed, and tr
// gives an unknown key back as its own text. yes_option and no_option are separate from yes and no
// in GENERAL_KEYS, so rewording one pair leaves the other as it was.
inline const std::vector<std::string_view> STEP45_KEYS{
    "step4_intro", "torque_inputs", "torque_components", "torque_results", "imported_motor_power",
    "imported_operating_speed", "required_motor_torque", "component_series_imported",
    "standard_joint", "bolt_grade", "bolt_count", "removable_key", "shaft_material",
    "section_count", "torque_distribution", "bolt_shear_rating", "bolt_bearing_rating",
    "pipe_torque_rating", "shaft_torque_rating", "allowable_joint_torque", "limiting_component",
    "torque_utilization", "torque_margin", "torque_result", "torque_pass", "torque_fail",
    "recalculate_step4", "review_step4", "step4_validation", "step4_summary", "check_upstream4",
    "check_torque4", "check_joint4", "check_bolts4", "check_pipe4", "check_shaft4", "check_pass4",
    "check_review4", "next_components", "step4_complete", "step4_invalid", "step4_changed",
    "joint_1", "joint_1_5", "joint_2", "joint_2_7_16", "joint_3_3_5", "joint_3_4", "joint_3_7_16",
    "bolt_a307", "bolt_a325", "shaft_c1018", "shaft_c1045", "yes_option", "no_option",
    "lim_bolt_shear", "lim_bolt_bearing", "lim_pipe", "lim_shaft", "section_assumption",
    "step5_intro", "component_inputs", "component_checks", "construction_results",
    "recommended_component_series", "selected_component_series", "component_table_row",
    "screw_construction", "recommended_screw_number", "recommended_shaft_diameter",
    "recommended_cover_thickness", "recommended_trough_thickness", "helicoid_option",
    "sectional_option", "deflection_mode", "deflection_standard", "deflection_calculate",
    "unsupported_span", "screw_section_weight", "elastic_modulus", "pipe_moment_inertia",
    "calculated_deflection", "deflection_result", "deflection_ok", "deflection_refer",
    "lower_temperature", "upper_temperature", "screw_material", "trough_material",
    "available_expansion", "screw_expansion", "trough_expansion", "differential_expansion",
    "required_expansion_allowance", "fixed_end", "drive_end", "opposite_end", "material_carbon",
    "material_stainless", "material_aluminum", "wear_recommendation", "hardfacing",
    "replaceable_liner", "wide_clearance", "rider_bars", "wear_review", "enclosure_class",
    "recommended_enclosure", "shaft_seal", "seal_lip", "seal_felt", "seal_waste", "seal_specialist",
    "enclosure_ie", "enclosure_iie", "enclosure_iiie", "enclosure_ive", "construction_note",
    "review_step5", "step5_validation", "step5_summary", "check_upstream5", "check_component5",
    "check_series5", "check_deflection5", "check_expansion5", "check_wear5", "check_enclosure5",
    "check_review5", "recalculate_step5", "complete_workflow", "step5_complete", "step5_invalid",
    "component_unavailable", "standard_deflection_note", "wear_mild", "wear_moderate",
    "wear_extreme", "maintenance_wear_note", "expansion_note",
};

// back_step4 stands here, although back_step2 and back_step3 are in the lists of their own steps.
// Moving it to STEP45_KEYS would make it a gap in one block and a stray key in the other, so list
// and catalogue files have to change together. The catalogue tests also pin the English texts of
// back_step4 and series_d, and rewording either means changing the sample there.
inline const std::vector<std::string_view> CLOSING_KEYS{
    "back_step4", "series_a", "series_b", "series_c", "series_d",
};

// Tooltips have a lookup of their own, tooltip_text, so a key such as material can be here and in
// GENERAL_KEYS with two different texts. The list serves steps 1 and 2, but it is no filtered copy
// of their text keys: the short ones from particle to component are in no text list, and paddles
// sits between the two capacity factors here but before both in STEP2_KEYS. A missing tooltip
// reads as an empty string rather than as its key, so a gap is easy to overlook on screen.
inline const std::vector<std::string_view> TOOLTIP_BASE_KEYS{
    "material", "material_code", "reference_particle", "particle_mode", "max_particle",
    "lump_behavior", "lump_class", "lump_ratio", "density_min", "density_max", "density_design",
    "density_source", "flowability", "angle_repose", "abrasiveness", "corrosiveness",
    "trough_loading", "trough_percent", "mf_recommended", "mf_selected", "mf_source",
    "component_series", "component_duty", "bearing_series", "vertical_suitability",
    "consult_manufacturer", "data_status", "design_density_imported", "conveyor_type",
    "capacity_basis", "required_capacity", "design_factor", "calculated_volume", "calculated_mass",
    "conveyor_length", "inclination", "flight_tip_clearance", "horizontal_reference_rpm",
    "inclination_rpm_increase", "confirm_close_clearance", "confirm_hanger_deflection",
    "confirm_buildup_review", "confirm_manufacturer_review", "vertical_lift", "housing", "pitch",
    "pitch_ratio", "pitch_factor", "flight_type", "capacity_factor_cf2", "paddles",
    "capacity_factor_cf3", "speed_class", "user_rpm_limit", "inclination_eff", "adjusted_capacity",
    "selection_mode", "screw_diameter", "pipe_od", "operating_rpm", "calculated_rpm", "max_rpm",
    "capacity_margin", "speed_margin", "lump_allowance", "lump_status", "particle", "density",
    "flow", "abrasion", "corrosion", "trough", "mf", "component",
};

// Each of these is also a text key of STEP3_KEYS, but not the other way round:
// overload_corrected_power and motor_power_margin, for example, have a text and no tooltip. The
// order differs too, with motor_selection_mode after the power results here and before them there,
// so neither list can be derived from the other.
inline const std::vector<std::string_view> TOOLTIP_STEP3_KEYS{
    "power_design_volume", "power_design_mass", "power_density", "bearing_type", "bearing_factor",
    "diameter_factor", "flight_power_factor", "material_power_factor", "paddle_power_factor",
    "incline_power_factor", "efficiency_mode", "drive_mechanism", "combined_efficiency",
    "manual_efficiency", "empty_friction_power", "horizontal_material_power",
    "inclined_material_power", "power_subtotal", "overload_factor", "required_input_power",
    "motor_selection_mode", "selected_motor_power",
};

// As in STEP45_KEYS, step 4 comes first, here up to allowable_joint_torque, and step 5 begins with
// selected_component_series. shaft_material belongs to the first half, screw_material and
// trough_material to the second. A new tooltip needs an English text at least, because the other
// languages fall back to it.
inline const std::vector<std::string_view> TOOLTIP_STEP45_KEYS{
    "imported_motor_power", "required_motor_torque", "standard_joint", "bolt_grade", "bolt_count",
    "removable_key", "shaft_material", "torque_distribution", "allowable_joint_torque",
    "selected_component_series", "component_table_row", "deflection_mode", "unsupported_span",
    "screw_section_weight", "calculated_deflection", "available_expansion", "screw_material",
    "trough_material", "wear_recommendation", "enclosure_class", "shaft_seal",
};

// These keys are in GENERAL_KEYS as well, so the Portuguese texts expected of that block are
// GENERAL_KEYS less these. In Portuguese, find_text gives null for material_storage while tr falls
// back to the English text. Translating one of them means taking it out of this list and changing
// the catalogue tests that expect English for it.
inline const std::vector<std::string_view> ENGLISH_ONLY_KEYS{
    "manual_entry_status", "enter_material_name", "material_storage",
};
// clang-format on

}  // namespace orvan::expected_keys
