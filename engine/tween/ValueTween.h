/*
 * Works out the value to write at each step of a tween. Startup fixes the start value and makes a
 * relative end absolute; Apply then blends between the two and calls the setter, so Startup has to
 * come first. SetFrom and SetRelative are read only in Startup and have no effect on a tween that
 * has already started.
 */
#pragma once
// A tween of one value read through a getter and written through a setter.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/tween/TweenState.h"

namespace engine {

// t is not clamped, so progress above 1 overshoots the end: 0 to 10 at 1.1 gives 11.
template <typename T>
T LerpTweenValue(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Whole values round half to even, as the platform's number rounding does (2.5 -> 2, 3.5 -> 4).
inline int LerpTweenValue(const int& from, const int& to, float t) {
    return static_cast<int>(std::lrint(static_cast<float>(from) + static_cast<float>(to - from) * t));
}

template <typename T>
class ValueTween : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {
        duration_ = duration;
    }

    void SetFrom(T from) {
        from_ = std::move(from);
        hasFrom_ = true;
    }
    void SetRelative(bool relative) { relative_ = relative; }
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : getter_();
        // Until here end_ holds an offset: start 10 and end 5 become an end of 15.
        if (relative_) {
            end_ = start_ + end_;
        }
    }

    void Apply(float loopTime, int loopIndex) override {
        float p = Progress(loopTime, loopIndex);
        // Each loop continues where the last one ended: for 0 to 10, loop index 2 runs from 20 to
        // 30.
        if (loopType_ == LoopType::Incremental && loopIndex > 0) {
            T change = end_ - start_;
            T base = start_ + change * static_cast<float>(loopIndex);
            setter_(LerpTweenValue(base, base + change, p));
            return;
        }
        setter_(LerpTweenValue(start_, end_, p));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T from_{};
    bool hasFrom_ = false;
    bool relative_ = false;
};

}  // namespace engine
