#include "app/game.h"

#include "lobby/bonuses/local_notifications.h"
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/leagues/league_manager.h"
#include "lobby/leagues/share_and_earn_cash_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/country_details_manager.h"
#include "lobby/profile/edit_profile_manager.h"
#include "lobby/rewards/position_animation.h"
#include "lobby/screen_adaption.h"
#include "lobby/share_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/splash_screen_manager.h"
#include "lobby/store/admob_manager.h"
#include "lobby/store/daily_ads_watch_video_rewards_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "lobby/store/in_app_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/effects_manager.h"
#include "match/online/board_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "match/online/timer_manager.h"
#include "offline/offline_game_play_manager.h"
#include "offline/tutorial_game_play_manager.h"
#include "platform/engine/frame_loop.h"
#include "server/dues.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"
#include "server/sighin_with_apple_script.h"
#include "social/chat/chat_manager.h"
#include "social/chat/gift_manager.h"
#include "social/chat/global_chat_manager.h"
#include "social/user_manager.h"
#include "social/voice/voice_chat_controller.h"

Game::Game() {
  // What everything else stands on.
  Make<SplashScreenManager>();
  Make<StackManager>();
  Make<UIManager>();
  Make<SoundManager>();
  Make<ScreenAdaption>();
  Make<ScreenManager>();

  // The way to the server: the network manager listens for connectivity before the plugin first reports it.
  Make<Dues>();
  Make<MultiPlayerManager>();
  Make<PluginWrapper>();
  Make<FirebaseManager>();
  Make<SighinWithAppleScript>();

  // Before the matches, so that an ad break takes the back key from the screen that it covers.
  Make<AdmobManager>();

  // Matches.
  Make<EffectsManager>();
  Make<GamePlayManager>();
  Make<BoardManager>();
  Make<TimerManager>();
  Make<BoostDiceManager>();
  Make<OfflineGamePlayManager>();
  Make<TutorialGamePlayManager>();

  // The lobby's features.
  Make<TeamUpModeManager>();
  Make<PositionAnimation>();
  Make<InAppManager>();
  Make<DailyAdsWatchVideoRewardsManager>();
  Make<GamePlayInsuranceManager>();
  Make<LuckyDiceManager>();
  Make<LocalNotificationController>();
  Make<LocalNotificationManager>();
  Make<ShareTextOrScreenShotManager>();
  Make<LeagueManager>();
  Make<ShareAndEarnCashManager>();
  Make<CountryDetailsManager>();
  Make<EditProfileManager>();

  // Friends, chat and voice.
  Make<UserManager>();
  Make<VoiceChatController>();
  Make<GlobalChatManager>();
  Make<ChatManager>();
  Make<GiftManager>();

  // The menu comes last: its start begins the sign-in.
  Make<MainMenuCanvas>();
}

Game::~Game() {
  FrameLoop::instance->Quit();
  while (!managers_.empty()) managers_.pop_back();
}
