/*
 * Keeps preferences in memory, each key holding one value together with its type. Getters go
 * through Find and fall back to the caller's default when the key is missing or holds another
 * type. Setters go through Set, which overwrites.
 */
#include "engine/prefs/memory_prefs_store.h"

namespace sf {

// The pointer refers to the stored value itself, so the getters copy from it at once.
template <typename T>
const T* MemoryPrefsStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// The new value may change the type: after SetInt and then SetFloat on one key, GetInt returns its
// default.
void MemoryPrefsStore::Set(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

std::int32_t MemoryPrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* value = Find<std::int32_t>(key);
  return value ? *value : defaultValue;
}

void MemoryPrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto* value = Find<float>(key);
  return value ? *value : defaultValue;
}

void MemoryPrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

// True whatever type is stored, so a getter may still return its default for the same key.
bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.contains(key); }

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

}  // namespace sf
