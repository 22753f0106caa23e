#pragma once
// Writes a store holds in memory until they can be committed together: the values of a batch
// that has not ended yet, or of writes the file refused (the disk full, another process holding
// the file). Later writes pile up behind earlier ones, and the whole set is committed in one
// transaction, so the file only ever holds a state the game was in.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sf {

using PendingValue = std::variant<std::int32_t, float, std::string>;

class PendingWrites {
 public:
  void Set(std::string_view key, PendingValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
  }
  // Every key is deleted, then the values set afterwards apply.
  void DeleteAll() {
    values_.clear();
    deletedAll_ = true;
  }
  void Clear() {
    values_.clear();
    deletedAll_ = false;
  }

  bool empty() const { return values_.empty() && !deletedAll_; }
  bool deletedAll() const { return deletedAll_; }
  // The pending value of `key`, or null when it has none.
  const PendingValue* Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
  }
  const std::map<std::string, PendingValue, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, PendingValue, std::less<>> values_;
  bool deletedAll_ = false;
};

}  // namespace sf
