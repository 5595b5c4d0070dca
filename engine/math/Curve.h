#pragma once
// Animation curve: keys of time, value and tangents, evaluated as cubic Hermite segments and held at the
// first and last key's values beyond them. Keys stay sorted by time.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {
using std::size_t;

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr bool operator==(const Keyframe&) const = default;
};

class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1); ease in and out between them (flat ends).
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float t0, float t1, float v);

    float Evaluate(float t) const;

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    const Keyframe& operator[](int i) const { return keys_.at(static_cast<size_t>(i)); }
    void SetKeys(std::vector<Keyframe> keys);

    // Adds a key; returns its index after sorting.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    // Replaces key i (keeping the keys sorted); returns its new index, -1 when i is out of range.
    int MoveKey(int i, Keyframe key);
    // Replaces key i by a plain (time, value) key with flat tangents.
    int SetKey(int i, float time, float value) { return MoveKey(i, Keyframe{time, value, 0.0f, 0.0f}); }
    void RemoveKey(int i);

private:
    int Sort(const Keyframe* track);
    std::vector<Keyframe> keys_;
};

}  // namespace engine
