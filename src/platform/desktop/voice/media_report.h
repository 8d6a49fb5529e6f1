// What the threads that carry the sound have to tell the main thread, which collects it once a frame.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct MediaReport {
  // What is `Lacking` is a want of this computer, which is told once however many calls meet it.
  enum class Kind { Started, Offer, Answer, Candidate, Connected, Failed, Notice, Lacking };
  static constexpr int kNoPeer = 0;

  Kind kind;
  int peer = kNoPeer;
  std::string text;
};

class MediaReports {
 public:
  void Add(MediaReport report) {
    const std::scoped_lock lock(mutex_);
    reports_.push_back(std::move(report));
  }

  std::vector<MediaReport> TakeAll() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(reports_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<MediaReport> reports_;
};
