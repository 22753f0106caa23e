#pragma once
// One run of the showcase (every screen of the game, headless) for the whole test binary, kept
// as what was seen: every settled shot's boxes on screen, each label with the picture it sits
// on, and every sprite key drawn on any frame with the sprite it resolved to.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/showcase/art_manifest.h"
#include "app/showcase/drawn_boxes.h"

namespace sweetfall::app::testing {

struct SeenBox {
  DrawnBox::Kind kind = DrawnBox::Kind::Picture;
  std::string path;
  ScreenRect rect;
  std::string what;
  // Labels: what the label is written on (the plate, button or panel), if anything: the nearest
  // picture among its ancestors, or else a picture child backing it (a count's badge), that
  // holds the label's middle.
  std::optional<ScreenRect> holder;
  std::string holderPath;
  // Labels: the other pictures on the same holder drawn after the label over part of it (an
  // icon on the button's word, a button on the panel's text).
  std::vector<std::string> coveredBy;
  // Buttons of a panel: the part of the panel's body between the two sides of its frame (the full
  // height of the body), where the button must stay.
  std::optional<ScreenRect> panelFace;
  std::string panelPath;
};

struct SeenShot {
  std::string name;
  std::string error;
  std::vector<SeenBox> boxes;
};

struct ShowcaseRecord {
  std::vector<SeenShot> shots;
  // Every key drawn ("<key>" or "<key>@<variant>") and the sprite it resolved to (empty: none).
  std::map<std::string, std::string> keysDrawn;
};

const ArtManifest& Art();
const ShowcaseRecord& Record();

}  // namespace sweetfall::app::testing
