/*
 * Buffers captured samples for whichever thread reads them. Subclasses feed blocks through Accept
 * from any thread, and Take hands over and empties the queue under the same mutex. Accept keeps at
 * most one second of samples and reports the running delivered count after unlocking. Clear
 * empties the queue and restarts that count.
 */
#include "platform/SoundCapture.h"

#include "platform/Backend.h"

namespace plat {

// Returns null, so callers must handle having no capture object.
std::unique_ptr<SoundCapture> Backend::CreateCapture() { return nullptr; }

SoundCapture::~SoundCapture() = default;

std::vector<int16_t> SoundCapture::Take() {
    // Called before locking: a Refresh that feeds through Accept takes the same non-recursive
    // mutex.
    Refresh();
    std::lock_guard lock(mutex_);
    std::vector<int16_t> out(queue_.begin(), queue_.end());
    queue_.clear();
    return out;
}

void SoundCapture::Accept(const int16_t* samples, size_t count) {
    std::unique_lock lock(mutex_);
    queue_.insert(queue_.end(), samples, samples + count);
    delivered_ += count;
    // A window that stops taking (a modal notice over it) must not make the queue grow for ever.
    const size_t limit = static_cast<size_t>(kSampleRate);
    // Keeps the newest kSampleRate samples: with 22100 queued, the oldest 50 go. delivered_ still
    // counts them.
    if (queue_.size() > limit) queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queue_.size() - limit));
    const uint64_t delivered = delivered_;
    lock.unlock();
    // Called outside the lock, so a handler can call Take without deadlocking.
    if (OnDelivered) OnDelivered(delivered);
}

bool SoundCapture::SetError(int code) {
    error_ = code;
    // True only for code 0, so one call both records the code and gives the success result.
    return code == 0;
}

void SoundCapture::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    delivered_ = 0;
}

}  // namespace plat
