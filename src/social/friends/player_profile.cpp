// UIManager: the profile panel, which shows the user or the player on a seat of the online match.
#include "lobby/leagues/league_manager.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/country_details_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"

namespace {

// The user's own panel and each seat's profile both hold their picture under this path, so
// ShowRecord can take it from either.
constexpr const char* kPicture = "Image_ProfileBack/RawImage_ProfilePic";

// The user's record and a room player name these fields alike.
void ShowRecord(const Node& card, const auto& player, int leagueId, const Node& pictureHolder) {
  // The picture is taken from the one already on the screen instead of being loaded again.
  card.Find("Image_ProfileBack/RawImage_Profile").SetPicture(pictureHolder.Find(kPicture).Picture());
  card.Find("Text_UserName").SetText(player.userName);
  card.Find("Image_UserLevelBackImage/Text_Level").SetText(player.userLevel);
  card.Find("Image_TotalCoinsBackImage/Text_TotalCoins").SetText(UIManager::PutCommaIntoString(player.userCoin));
  // The fields are text and are simply joined, so "12" and "40" give "12/40".
  card.Find("Image_TotalWinsBackImage/Text_TotalWins").SetText(player.winGames + "/" + player.totalGamePlay);
  card.Find("Image_Total2PlayerWinsBackImage/Text_Total2PlayerWins").SetText(player.twoPlayerWins);
  card.Find("Image_Total4PlayerWinsBackImage/Text_Total4PlayerWins").SetText(player.fourPlayerWins);
  card.Find("Image_AppVersionBackImage/Text_AppVersion").SetText(player.appVersion);
  // The league comes in as an argument because the two kinds of record name that field
  // differently, currentLeague and leagueID.
  card.Find("Panel_LeagueInfo/Text_LeagueName").SetText(LeagueManager::LeagueCaption(leagueId));
  CountryDetailsManager::instance->SetCountryDetailsOnUserProfilePanel(player.userCountryCode);
}

}  // namespace

void UIManager::BindPlayerProfile() {
  userUpperProfileInfoPanel.Find("Image_ProfileBack").BindTap([this] { ShowPlayerProfileDataOnPanel(kOwnProfile); });
  for (int seat = 0; seat < kSeats; ++seat) {
    const Node picture = gamePlayParent.Find(Concat("BoardParent/Profile", seat, "/Image_ProfileBack"));
    // The seat is captured by value, so each picture keeps its own number after the loop has moved
    // on. A tap on Profile2 asks for seat 2.
    picture.BindTap([this, seat] { ShowPlayerProfileDataOnPanel(seat); });
  }
}

// One card serves the user and every seat. It is first reset, then filled by ShowOwnProfile or
// ShowSeatProfile, and opened last.
void UIManager::ShowPlayerProfileDataOnPanel(int playerId) {
  Log::Debug("Into ShowPlayerProfileDataPanel = ", playerId);
  const bool isOwn = playerId == kOwnProfile;
  // Editing and league progress belong to the user's own profile, so a seat's profile hides them.
  for (const char* path : {"Button_EditProfile", "Image_CountryDetailParent/Button_EditCountryDetails",
                           "Panel_LeagueInfo/Image_LeagueProgressbar"}) {
    profileCard_.Find(path).SetActive(isOwn);
  }
  // Hidden for everyone at first, and ShowSeatProfile turns on those that apply. Otherwise the
  // choices offered for the previous player would remain on the card.
  for (const Node& choice : {blockToggle_, addAsGameBuddyToggleButton, acceptRejectButtonsPanelRefOfTheProfilePanel}) {
    choice.SetActive(false);
  }
  if (isOwn) {
    ShowOwnProfile();
  } else if (!ShowSeatProfile(GamePlayManager::instance->GetPlayer(playerId))) {
    // Without a record the panel is not opened, so the half-prepared card does not come up.
    return;
  }
  OpenPanel(playerProfileInfoPanel);
}

void UIManager::ShowOwnProfile() const {
  const MyData& user = MultiPlayerManager::instance->myData;
  ShowRecord(profileCard_, user, user.currentLeague, userUpperProfileInfoPanel);
  LeagueManager::ShowOwnProgress(profileCard_.Find("Panel_LeagueInfo/Image_LeagueProgressbar"));
}

