// Voice chat among the players of an online room, and the match screen's two buttons for it: the own microphone, and
// whether the others are heard. Both are kept from match to match, and both start off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "platform/services/conference.h"

class VoiceChatController : public Manager<VoiceChatController> {
 public:
  VoiceChatController();
  ~VoiceChatController() override;

  // Ends any earlier call, and joins the room's conference a second later.
  void JoinGameForVoiceChat(const std::string& roomCode);
  // Leaves the conference, or gives up joining it.
  void ResetCall();

  // False without a call.
  bool GetLoudspeakerStatus() const;
  // On iOS, without a headset: turns the loudspeaker on, if `onlyInCall` then only while there is a call.
  void CheckItIsIOSAndHeadsetIsConnectedOrNot(bool onlyInCall);

 private:
  void Start() override;
  void Update(float seconds) override;
  void OnApplicationFocus(bool focused) override;

  Routine Join(std::string roomCode);
  void Setup();
  void EnsureLength();
  void CleanupCall();

  void Call_CallEvent(const CallEvent& event);
  void OnNewCall(int connectionId);
  void OnCallEnded(int connectionId);
  void GetConnetedUserList() const;

  void MuteButtonClick(bool isAllowToChangeValue);
  void VolumeButtonClick(bool isAllowToChangeValue);
  void MuteAndSpeakerButtonIntractableTrueOrFalse(bool usable);
  void SetMute(bool muted);
  void SetRemoteVolume(float volume);
  void SetLoudspeakerStatus(bool on);
  static bool CheckIsMicrophonePermisionGrantedOrNot(bool isAllowToDoRequestUserPermission);

  const Node muteButtonObject;
  const Node volumeButtonObject;
  const MediaConfig config{.audio = true};

  std::string uRoomName;
  std::unique_ptr<Call> mCall;
  std::vector<int> mRemoteUserId;
  bool headsetConnected = false;
  // A tap on the mute button is waiting for the microphone permission.
  bool _isCheckUserComesFromApplicationFouse = false;
  bool _isUserHasJoinedOrNot = false;
  TaskHandle joining_;
};
