/*
 * Registers the two texts of an attached part and builds their schema on first use, kept for later
 * calls.
 */
#include "Base/SpecialItem.h"

namespace Base {

void SpecialItem::Describe(engine::nrbf::Fields<SpecialItem>& f) {
    f.Public("id", &SpecialItem::id).Public("templateName", &SpecialItem::templateName);
}

const engine::nrbf::ClassSchema<SpecialItem>& SpecialItem::Schema() {
    static const auto schema = engine::nrbf::SchemaBuilder<SpecialItem>("SpecialItem", &Describe).Build();
    return schema;
}

}  // namespace Base
