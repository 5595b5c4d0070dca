// libFuzzer entry: any input read as a save file gives a GameData, none, or an nrbf::Error.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/GameData.h"
#include "engine/nrbf/Error.h"
#include "engine/nrbf/Schema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto game = engine::nrbf::Deserialize<Base::GameData>(std::span<const std::uint8_t>(data, size));
        (void)engine::nrbf::Serialize(game);
    } catch (const engine::nrbf::Error&) {
    }
    return 0;
}
