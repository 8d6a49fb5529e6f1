// The rows of one list of friends, each named by its friend's id, with those who are online at the top.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/node.h"
#include "server/wire/friend_records.h"

class FriendRows {
 public:
  // Binds the buttons of a new row.
  using Binder = std::function<void(const Node& row, const Friend& person)>;

  FriendRows(Node rowTemplate, Binder bindButtons)
      : template_(std::move(rowTemplate)), bindButtons_(std::move(bindButtons)) {}

  // Replaces all rows.
  void Draw(const std::vector<Friend>& friends) const;
  // A new row goes to the top when its friend is online, else to the end.
  void Add(const Friend& person) const;
  // Moves a friend's row to the top, or just below the `onlineCount` who are online. One without a row is ignored.
  void Update(const Friend& person, int onlineCount) const;

  // Nothing for an id without a row.
  Node RowOf(const std::string& id) const;
  std::vector<Node> Rows() const { return template_.Parent().Clones(); }

 private:
  Node template_;
  Binder bindButtons_;
};
