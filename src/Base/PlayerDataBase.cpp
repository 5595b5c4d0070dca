/*
 * Registers a player's three identity texts under fixed names for the nrbf schema.
 */
#include "Base/PlayerDataBase.h"

namespace Base {

void PlayerDataBase::Describe(engine::nrbf::Fields<PlayerDataBase>& f) {
    f.Public("id", &PlayerDataBase::id)
        .Public("name", &PlayerDataBase::name)
        .Public("countryCode", &PlayerDataBase::countryCode);
}

}  // namespace Base
