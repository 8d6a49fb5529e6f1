// Texts between the game and the toolkit.
#pragma once

#include <QString>
#include <string_view>

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
