// Identity texts of one player, the base of the user profile.
#pragma once

#include "engine/nrbf/Schema.h"

namespace Base {

class PlayerDataBase {
public:
    virtual ~PlayerDataBase() = default;

    engine::nrbf::Text id = "";
    engine::nrbf::Text name = "";
    engine::nrbf::Text countryCode = "";

    static void Describe(engine::nrbf::Fields<PlayerDataBase>& f);
};

}  // namespace Base
