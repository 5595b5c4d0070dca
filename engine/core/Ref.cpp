/*
 * Builds the message of a null-reference error, with the type's name made readable where possible.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : type.name();
    // The demangler allocates its result with malloc, so it is freed here after copying; free
    // accepts the null of a failure.
    std::free(d);
    return out;
}

NullRefError::NullRefError(const std::string& type)
    : std::runtime_error("null reference: Ref<" + type +
                         "> used after its object was destroyed or never set") {}

}  // namespace engine
