// A part attached to a vehicle: its id and the name of the part's object template.
#pragma once

#include "engine/nrbf/Schema.h"

namespace Base {

class SpecialItem {
public:
    engine::nrbf::Text id;
    engine::nrbf::Text templateName;

    static const engine::nrbf::ClassSchema<SpecialItem>& Schema();
    static void Describe(engine::nrbf::Fields<SpecialItem>& f);
};

}  // namespace Base
