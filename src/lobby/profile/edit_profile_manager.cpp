/*
 * Lets the user pick an avatar and type a name, and sends both to the server. Opening the panel
 * copies the user's record into the input field and the selection; each later edit or tap runs the
 * same check, which compares them with that record to show the length hint and enable Save. The
 * avatar buttons are made once, in the constructor, and have to exist before a selection or the
 * account picture is set.
 */
#include "lobby/profile/edit_profile_manager.h"

#include "lobby/panels/ui_manager.h"
#include "lobby/profile/avatars.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"

namespace {

constexpr int kAccountPicture = 0;
constexpr const char* kAvatarPicture = "Image_AvatarBack/RawImage_ProfileAvatar";

const MyData& User() { return MultiPlayerManager::instance->myData; }

}  // namespace

EditProfileManager::EditProfileManager()
    : card_(UIManager::instance->editProfilePanelParent.Find("Panel_EditProfile")) {
  UIManager::instance->playerProfileInfoPanel.Find("Panel_ProfileInfo/Button_EditProfile").BindTap([this] {
    OpenEditProfilePanelAndSetTheData();
  });
  userNameInputField.BindEdit([this](const std::string&) { CheckIsUserNameAndSelectedProfileAllowOrNot(); });
  saveButtonRef.BindTap([this] { SaveEditedProfileData(); });
  limitationTextRef.SetText(Concat("A name needs at least ", LIMITATION_FOR_NAME, " characters"));
  MakeAvatarButtons();
}

void EditProfileManager::MakeAvatarButtons() {
  const Node buttonTemplate = allProfileAvatarContentParent.Find("Avatar");
  for (int index = 0; index <= kLastAvatar; ++index) {
    const Node button = buttonTemplate.Clone(index == kAccountPicture ? "Button_ProfileAvatarBackForFaceBook"
                                                                      : Concat("Button_Avatar", index));
    button.Find(kAvatarPicture).SetPicture(BuiltInAvatar(index));
    button.BindTap([this, index] { SelectProfileAvatarFromEditProfilePanel(index); });
    // The loop runs in index order, so a button's position equals its avatar index, on which the
    // lookups by at() rely.
    avatarButtons_.push_back(button);
  }
  // Reads the button at index 0, so it must come after the loop: at() throws on an empty list.
  SetFacebookDpOnEditProfilePanel(false);
}

void EditProfileManager::SetFacebookDpOnEditProfilePanel(bool flag) const {
  const Node slot = avatarButtons_.at(kAccountPicture);
  slot.SetActive(flag);
  if (!flag) return;
  UserManager::instance->SetUserProfileDp(User().userID, slot.Find(kAvatarPicture), kAccountPicture, User().profileUrl);
}

void EditProfileManager::OfferAccountPicture() const {
  const std::string& kind = User().loginType;
  // A login type named on neither line leaves the slot as it was.
  if (kind == "Facebook" || kind == "Google") SetFacebookDpOnEditProfilePanel(true);
  if (kind == "Guest" || kind == "Apple") SetFacebookDpOnEditProfilePanel(false);
}

void EditProfileManager::OpenEditProfilePanelAndSetTheData() {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // The name goes in before the avatar is selected, because the selection runs the check that
  // reads this field.
  userNameInputField.SetText(User().userName);
  SelectProfileAvatarFromEditProfilePanel(User().profileDpIndex);
  // The check just run can find a change where the user made none: a stored name with outer spaces
  // differs from its trimmed form. Save therefore starts disabled until the next edit or tap.
  saveButtonRef.SetInteractable(false);

  const SignInKind kind = MultiPlayerManager::StoredSignInKind();
  const bool isNamedByAccount = kind == FACEBOOK_LOGIN || kind == GOOGLE_LOGIN;
  userNameInputField.SetInteractable(!isNamedByAccount);
  card_.Find("Text_FacebookUserNameNotification").SetActive(isNamedByAccount);
  ui.OpenPanel(ui.editProfilePanelParent);
}

void EditProfileManager::SelectProfileAvatarFromEditProfilePanel(int profileAvatarIndex) {
  selectedProfileIndex = profileAvatarIndex;
  // At most one button ends up on. An index beyond the list, such as 20, turns them all off but is
  // still kept as the selection.
  for (int index = 0; index <= kLastAvatar; ++index) avatarButtons_.at(index).SetOn(index == selectedProfileIndex);
  CheckIsUserNameAndSelectedProfileAllowOrNot();
}

void EditProfileManager::CheckIsUserNameAndSelectedProfileAllowOrNot() const {
  const bool isAllowed = IsNameLongEnough();
  Log::Debug(isAllowed ? "Allowed" : "Not Allowed");
  limitationTextRef.SetActive(!isAllowed);
  const bool hasChanged = TypedName() != User().userName || selectedProfileIndex != User().profileDpIndex;
  saveButtonRef.SetInteractable(isAllowed && hasChanged);
}

void EditProfileManager::SaveEditedProfileData() const {
  UIManager& ui = *UIManager::instance;
  if (!IsNameLongEnough()) return ui.ShowMessage("Please enter minimum 5 character");
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  MultiPlayerManager::instance->RequestUpdateUserData(TypedName(), selectedProfileIndex);
}

std::string EditProfileManager::TypedName() const { return Trimmed(userNameInputField.Text()); }

// Outer spaces do not count: "  Ann " is trimmed to three characters and fails the minimum of
// four, while "Anna" passes.
bool EditProfileManager::IsNameLongEnough() const { return CountCharacters(TypedName()) >= LIMITATION_FOR_NAME; }
