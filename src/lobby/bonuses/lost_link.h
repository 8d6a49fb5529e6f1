// For a panel that cannot be closed while it waits for the server: an answer never comes over a link that dropped.
#pragma once

#include "lobby/panels/ui_manager.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"

// Waits for the link to drop, then gives up and tells the user why: the claim waits, and goes out again at the next
// sign-in, whose answer shows what it won. Cancel it when the answer comes.
inline Routine WhenLinkDrops(Action giveUp) {
  do {
    co_await NextFrame();
  } while (MultiPlayerManager::instance->IsSocketAvailableAndOpen());
  giveUp();
  UIManager::instance->ShowMessage(
      Concat("You are not connected to server... ", MultiPlayerManager::kSentAgainAtSignIn));
}
