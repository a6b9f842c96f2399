#pragma once

// The program's colours. The model decides which colour a status text or validation row
// takes, so the names live here; the gui maps them onto widgets.

namespace orvan {

inline constexpr const char* BACKGROUND_COLOR = "#384B4B";
inline constexpr const char* BG_LIGHT = "#4A5F5F";
inline constexpr const char* BG_DARK = "#2A3A3A";
inline constexpr const char* TEXT_COLOR = "#FFFFFF";
inline constexpr const char* ACCENT_COLOR = "#6A8F8F";
inline constexpr const char* DANGER_COLOR = "#B22222";

// Status and validation colours.
inline constexpr const char* LIGHT_GREY = "#D3D3D3";   // neutral ("lightgray")
inline constexpr const char* LIGHT_GREEN = "#90EE90";  // success ("lightgreen")
inline constexpr const char* YELLOW = "#FFFF00";       // later steps need recalculation
inline constexpr const char* TAG_NOTE_GREY = "#BEBEBE";

}  // namespace orvan
