/*
 * Runs layout, hit tests, pointer events and drawing for the canvases of one world. Pointer
 * samples go through ProcessPointer to RaycastAll, then HandlerOf finds the selectable to call;
 * the render pass goes through BuildDrawLists and BuildDrawList to PaintUi. Hit tests and drawing
 * both visit graphics through Walk, so they agree on what lies on top. Two fields carry state
 * between steps: pressed_ links a press to its drag and release, and screenOverride_ replaces the
 * screen size during drawing.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/RenderPasses.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {
namespace {

constexpr Vector2 kReferenceScreen{1080.0f, 1920.0f};

// Visits a parent before its children and siblings in order, so a graphic visited later is drawn
// over earlier ones. An inactive object cuts off its whole subtree.
void WalkObject(const SceneObject& object, const SceneObject& root, const auto& fn) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // The root is exempt: a nested canvas that overrides sorting is itself the root of its own
    // walk and would otherwise yield nothing.
    if (&object != &root) {
        if (const Canvas* c = object.GetComponent<Canvas>(); c && c->overrideSorting()) {
            return;  // drawn as a canvas of its own
        }
    }
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->enabled() && !g->pendingDestroy()) {
            fn(*g);
        }
    }
    for (const auto& child : object.children()) {
        WalkObject(*child, root, fn);
    }
}

// Climbs from the hit object, so a hit on a button's label reaches the button. The nearest enabled
// selectable wins even if it is not interactable; the caller tests that afterwards, so such a
// selectable blocks those above it.
Selectable* HandlerOf(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parentObject()) {
        for (Selectable* s : o->GetComponents<Selectable>()) {
            if (s->enabled()) {
                return s;
            }
        }
        // Tested after the selectables of this object, so one that sits on the canvas object
        // itself is still found.
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->drawsItself()) {
            break;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), input_(world.Service<Input>()) {
    pointerLayer_ = input_.AttachLayer(*this);
    drawPass_ = world.Service<RenderPasses>().Add(
        RenderPasses::kUiOrder, "ui canvases", [this](RenderContext& target) {
            // Sizes come from the render target, not the screen, so the UI is laid out for
            // whatever it is painted into.
            Vector2 size{static_cast<float>(target.width), static_cast<float>(target.height)};
            for (const UiDrawList& list : BuildDrawLists(size)) {
                PaintUi(target.raster, list);
            }
        });
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Of(World& world) {
    return world.Service<EventSystem>();
}

std::uint64_t EventSystem::Register(Canvas& canvas) {
    // Serials only grow and are not reused, so a canvas that is attached again goes behind none of
    // its equals in the tie-break.
    std::uint64_t serial = nextSerial_++;
    canvases_.push_back({Ref<Canvas>(canvas), serial});
    return serial;
}

void EventSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Entry& e) { return e.canvas.rawPointer() == &canvas; });
}

std::vector<Canvas*> EventSystem::canvases() const {
    std::vector<Canvas*> out;
    for (const Entry& e : canvases_) {
        Canvas* c = e.canvas.get();
        if (c && c->isActiveAndEnabled() && !c->pendingDestroy() && c->drawsItself()) {
            out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        return a->serial() < b->serial();
    });
    return out;
}

Vector2 EventSystem::screenSize() const {
    if (screenOverride_) {
        return *screenOverride_;
    }
    const Screen& screen = world_.screen();
    Vector2 s{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    // Both sides must be positive; a zero size would otherwise reach the divisions by scale.
    return s.x > 0.0f && s.y > 0.0f ? s : kReferenceScreen;
}

// Moves the origin to the screen centre and converts pixels to the root canvas's units. With a
// scale of 2 and a canvas of 1080 x 1920, pixel (2160, 0) becomes (540, -960). Without a canvas
// the result stays in pixels.
Vector2 EventSystem::ScreenToCanvas(const Canvas* canvas, Vector2 p) const {
    if (canvas == nullptr) {
        Vector2 screen = screenSize();
        return {p.x - screen.x * 0.5f, p.y - screen.y * 0.5f};
    }
    const Canvas* root = canvas->rootCanvas();
    float scale = root->scaleFactor();
    Vector2 size = root->size();
    return {p.x / scale - size.x * 0.5f, p.y / scale - size.y * 0.5f};
}

template <class Fn>
void EventSystem::Walk(const Canvas& canvas, Fn&& fn) const {
    WalkObject(canvas.sceneObject(), canvas.sceneObject(), fn);
}

std::vector<UiHit> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<UiHit> hits;
    std::vector<Canvas*> order = canvases();
    // Canvases come in drawing order, so they are walked backwards, and each canvas's hits are
    // appended in reverse, to put the topmost hit first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Canvas& canvas = **it;
        Vector2 p = ScreenToCanvas(&canvas, screenPoint);
        std::vector<UiHit> inCanvas;
        int depth = 0;
        Walk(canvas, [&](Graphic& g) {
            // Counts graphics that are not hit as well, so depth is the position in the drawing
            // order and not an index into the hits.
            ++depth;
            if (!g.raycastTarget() || !g.HitTest(p) || !GroupStateOf(g.sceneObject()).blocksRaycasts) {
                return;
            }
            inCanvas.push_back({Ref<SceneObject>(g.sceneObject()), Ref<Graphic>(g), g.sceneObject().layer(),
                                canvas.sortingOrder(), depth});
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

bool EventSystem::IsPointerOverUI() const {
    return IsPointerOverUI(input_.pointerPosition());
}

std::vector<UiHit> EventSystem::RaycastAtPointer() const {
    return RaycastAll(input_.pointerPosition());
}

void EventSystem::RebuildLayouts() {
    for (Canvas* c : canvases()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(c->sceneObject()));
    }
}

void EventSystem::ProcessPointer(const PointerFrame& sample) {
    // Layout comes first so that the hit tests below see current rectangles.
    RebuildLayouts();
    PointerEventData data{sample.position, pressPosition_};
    if (sample.down) {
        pressPosition_ = sample.position;
        data.pressPosition = sample.position;
        pressed_ = nullptr;
        std::vector<UiHit> hits = RaycastAll(sample.position);
        // Only the topmost hit counts: a raycast target lying over a button, with no selectable of
        // its own above it, swallows the press.
        Selectable* handler = hits.empty() ? nullptr : HandlerOf(hits.front().object.get());
        if (handler && handler->IsActive() && handler->IsInteractable()) {
            pressed_ = Ref<Selectable>(handler);
            World::Guard("UI pointer down", handler, [&] { handler->OnUiPointerDown(data); });
        }
    } else if (sample.held) {
        if (Selectable* s = pressed_.get(); s && s->IsActive() && s->IsInteractable()) {
            World::Guard("UI drag", s, [&] { s->OnUiDrag(data); });
        }
    }
    // Not an else branch: a sample with both down and up set must deliver the press and the
    // release in one call.
    if (sample.up) {
        Selectable* s = pressed_.get();
        // Cleared before the callbacks, so pressedSelectable() is already null while they run.
        pressed_ = nullptr;
        if (s == nullptr) {
            return;
        }
        World::Guard("UI pointer up", s, [&] { s->OnUiPointerUp(data); });
        // The pointer may have moved since the press, so the hit test is repeated; a click needs
        // the top hit to lead to the same selectable that was pressed.
        std::vector<UiHit> hits = RaycastAll(sample.position);
        Selectable* over = hits.empty() ? nullptr : HandlerOf(hits.front().object.get());
        Ref<Selectable> alive(s);
        if (over == s && alive && s->IsActive() && s->IsInteractable()) {
            World::Guard("UI click", s, [&] { s->OnUiClick(data); });
        }
    }
}

UiDrawList EventSystem::BuildDrawList(const Canvas& canvas, Vector2 targetSize) {
    std::optional<Vector2> saved = screenOverride_;
    screenOverride_ = targetSize;
    UiDrawList list;
    list.canvasSize = canvas.size();
    list.scaleFactor = canvas.scaleFactor();
    Walk(canvas, [&](Graphic& g) {
        // Zero alpha skips drawing only. RaycastAll ignores alpha, so an invisible group still
        // takes hits unless blocksRaycasts is off.
        float alpha = GroupStateOf(g.sceneObject()).alpha;
        if (alpha > 0.0f) {
            g.Draw(list, alpha);
        }
    });
    // Restores the earlier value and doesn't just clear it, because BuildDrawLists has its own
    // override in force across all its canvases.
    screenOverride_ = saved;
    return list;
}

std::vector<UiDrawList> EventSystem::BuildDrawLists(Vector2 targetSize) {
    std::optional<Vector2> saved = screenOverride_;
    screenOverride_ = targetSize;
    // Has to follow the override so that layout sees the target's size. The rectangles keep that
    // layout afterwards, until the next rebuild, which ProcessPointer does before its hit tests.
    RebuildLayouts();
    std::vector<UiDrawList> lists;
    for (Canvas* c : canvases()) {
        lists.push_back(BuildDrawList(*c, targetSize));
    }
    screenOverride_ = saved;
    return lists;
}

}  // namespace engine::ui
