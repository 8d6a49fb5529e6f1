// The controls that the panels before a match are made of. Each shows a choice; its panel keeps what was chosen.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/engine/node.h"

using ChoiceAction = std::function<void(int chosen)>;

// Options of which one is marked. They are numbered in the order in which they are named.
class ChoiceGroup {
 public:
  ChoiceGroup(const Node& parent, std::initializer_list<std::string_view> names);

  // On a `ModeChoice`: classic is 0, quick is 1.
  static ChoiceGroup OfModes(const Node& modeChoice);
  // On a `StyleChoice`: pins are 0, round tokens are 1.
  static ChoiceGroup OfTokenStyles(const Node& styleChoice);

  void Bind(const ChoiceAction& choose) const;
  void Mark(int chosen) const;
  const std::vector<Node>& Options() const { return options_; }

 private:
  std::vector<Node> options_;
};

// On a `ColourChoice`: the colours by colour index, in one row for each token style.
class ColourChoice {
 public:
  explicit ColourChoice(const Node& root);

  void Bind(const ChoiceAction& choose) const;
  void Mark(int colourIndex) const;
  void ShowTokenStyle(bool round) const;

 private:
  Node roundRow_;
  Node pinRow_;
  std::vector<ChoiceGroup> rows_;
};
