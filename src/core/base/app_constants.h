#pragma once

// Program-wide names: the data-folder name, the window title and the two table files.
namespace orvan {

inline constexpr const char* APP_NAME = "Orvan Screw Conveyor Calculation";
inline constexpr const char* APP_VERSION = "0.91";
inline constexpr const char* APP_TITLE = "Orvan Screw Conveyor Calculation v0.91";
inline constexpr const char* MATERIAL_DATABASE_NAME = "Bulk_Material_Table.csv";
inline constexpr const char* CUSTOM_DATABASE_NAME = "Custom_Bulk_Materials.csv";
inline constexpr const char* USER_DATA_FALLBACK_NAME = ".orvan_screw_conveyor_calculation";

}  // namespace orvan
