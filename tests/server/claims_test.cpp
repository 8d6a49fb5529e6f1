// Answers to claims, as the screen and the wallet show them: only a final answer to a claim of the account signed in
// settles it.
#include "lobby/panels/ui_manager.h"
#include "server/dues.h"
#include "support/server_test.h"

namespace {

// An account that is not the one signed in, so its claims must be left alone whatever the server
// answers.
constexpr const char* kOtherUser = "google-1";

// Every test starts signed in as `kUserId`, the account that owns the claims which an answer could
// settle.
class Claims : public ServerTest {
 protected:
  Claims() { SignIn(); }

  // Returns the id that an answer must carry as `claim_id`. `value()` throws if the due was
  // refused, so no test goes on without its claim.
  static std::string Add(DueKind kind, const std::string& userId, const Json& detail) {
    return Dues::instance->Add(kind, userId, detail).value().id;
  }
};

// The receipt is a string that contains JSON, not a nested object, hence the raw literal.
const Json kReceipt = {{"product_receipt", R"({"productId":"coins_5000","transactionId":"t1"})"}};
// The balances in the two answers are what a wrong settlement would show: 2500 + 5000 = 7500 here
// and 2500 + 1000 = 3500 for the video.
const Json kPurchase = {{"status", true},          {"message", "Thank you! 5,000 coins are yours."},
                        {"rewards_value", "5000"}, {"product_flag", 2},
                        {"user_coin", "7500"},     {"user_diamond", "50"}};
const Json kVideo = {
    {"status", true}, {"message", "Thanks for watching!"}, {"rewards_coin", "1000"}, {"user_coin", "3500"}};

}  // namespace

// The cases cover two mismatches for each kind: the answer names a due of another account, or it
// names none while a fitting due of the signed-in account waits.
TEST_F(Claims, AnAnswerForAnotherAccountsClaimOrForNoClaimChangesNothing) {
  struct Case {
    const char* what;
    DueKind kind;
    std::string owner;
    Json detail;
    std::string answer;
    Json payload;
    bool namesTheClaim;
  };
  const std::vector<Case> cases = {
      {"a receipt of another account", DueKind::Receipt, kOtherUser, kReceipt, "response_inapp_verify", kPurchase,
       true},
      {"a video of another account",
       DueKind::VideoReward,
       kOtherUser,
       {{"origin", 0}, {"coin_value", 1000}},
       "response_video_rewards",
       kVideo,
       true},
      {"no claim, with a receipt waiting", DueKind::Receipt, kUserId, kReceipt, "response_inapp_verify", kPurchase,
       false},
      {"no claim, with a video waiting",
       DueKind::VideoReward,
       kUserId,
       {{"origin", 0}, {"coin_value", 1000}},
       "response_video_rewards",
       kVideo,
       false},
  };
  for (const Case& claim : cases) {
    SCOPED_TRACE(claim.what);
    const std::string id = Add(claim.kind, claim.owner, claim.detail);
    server.Push(claim.answer, claim.namesTheClaim ? With(claim.payload, {{"claim_id", id}}) : claim.payload);
    Settle();
    EXPECT_THAT(OpenPanels(), IsEmpty());
    // Still the balance from before the answer, although the payload carried a higher one.
    EXPECT_EQ(MultiPlayerManager::instance->myData.userCoin, "2500");
    EXPECT_TRUE(Dues::instance->Find(id));
    // The due is removed by hand, since the answer had to leave it. Otherwise it would still be
    // waiting during the next case.
    Dues::instance->Forget(id);
  }
}

// A verification may be answered on the link after its buyer has signed out: it waits for the buyer's next sign-in.
TEST_F(Claims, AnAnswerThatComesAfterItsBuyerSignedOutShowsNothingAndKeepsTheReceipt) {
  const std::string id = Add(DueKind::Receipt, kUserId, kReceipt);
  Tap("Button_Setting");
  Tap("Button_FacebookLogOut");
  Settle();
  server.Push("response_inapp_verify", With(kPurchase, {{"claim_id", id}}));
  Settle();
  EXPECT_EQ(TopPanel(), "loginPanel");
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("are yours"))));
  EXPECT_TRUE(Dues::instance->Find(id));

  // With the earlier requests gone, the one found below must have been sent after the sign-in. It
  // repeats the old id, so the purchase is asked about again under the same claim.
  server.requests.clear();
  Tap("Button_GuestLogin");
  Settle();
  EXPECT_EQ(server.Last("request_inapp_verify")["claim_id"].Text(), id);
}
