#pragma once
// A preference store that lives only in memory: the store of tests and headless runs. It keeps
// the typing rules of PrefsStore exactly as the SQLite store does, so code tested on it behaves
// the same on the device.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/prefs_store.h"

namespace sf {

class MemoryPrefsStore final : public PrefsStore {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  void SetFloat(std::string_view key, float value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteAll() override;

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  // The stored value of `key` when it has type T, else nullptr.
  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace sf
