// Signing in with a Google account: the account chooser, and the service that turns its token into a user.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/instance.h"

class Authentication : public Service<Authentication> {
 public:
  struct GoogleSignInConfiguration {
    std::string webClientId;
    bool useGameSignIn = false;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestAuthCode = false;
  };

  struct User {
    std::string userId;
    std::string displayName;
    std::string email;
    std::string photoUrl;  // empty for an account without a picture
  };

  // Runs on a worker thread. Without a result, `failure` tells whether the step was cancelled or what went wrong.
  template <typename Result>
  using Completion = std::function<void(const std::optional<Result>& result, const std::string& failure)>;

  // Lets the user choose an account; the result is its ID token.
  virtual void SignInWithGoogle(const GoogleSignInConfiguration& configuration, Completion<std::string> done) = 0;
  // Any thread may call this. The service keeps its user over restarts, until `SignOut`.
  virtual void SignInWithCredential(const std::string& idToken, Completion<User> done) = 0;
  virtual void SignOut() = 0;
};
