#pragma once
// The configuration tables read and parsed once for any number of runs: headless runs side by
// side on threads, or one after another, take every table's rows from here instead of reading
// its file again. A run's ConfigTables over a SharedTables still makes its own table objects
// (with its own log), so nothing but the immutable rows is shared. A table that fails to load
// keeps nothing, and the next request reads its file again. Safe to use from several threads.
//
// Get<T>() needs T's own header, as ConfigTables::Instance<T>() does.
//
// Lifetime: `data` must outlive this object; what Get returns may outlive both.

#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace sweetfall {

class MyData;

class SharedTables {
 public:
  explicit SharedTables(const MyData& data) : data_(data) {}
  SharedTables(const SharedTables&) = delete;
  SharedTables& operator=(const SharedTables&) = delete;

  // Table T's file, read and parsed on the first request. Throws sf::DataError as T's load does.
  template <class T>
  std::shared_ptr<const typename T::Parsed> Get() {
    const std::lock_guard lock(mutex_);
    std::shared_ptr<const void>& slot = parsed_[T::kName];
    if (!slot) slot = T::Read(data_);
    return std::static_pointer_cast<const typename T::Parsed>(slot);
  }

 private:
  const MyData& data_;
  std::mutex mutex_;
  std::unordered_map<std::string_view, std::shared_ptr<const void>> parsed_;  // by table name
};

}  // namespace sweetfall
