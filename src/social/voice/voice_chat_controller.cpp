/*
 * Runs the voice call of a room and the two buttons that control it, one for the user's microphone
 * and one for the sound of the others. Joining waits a moment, checks the microphone permission,
 * creates the call and listens under the room's code. Both switches live in the preferences and
 * are applied again to a new call and to each new peer, so they carry over from room to room. A
 * failure of the call resets it and disables the buttons until another join.
 */
#include "social/voice/voice_chat_controller.h"

#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/microphone_permission.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

namespace {

constexpr const char* kMutedKey = "IsMute_VoiceChat";
constexpr const char* kVolumeKey = "Volume_VoiceChat";
constexpr int MAX_CODE_LENGTH = 256;
constexpr double kSecondsBeforeJoining = 1;
constexpr double kSecondsBeforeButtons = 1;

// On and off refer to the microphone and not to the muting, so a muted user sees _muteOffSprite.
constexpr const char* _muteOnSprite = "icon_mic";
constexpr const char* _muteOffSprite = "icon_mic_off";
constexpr const char* _volumeOnSprite = "icon_speaker";
constexpr const char* _volumeOffSprite = "icon_speaker_off";

bool IsStoredOn(const char* key) { return Preferences::instance->GetInt(key) != 0; }

Node VoiceButton(std::string_view name) {
  return Node::Root().Find("gamePlayParent/BoardParent/VoiceButtons").Find(name);
}

}  // namespace

VoiceChatController::VoiceChatController()
    : muteButtonObject(VoiceButton("Button_Mute")), volumeButtonObject(VoiceButton("Button_Volume")) {
  muteButtonObject.BindTap([this] { MuteButtonClick(true); });
  volumeButtonObject.BindTap([this] { VolumeButtonClick(true); });
}

VoiceChatController::~VoiceChatController() { CleanupCall(); }

void VoiceChatController::Start() {
  // On the first run the user starts muted and does not hear the others. Later runs keep what was
  // stored.
  Preferences::instance->SetIntIfAbsent(kMutedKey, 1);
  Preferences::instance->SetIntIfAbsent(kVolumeKey, 0);
  MuteAndSpeakerButtonIntractableTrueOrFalse(false);
  // With false, the two click methods apply the stored values without switching them.
  MuteButtonClick(false);
  VolumeButtonClick(false);
  // Whoever has said no is asked again only when they tap the mute button.
  CheckIsMicrophonePermisionGrantedOrNot(MicrophonePermission::instance->Status() != Permission::Refused);
}

void VoiceChatController::Update(float) {
  if (mCall) mCall->Update();
}

void VoiceChatController::OnApplicationFocus(bool focused) {
  // While the permission question is still open there is no answer to act on, so the waiting tap
  // is left for a later focus.
  if (!focused || MicrophonePermission::instance->Status() == Permission::BeingAsked) return;
  // Taking the flag also clears it, so one tap leads to one attempt at most, even if permission is
  // still missing.
  const bool tapWaits = std::exchange(_isCheckUserComesFromApplicationFouse, false);
  if (!tapWaits || _isUserHasJoinedOrNot || !CheckIsMicrophonePermisionGrantedOrNot(false)) return;
  JoinGameForVoiceChat(MultiPlayerManager::instance->ROOM_ID);
  // Completes the tap that had to wait for permission. The call does not exist yet at this point,
  // but the new value is stored and Setup applies it when the join goes through.
  MuteButtonClick(true);
}

// ---- joining and leaving ----

void VoiceChatController::JoinGameForVoiceChat(const std::string& roomCode) {
  Log::Into();
  // A join that is still waiting must not go on beside the new one, or both would create a call.
  joining_.Cancel();
  if (mCall) ResetCall();
  joining_ = tasks.Start(Join(roomCode));
}

// The code is taken by value because the routine goes on after the caller's string may have gone.
Routine VoiceChatController::Join(std::string roomCode) {
  co_await Seconds(kSecondsBeforeJoining);
  // Without permission no call is made, but the buttons still become usable after the second wait,
  // so a tap on mute can ask for it.
  if (CheckIsMicrophonePermisionGrantedOrNot(false)) {
    uRoomName = roomCode;
    Setup();
    // No call could be created, so the routine ends without enabling the buttons.
    if (!mCall) co_return;
    // Has to come before listening, since the code serves as the call's address. One of 300
    // characters is cut to 256.
    EnsureLength();
    mCall->Listen(uRoomName);
  }
  co_await Seconds(kSecondsBeforeButtons);
  MuteAndSpeakerButtonIntractableTrueOrFalse(true);
}

void VoiceChatController::Setup() {
  mCall = Conference::instance->CreateCall(Conference::instance->Servers());
  if (!mCall) return;
  mCall->Subscribe([this](const CallEvent& event) { Call_CallEvent(event); });
  mCall->Configure(config);
  // Before any peer connects, or a muted player would be heard until the event of that is handled.
  SetMute(IsStoredOn(kMutedKey));
}

void VoiceChatController::EnsureLength() { uRoomName = FirstCharacters(uRoomName, MAX_CODE_LENGTH); }

