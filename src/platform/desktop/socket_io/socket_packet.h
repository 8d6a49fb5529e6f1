// A Socket.IO packet of the default namespace: a type, perhaps an acknowledgement's number, perhaps some JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

struct SocketPacket {
  enum class Type : char { Connect = '0', Disconnect = '1', Event = '2', Acknowledgement = '3', ConnectError = '4' };

  Type type;
  std::optional<int64_t> number;
  Json data;

  // Nothing for a packet that is broken, binary or of another namespace.
  static std::optional<SocketPacket> Parse(std::string_view text);
  std::string Text() const;
};
