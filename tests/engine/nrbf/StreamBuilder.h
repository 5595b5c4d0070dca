// Hand-assembles MS-NRBF streams for tests, record by record.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace nrbf_test {

// Each call appends to bytes and returns the builder, so a chain reads in stream order. Nothing
// checks ids, counts or record order: the caller has to get them right.
class StreamBuilder {
public:
    StreamBuilder& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // Low byte first on any host. Going through unsigned keeps the shifts well defined for
    // negative ids: -4 becomes FC FF FF FF.
    StreamBuilder& I32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) {
            bytes.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
        }
        return *this;
    }
    // The length goes first, seven bits per byte with the low group first and the top bit set
    // while more follow: 300 becomes AC 02. The loop body runs before its test, so an empty string
    // still writes one zero byte.
    StreamBuilder& Str(const std::string& s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            bytes.push_back(n != 0 ? (b | 0x80) : b);
        } while (n != 0);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    StreamBuilder& Header(std::int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(std::int32_t id, const std::string& name = "Lib") {
        return U8(12).I32(id).Str(name);
    }
    // Class record whose members are all Int32 primitives.
    StreamBuilder& IntClass(std::int32_t id, const std::string& name,
                            std::initializer_list<std::string> members, std::int32_t library = 2) {
        U8(5).I32(id).Str(name).I32(static_cast<std::int32_t>(members.size()));
        for (const auto& m : members) {
            Str(m);
        }
        // All the type codes (0, primitive) precede all the primitive kinds (8, Int32), hence two
        // loops instead of one.
        for (std::size_t k = 0; k < members.size(); ++k) {
            U8(0);
        }
        for (std::size_t k = 0; k < members.size(); ++k) {
            U8(8);
        }
        // The record's member values are not written here; the caller appends one I32 per member
        // next.
        return I32(library);
    }
    StreamBuilder& String(std::int32_t id, const std::string& s) { return U8(6).I32(id).Str(s); }
    StreamBuilder& Ref(std::int32_t id) { return U8(9).I32(id); }
    StreamBuilder& Null() { return U8(10); }
    StreamBuilder& End() { return U8(11); }

    std::vector<std::uint8_t> bytes;
};

}  // namespace nrbf_test
