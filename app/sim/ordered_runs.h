#pragma once
// Runs numbered 0 to total-1, played on several threads and handed on in their order as soon as
// each and all before it are done. A thread takes a new run only while fewer than `window` runs
// lie between it and the first one not yet handed on, so memory stays bounded by the threads
// whatever the number of runs, and the output does not depend on how many threads there are.
//
// Each thread loops: Take() a number, play it, Finish() it. `handOn` is called under the lock,
// in order, once per run; once it returns false (or Stop() is called) Take() hands out nothing
// more and the runs still in play are dropped when they finish.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace sweetfall::sim {

template <typename Result>
class OrderedRuns {
 public:
  using HandOn = std::function<bool(std::int64_t index, Result& result)>;

  OrderedRuns(std::int64_t total, std::int64_t window, HandOn handOn)
      : total_(total), window_(window < 1 ? 1 : window), handOn_(std::move(handOn)) {}

  std::optional<std::int64_t> Take() {
    std::unique_lock lock(mutex_);
    roomLeft_.wait(lock, [&] { return stopped_ || next_ >= total_ || next_ < handed_ + window_; });
    if (stopped_ || next_ >= total_) return std::nullopt;
    return next_++;
  }

  void Finish(std::int64_t index, Result result) {
    const std::lock_guard lock(mutex_);
    if (stopped_) return;
    done_.emplace(index, std::move(result));
    for (auto first = done_.find(handed_); first != done_.end(); first = done_.find(handed_)) {
      const bool goOn = handOn_(handed_, first->second);
      done_.erase(first);
      ++handed_;
      if (!goOn) {
        stopped_ = true;
        done_.clear();
        break;
      }
    }
    roomLeft_.notify_all();
  }

  void Stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    roomLeft_.notify_all();
  }

 private:
  const std::int64_t total_;
  const std::int64_t window_;
  HandOn handOn_;
  std::mutex mutex_;
  std::condition_variable roomLeft_;
  std::int64_t next_ = 0;
  std::int64_t handed_ = 0;
  std::map<std::int64_t, Result> done_;
  bool stopped_ = false;
};

}  // namespace sweetfall::sim
