#pragma once
// Callbacks run in the order they were added, safe to change while they run: one added during Run
// first runs in the next Run, and one removed during Run does not run after its removal (nor is it
// destroyed while it executes). Not re-entrant: Run must not be called from one of its callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sf {

using CallbackId = std::uint64_t;

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  // Returns an id for Remove; ids are never reused.
  CallbackId Add(Callback callback) {
    if (!callback) throw std::invalid_argument("CallbackList::Add: empty callback");
    entries_.push_back(std::make_unique<Entry>(next_id_, std::move(callback)));
    return next_id_++;
  }

  // Removing an id that is unknown or already removed does nothing.
  void Remove(CallbackId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id != id) continue;
      if (running_) {
        (*it)->removed = true;
        removed_while_running_ = true;
      } else {
        entries_.erase(it);
      }
      return;
    }
  }

  std::size_t size() const { return entries_.size(); }

  void Run(Args... args) {
    RunGuard guard(*this);
    // Each entry has its own allocation, so the executing callback stays in place while others
    // are appended.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = *entries_[i];
      if (!entry.removed) entry.callback(args...);
    }
  }

 private:
  struct Entry {
    Entry(CallbackId entryId, Callback entryCallback)
        : id(entryId), callback(std::move(entryCallback)) {}
    CallbackId id;
    Callback callback;
    bool removed = false;
  };

  class RunGuard {
   public:
    explicit RunGuard(CallbackList& list) : list_(list) {
      if (list_.running_) throw std::logic_error("CallbackList::Run called from its own callback");
      list_.running_ = true;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
    ~RunGuard() {
      list_.running_ = false;
      if (!list_.removed_while_running_) return;
      list_.removed_while_running_ = false;
      std::erase_if(list_.entries_,
                    [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
    }

   private:
    CallbackList& list_;
  };

  std::vector<std::unique_ptr<Entry>> entries_;
  CallbackId next_id_ = 1;
  bool running_ = false;
  // Most runs remove nothing, and then the list need not be swept for removed entries.
  bool removed_while_running_ = false;
};

}  // namespace sf
