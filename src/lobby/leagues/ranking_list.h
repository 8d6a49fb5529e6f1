// A list of players by the coins they have won, on a `RankingList` of the scene. Its rows are named by their rank.
// A long list shows its top at once, and the rest a few rows in each frame once its panel has opened and risen: a row
// that comes while the panel rises has its pictures drawn in the frame that is drawing the panel.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/tasks.h"

struct RankedPlayer;

class RankingList {
 public:
  explicit RankingList(const Node& list);

  // Fills any `RankRow`, also one outside a list.
  static void ShowPlayer(const Node& row, const std::string& rank, const RankedPlayer& player);

  // Replaces all rows. The row of `markedUserId` stands out.
  void Draw(const std::vector<RankedPlayer>& players, const std::string& markedUserId = "");
  void Clear();
  void ShowNoRecord(bool show) const { noRecord_.SetActive(show); }
  void ScrollToTop() const { rows_.ScrollToTop(); }

 private:
  // Rows made in the frame that draws the list.
  static constexpr size_t kRowsAtOnce = 2;
  // The rest wait until the panel has shown and risen, and then come a few in each frame, some 2 ms of work.
  static constexpr double kRestAfterSeconds = 0.35;
  static constexpr size_t kRowsInAFrame = 3;

  void AddRows(const std::vector<RankedPlayer>& players, const std::string& markedUserId, size_t from,
               size_t count) const;
  Routine AddRowsLater(std::vector<RankedPlayer> players, std::string markedUserId);

  Node rows_;
  Node noRecord_;
  Tasks later_;
};
