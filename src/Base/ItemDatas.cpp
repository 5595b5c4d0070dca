/*
 * Text helpers for the catalogues: one strips the namespaces from a type name, the other derives
 * an id from an item name.
 */
#include "Base/ItemDatas.h"

#include "engine/core/Ref.h"

namespace Base::detail {

std::string ItemTypeName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string IdFromName(const std::string& name) {
    std::string id = name;
    for (char& c : id) {
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // bytes above 127 can be.
        c = c == ' ' || c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto first = id.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) {
        return "";
    }
    auto last = id.find_last_not_of(" \t\r\n\v\f");
    return id.substr(first, last - first + 1);
}

}  // namespace Base::detail
