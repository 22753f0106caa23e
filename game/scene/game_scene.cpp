/*
 * Forwards the run-wide services to the App, whose full definition is needed here but not in the
 * header.
 */
#include "game/scene/game_scene.h"

#include "game/shell/app.h"

namespace sweetfall {

ConfigTables& GameScene::tables() { return app_.tables(); }
UserData& GameScene::user() { return app_.user(); }
RunState& GameScene::state() { return app_.state(); }
AudioManage& GameScene::audio() { return app_.audio(); }
sf::Log& GameScene::log() { return app_.log(); }

}  // namespace sweetfall
