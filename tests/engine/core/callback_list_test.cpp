/*
 * Checks a list of callbacks that run in the order they were added and may change the list while
 * it runs. Removal takes effect at once, even for an entry not yet reached, while additions wait
 * for the next Run. A Run started from inside a callback is refused.
 */
#include "engine/core/callback_list.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sf {
namespace {

TEST(CallbackListTest, RunsInOrderOfAddWithArguments) {
  CallbackList<int> list;
  std::vector<std::string> seen;
  list.Add([&seen](int v) { seen.push_back(fmt::format("a{}", v)); });
  const CallbackId b = list.Add([&seen](int v) { seen.push_back(fmt::format("b{}", v)); });
  list.Add([&seen](int v) { seen.push_back(fmt::format("c{}", v)); });
  list.Run(1);
  list.Remove(b);
  list.Remove(b);    // twice: nothing
  list.Remove(999);  // unknown: nothing
  list.Run(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
  EXPECT_EQ(list.size(), 2u);
}

TEST(CallbackListTest, ChangesDuringRunTakeEffectSafely) {
  CallbackList<> list;
  std::vector<std::string> seen;
  CallbackId self = 0;
  CallbackId later = 0;
  // Captures a string so that destroying it under itself would show up under ASan.
  const auto big = std::make_shared<std::string>(100, 'x');
  self = list.Add([&, big] {
    seen.push_back("self");
    list.Remove(self);   // itself, while running
    list.Remove(later);  // one not yet reached
    // Fifty adds can force a growing container to move its entries while this callback is still
    // executing. big is read afterwards to show that the captures survived.
    for (int i = 0; i < 50; ++i) list.Add([&seen] { seen.push_back("added"); });
    seen.push_back(fmt::format("self still intact: {}", big->size()));
  });
  later = list.Add([&seen] { seen.push_back("later"); });
  list.Run();
  EXPECT_EQ(seen, (std::vector<std::string>{"self", "self still intact: 100"}));
  EXPECT_EQ(list.size(), 50u);
  seen.clear();
  list.Run();
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_EQ(big.use_count(), 1);  // the removed callback has been destroyed
}

TEST(CallbackListTest, RefusesReentryAndRecoversFromExceptions) {
  CallbackList<> list;
  int runs = 0;
  list.Add([&] {
    ++runs;
    // The nested Run throws through the outer one, which must clear its running state on the way
    // out, or the next two calls would be refused as well.
    if (runs == 1) list.Run();
    if (runs == 2) throw std::runtime_error("entry failed");
  });
  EXPECT_THROW(list.Run(), std::logic_error);
  EXPECT_THROW(list.Run(), std::runtime_error);
  list.Run();
  EXPECT_EQ(runs, 3);
  EXPECT_THROW(list.Add(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace sf
