// The device's online services, and the start-up gate: nothing reaches the game server until the remote configuration
// has let the client through. Each group below has a source file of its name.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "platform/services/authentication.h"
#include "platform/services/mobile_services.h"
#include "platform/services/remote_config.h"
#include "server/wire/friend_records.h"

enum class GateDialogue { ForcedUpdate, ForcedDownload, Maintenance, OptionalUpdate };

class FirebaseManager : public Manager<FirebaseManager> {
  // ---- Gate ----
 public:
  FirebaseManager();

  // Asks for a fresh remote configuration, and runs the gate once it is here.
  void FetchData();

 private:
  void Start() override { FirebaseDepedencyCheck(); }
  void FirebaseDepedencyCheck();
  void FinishDependencyCheck(DependencyStatus status);
  void InitializeFirebase();
  void FetchComplete(const RemoteConfig::Result& result);
  void DisplayData();

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool isFetchDataPendingAndWaitForInitializeFirebase = false;
  std::string downloadAppUrl;

  // ---- Gate dialogue ----
 public:
  void SetUpdateOrMaintenanceDialoguePanelData(const std::string& message, GateDialogue kind);
  // Opens the game's page in the platform's store.
  static void UpdateApp();

  const Node panelUpdateOrMaintenanceDialog = Node::Root().Find("Overlays/panelUpdateOrMaintenanceDialog");

 private:
  void BindGateDialogue();
  void CloseUpdateOrMaintenancePanel();
  void PlayOnDuringMaintenance();
  void DownloadApp() const;

  const Node dialogueCard_ = panelUpdateOrMaintenanceDialog.Find("Panel_PanelImage");
  const Node panelDialogueTitleTextRef = dialogueCard_.Find("Text_Title");
  const Node panelDialogueTextMessageRef = dialogueCard_.Find("Text_Message");
  const Node forceUpdateButton = dialogueCard_.Find("Button_ForceUpdate");
  const Node updateButton = dialogueCard_.Find("Button_Update");
  const Node letterButton = dialogueCard_.Find("Button_Later");
  const Node downloadButton = dialogueCard_.Find("Button_Download");
  const Node okButton = dialogueCard_.Find("Button_Ok");

  // ---- Google sign-in ----
 public:
  void GoogleSignInClick();
  // Signs out of the authentication service only; the game's session is left alone.
  void SignOut();

 private:
  // What the workers of a sign-in leave for the next frame. They share it, because they may outlive the manager.
  struct HandOver {
    Authentication::User user;  // stored before its flag is set
    std::atomic<bool> isCompleteTaskThanRequest = false;
    std::atomic<bool> isLoadingbarOpen = false;
  };

  void Update(float) override { TakeOverGoogleSignIn(); }
  void InvokeLogin();
  void TakeOverGoogleSignIn();
  static void OnAuthenticationFinished(Authentication& service, const std::shared_ptr<HandOver>& handOver,
                                       const std::optional<std::string>& idToken, const std::string& failure);

  Authentication* auth = nullptr;  // until the services are available
  std::shared_ptr<HandOver> handOver_ = std::make_shared<HandOver>();

  // ---- Push invitations ----
 public:
  ~FirebaseManager() override;

  // Shows those that were meant for a user of this sign-in kind, and drops the rest.
  void ShowWaitingInvitations(const std::string& loginType);

  // The invitations that came while the socket was closed.
  std::vector<UserNotificationData> userNotificationDataList;

 private:
  void SubscribeToPushMessages();
  static void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const Json& data);

  Json lastInvitation_;
};
