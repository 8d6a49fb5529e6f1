// What is fixed when the game is built: its name and version, and the addresses and units it is published with.
#pragma once

namespace build_settings {

constexpr const char* kProgramName = "varnelo";
constexpr const char* kGameName = "VARNELO";
constexpr const char* kVersion = VARNELO_VERSION;

constexpr const char* kPlayLink = "https://varnelo.example/android";
constexpr const char* kAppLink = "https://varnelo.example/ios";
constexpr const char* kPromotionPictureUrl = "https://varnelo.example/promotion.png";
constexpr const char* kPrivacyPolicyUrl = "https://varnelo.example/privacy";
constexpr const char* kInstagramPage = "https://varnelo.example/instagram";
constexpr const char* kFacebookPage = "https://varnelo.example/facebook";

constexpr const char* kWebClientId = "varnelo-web-client";

// Voice chat. VARNELO_VOICE_SIGNALLING, _RELAY, _USER and _PASSWORD in the environment override these.
constexpr const char* kVoiceSignalling = "ws://127.0.0.1:12776/conferenceapp";
constexpr const char* kVoiceRelay = "turn:127.0.0.1:12777";
constexpr const char* kVoiceRelayUser = "varnelo";
constexpr const char* kVoiceRelayPassword = "";
constexpr const char* kAdUnitIdInterstitial = "varnelo/after-match";
constexpr const char* kAdUnitIdRewardVideo = "varnelo/rewarded-video";

}  // namespace build_settings
