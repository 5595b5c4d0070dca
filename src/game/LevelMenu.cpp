/*
 * Walks the pairs in order; without a match the reference is empty.
 */
#include "game/LevelMenu.h"

#include "game/C_Level.h"

engine::Ref<C_Level> LevelMenu::Get(E_Level eLevel) const {
    for (const LevelMenuPair& pair : levelMenuPairs)
        if (pair.eLevel == eLevel)
            return pair.cLevel;
    return {};
}
