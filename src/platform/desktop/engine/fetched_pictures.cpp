/*
 * Holds fetched pictures in a list by latest use and drops the oldest that are free to go.
 * `HandOut` and `Keep` each count a name as on its way, and one `Delivered` must answer each, or
 * the picture can never be dropped. Room is made only on delivery, so the total may pass the bound
 * until then.
 */
#include "platform/desktop/engine/fetched_pictures.h"

#include <algorithm>

std::optional<QString> FetchedPictures::HandOut(const QString& address) {
  const QMutexLocker locked(&lock_);
  const auto found = std::ranges::find(kept_, address, &Kept::address);
  if (found == kept_.end()) return std::nullopt;
  // The splice relinks the entry without moving it, so `found` stays valid below.
  kept_.splice(kept_.begin(), kept_, found);
  ++found->onTheWay;
  return found->name;
}

QString FetchedPictures::Keep(const QString& address, const QImage& picture) {
  const QMutexLocker locked(&lock_);
  QString name = kNamePrefix + QString::number(++lastNumber_);
  kept_.push_front({address, name, picture});
  bytes_ += picture.sizeInBytes();
  return name;
}

void FetchedPictures::Delivered(const QString& name) {
  {
    // The lock ends with this block, since `MakeRoom` locks the same non-recursive mutex.
    const QMutexLocker locked(&lock_);
    const auto found = std::ranges::find(kept_, name, &Kept::name);
    if (found != kept_.end()) --found->onTheWay;
  }
  MakeRoom();
}

QImage FetchedPictures::Picture(const QString& name) const {
  const QMutexLocker locked(&lock_);
  const auto found = std::ranges::find(kept_, name, &Kept::name);
  return found == kept_.end() ? QImage() : found->picture;
}

qsizetype FetchedPictures::Bytes() const {
  const QMutexLocker locked(&lock_);
  return bytes_;
}

void FetchedPictures::MakeRoom() {
  if (Bytes() <= mostBytes_) return;
  // Asked outside the lock, so that no drawing thread waits for a walk through the scene.
  const QSet<QString> inUse = namesInUse_();
  const QMutexLocker locked(&lock_);
  // Goes from the oldest entry to the newest. `erase` gives the entry after the erased one, so the
  // next step back lands on the next newer picture.
  for (auto kept = kept_.end(); kept != kept_.begin() && bytes_ > mostBytes_;) {
    --kept;
    if (kept->onTheWay > 0 || inUse.contains(kept->name)) continue;
    bytes_ -= kept->picture.sizeInBytes();
    kept = kept_.erase(kept);
  }
}
