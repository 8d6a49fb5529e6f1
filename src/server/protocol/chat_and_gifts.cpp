// MultiPlayerManager: the chat lines, emojis and gifts of a match. None of them has an event number.
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "social/chat/chat_manager.h"
#include "social/chat/gift_manager.h"

namespace {

constexpr const char* RECEIVE_CHAT = "receive_chat";
constexpr const char* RECEIVE_EMOJI = "receive_emoji";
constexpr const char* RESPONSE_RECEIVE_GIFT = "receive_gift";
constexpr const char* RESPONSE_GIFT_UPDATE_COIN = "response_gift_updatecoin";

// The null test comes first, so callers may pass what OccupiedSeatOf() returned unchecked. Chat
// lines and emojis of a blocked player, or while chat is off, are dropped without a log entry.
bool IsHeard(const PlayerManager* seat) { return seat && !seat->isUserBlock && ChatManager::IsChatOn(); }

}  // namespace

void MultiPlayerManager::SubscribeChatAndGiftEvents() {
  Subscribe(RECEIVE_CHAT, &MultiPlayerManager::ReceiveChatMessage);
  Subscribe(RECEIVE_EMOJI, &MultiPlayerManager::ReceiveChatEmoji);
  Subscribe(RESPONSE_RECEIVE_GIFT, &MultiPlayerManager::ResponseReceiveGift);
  Subscribe(RESPONSE_GIFT_UPDATE_COIN, &MultiPlayerManager::ResponseGiftUpdateCoin);
}

// Two lookups have to succeed: the room's record of the peer, then the seat in the match. A result
// that is not null therefore proves that RoomPlayerAt() has found the same peer, which callers
// rely on when they use that record unchecked.
PlayerManager* MultiPlayerManager::OccupiedSeatOf(const Json& peerId) {
  if (RoomPlayerAt(peerId.Int())) return GamePlayManager::instance->PlayerOfPeer(peerId.Int());
  Log::Error("The room has no player with the peer id ", peerId.Int());
  return nullptr;
}

void MultiPlayerManager::SendChatMessageToTheServer(const std::string& messageString) {
  // The text is percent-encoded here and decoded in ReceiveChatMessage(), so the two have to
  // change together.
  Emit("send_chat", {{"room_id", ROOM_ID}, {"peer_id", PEER_ID}, {"chat_message", PercentEncoded(messageString)}});
}

void MultiPlayerManager::ReceiveChatMessage(const Json& answer) {
  const PlayerManager* seat = OccupiedSeatOf(answer["peer_id"]);
  if (!IsHeard(seat)) return;
  ChatManager::instance->DisplayReceivedChatMessage(*seat, RoomPlayerAt(answer["peer_id"].Int())->userName,
                                                    PercentDecoded(answer["chat_message"].Text()));
}

void MultiPlayerManager::SendChatEmojiToTheServer(int emojiId) {
  Emit("send_emoji", {{"room_id", ROOM_ID}, {"peer_id", PEER_ID}, {"emoji_id", emojiId}});
}

void MultiPlayerManager::ReceiveChatEmoji(const Json& answer) {
  const PlayerManager* seat = OccupiedSeatOf(answer["peer_id"]);
  if (IsHeard(seat)) ChatManager::instance->DisplayReceivedChatEmoji(*seat, answer["emoji_id"].Int());
}

void MultiPlayerManager::RequestSendGift(int receiverPeerId, int contentGiftIndex) {
  Emit("send_gift", {{"user_id", Preferences::instance->GetString(PREFS_USERID)},
                     {"room_id", ROOM_ID},
                     {"sender_peer_id", PEER_ID},
                     {"receiver_peer_id", receiverPeerId},
                     {"content_gift_index", contentGiftIndex}});
}

void MultiPlayerManager::ResponseReceiveGift(const Json& answer) {
  const PlayerManager* sender = OccupiedSeatOf(answer["sender_peer_id"]);
  const PlayerManager* receiver = OccupiedSeatOf(answer["receiver_peer_id"]);
  // Both seats are looked up before this test, so each peer missing from the room gets its own log
  // entry. Only a block on the sender counts; IsHeard() is not used, so chat being off does not
  // stop a gift here.
  if (!sender || !receiver || sender->isUserBlock) return;
  GiftManager::instance->SetGiftTransferImage(answer["content_gift_index"].Int(), *sender, *receiver);
}

// A failed status is dropped without a message, unlike in ShowIfRefused(). What changes is the
// coin text of one player in the room's record; myData is left alone.
void MultiPlayerManager::ResponseGiftUpdateCoin(const Json& answer) {
  if (!answer["status"].Bool() || !OccupiedSeatOf(answer["peer_id"])) return;
  RoomPlayerAt(answer["peer_id"].Int())->userCoin = answer["user_coin"].Text();
}
