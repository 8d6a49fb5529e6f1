/*
 * Turns named buttons into numbered choices: a tap reports an option's position, and marking a
 * position switches the others off.
 */
#include "lobby/menu/choices.h"

ChoiceGroup::ChoiceGroup(const Node& parent, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) options_.push_back(parent.Find(name));
}

ChoiceGroup ChoiceGroup::OfModes(const Node& modeChoice) { return {modeChoice, {"Toggle_Classic", "Toggle_Quick"}}; }

ChoiceGroup ChoiceGroup::OfTokenStyles(const Node& styleChoice) {
  return {styleChoice, {"Button_LocationTypeToken", "Button_RoundTypeToken"}};
}

void ChoiceGroup::Bind(const ChoiceAction& choose) const {
  // The lambda copies both the action and the index, so every button keeps its own number after
  // the loop and the caller's action are gone.
  for (int index = 0; index < std::ssize(options_); ++index) options_[index].BindTap([=] { choose(index); });
}

void ChoiceGroup::Mark(int chosen) const {
  // A number that matches no option, such as -1, leaves the whole group unmarked.
  for (int index = 0; index < std::ssize(options_); ++index) options_[index].SetOn(index == chosen);
}

ColourChoice::ColourChoice(const Node& root)
    : roundRow_(root.Find("Panel_RoundTypeToken")), pinRow_(root.Find("Panel_LocationTypeToken")) {
  for (const Node& row : {roundRow_, pinRow_}) {
    // Both rows name the colours in the same order, so index 2 is green in either. Bind and Mark
    // treat the rows alike, and the mark therefore survives a change of token style.
    rows_.push_back({row, {"Button_RedToken", "Button_YellowToken", "Button_GreenToken", "Button_BlueToken"}});
  }
}

void ColourChoice::Bind(const ChoiceAction& choose) const {
  for (const ChoiceGroup& row : rows_) row.Bind(choose);
}

void ColourChoice::Mark(int colourIndex) const {
  for (const ChoiceGroup& row : rows_) row.Mark(colourIndex);
}

void ColourChoice::ShowTokenStyle(bool round) const {
  roundRow_.SetActive(round);
  pinRow_.SetActive(!round);
}
