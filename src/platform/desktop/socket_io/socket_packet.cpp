/*
 * Turns a packet's text into its type, number and JSON, and back: 212["chat",1] is an event with
 * the number 12 and the data ["chat",1].
 */
#include "platform/desktop/socket_io/socket_packet.h"

#include <algorithm>

#include "platform/text.h"

namespace {

bool IsWellFormed(const SocketPacket& packet) {
  using enum SocketPacket::Type;
  switch (packet.type) {
    case Event: return packet.data.At(0).IsText();
    case Acknowledgement: return packet.number && packet.data.IsArray();
    case Connect:
    case Disconnect:
    case ConnectError: return true;
  }
  // Type can hold any char, so a packet of an unknown type gets here and is refused.
  return false;
}

}  // namespace

std::optional<SocketPacket> SocketPacket::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  SocketPacket packet = {.type = Type{text.front()}};
  text.remove_prefix(1);

  // When nothing but digits is left the search gives npos, which min turns into the whole length,
  // as for the 7 of 07.
  const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  packet.number = ParseInteger(text.substr(0, digits));
  text.remove_prefix(digits);

  const std::optional<Json> data = text.empty() ? Json() : Json::Parse(text);
  if (!data) return std::nullopt;
  packet.data = *data;
  return IsWellFormed(packet) ? std::optional(packet) : std::nullopt;
}

std::string SocketPacket::Text() const {
  return Concat(static_cast<char>(type), number ? ToText(*number) : "", data.IsNull() ? "" : data.Dump());
}
