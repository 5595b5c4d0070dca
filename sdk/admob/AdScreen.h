// The full-screen ad as the player sees it: a labelled screen over everything, closing by itself, on a tap,
// or (rewarded kinds) through its reward button.
#pragma once

#include "admob/Types.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace admob::detail {

class AdScreen : public engine::Behaviour {
public:
    // Builds the screen in the persistent scene, above every canvas.
    static AdScreen& Open(Format format);

    static constexpr int kSortingOrder = 30000;

protected:
    void OnUpdate() override;

private:
    void OnTap();
    void OnReward();

    engine::Ref<engine::ui::Text> countdown_;
    int shownSeconds_ = -1;
};

}  // namespace admob::detail
