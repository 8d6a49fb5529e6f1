// A list of players by the coins they have won, on a `RankingList` of the scene. Its rows are named by their rank.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/node.h"

struct RankedPlayer;

class RankingList {
 public:
  explicit RankingList(const Node& list);

  // Fills any `RankRow`, also one outside a list.
  static void ShowPlayer(const Node& row, const std::string& rank, const RankedPlayer& player);

  // Replaces all rows. The row of `markedUserId` stands out.
  void Draw(const std::vector<RankedPlayer>& players, const std::string& markedUserId = "") const;
  void Clear() const { rows_.DestroyClones(); }
  void ShowNoRecord(bool show) const { noRecord_.SetActive(show); }
  void ScrollToTop() const { rows_.ScrollToTop(); }

 private:
  Node rows_;
  Node noRecord_;
};
