/*
 * Keeps keyframes in time order and interpolates between them. Whatever inserts or replaces keys
 * ends in Sort, while RemoveKey cannot disturb the order; Evaluate depends on that order for its
 * end checks and its segment search. The static builders differ only in the values and tangents
 * they choose.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    Sort(nullptr);
}
Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort(nullptr);
}

void Curve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort(nullptr);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // With both inner tangents equal to the slope, the cubic reduces to a straight line. Equal
    // times get slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve{{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

Curve Curve::Constant(float t0, float t1, float v) {
    return Curve{{t0, v, 0, 0}, {t1, v, 0, 0}};
}

int Curve::Sort(const Keyframe* track) {
    // Stable, so keys of equal time keep their order; returns where `track` ended up.
    std::vector<size_t> order(keys_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keys_[a].time < keys_[b].time; });
    std::vector<Keyframe> sorted;
    sorted.reserve(keys_.size());
    int found = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        // The key is recognised by address, not by value, so an identical key is not mistaken for
        // it. The pointer must lead into keys_ and dangles once keys_ is replaced below.
        if (track && &keys_[order[i]] == track)
            found = static_cast<int>(i);
        sorted.push_back(keys_[order[i]]);
    }
    keys_ = std::move(sorted);
    return found;
}

int Curve::AddKey(Keyframe key) {
    keys_.push_back(key);
    // The address is taken after push_back, which may move the storage. Adding time 1 to keys at
    // 0, 1 and 2 returns 2, behind the existing equal key.
    return Sort(&keys_.back());
}

int Curve::MoveKey(int i, Keyframe key) {
    if (i < 0 || i >= length())
        return -1;
    keys_[static_cast<size_t>(i)] = key;
    return Sort(&keys_[static_cast<size_t>(i)]);
}

void Curve::RemoveKey(int i) {
    if (i >= 0 && i < length())
        keys_.erase(keys_.begin() + i);
}

float Curve::Evaluate(float t) const {
    if (keys_.empty())
        return 0.0f;
    if (t <= keys_.front().time)
        return keys_.front().value;
    if (t >= keys_.back().time)
        return keys_.back().value;
    // Here t lies strictly between the first and last times, so the search always stops at a valid
    // key.
    size_t i = 1;
    while (i < keys_.size() && keys_[i].time < t) ++i;
    const Keyframe& k0 = keys_[i - 1];
    const Keyframe& k1 = keys_[i];
    float dt = k1.time - k0.time;
    if (dt <= 0.0f)
        return k1.value;
    // An infinite tangent makes a step.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. EaseInOut(0, 0,
    // 2, 10) at t = 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
