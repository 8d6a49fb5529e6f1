// The editor of the user's name and avatar.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/manager.h"

class EditProfileManager : public Manager<EditProfileManager> {
 public:
  EditProfileManager();

  void OpenEditProfilePanelAndSetTheData();
  // Shows the account's own picture among the avatars, or hides its slot.
  void SetFacebookDpOnEditProfilePanel(bool flag) const;
  // The same, by whether the account of the user's record has a picture.
  void OfferAccountPicture() const;

 private:
  // The fewest characters of a name.
  static constexpr int LIMITATION_FOR_NAME = 4;

  void MakeAvatarButtons();
  void SelectProfileAvatarFromEditProfilePanel(int profileAvatarIndex);
  void CheckIsUserNameAndSelectedProfileAllowOrNot() const;
  void SaveEditedProfileData() const;
  std::string TypedName() const;
  bool IsNameLongEnough() const;

  int selectedProfileIndex = 0;
  // By avatar index.
  std::vector<Node> avatarButtons_;

  const Node card_;
  const Node userNameInputField = card_.Find("InputField_UserName");
  const Node limitationTextRef = card_.Find("Text_Limitation");
  const Node saveButtonRef = card_.Find("Button_Save");
  const Node allProfileAvatarContentParent = card_.Find("allProfileAvatarContentParent");
};
