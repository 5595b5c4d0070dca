/*
 * Describes the configuration record for serialisation: its own field on top of those
 * GameConfigBase describes, in a schema built once on first use and then shared.
 */
#include "data/GameConfig.h"

namespace Base {

void GameConfig::Describe(engine::nrbf::Fields<GameConfig>& f) {
    f.Public("restartOnOpenGame", &GameConfig::restartOnOpenGame);
}

const engine::nrbf::ClassSchema<GameConfig>& GameConfig::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<GameConfig>("GameConfig", &Describe)
                                   .Base<GameConfigBase>("GameConfigBase", &GameConfigBase::Describe)
                                   .Build();
    return schema;
}

}  // namespace Base
