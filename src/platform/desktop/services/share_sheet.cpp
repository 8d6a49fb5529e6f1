/*
 * Shows a text under a heading, copies it on request and holds the game meanwhile; Show and the
 * dismiss button both go through SetUp, so the sheet and the pause change together.
 */
#include "platform/desktop/services/share_sheet.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/desktop/qt_text.h"
#include "platform/engine/frame_loop.h"

ShareSheet::ShareSheet() {
  sheet_.Find("Button_Dismiss").BindTap([this] { SetUp(false); });
  sheet_.Find("Button_Copy").BindTap([this] {
    QGuiApplication::clipboard()->setText(ToQt(text_.Text()));
    sheet_.SetFlag("copied", true);
  });
}

void ShareSheet::Show(const std::string& heading, const std::string& text) const {
  sheet_.Find("Text_Title").SetText(heading);
  text_.SetText(text);
  // The same sheet is used each time, so the mark of an earlier copy must go.
  sheet_.SetFlag("copied", false);
  SetUp(true);
}

void ShareSheet::SetUp(bool up) const {
  sheet_.SetActive(up);
  FrameLoop::instance->Post([up] { FrameLoop::instance->SetPaused(up); });
}
