#pragma once
// The key-value preference store the profile lives in: integers, floats and strings by key, each
// read with a default for an absent key. Every write is durable on return (the SQLite store
// commits one transaction per write), so a profile survives the process being killed.
//
// A key holds one value of one type at a time: a write of another type replaces it, and a read
// with a type other than the stored one returns the default, exactly as for an absent key (an
// integer key read as a string gives the string default). HasKey is true whatever the type.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sf {

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteAll() = 0;

  // Runs `writes` as one change: a store that keeps a file commits all of them or none.
  virtual void Batch(const std::function<void()>& writes) { writes(); }
};

}  // namespace sf
