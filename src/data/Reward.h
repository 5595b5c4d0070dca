#pragma once
// Rewards of the template stage missions and achievements: a currency and an amount.
#include <memory>
#include <string>

#include "Base/CurrencyType.h"
#include "data/CatalogueAssets.h"

namespace Base {

struct RewardData {
    std::string name;
    bool isClaimed = false;

    virtual ~RewardData() = default;
    // The name lower-cased, blanks turned into underscores.
    std::string id() const;
};

struct Reward : RewardData {
    SpriteAsset thumbnail;
    CurrencyType type = CurrencyType::Soft;
    float value = 1000.0f;

    Reward() = default;
    Reward(CurrencyType t, float v) : type(t), value(v) {}
};

}  // namespace Base
