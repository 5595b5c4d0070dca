#pragma once
// A sequence: tweens, intervals and callbacks laid out on one timeline that runs as one tween.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {

class SequenceState : public TweenState {
public:
    SequenceState() { duration_ = 0.0f; }

    void Append(std::shared_ptr<TweenState> tween);
    void Join(std::shared_ptr<TweenState> tween);
    void Insert(float at, std::shared_ptr<TweenState> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(TweenCallback callback);
    void InsertCallback(float at, TweenCallback callback);

protected:
    void Apply(float loopTime, int loopIndex) override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenState> tween;  // or none for a callback
        TweenCallback callback;
        bool fired = false;
    };
    void Add(float at, Item item);

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    int currentLoop_ = 0;
};

// Handle on a sequence; tweens put into it stop running on their own.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceState> state) : Tween(state), seq_(std::move(state)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);

private:
    std::shared_ptr<SequenceState> seq_;
};

}  // namespace engine
