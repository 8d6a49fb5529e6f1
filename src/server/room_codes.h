// The numbers by which the game server names the states and terms of a room.
#pragma once

#include <string_view>

enum class PlayerStatus { PLAYING, LEFT, WIN, AUTO_PLAYING, WIN_LEFT, JOIN };

// Master mode is never chosen in the lobby: it comes with a room or an invitation, and is played by the classic rules.
enum class OnlineGamePlayMode { CLASSIC_MODE, QUICK_MODE, MASTER_MODE };

enum class InsuranceType { NO_INSURANCE, ADS_INSURANCE, DIAMOND_INSURANCE };

// Of all codes, only that of a private team room begins with a zero.
constexpr bool IsTeamRoomCode(std::string_view code) { return code.starts_with('0'); }
