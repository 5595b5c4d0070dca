/*
 * Turns event names and typed parameters into the form handed to the analytics SDK. A parameter
 * list is handled pair by pair: NormalizeParameter drops unusable pairs and lower-cases the key,
 * and ToSdkValue converts the value according to its type.
 */
#include "analytics/EventNormalization.h"

#include "analytics/TextCase.h"

namespace Base {
namespace {

using firebase::analytics::Value;

struct ToSdkValue {
    Value operator()(bool b) const { return std::string(b ? "True" : "False"); }
    // Both integer widths are sent as 64-bit values, just as float is widened to double below.
    Value operator()(std::int32_t i) const { return std::int64_t{i}; }
    Value operator()(std::int64_t i) const { return i; }
    Value operator()(float f) const { return double{f}; }
    Value operator()(double d) const { return d; }
    // Texts without "_" become lower snake case; texts with one keep their case.
    Value operator()(const std::string& s) const {
        return s.find('_') == std::string::npos ? SnakeCaseText(s) : DotlessIToI(s);
    }
    Value operator()(const AnalyticEnum& e) const { return e.name; }
    // NormalizeParameter filters this case out beforehand, but std::visit needs an overload for
    // every alternative.
    Value operator()(std::monostate) const { return std::string(); }
};

}  // namespace

std::string NormalizeEventName(std::string_view eventName) {
    // The cut comes first, so the replacements cannot push the name past the limit.
    std::string name = DotlessIToI(ToLowerText(CutToUtf16Units(eventName, kMaxEventNameLength)));
    // One character replaces one, so the length stays as cut: "Shop.Open" ends up as "shop_open".
    for (auto& c : name) {
        if (c == '.') {
            c = '_';
        }
    }
    return name;
}

std::optional<firebase::analytics::Parameter> NormalizeParameter(const std::string& key,
                                                                 const AnalyticValue& value) {
    if (key.empty() || std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    return firebase::analytics::Parameter{ToLowerText(key), std::visit(ToSdkValue{}, value)};
}

std::vector<firebase::analytics::Parameter> NormalizeParameters(const AnalyticParams& parameters) {
    std::vector<firebase::analytics::Parameter> out;
    // Dropped pairs leave no gap, and the others keep their order.
    for (const auto& [key, value] : parameters) {
        if (auto p = NormalizeParameter(key, value)) {
            out.push_back(std::move(*p));
        }
    }
    return out;
}

}  // namespace Base
