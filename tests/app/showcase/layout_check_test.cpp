// Every screen and panel of the game laid out as the window shows it, with every label measured
// with the real font: no label leaves the plate, button or panel it is written on, no two buttons
// overlap, no button of a panel reaches over the sides of the panel's frame, and nothing lies
// outside the 720 x 1280 screen, except in the few places listed below where that is meant; on the
// map, no icon of the side columns stands in the lane the level road's buttons scroll along.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/showcase/showcase_fixture.h"

namespace sweetfall::app::testing {
namespace {

// A label keeps this share of its holder's shorter side clear on each side: the rim of a panel
// or the lip of a button is not face to write on.
constexpr float kRim = 0.12f;
// Rounding of measured text and of placed pictures.
constexpr float kSlack = 1.0f;
const ScreenRect kScreen{-360.0f, -640.0f, 360.0f, 640.0f};

// Places where crossing a box is meant. A node matches when `path` names steps of its path.
struct Meant {
  std::string_view path;
  std::string_view why;
};

// Pictures and touch rectangles that reach past the screen's edge on purpose.
constexpr std::array kMeantOffScreen = {
    Meant{"Bg", "a screen's dimming veil or background is a little larger than the screen"},
    Meant{"Dim", "the advert card's and the pause menu's veils"},
    Meant{"Pages",
          "the map's side pages and its scrolling map lie beyond the screen until "
          "swiped or scrolled to"},
};

// Buttons that sit across a side of their panel's frame on purpose.
constexpr std::array kMeantPastThePanel = {
    Meant{"CloseBt", "a panel's close button sits on the corner of its frame"},
    Meant{"TaskBackBt", "the cat's task page closes with a close button on its frame's corner"},
};

// Touch rectangles that overlap on purpose.
constexpr std::array kMeantOverlaps = {
    Meant{"PauseMenu/Dim", "the pause menu's veil is a button that takes every touch behind it"},
    Meant{"MapPage/Map/Content",
          "the scrolling map's level buttons pass under the map's fixed "
          "bars and buttons"},
};

// The map's fixed icons down both sides of the screen. The road's level buttons scroll up and down
// under them, so an icon whose column crosses a button's at any height would cover it sooner or
// later.
constexpr std::array<std::string_view, 11> kMapSideIcons = {
    "SignBt", "SettingBt", "StarBox",  "LevelBox",  "KeyBox", "FreeBt",
    "CatBt",  "HotIcon1",  "HotIcon2", "PiggyIcon", "CrownBt"};
constexpr std::string_view kMapLevelButtons = "Map/Content";

// Whether `pattern` names whole steps of `path`: "Map/Content" matches "Pages/Map/Content/Tile".
bool Matches(std::string_view path, std::string_view pattern) {
  const std::string padded = "/" + std::string(path) + "/";
  return padded.find("/" + std::string(pattern) + "/") != std::string::npos;
}

template <std::size_t N>
bool IsMeant(const std::array<Meant, N>& table, std::string_view path) {
  return std::any_of(table.begin(), table.end(),
                     [&](const Meant& meant) { return Matches(path, meant.path); });
}

std::string Describe(const ScreenRect& rect) {
  return "(" + std::to_string(static_cast<int>(rect.left)) + ", " +
         std::to_string(static_cast<int>(rect.bottom)) + ") to (" +
         std::to_string(static_cast<int>(rect.right)) + ", " +
         std::to_string(static_cast<int>(rect.top)) + ")";
}

TEST(LayoutCheckTest, EveryScreenCanBeBuilt) {
  ASSERT_FALSE(Record().shots.empty());
  for (const SeenShot& shot : Record().shots) EXPECT_EQ(shot.error, "") << shot.name;
}

TEST(LayoutCheckTest, EveryLabelStaysInsideWhatItIsWrittenOn) {
  for (const SeenShot& shot : Record().shots) {
    for (const SeenBox& box : shot.boxes) {
      if (box.kind != DrawnBox::Kind::Label || !box.holder) {
        continue;
      }
      EXPECT_TRUE(box.holder->Inset(kRim).Holds(box.rect, kSlack))
          << shot.name << ": \"" << box.what << "\" (" << box.path << ", " << Describe(box.rect)
          << ") leaves " << box.holderPath << " (face " << Describe(box.holder->Inset(kRim)) << ")";
    }
  }
}

TEST(LayoutCheckTest, NoOtherPictureCoversALabel) {
  for (const SeenShot& shot : Record().shots) {
    for (const SeenBox& box : shot.boxes) {
      EXPECT_TRUE(box.coveredBy.empty())
          << shot.name << ": \"" << box.what << "\" (" << box.path << ") is covered by "
          << ::testing::PrintToString(box.coveredBy);
    }
  }
}

TEST(LayoutCheckTest, NoTwoButtonsOverlap) {
  for (const SeenShot& shot : Record().shots) {
    std::vector<const SeenBox*> buttons;
    for (const SeenBox& box : shot.boxes) {
      if (box.kind == DrawnBox::Kind::Button && !IsMeant(kMeantOverlaps, box.path)) {
        buttons.push_back(&box);
      }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        EXPECT_FALSE(buttons[i]->rect.Overlaps(buttons[j]->rect, kSlack))
            << shot.name << ": " << buttons[i]->path << " " << Describe(buttons[i]->rect)
            << " overlaps " << buttons[j]->path << " " << Describe(buttons[j]->rect);
      }
    }
  }
}

bool IsMapSideIcon(std::string_view path) {
  return std::any_of(kMapSideIcons.begin(), kMapSideIcons.end(),
                     [&](std::string_view icon) { return Matches(path, icon); });
}

bool IsMapLevelButton(const SeenBox& box) {
  return box.kind == DrawnBox::Kind::Button && Matches(box.path, kMapLevelButtons);
}

TEST(LayoutCheckTest, TheMapsSideIconsStandClearOfTheLevelRoad) {
  int mapShots = 0;
  for (const SeenShot& shot : Record().shots) {
    std::vector<const SeenBox*> levelButtons;
    std::vector<const SeenBox*> sideIcons;
    for (const SeenBox& box : shot.boxes) {
      if (IsMapLevelButton(box)) levelButtons.push_back(&box);
      if (IsMapSideIcon(box.path)) sideIcons.push_back(&box);
    }
    if (levelButtons.empty() || sideIcons.empty()) continue;
    ++mapShots;
    for (const SeenBox* icon : sideIcons) {
      for (const SeenBox* button : levelButtons) {
        const bool sharesColumn = icon->rect.left < button->rect.right - kSlack &&
                                  button->rect.left < icon->rect.right - kSlack;
        EXPECT_FALSE(sharesColumn)
            << shot.name << ": " << icon->path << " " << Describe(icon->rect)
            << " stands in the column of " << button->path << " " << Describe(button->rect);
      }
    }
  }
  EXPECT_GT(mapShots, 0) << "no shot shows the map's level buttons with its side icons";
}

TEST(LayoutCheckTest, NoButtonOfAPanelReachesOverTheSidesOfItsFrame) {
  for (const SeenShot& shot : Record().shots) {
    for (const SeenBox& box : shot.boxes) {
      if (!box.panelFace || IsMeant(kMeantPastThePanel, box.path)) continue;
      EXPECT_TRUE(box.panelFace->Holds(box.rect, kSlack))
          << shot.name << ": " << box.path << " " << Describe(box.rect)
          << " reaches over the sides of " << box.panelPath << " (inside them "
          << Describe(*box.panelFace) << ")";
    }
  }
}

TEST(LayoutCheckTest, NothingLiesOutsideTheScreen) {
  for (const SeenShot& shot : Record().shots) {
    for (const SeenBox& box : shot.boxes) {
      if (IsMeant(kMeantOffScreen, box.path)) continue;
      EXPECT_TRUE(kScreen.Holds(box.rect, kSlack))
          << shot.name << ": " << box.path << " (" << box.what << ") at " << Describe(box.rect);
    }
  }
}

}  // namespace
}  // namespace sweetfall::app::testing
