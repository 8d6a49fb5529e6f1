// The built-in avatars, by avatar index. Index 0 stands for the account's own picture.
#pragma once

#include <array>

constexpr const char* defaultDpForUser = "avatar_default";

constexpr std::array allProfileAvatars = {
    defaultDpForUser,   "avatar:🦊:#FFD9A0", "avatar:🐼:#C9E4FF", "avatar:🐸:#D4F7C5",
    "avatar:🐙:#CFE0FF", "avatar:🦁:#FFE9A8", "avatar:🐯:#FFD0C2", "avatar:🐵:#C8F0E8",
    "avatar:🐰:#FFD3E6", "avatar:🦄:#E3D4FF", "avatar:🐨:#FFE7C2", "avatar:🦉:#D3EFFF",
    "avatar:🐧:#BDEBFF", "avatar:🐶:#D9F5D0",    "avatar:🐱:#DCD6FF", "avatar:🐲:#FFF0B3",
};

constexpr int kLastAvatar = static_cast<int>(allProfileAvatars.size()) - 1;

// The default picture for an index outside the list.
constexpr const char* BuiltInAvatar(int index) {
  return index >= 0 && index < std::ssize(allProfileAvatars) ? allProfileAvatars.at(index) : defaultDpForUser;
}
