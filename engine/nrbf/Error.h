// The one error type of the stream reader, writer and binder: any malformed or foreign stream.
#pragma once

#include <stdexcept>
#include <string>

namespace engine::nrbf {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error("nrbf: " + what) {}
};

}  // namespace engine::nrbf
