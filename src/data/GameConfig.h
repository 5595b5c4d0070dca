// The game's configuration record: the base settings plus restartOnOpenGame.
#pragma once

#include "Base/GameConfigBase.h"

namespace Base {

class GameConfig : public GameConfigBase {
public:
    bool restartOnOpenGame = true;

    static const engine::nrbf::ClassSchema<GameConfig>& Schema();
    static void Describe(engine::nrbf::Fields<GameConfig>& f);
};

}  // namespace Base
