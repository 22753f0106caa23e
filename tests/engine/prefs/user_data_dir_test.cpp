/*
 * Checks which folder UserDataDir derives from the environment: an absolute XDG_DATA_HOME wins,
 * otherwise HOME with .local/share appended, and with neither usable a DataError. The tests change
 * the real variables of the process through ScopedEnv, whose destructor restores them at the end
 * of each loop pass, so no row sees another's values.
 */
#include "engine/prefs/user_data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/data_error.h"

namespace sf {
namespace {

// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The text is copied because a later setenv may invalidate getenv's pointer. If the variable
    // was unset, old_ stays empty and the destructor unsets it again instead of leaving "".
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDataDir, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/sweetfall"},
      {std::nullopt, "/home/p", "/home/p/.local/share/sweetfall"},
      {"", "/home/p", "/home/p/.local/share/sweetfall"},
      {"relative/xdg", "/home/p", "/home/p/.local/share/sweetfall"},
  };
  for (const Case& c : cases) {
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(UserDataDir("sweetfall"), c.expected) << c.xdg.value_or("(unset)");
  }
}

TEST(UserDataDir, WithoutAnyUsableVariableIsAnError) {
  const ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  // HOME unset, empty and relative.
  for (const std::optional<std::string>& home : {std::optional<std::string>{}, {""}, {"rel"}}) {
    const ScopedEnv homeEnv("HOME", home);
    EXPECT_THROW(UserDataDir("sweetfall"), DataError);
  }
}

}  // namespace
}  // namespace sf
