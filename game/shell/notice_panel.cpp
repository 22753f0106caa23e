/*
 * Turns a notice into window arguments and back, and shows one notice at a time. ShowNotice packs
 * the title and lines, Show unpacks them and either draws them or queues them, and Close moves on
 * to the next queued notice. The window itself closes only once the queue is empty.
 */
#include "game/shell/notice_panel.h"

#include <fmt/core.h>

#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kButtonSize{256.0f, 112.0f};
constexpr float kFirstLineY = 110.0f;
constexpr float kLineGap = 44.0f;
constexpr int kLineFontSize = 26;

}  // namespace

NoticePanel::NoticePanel(App& app) : MyUIBase(app) {}

void NoticePanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", {0.0f, 255.0f});
  title_ = AddLabel(ribbon, "TitleText", {}, {0.0f, 6.0f}, 52).Ref();
  lines_ = body.CreateChild("Lines").Ref();
  AddButton(
      body, "OkBt", "button_wide_green", {0.0f, -190.0f}, kButtonSize,
      [this] {
        app().audio().Bt();
        Close();
      },
      "OK");
}

void NoticePanel::Show(const UiArgs& args) {
  Notice notice;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string* text = std::get_if<std::string>(&args[i]);
    // A non-text argument is skipped but keeps its index, so a title comes from index 0 or stays
    // empty.
    if (text == nullptr) continue;
    if (i == 0) {
      notice.title = *text;
    } else {
      notice.lines.push_back(*text);
    }
  }
  if (isOpenIng) {
    waiting_.push_back(std::move(notice));
    return;
  }
  shown_ = std::move(notice);
  Fill();
  MyUIBase::Show(args);
}

void NoticePanel::Close() {
  // With notices waiting, the window stays open and only its contents change; the base Close would
  // end it.
  if (waiting_.empty()) {
    MyUIBase::Close();
    return;
  }
  shown_ = std::move(waiting_.front());
  waiting_.pop_front();
  Fill();
}

void NoticePanel::Fill() {
  SetLabelText(title_, shown_.title);
  lines_->DestroyChildren();
  float y = kFirstLineY;
  // Lines step downwards: three of them sit at y 110, 66 and 22.
  for (std::size_t i = 0; i < shown_.lines.size(); ++i, y -= kLineGap) {
    AddLabel(*lines_, fmt::format("Line_{}", i), shown_.lines[i], {0.0f, y}, kLineFontSize,
             kBodyTextColour);
  }
}

void ShowNotice(App& app, Notice notice) {
  UiArgs args{std::move(notice.title)};
  for (std::string& line : notice.lines) args.emplace_back(std::move(line));
  app.ui().OpenUI<NoticePanel>(args);
}

}  // namespace sweetfall
