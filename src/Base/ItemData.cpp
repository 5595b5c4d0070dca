/*
 * Keeps an item's trial end in a field backed by a preference, copies the progress part of a
 * record and describes the record to the save format. A read tries the field, then the preference
 * text through ParseTicks; a write updates both.
 */
#include "Base/ItemData.h"

#include <cctype>
#include <limits>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Base {
namespace {

// A 64-bit decimal as the platform's integer parsing accepts it: surrounding blanks, a sign,
// group separators and a decimal point followed only by zeros.
std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Separates a real "0" from text without digits, such as "-", which gives no value.
    bool digits = false;
    std::uint64_t magnitude = 0;
    // The negative range reaches one further: 2^63 against 2^63 - 1.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    for (; i < end && text[i] != '.'; ++i) {
        char c = text[i];
        // Group sizes are not checked: "1,234" gives 1234 and "1,2" gives 12, but a leading comma
        // is refused.
        if (c == ',' && digits) {
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        digits = true;
        auto d = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so the sum cannot pass the limit. For a positive number at
        // 922337203685477580, a next digit 7 fits, while 8 lowers the bound to 922337203685477579
        // and is refused.
        if (magnitude > (limit - d) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + d;
    }
    if (i < end) {
        // Starts after the point: "12." and "12.00" give 12, "12.5" gives nothing.
        for (++i; i < end; ++i) {
            if (text[i] != '0') {
                return std::nullopt;
            }
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    // Negating while unsigned also covers 2^63, whose signed negation would overflow.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::int64_t ItemData::timeTrial() {
    // Zero also means "not read yet", so an item without a trial asks the preference at every
    // call, while a non-zero field hides later preference changes.
    if (_timeTrial == 0) {
        const std::string key = id.value_or("");
        const std::string stored = engine::prefs().GetString(key, "0");
        if (auto ticks = ParseTicks(stored)) {
            _timeTrial = *ticks;
        } else {
            // A damaged trial preference means no trial rather than a failed catalogue load.
            engine::Log::Warning("ItemData " + key + ": trial time \"" + engine::Log::Preview(stored) +
                                 "\" is not a number");
        }
    }
    return _timeTrial;
}

// The id must be set first, as it names the preference. The plain decimal written here is what
// ParseTicks reads back.
void ItemData::timeTrial(std::int64_t ticks) {
    _timeTrial = ticks;
    engine::prefs().SetString(id.value_or(""), std::to_string(ticks));
    engine::prefs().Save();
}

// Catalogue fields such as name and price keep the target's values. ItemDatas::saveList sets
// isOwnerBy itself after this call.
void ItemData::CopySavedStateFrom(const ItemData& from) {
    id = from.id;
    isUnlocked = from.isUnlocked;
    isSelected = from.isSelected;
    isOwner = from.isOwner;
    count = from.count;
    isOwnerPay = from.isOwnerPay;
}

bool ItemData::isTrial() {
    // Strict comparison: the trial is over at the very tick it ends.
    return timeTrial() > engine::clock().Now().ticks;
}

void ItemData::Describe(engine::nrbf::Fields<ItemData>& f) {
    using C = ItemData;
    // Being a static member, this can reach the private _timeTrial.
    f.Public("name", &C::name)
        .Public("id", &C::id)
        .Public("idThumb", &C::idThumb)
        .Public("index", &C::index)
        .Public("description", &C::description)
        .Public("isPublish", &C::isPublish)
        .Public("unlock", &C::unlock)
        .Public("unlockPrice", &C::unlockPrice)
        .Public("isUnlocked", &C::isUnlocked)
        .Public("currencyType", &C::currencyType)
        .Public("price", &C::price)
        .Public("isOwnerBy", &C::isOwnerBy)
        .Public("isOwnerPay", &C::isOwnerPay)
        .Public("isOwner", &C::isOwner)
        .Public("isSelected", &C::isSelected)
        .Public("count", &C::count)
        .Private("_timeTrial", &C::_timeTrial);
}

const engine::nrbf::ClassSchema<ItemData>& ItemData::Schema() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const auto schema = engine::nrbf::SchemaBuilder<ItemData>("ItemData", &Describe).Build();
    return schema;
}

}  // namespace Base
