#include "social/chat/chat_sheet.h"

#include "lobby/panels/ui_manager.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kClosedPosition = Pixels(0, -1200);

}  // namespace

ChatSheet::ChatSheet(std::string_view panelName, std::string_view sheetName)
    : panel(UIManager::PanelNamed(panelName)), sheet(panel.Find(sheetName)) {}

void ChatSheet::BindSend(const Action& send) const {
  sheet.Find("BottomBar/Button").BindTap(send);
  input.BindSubmit(send);
}

void ChatSheet::Slide(bool open) {
  tasks_.CancelAll();
  tasks_.Tween(panel).MoveTo(open ? Vec2() : kClosedPosition, kSlideSeconds, open ? Ease::OutBack : Ease::Linear);
  // On its way out it must not take a tap that is meant for what lies below.
  panel.SetInteractable(open);
  input.SetFocus(open);
}
