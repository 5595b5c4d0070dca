#pragma once
// A saved text as plain text: a null text reads as empty, as string concatenation treats it.
#include <string>

#include "engine/nrbf/Context.h"

namespace Base {

inline const std::string& TextOf(const engine::nrbf::Text& text) {
    static const std::string empty;
    return text ? *text : empty;
}

inline bool TextEmpty(const engine::nrbf::Text& text) {
    return !text || text->empty();
}

}  // namespace Base
