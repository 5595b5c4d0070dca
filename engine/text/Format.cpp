/*
 * Turns floating-point numbers into text by way of decimal digits plus a point position. Format
 * takes the value to a fixed number of significant digits, rounds again to the places the pattern
 * allows, then pads or trims. ToString goes through Shortest, which asks the standard library for
 * the fewest digits that read back the same and only arranges them.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace engine::text {

namespace {

// A decimal number: digits (no leading zeros unless zero), and the position of the decimal point
// counted from the first digit.
struct Decimal {
    bool negative = false;
    std::string digits;  // e.g. "123" with point 1 is 1.23
    // Zero or negative for small values: 0.05 is "5" with point -1.
    int point = 0;
};

// Rounds to keep `keep` digits (half away from zero on the decimal digits).
void RoundDigits(Decimal& d, int keep) {
    // The first digit lies more than one place below the last kept one, so the value rounds to
    // nothing.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<int>(d.digits.size()) <= keep)
        return;
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines: 9.99 kept to 2 digits turns "99" into "00", then gains a leading
        // 1 and moves the point, giving 10.0.
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
}

Decimal ToDecimal(double v, int significant) {
    Decimal d;
    // Negative zero loses its sign here.
    d.negative = std::signbit(v) && v != 0.0;
    v = std::fabs(v);
    if (v == 0.0) {
        d.digits.assign(1, '0');
        d.point = 1;
        return d;
    }
    // 17 significant digits hold the binary value closely enough to round it once more.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", v);
    std::string s(buf);
    size_t e = s.find('e');
    int exp = std::atoi(s.c_str() + e + 1);
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9')
            d.digits += s[i];
    // The exponent counts from the first digit, the point from before it: 1.23e0 has point 1.
    d.point = exp + 1;
    RoundDigits(d, significant);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string ApplyFormat(Decimal d, std::string_view format) {
    size_t dot = format.find('.');
    std::string_view intPart = format.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : format.substr(dot + 1);
    int minInt = 0, maxFrac = 0, minFrac = 0;
    for (char c : intPart) {
        if (c == '0')
            ++minInt;
        else if (c != '#')
            throw std::invalid_argument("unsupported number format: " + std::string(format));
    }
    for (char c : fracPart) {
        // A '0' also makes the places before it required, so ".#0" shows two.
        if (c == '0')
            minFrac = ++maxFrac;
        else if (c == '#')
            ++maxFrac;
        else
            throw std::invalid_argument("unsupported number format: " + std::string(format));
    }
    // Digits before the point plus the allowed decimals: 0.125 under "#0.00" keeps 2, and the 5
    // rounds it up to 0.13.
    RoundDigits(d, d.point + maxFrac);
    // Spells out the zeros after the point: "5" with point -1 becomes "05" with point 0.
    if (d.point < 0) {
        d.digits.insert(0, static_cast<size_t>(-d.point), '0');
        d.point = 0;
    }
    std::string ip, fp;
    // Trailing zeros were stripped from the digits, so 1200 arrives as "12" with point 4 and is
    // refilled here.
    for (int i = 0; i < d.point; ++i)
        ip += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
    if (d.point < static_cast<int>(d.digits.size()))
        fp = d.digits.substr(static_cast<size_t>(d.point));
    // The zeros added above can exceed the limit: 0.001 under "#0.0" leaves "00", cut to "0".
    fp = fp.substr(0, static_cast<size_t>(maxFrac));
    while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
    while (static_cast<int>(fp.size()) < minFrac) fp += '0';
    // Drops leading zeros, then restores just the required ones, so 0.5 under "#.0" gives ".5".
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? std::string() : ip.substr(nz);
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
    // Judged after rounding, so -0.001 under "#0.0" shows "0.0" without a minus.
    bool zero =
        ip.find_first_not_of('0') == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !zero) ? "-" : "";
    out += ip;
    if (!fp.empty()) {
        out.push_back('.');
        out.append(fp);
    }
    // A pattern with no required places leaves nothing for zero; "#" still shows "0".
    if (out.empty() || out == "-")
        out.assign(1, '0');
    return out;
}

template <class T>
std::string Shortest(T v) {
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    size_t e = s.find('e');
    int exp = std::atoi(s.c_str() + e + 1);
    Decimal d;
    d.negative = s[0] == '-';
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9')
            d.digits += s[i];
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    if (v == 0)
        return d.negative ? "-0" : "0";
    std::string sign = d.negative ? "-" : "";
    // Plain notation covers exponents -4 to 14: 0.0001 stays as it is, while 0.00001 becomes
    // "1E-05" and 1e15 "1E+15".
    if (exp < -4 || exp >= 15) {
        std::string mant(1, d.digits[0]);
        if (d.digits.size() > 1) {
            mant.push_back('.');
            mant.append(d.digits, 1, std::string::npos);
        }
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        sign.append(mant);
        sign.append(ebuf);
        return sign;
    }
    d.point = exp + 1;
    std::string out = sign;
    // Three layouts by point position: 0.05 needs zeros in front, 1200 needs zeros behind, and
    // 12.5 is split inside its digits.
    if (d.point <= 0) {
        out.append("0.");
        out.append(static_cast<size_t>(-d.point), '0');
        out.append(d.digits);
    } else if (d.point >= static_cast<int>(d.digits.size())) {
        out.append(d.digits);
        out.append(static_cast<size_t>(d.point) - d.digits.size(), '0');
    } else {
        out.append(d.digits, 0, static_cast<size_t>(d.point));
        out.push_back('.');
        out.append(d.digits, static_cast<size_t>(d.point), std::string::npos);
    }
    return out;
}

}  // namespace

// Seven digits drop the noise of widening: 0.1f arrives as 0.10000000149 and becomes 0.1 again.
std::string Format(float value, std::string_view format) {
    return ApplyFormat(ToDecimal(value, 7), format);
}
// Rounding to 15 digits first can decide a half: 1.005 is stored slightly below that, becomes
// exactly 1.005, and shows as 1.01 under "#0.00".
std::string Format(double value, std::string_view format) {
    return ApplyFormat(ToDecimal(value, 15), format);
}
std::string ToString(float value) {
    return Shortest(value);
}
std::string ToString(double value) {
    return Shortest(value);
}

}  // namespace engine::text
