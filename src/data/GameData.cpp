/*
 * Builds the root save record with its parts already in place and describes its fields for
 * serialisation. The schema is built from Describe on the first call and shared afterwards.
 */
#include "data/GameData.h"

namespace Base {

GameData::GameData()
    : gameConfig(std::make_shared<GameConfig>()),
      userData(std::make_shared<UserData>()),
      stageDatas(std::in_place),
      vehicleDatas(std::in_place),
      wheelDatas(std::in_place),
      paintDatas(std::in_place),
      glassDatas(std::in_place),
      characterDatas(std::in_place) {
    // Only a newly constructed record gets this name here; it stands until something overwrites
    // userData.
    userData->name = "YOU";
}

void GameData::Describe(engine::nrbf::Fields<GameData>& f) {
    using C = GameData;
    // Each string is paired with its member by hand, so a new saved field needs an entry here too.
    f.Public("gameConfig", &C::gameConfig)
        .Public("userData", &C::userData)
        .Public("stageDatas", &C::stageDatas)
        .Public("vehicleDatas", &C::vehicleDatas)
        .Public("wheelDatas", &C::wheelDatas)
        .Public("paintDatas", &C::paintDatas)
        .Public("glassDatas", &C::glassDatas)
        .Public("characterDatas", &C::characterDatas);
}

const engine::nrbf::ClassSchema<GameData>& GameData::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<GameData>("GameData", &Describe).Build();
    return schema;
}

}  // namespace Base
