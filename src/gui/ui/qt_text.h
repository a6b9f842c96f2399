#pragma once

// The model's texts are UTF-8 std::strings; the widgets take QStrings.

#include <QString>
#include <string>

namespace orvan {

inline QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace orvan
