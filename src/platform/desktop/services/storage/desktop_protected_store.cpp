// The protected store: one entry in the desktop's keyring or, where there is none, an owner-only file.
#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <map>
#include <optional>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/storage/key_value_file.h"
#include "platform/services/protected_store.h"

namespace {

// Long enough for the user to unlock the keyring.
constexpr int kKeyringMilliseconds = 30'000;

// Nothing when the keyring does not answer in time. The job deletes itself.
std::optional<QKeychain::Error> RunToEnd(QKeychain::Job* job, const std::function<void()>& onFinished) {
  QEventLoop loop;
  std::optional<QKeychain::Error> outcome;
  QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
    outcome = job->error();
    onFinished();
    loop.quit();
  });
  QTimer::singleShot(kKeyringMilliseconds, &loop, &QEventLoop::quit);
  job->start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return outcome;
}

class DesktopProtectedStore : public ProtectedStore, public QObject {
 public:
  explicit DesktopProtectedStore(const DesktopOptions& options)
      : entry_(QDir(ToQt(options.dataFolder)).absolutePath()),
        path_(options.dataFolder + "/secrets.json"),
        quiet_(options.headless) {
    // Once secrets are in the file they stay there: a keyring that appears later knows nothing of them.
    if (options.headless || QFile::exists(ToQt(path_)) || !ReadKeyring()) UseFile();
  }

  std::string Get(const std::string& key) const override {
    if (file_) return file_->Get(key).Text();
    return secrets_.contains(key) ? secrets_.at(key).Text() : "";
  }

  void Set(const std::string& key, const std::string& secret) override {
    if (Get(key) == secret) return;
    if (file_) return file_->Set(key, secret.empty() ? Json() : Json(secret));
    secrets_[key] = secret;
    if (secret.empty()) secrets_.erase(key);
    WriteKeyring();
  }

 private:
  bool ReadKeyring() {
    auto* job = new QKeychain::ReadPasswordJob(QCoreApplication::applicationName());
    job->setKey(entry_);
    const auto outcome = RunToEnd(job, [this, job] {
      const Json stored = Json::Parse(job->textData().toStdString()).value_or(Json());
      for (const auto& [key, secret] : stored.Members()) secrets_[key] = secret;
    });
    return outcome == QKeychain::NoError || outcome == QKeychain::EntryNotFound;
  }

  void WriteKeyring() {
    auto* job = new QKeychain::WritePasswordJob(QCoreApplication::applicationName());
    job->setKey(entry_);
    job->setTextData(ToQt(Json::Object({secrets_.begin(), secrets_.end()}).Dump()));
    connect(job, &QKeychain::Job::finished, this, [this, job] {
      if (job->error() != QKeychain::NoError && !file_) UseFile();
    });
    job->start();
  }

  void UseFile() {
    if (!quiet_) Log::Warning("No keyring: secrets are kept in ", path_, ", which only you can read");
    file_.emplace(path_);
    for (const auto& [key, secret] : secrets_) file_->Set(key, secret);
  }

  QString entry_;  // each data folder has its own
  std::string path_;
  bool quiet_;
  std::map<std::string, Json> secrets_;
  std::optional<KeyValueFile> file_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopProtectedStore(const DesktopOptions& options) {
  return std::make_shared<DesktopProtectedStore>(options);
}
