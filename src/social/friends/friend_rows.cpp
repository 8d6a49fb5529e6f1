/*
 * Clones a template into one row per friend, names the clone by the friend's id, and finds it
 * again by that name. Drawing a list adds its friends one by one, and adding and updating share
 * the step that writes status and coins.
 */
#include "social/friends/friend_rows.h"

#include "lobby/panels/ui_manager.h"
#include "social/user_manager.h"

namespace {

// The template stands before it.
constexpr int kFirstRow = 1;

void ShowPresence(const Node& row, const Friend& person) {
  row.SetFlag("isLive", person.isLive);
  row.Find("Text_Status").SetText(person.currentStatus);
  row.Find("Text_CoinAmount").SetText(UIManager::PutCommaIntoString(person.coinValue));
}

}  // namespace

void FriendRows::Draw(const std::vector<Friend>& friends) const {
  template_.Parent().DestroyClones();
  for (const Friend& person : friends) Add(person);
}

void FriendRows::Add(const Friend& person) const {
  const Node row = template_.Clone(person.id);
  row.Find("Text_FriendName").SetText(person.name);
  ShowPresence(row, person);
  bindButtons_(row, person);
  // Each online friend goes in at index 1, so the one added last stands first.
  if (person.isLive) row.SetSiblingIndex(kFirstRow);
  UserManager::instance->SetUserProfileDp(person.id, row.Find("Image_ProfileBackImage/RawImage_ProfilePic"),
                                          person.userDpIndex, person.profileUrl);
}

void FriendRows::Update(const Friend& person, int onlineCount) const {
  const Node row = RowOf(person.id);
  ShowPresence(row, person);
  // With two others online at indexes 1 and 2, a friend who goes offline moves to 1 + 2 = 3, since
  // the count no longer includes them.
  row.SetSiblingIndex(person.isLive ? kFirstRow : kFirstRow + onlineCount);
}

Node FriendRows::RowOf(const std::string& id) const {
  const std::vector<Node> rows = template_.Parent().Clones(id);
  return rows.empty() ? Node() : rows.front();
}