void VoiceChatController::ResetCall() {
  Log::Into();
  // Neither may open the microphone in a room that the user has left.
  joining_.Cancel();
  _isCheckUserComesFromApplicationFouse = false;

  _isUserHasJoinedOrNot = false;
  MuteAndSpeakerButtonIntractableTrueOrFalse(false);
  mRemoteUserId.clear();
  CleanupCall();
}

void VoiceChatController::CleanupCall() { mCall.reset(); }

// ---- the call's events ----

void VoiceChatController::Call_CallEvent(const CallEvent& event) {
  switch (event.type) {
    case CallEventType::WaitForIncomingCall: return Log::Info("Waiting for incoming call address: ", event.text);
    case CallEventType::CallAccepted: return OnNewCall(event.connectionId);
    case CallEventType::CallEnded: return OnCallEnded(event.connectionId);
    // Both kinds of failure end in a reset, and nothing here tries to join again.
    case CallEventType::ConnectionFailed: Log::Error(event.text); return ResetCall();
    case CallEventType::ListeningFailed:
      Log::Warning("Failed to listen for incoming calls! Server might be down!");
      Log::Info(event.text);
      return ResetCall();
  }
}

void VoiceChatController::OnNewCall(int connectionId) {
  Log::Info("Connection established");
  _isUserHasJoinedOrNot = true;
  // The peer must be listed before VolumeButtonClick below, because SetRemoteVolume reaches only
  // the listed connections.
  mRemoteUserId.push_back(connectionId);
  MuteAndSpeakerButtonIntractableTrueOrFalse(true);
  MuteButtonClick(false);
  VolumeButtonClick(false);
  GetConnetedUserList();
}

void VoiceChatController::OnCallEnded(int connectionId) {
  // Only this peer is forgotten. The call stays open for the others.
  std::erase(mRemoteUserId, connectionId);
  Log::Info("Call Ended");
}

void VoiceChatController::GetConnetedUserList() const {
  for (const int connectionId : mRemoteUserId) Log::Debug("Connected to peer ", connectionId);
}

// ---- the buttons ----

void VoiceChatController::MuteButtonClick(bool isAllowToChangeValue) {
  bool muted = IsStoredOn(kMutedKey);
  if (isAllowToChangeValue) {
    // Asks for permission if it is missing. The stored value then stays as it was, and the tap is
    // remembered for OnApplicationFocus.
    if (CheckIsMicrophonePermisionGrantedOrNot(true)) {
      muted = !muted;
    } else {
      _isCheckUserComesFromApplicationFouse = true;
    }
  }
  SetMute(muted);
  muteButtonObject.SetPicture(muted ? _muteOffSprite : _muteOnSprite);
  Preferences::instance->SetInt(kMutedKey, muted ? 1 : 0);
}

void VoiceChatController::VolumeButtonClick(bool isAllowToChangeValue) {
  // A tap turns the stored value round: a stored 0 becomes true, which sets the volume to 1.0 and
  // stores 1.
  const bool heard = isAllowToChangeValue ? !IsStoredOn(kVolumeKey) : IsStoredOn(kVolumeKey);
  SetRemoteVolume(heard ? 1.0f : 0.0f);
  volumeButtonObject.SetPicture(heard ? _volumeOnSprite : _volumeOffSprite);
  Preferences::instance->SetInt(kVolumeKey, heard ? 1 : 0);
  CheckItIsIOSAndHeadsetIsConnectedOrNot(true);
}

void VoiceChatController::MuteAndSpeakerButtonIntractableTrueOrFalse(bool usable) {
  muteButtonObject.SetInteractable(usable);
  volumeButtonObject.SetInteractable(usable);
}

void VoiceChatController::SetMute(bool muted) {
  // Without a call there is nothing to mute, and Setup applies the stored value once there is one.
  if (mCall) mCall->SetMute(muted);
}

void VoiceChatController::SetRemoteVolume(float volume) {
  if (!mCall) return;
  for (const int connectionId : mRemoteUserId) mCall->SetVolume(connectionId, volume);
}

// ---- the device ----

bool VoiceChatController::CheckIsMicrophonePermisionGrantedOrNot(bool isAllowToDoRequestUserPermission) {
  // The status is read before asking, and the answer is not waited for. The result is therefore
  // false on the call that asks, even if the user then agrees.
  const bool granted = MicrophonePermission::instance->Status() == Permission::Granted;
  if (!granted && isAllowToDoRequestUserPermission) MicrophonePermission::instance->Ask();
  return granted;
}

bool VoiceChatController::GetLoudspeakerStatus() const { return mCall && Conference::instance->IsLoudspeakerOn(); }

void VoiceChatController::SetLoudspeakerStatus(bool on) {
  if (mCall) Conference::instance->SetLoudspeakerOn(on);
}

// On iOS, sound goes to the loudspeaker unless a headset is connected. Other platforms are left
// alone.
void VoiceChatController::CheckItIsIOSAndHeadsetIsConnectedOrNot(bool onlyInCall) {
  if (Device::instance->Platform() != PlatformKind::Ios) return;
  headsetConnected = Conference::instance->IsHeadsetConnected();
  if (headsetConnected) return;
  // This way goes through SetLoudspeakerStatus, which does nothing without a call. With false, the
  // loudspeaker is switched on whether or not there is one.
  if (onlyInCall) return SetLoudspeakerStatus(true);
  Conference::instance->SetLoudspeakerOn(true);
}
