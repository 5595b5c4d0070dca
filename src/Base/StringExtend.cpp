#include "Base/StringExtend.h"

namespace Base {

namespace {

// Lower-cases ASCII and the Latin-1 capitals (U+00C0..U+00DE except U+00D7) in UTF-8 text.
void AppendLower(std::string& out, std::string_view in, size_t& i) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (c < 0x80) {
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c));
        ++i;
        return;
    }
    if (c == 0xC3 && i + 1 < in.size()) {
        const auto d = static_cast<unsigned char>(in[i + 1]);
        out.push_back(static_cast<char>(c));
        out.push_back(static_cast<char>(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d));
        i += 2;
        return;
    }
    // U+0131 (dotless i) is what "I" lowers to in Turkish cultures: ids must not depend on that.
    if (c == 0xC4 && i + 1 < in.size() && static_cast<unsigned char>(in[i + 1]) == 0xB1) {
        out.push_back('i');
        i += 2;
        return;
    }
    out.push_back(static_cast<char>(c));
    ++i;
}

}  // namespace

std::string StringExtend::RegexToId(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        if (value[i] == ' ' || value[i] == '-') {
            out.push_back('_');
            ++i;
        } else {
            AppendLower(out, value, i);
        }
    }
    return out;
}

}  // namespace Base
