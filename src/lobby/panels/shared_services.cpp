// UIManager: the connectivity check, the diagnostic report, number display and the user's wallet on every screen.
#include <algorithm>
#include <array>

#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "server/amount.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"
#include "social/user_manager.h"

namespace {

// An amount above `cutAbove` is cut off at its last digit shown; one below is rounded to it.
struct CompactForm {
  // The smallest amount that uses this form. The rows run from large to small, and the first one
  // that fits is taken.
  int64_t from;
  // Zero in the first row means that its amounts are cut and not rounded.
  int64_t cutAbove;
  // The value of one step of the last digit shown: 10'000 with a unit of 1'000'000 gives two
  // decimals.
  int64_t lastDigit;
  int64_t unit;
  const char* suffix;
};

constexpr std::array<CompactForm, 6> kCompactForms = {{
    {100'000'000, 0, 1'000'000, 1'000'000, "M"},
    {10'000'000, 10'499'999, 100'000, 1'000'000, "M"},
    {1'000'000, 1'004'999, 10'000, 1'000'000, "M"},
    {100'000, 100'499, 1'000, 1'000, "k"},
    {10'000, 10'549, 100, 1'000, "k"},
    {1'000, 1'004, 10, 1'000, "k"},
}};

}  // namespace

// When IsNetConnected says no, the socket is not asked and the plugin's answer decides. The same
// flag picks the message, which appears only if the caller allows it.
bool UIManager::CheckIsUserConnectedToInternetAndServer(bool isAllowToShowDialogue) {
  Log::Into();
  const MultiPlayerManager& server = *MultiPlayerManager::instance;
  const bool reachable = server.IsNetConnected();
  if (reachable ? server.IsSocketAvailableAndOpen() : PluginWrapper::instance->IsInternetAvailable()) return true;
  if (isAllowToShowDialogue) {
    ShowMessage(reachable ? "You are not connected to server..." : "Please check your internet connection...");
  }
  return false;
}

void UIManager::PrintCustomExceptionMessageForInformation(std::string_view fileName, std::string_view methodName,
                                                          std::string_view lineNumber, std::string_view reasonMessage) {
  Log::Diagnostic(Concat("CUSTOM = ", fileName, " : ", methodName, " : Line No.: ", lineNumber, " => ", reasonMessage));
}

std::string UIManager::PutCommaIntoString(int64_t amount) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Commas go in from the right, so the positions still to come do not shift. The bound keeps a
  // comma from standing before the first digit: -123456 gets one at index 4 and stops at index 1,
  // giving "-123,456".
  for (int at = static_cast<int>(text.size()) - kGroup; at > firstDigit; at -= kGroup) text.insert(at, 1, ',');
  return text;
}

std::string UIManager::PutCommaIntoString(std::string_view stringToPutComma) {
  return PutCommaIntoString(ReadAmount(stringToPutComma));
}

std::string UIManager::FormatPriceValue(int64_t num) {
  const auto* form = std::ranges::find_if(kCompactForms, [num](const CompactForm& each) { return num >= each.from; });
  // Amounts under 1'000, negative ones included, match no row and are written in full.
  if (form == kCompactForms.end()) return PutCommaIntoString(num);

  // Integer division cuts to a multiple of lastDigit, and adding half a step first makes that
  // rounding. 1'234'567 is above 1'004'999 and is cut to 1'230'000, while 10'460 is below 10'549
  // and becomes 10'510, then 10'500, shown as "10.5k".
  const int64_t shown = (num > form->cutAbove ? num : num + form->lastDigit / 2) / form->lastDigit * form->lastDigit;
  // Adding the unit and dropping its leading 1 keeps the zeros after the point: 1'050'000 leaves
  // 50'000, then "1050000", "050000" and at last "05", for "1.05M".
  std::string decimals = std::to_string(form->unit + shown % form->unit).substr(1);
  // If all digits are zeros, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole text
  // goes, so 1'000'000 reads "1M" without a point.
  decimals.erase(decimals.find_last_not_of('0') + 1);
  return Concat(shown / form->unit, decimals.empty() ? "" : ".", decimals, form->suffix);
}

// A number that is neither Master nor Quick is named "Classic", unknown ones included.
const char* UIManager::GetOnlineGamePlayName(int mode) {
  switch (static_cast<OnlineGamePlayMode>(mode)) {
    case OnlineGamePlayMode::MASTER_MODE: return "Master";
    case OnlineGamePlayMode::QUICK_MODE: return "Quick";
    default: return "Classic";
  }
}

// The texts were collected once, when the UIManager was built. Call this after the wallet in
// myData changes, since nothing here watches it.
void UIManager::DisplayOwnCoinAndDiamondValueInTheWholeGame() {
  Log::Into();
  const MyData& user = MultiPlayerManager::instance->myData;
  const std::string coins = FormatPriceValue(user.Coins());
  const std::string diamonds = FormatPriceValue(user.Diamonds());
  for (const Node& text : coinTexts_) text.SetText(coins);
  for (const Node& text : diamondTexts_) text.SetText(diamonds);
}

void UIManager::SetUserProfileData() {
  Log::Into();
  const MyData& user = MultiPlayerManager::instance->myData;
  const Node picture = userUpperProfileInfoPanel.Find("Image_ProfileBack/RawImage_ProfilePic");
  UserManager::instance->SetUserProfileDp(user.userID, picture, user.profileDpIndex, user.profileUrl);
  userUpperProfileInfoPanel.Find("Text_UserName").SetText(user.userName);
  userUpperProfileInfoPanel.Find("Text_UserLevel").SetText("Level : " + user.userLevel);
  DisplayOwnCoinAndDiamondValueInTheWholeGame();
  settingPanel.Find("Panel_Setting/Text_DisplayPlayerId").SetText("Player Id : " + user.displayUserId);
}

void UIManager::ShowContentAsPerDeviceItsAndroidOrIos(const Node& content) {
  // Shown on every platform but Android, not on iOS alone.
  content.SetActive(Device::instance->Platform() != PlatformKind::Android);
}
