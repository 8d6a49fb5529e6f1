#include "match/pieces/value_picker.h"

#include "lobby/panels/ui_manager.h"
#include "match/pieces/token.h"
#include "platform/text.h"

namespace {

// From here on a token is so near an edge that the bubble opens towards the middle. A hair is allowed for rounding.
constexpr float kNearTheEdge = 1.75f - 0.001f;

double PivotAt(float x) {
  if (x >= kNearTheEdge) return 1;
  return x <= -kNearTheEdge ? 0 : 0.5;
}

}  // namespace

void ValuePicker::GenerateTokenMovablePosibilitiesButtonsPanel(const Token& token,
                                                               const std::function<void(int)>& choose) const {
  buttons_.DestroyClones();
  for (const int value : token.DistinctValues()) {
    const Node button = buttonTemplate_.Clone(ToText(value));
    button.SetPicture(GlobalStorage::diceNormalSprites.at(value - 1));
    button.Find("Text").SetText(ToText(value));
    button.BindTap([choose, value] {
      UIManager::instance->CloseCurrentActivePanel();
      choose(value);
    });
  }
  const Vec2 point = token.root.WorldPosition();
  buttons_.SetNumber("pivot", PivotAt(point.x));
  arrow_.SetWorldPosition(point);
  UIManager::instance->OpenPanel(panel);
}

void ValuePicker::CloseIfOpen() const { UIManager::instance->ClosePanelIfOpen(panel); }