// Returns false when there is no record to show.
bool UIManager::ShowSeatProfile(PlayerManager& seat) const {
  // Room players are looked up by peer id and not by seat number, so the seat has to be translated
  // first.
  const int peerId = GamePlayManager::instance->GetPeerId(seat.playerId);
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  // The board of a finished match still shows its seats when an event has closed the results over it.
  if (!server.IsInRoom()) return false;
  const RoomPlayers* player = server.RoomPlayerAt(peerId);
  // No room player matches the peer id. The message records the ids and the size of the list, and
  // the tap has no other effect.
  if (!player) {
    PrintCustomExceptionMessageForInformation(
        "UIManager", "ShowPlayerProfile", "1110",
        Concat("PlayerData Is Null Means RoomPlayerData List Is Out Of Range From The Passing PeerId,  "
               "RoomPlayerData Count =",
               server.roomPlayers.size(), " & PlayerId Whos Panel Is Open Is =", seat.playerId,
               " & Passing PeerId Is = ", peerId, " & isOnlineGamePlayOnGoing = ", server.isOnlineGamePlayOnGoing));
    return false;
  }

  ShowRecord(profileCard_, *player, player->leagueID, seat.myProfileParent);
  // The user's own seat shows the record alone, as nobody blocks or befriends themselves.
  if (seat.IsUser()) return true;
  PerformBlockUnblockButtonThings(seat);
  // A player who is out, or who is already in either list, gets no buddy choice but can still be
  // blocked.
  if (!seat.IsOut() && !UserManager::instance->IsFriendOrBuddy(player->userID)) {
    TakeDecisionForGameBuddyButtonInProfileInfoPanel(seat, *player);
  }
  return true;
}

void UIManager::PerformBlockUnblockButtonThings(PlayerManager& seat) const {
  // Writes the seat's own value back to it, which changes nothing there but brings the toggle's
  // state and label in line before it appears.
  BlockUnblockPerticularUser(seat, seat.isUserBlock);
  // The toggle is shared by all seats, so its handler is set for this seat on each opening. It
  // holds the seat by reference, and the seat must outlive it.
  blockToggle_.SetTap([this, &seat] { BlockUnblockPerticularUser(seat, blockToggle_.IsOn()); });
  blockToggle_.SetActive(true);
}

void UIManager::BlockUnblockPerticularUser(PlayerManager& seat, bool isBlockOrUnblock) const {
  seat.isUserBlock = isBlockOrUnblock;
  blockToggle_.SetOn(isBlockOrUnblock);
  // The label names what the next tap will do, so a blocked player's toggle reads "Unblock".
  blockToggle_.SetText(isBlockOrUnblock ? "Unblock" : "Block");
}

void UIManager::TakeDecisionForGameBuddyButtonInProfileInfoPanel(PlayerManager& seat,
                                                                 const RoomPlayers& playerData) const {
  // A request from this player comes before anything else: it is answered here, and the toggle for
  // sending one stays hidden.
  if (seat.isAlreadyGameBuddyRequestComedAndPendingForAction) {
    const Node answers = acceptRejectButtonsPanelRefOfTheProfilePanel;
    // The last argument hides the two buttons once either has been tapped.
    UserManager::BindBuddyAnswers(answers, seat, playerData.userID, playerData.userName,
                                  [answers] { answers.SetActive(false); });
    return answers.SetActive(true);
  }

  const Node toggle = addAsGameBuddyToggleButton;
  // A request still pending shows as a disabled "Already Sent", while without one the toggle is
  // enabled and reads "Add Buddy".
  const bool isSent = seat.isAlreadyGameBuddyRequestSendAndPending;
  toggle.SetOn(isSent);
  toggle.SetText(isSent ? "Already Sent" : "Add Buddy");
  toggle.SetInteractable(!isSent);
  // The user id is copied because the room's record may be gone by the time of the tap. The toggle
  // is disabled before the request goes out, so a second tap cannot send another.
  toggle.SetTap([toggle, &seat, userId = playerData.userID] {
    toggle.SetText("Sent");
    toggle.SetInteractable(false);
    UserManager::AddGameBuddy(seat, userId);
  });
  toggle.SetActive(true);
}
