// Emojis and gifts are both lists of pictures that are chosen in a grid and travel as their index.
#pragma once

#include <functional>
#include <span>

#include "platform/engine/node.h"
#include "platform/text.h"

using Pictures = std::span<const char* const>;

// The cells are named after their template and their index, as "Gift_3".
inline void FillPictureGrid(const Node& cellTemplate, Pictures pictures, const std::function<void(int index)>& choose) {
  for (int index = 0; index < std::ssize(pictures); ++index) {
    const Node cell = cellTemplate.Clone(Concat(cellTemplate.Name(), '_', index));
    cell.SetPicture(pictures[index]);
    cell.BindTap([choose, index] { choose(index); });
  }
}

inline const char* PictureAt(Pictures pictures, int index, const char* fallback) {
  return index >= 0 && index < std::ssize(pictures) ? pictures[index] : fallback;
}
