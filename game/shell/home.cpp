/*
 * The DB_InitInGame marker decides the branch; it is set before the level loads, so a later press
 * finds it.
 */
#include "game/shell/home.h"

#include "game/shell/app.h"

namespace sweetfall {

void home::click() {
  UserData& user = app_.user();
  if (user.DB_InitInGame()) {
    app_.state().isLoadInThis = true;
    app_.transition().LoadLevel(SceneType::vqmap);
    return;
  }
  user.DB_InitInGame(true);
  app_.state().SetLevel(user.DB_SelectLevel());
  app_.transition().LoadLevel(SceneType::norvikgamein);
}

}  // namespace sweetfall
