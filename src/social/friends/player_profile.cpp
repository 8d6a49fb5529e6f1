// UIManager: the profile panel, which shows the user or the player on a seat of the online match.
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

constexpr const char* kPicture = "Image_ProfileBack/RawImage_ProfilePic";

// The user's record and a room player name these fields alike.
void ShowRecord(const Node& card, const auto& player, const Node& pictureHolder) {
  card.Find("Image_ProfileBack/RawImage_Profile").SetPicture(pictureHolder.Find(kPicture).Picture());
  card.Find("Text_UserName").SetText(player.userName);
  card.Find("Image_UserLevelBackImage/Text_Level").SetText(player.userLevel);
  card.Find("Image_TotalCoinsBackImage/Text_TotalCoins").SetText(UIManager::PutCommaIntoString(player.userCoin));
  card.Find("Image_TotalWinsBackImage/Text_TotalWins").SetText(player.winGames + "/" + player.totalGamePlay);
  card.Find("Image_Total2PlayerWinsBackImage/Text_Total2PlayerWins").SetText(player.twoPlayerWins);
  card.Find("Image_Total4PlayerWinsBackImage/Text_Total4PlayerWins").SetText(player.fourPlayerWins);
  card.Find("Image_AppVersionBackImage/Text_AppVersion").SetText(player.appVersion);
}

}  // namespace

void UIManager::BindPlayerProfile() {
  userUpperProfileInfoPanel.Find("Image_ProfileBack").BindTap([this] { ShowPlayerProfileDataOnPanel(kOwnProfile); });
}

void UIManager::ShowPlayerProfileDataOnPanel(int playerId) {
  Log::Debug("Into ShowPlayerProfileDataPanel = ", playerId);
  const bool isOwn = playerId == kOwnProfile;
  for (const char* path : {"Button_EditProfile", "Image_CountryDetailParent/Button_EditCountryDetails",
                           "Panel_LeagueInfo/Image_LeagueProgressbar"}) {
    profileCard_.Find(path).SetActive(isOwn);
  }
  for (const Node& choice : {blockToggle_, addAsGameBuddyToggleButton, acceptRejectButtonsPanelRefOfTheProfilePanel}) {
    choice.SetActive(false);
  }
  ShowOwnProfile();
  OpenPanel(playerProfileInfoPanel);
}

void UIManager::ShowOwnProfile() const {
  ShowRecord(profileCard_, MultiPlayerManager::instance->myData, userUpperProfileInfoPanel);
}
