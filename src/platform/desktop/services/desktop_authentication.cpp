// Google sign-in on a desktop: a sheet of local test accounts. As on a phone, every step completes on a worker thread.
#include <algorithm>
#include <array>
#include <thread>

#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/node.h"
#include "platform/services/authentication.h"
#include "platform/services/preferences.h"

namespace {

// Plays both halves of a sign-in with a fixed list of accounts. SignInWithGoogle keeps its
// callback in chosen_ and opens the sheet; a tap on a row or on the dismiss button ends in Finish,
// which passes on a token or a cancellation. SignInWithCredential then finds the account by that
// token. Completions run on worker threads and may start further sign-in steps from there, so the
// list of workers is guarded by a mutex.
struct TestAccount {
  std::string_view name;
  std::string_view email;

  std::string IdToken() const { return Concat("test-id-token:", email); }
};

constexpr std::array<TestAccount, 3> kAccounts = {{
    {"Iris Vance", "iris@varnelo.example"},
    {"Omar Reyes", "omar@varnelo.example"},
    {"Suki Tan", "suki@varnelo.example"},
}};

constexpr const char* kSignedInKey = "signed_in_test_account";

class DesktopAuthentication : public Authentication {
 public:
  DesktopAuthentication() {
    sheet_.Find("Button_Dismiss").BindTap([this] { Finish(std::nullopt); });
  }

  // A worker may still call this object, and so start another.
  ~DesktopAuthentication() override {
    while (TakeWorker().joinable()) continue;
  }

  void SignInWithGoogle(const GoogleSignInConfiguration&, Completion<std::string> done) override {
    chosen_ = std::move(done);
    // Without this, the rows of an earlier opening would stay, with their old signedIn flags,
    // beside the new ones.
    list_.DestroyClones();
    for (const TestAccount& account : kAccounts) AddRow(account);
    sheet_.SetActive(true);
  }

  void SignInWithCredential(const std::string& idToken, Completion<User> done) override {
    StartWorker([idToken, done = std::move(done)] {
      const auto* account = std::ranges::find(kAccounts, idToken, &TestAccount::IdToken);
      if (account == kAccounts.end()) return done(std::nullopt, "the token is no test account's");
      const std::string email(account->email);
      // The worker leaves the write to the frame loop, so `done` may run before the account is
      // stored.
      FrameLoop::instance->Post([email] { Preferences::instance->SetString(kSignedInKey, email); });
      done(User{.userId = "test:" + email, .displayName = std::string(account->name), .email = email}, "");
    });
  }

  void SignOut() override { Preferences::instance->DeleteKey(kSignedInKey); }

 private:
  void StartWorker(Action work) {
    const std::scoped_lock lock(workersMutex_);
    // A worker that has ended stays in the list until the destructor takes it out and joins it.
    workers_.emplace_back(std::move(work));
  }

  // Dropping the result waits for that worker to end.
  std::jthread TakeWorker() {
    // The lock is released on return, before the caller joins the worker. Joining under it would
    // deadlock with a worker that is itself waiting in StartWorker.
    const std::scoped_lock lock(workersMutex_);
    // An empty jthread is not joinable, which ends the destructor's loop.
    if (workers_.empty()) return {};
    std::jthread worker = std::move(workers_.back());
    workers_.pop_back();
    return worker;
  }

  void AddRow(const TestAccount& account) {
    const Node row = list_.Find("Template_Account").Clone(Concat("Button_Account_", account.email));
    row.SetString("name", account.name);
    row.SetString("email", account.email);
    row.SetFlag("signedIn", Preferences::instance->GetString(kSignedInKey) == account.email);
    // The reference outlives the row, since the accounts are constants of the program.
    row.BindTap([this, &account] { Finish(account.IdToken()); });
  }

  void Finish(std::optional<std::string> idToken) {
    sheet_.SetActive(false);
    StartWorker([done = std::exchange(chosen_, {}), idToken = std::move(idToken)] {
      done(idToken, idToken ? "" : "cancelled");
    });
  }

  const Node sheet_ = Node::Root().Find("Sheets/Sheet_Accounts");
  // Must stay below sheet_, from which it is initialized.
  const Node list_ = sheet_.Find("List_Accounts");
  Completion<std::string> chosen_;
  std::mutex workersMutex_;
  std::vector<std::jthread> workers_;  // not the toolkit's, whose locks the thread sanitizer cannot see
};

}  // namespace

std::shared_ptr<void> MakeDesktopAuthentication(const DesktopOptions&) {
  return std::make_shared<DesktopAuthentication>();
}
