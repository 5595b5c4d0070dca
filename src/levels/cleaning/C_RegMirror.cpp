/*
 * Counts wiped bubbles through a callback handed to the bubble, and turns the count into the bar's
 * fill.
 */
#include "levels/cleaning/C_RegMirror.h"

#include "engine/core/Delegate.h"
#include "levels/cleaning/C_BubleMirror.h"
#include "levels/cleaning/WashRules.h"

void C_RegMirror::OnActivGame() {
    processBar->SetSize(0.0f);
    _count = 0;
}

void C_RegMirror::Wipe(engine::SceneObject& bubble) {
    if (auto* b = bubble.GetComponent<C_BubleMirror>())
        b->ClearBuble(engine::Bind(this, &C_RegMirror::OnBubbleWiped));
}

void C_RegMirror::OnBubbleWiped() {
    _count += 1;
    const int n = kMirrorWash.bubblesToWash;
    // With 12 to wash, the third wipe fills the bar to 3 / 12 = 0.25; wipes past the target leave
    // it as it is.
    if (_count <= n)
        processBar->Fill(static_cast<float>(_count) / static_cast<float>(n), true);
}
