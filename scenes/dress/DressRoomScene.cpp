/*
 * Builds the dressing screen: a character preview, a row of category tabs, a grid for item cells,
 * page buttons, a star counter and a back button. RegisterDressRoom must run first, because
 * BuildDressRoomScene loads the cell template by the same path and gives it to both the object
 * pool and the panel. The builders only create objects and wire them: BuildCell fills the fields
 * of a DressingItemView, the scene function those of the DessingPanel, and both components keep
 * pointers into the tree made here.
 */
#include "scenes/dress/DressRoomScene.h"

#include <array>
#include <memory>
#include <string>

#include "data/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DessingPanel.h"
#include "game/DessingTab.h"
#include "game/DressingItemView.h"
#include "scenes/Authoring.h"
#include "scenes/game/Characters.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// ---- Screen (reference pixels, 1080 x 1920, from the centre) ----
constexpr Vector2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kCentre{0.5f, 0.5f};
constexpr Vector2 kBackButton{220.0f, 120.0f};
constexpr Vector2 kBackPos{140.0f, -95.0f};
constexpr Vector2 kStarCounter{270.0f, 110.0f};
constexpr Vector2 kStarPos{-165.0f, -95.0f};
// The screen is stacked by hand, so moving one band means checking its neighbours. The preview
// frame is 640 high around y = 500 and covers 180 to 820.
constexpr Vector2 kPreviewPos{0.0f, 500.0f};
constexpr Vector2 kPreviewFrame{640.0f, 640.0f};
constexpr Vector2 kPreviewSize{560.0f, 600.0f};
// Tabs are 110 high and cover y = 45 to 155, between the preview frame (from 180 up) and the grid
// (from -70 down).
constexpr float kTabsY = 100.0f;
constexpr Vector2 kTab{245.0f, 110.0f};
// Tab width plus a gap of 10. Four tabs take 3 * 255 + 245 = 1010 of the 1080 pixels.
constexpr float kTabStep = 255.0f;
constexpr float kTabFont = 42.0f;
// Two rows of cells are 620 high, so the grid covers y = -70 down to -690.
constexpr Vector2 kGridPos{0.0f, -380.0f};
constexpr Vector2 kCell{230.0f, 300.0f};
constexpr Vector2 kCellSpacing{20.0f, 20.0f};
constexpr int kColumns = 4;
// The page buttons reach up to y = -735, 45 pixels below the grid.
constexpr float kPagesY = -790.0f;
constexpr Vector2 kPageButton{150.0f, 110.0f};
constexpr float kPageButtonX = 220.0f;
constexpr float kPageFont = 56.0f;
// ---- Cell (pixels inside the cell, from its centre) ----
constexpr Vector2 kIconPos{0.0f, 45.0f};
// Covers y = -50 to 140 in the cell, which leaves 10 pixels above the action button (-60 to -140).
constexpr Vector2 kIconArea{200.0f, 190.0f};
constexpr Vector2 kActionPos{0.0f, -100.0f};
constexpr Vector2 kAction{200.0f, 80.0f};
constexpr float kActionFont = 38.0f;
constexpr Vector2 kTickPos{80.0f, 115.0f};
constexpr Vector2 kTick{64.0f, 64.0f};
// A collider in front of the house so that taps on this screen never reach the house's props.
constexpr float kBlockerZ = -5.0f;
// In world units, unlike the pixel sizes above, since the blocker is a scene object outside the
// canvas.
constexpr Vector2 kBlockerSize{40.0f, 40.0f};
constexpr int kCanvasOrder = 30;
// One full grid: kColumns times the two rows its height has room for. Change it together with the
// grid.
constexpr int kPooledCells = 8;

const engine::Color kInk = Rgb(0x3B2F2A);
const engine::Color kGold = Rgb(0xF5B82E);

// Makes a rounded, outlined sprite for a rectangle given in pixels, at 100 pixels to a unit: the
// 230 x 300 cell becomes 2.3 x 3.0.
SpritePtr Plate(const std::string& name, Vector2 size, int colour, float outline = 0.05f) {
    return MakeSprite(name, {.size = {size.x / 100.0f, size.y / 100.0f},
                             .kind = engine::ShapeKind::RoundedRectangle,
                             .color = Rgb(colour),
                             .cornerRadius = 0.3f,
                             .outlineWidth = outline,
                             .outlineColor = kInk});
}

// Centred text in the middle of its parent. It is no raycast target, so a tap on the words reaches
// the button underneath.
engine::ui::Text& Label(SceneObject& parent, const std::string& text, float size, Vector2 area,
                        engine::Color colour = kInk) {
    SceneObject& o = UiChild(parent, "Text", kCentre, {0.0f, 0.0f}, area);
    auto& t = UiText(o, text, size, colour);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetRaycastTarget(false);
    return t;
}

// Every action button takes the same place in the cell, so two visible at once would cover each
// other.
engine::ui::Button& ActionButton(SceneObject& parent, const char* name, const std::string& text, int colour) {
    SceneObject& o = UiChild(parent, name, kCentre, kActionPos, kAction);
    return UiButton(o, Plate(std::string("Cell") + name, kAction, colour), text, kActionFont);
}

// Build function of the cell template. It makes three full-size faces on top of each other,
// HasItem, NoItem and ViewAd, and hides none of them; the view holds a pointer to each and has to
// choose. Every pointer set here leads to the root's own children.
void BuildCell(SceneObject& root) {
    root.SetLayer(engine::Layers::UI);
    UiRect(root, kCentre, {0.0f, 0.0f}, kCell);
    auto& view = root.AddComponent<DressingItemView>();

    SceneObject& item = UiChild(root, "HasItem", kCentre, {0.0f, 0.0f}, kCell);
    view.hasItem = &UiButton(item, Plate("CellCard", kCell, 0xFFFFFF));
    SceneObject& iconArea = UiChild(item, "Preview", kCentre, kIconPos, kIconArea);
    view.previewBtn = &UiButton(iconArea, nullptr);
    // UiButton has to leave an Image on the object for this line to work. Zero alpha makes it
    // invisible while it still serves as the tap area around the icon.
    iconArea.GetComponent<engine::ui::Image>()->SetColor({1, 1, 1, 0});
    SceneObject& icon = UiChild(iconArea, "Icon", kCentre, {0.0f, 0.0f}, {160.0f, 160.0f});
    view.icon = &UiImage(icon, nullptr);
    // Lets taps on the icon through to the Preview button behind it.
    view.icon->SetRaycastTarget(false);
    SceneObject& tick = UiChild(item, "Tick", kCentre, kTickPos, kTick);
    UiImage(tick, MakeSprite("Tick", {.size = {0.64f, 0.64f},
                                      .kind = engine::ShapeKind::Ellipse,
                                      .color = Rgb(0x3FAE5A),
                                      .outlineWidth = 0.04f,
                                      .outlineColor = Rgb(0xFFFFFF),
                                      .label = "\u2713",
                                      .labelColor = Rgb(0xFFFFFF)}))
        .SetRaycastTarget(false);
    view.tick = &tick;
    view.pickBtn = &ActionButton(item, "Pick", "Wear", 0x8FD3F4);
    view.removeBtn = &ActionButton(item, "Remove", "Take off", 0xF4B6B6);
    view.watchBtn = &ActionButton(item, "Watch", "\u25B6 +10\u2605", 0xC9E7A7);
    // Both plates are made once per cell and kept in the view, so it can swap them without
    // building sprites.
    view.starEnableSp = Plate("BuyOn", kAction, 0xF5B82E);
    view.starDisableSp = Plate("BuyOff", kAction, 0xCFC8C0);
    view.starBtn = &ActionButton(item, "Buy", "", 0xF5B82E);
    // White tints leave the plates' own colours unchanged, so the difference between enabled and
    // disabled comes from the BuyOn and BuyOff sprites alone.
    view.starBtn->normalColor = engine::Color::white();
    view.starBtn->disabledColor = engine::Color::white();
    view.starAmountTxt = &Label(view.starBtn->sceneObject(), "8", kActionFont + 6.0f, kAction);
    SceneObject& star = UiChild(view.starBtn->sceneObject(), "Star", kCentre, {-55.0f, 0.0f}, {60.0f, 70.0f});
    // Label always centres its text in the parent, so the star, which sits 55 pixels left of the
    // amount, is set up by hand.
    auto& glyph = UiText(star, "\u2605", kActionFont + 6.0f, kInk);
    glyph.SetAlignment(engine::TextAnchor::MiddleCenter);
    glyph.SetRaycastTarget(false);

    SceneObject& empty = UiChild(root, "NoItem", kCentre, {0.0f, 0.0f}, kCell);
    // The tint's 0.7 alpha makes an empty slot fainter than a filled card.
    UiImage(empty, Plate("CellEmpty", kCell, 0xEFE6D8, 0.03f)).SetColor({1, 1, 1, 0.7f});
    view.noItem = &empty;

    SceneObject& ad = UiChild(root, "ViewAd", kCentre, {0.0f, 0.0f}, kCell);
    view.viewAdBtn = &UiButton(ad, Plate("CellAd", kCell, 0xD9F2C4));
    SceneObject& adText = UiChild(ad, "Free", kCentre, {0.0f, 40.0f}, {220.0f, 180.0f});
    auto& t = UiText(adText, "Free\nstars", 46.0f, kInk);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetRaycastTarget(false);
    SceneObject& adAction = UiChild(ad, "Watch", kCentre, kActionPos, kAction);
    // Only looks like a button. The whole card is the real one, so this plate and its label let
    // taps through to it.
    UiImage(adAction, Plate("CellAdAction", kAction, 0x7CC36E)).SetRaycastTarget(false);
    Label(adAction, "\u25B6 +10\u2605", kActionFont, kAction);
    view.viewAdRect = &ad;
}

// Makes one tab at the given x and returns it for the panel's list. It starts with the off sprite;
// both sprites stay in the tab so that the selected look can be swapped in.
DessingTab& BuildTab(SceneObject& canvas, DessingType type, const char* label, float x) {
    SceneObject& o = UiChild(canvas, std::string("Tab_") + Name(type), kCentre, {x, kTabsY}, kTab);
    auto& tab = o.AddComponent<DessingTab>();
    tab.dessingType = type;
    tab.onSp = Plate("TabOn", kTab, 0xF5B82E, 0.07f);
    tab.offSp = Plate("TabOff", kTab, 0xFFFFFF, 0.04f);
    tab.button = &UiButton(o, tab.offSp, label, kTabFont);
    return tab;
}

}  // namespace

// Registers BuildCell as the template's build function; no cell is made by this call itself.
void RegisterDressRoom(engine::Resources& resources) {
    resources.Register<engine::Template>(kDressingItemViewPath,
                                         std::make_shared<engine::Template>("DressingItemView", &BuildCell));
}

// Creates the scene's objects in dependency order: the template is loaded before the pool and
// panel that use it, and the panel is added before the widgets stored in its fields. The cell
// template and the character skeleton must already be registered.
void BuildDressRoomScene(engine::Scene& scene) {
    const auto cellTemplate = engine::Resources::Load<engine::Template>(kDressingItemViewPath);
    SceneObject& poolObject = scene.CreateObject("ObjectPool");
    poolObject.AddComponent<Base::ObjectPool>().PrefAmounts() = {{cellTemplate, kPooledCells}};

    SceneObject& blocker = scene.CreateObject("TouchBlocker");
    blocker.transform().SetLocalPosition({0.0f, 0.0f, kBlockerZ});
    Box(blocker, kBlockerSize);

    SceneObject& canvas = scene.CreateObject("DessingCanvas");
    canvas.SetLayer(engine::Layers::UI);
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(kCanvasOrder);
    SceneObject& back = UiChild(canvas, "Background", kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // Replaces the fixed 1080 x 1920 size, so the background still fills a canvas of another
    // shape. It is opaque, so it is made before the siblings that have to show in front of it.
    engine::ui::RectOf(back).Stretch();
    UiImage(back, nullptr, Rgb(0xFBEFDC));

    SceneObject& frame = UiChild(canvas, "PreviewFrame", kCentre, kPreviewPos, kPreviewFrame);
    UiImage(frame, MakeSprite("PreviewFrame", {.size = {6.4f, 6.4f},
                                               .kind = engine::ShapeKind::Ellipse,
                                               .color = Rgb(0xCFE9F7),
                                               .outlineWidth = 0.06f,
                                               .outlineColor = Rgb(0x9CC7DF)}))
        .SetRaycastTarget(false);
    SceneObject& preview = UiChild(canvas, "Preview", kCentre, kPreviewPos, kPreviewSize);
    auto& anim = preview.AddComponent<engine::SkeletonGraphic>();
    // The data goes in before the animation, which is picked by its name in that skeleton.
    anim.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(kCharacterSkeletonPath));
    // A greeting first: once it ends the preview idles and the category animations may play.
    anim.SetAnimation(0, "L_Happy", false);
    anim.SetRaycastTarget(false);

    auto& panel = canvas.AddComponent<DessingPanel>();
    panel.skeletonGraphic = &anim;
    panel.dressingItemViewPf = cellTemplate;

    const std::array<std::pair<DessingType, const char*>, 4> tabs{{{DessingType::Character, "Animal"},
                                                                   {DessingType::Hat, "Hats"},
                                                                   {DessingType::Glass, "Glasses"},
                                                                   {DessingType::Shirt, "Shirts"}}};
    // Centres the row on x = 0: the factors -1.5, -0.5, 0.5 and 1.5 give -382.5, -127.5, 127.5 and
    // 382.5. The 1.5 is half of (4 - 1), so another number of tabs needs another offset. Array
    // order is both the order on screen and the order in the panel's list.
    for (size_t i = 0; i < tabs.size(); ++i)
        panel.dessingTabs.emplace_back(
            &BuildTab(canvas, tabs[i].first, tabs[i].second, (static_cast<float>(i) - 1.5f) * kTabStep));

    // Four cells and three gaps make 4 * 230 + 3 * 20 = 980 wide; two rows and one gap make 620
    // high.
    SceneObject& grid =
        UiChild(canvas, "Items", kCentre, kGridPos,
                {kCell.x * kColumns + kCellSpacing.x * (kColumns - 1), kCell.y * 2.0f + kCellSpacing.y});
    auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = kCell;
    layout.spacing = kCellSpacing;
    layout.constraint = engine::ui::GridConstraint::FixedColumnCount;
    layout.constraintCount = kColumns;
    // The grid is left empty here; the panel gets its rectangle as the container.
    panel.container = &engine::ui::RectOf(grid);

    const SpritePtr pageSp = Plate("PageButton", kPageButton, 0xF5B82E);
    // Buttons 150 wide at x = -220 and 220 have their inner edges at -145 and 145, which leaves
    // room for the 240 wide page text between them.
    panel.leftPageBtn = &UiButton(UiChild(canvas, "PageLeft", kCentre, {-kPageButtonX, kPagesY}, kPageButton),
                                  pageSp, "\u25C0", kPageFont);
    panel.rightPageBtn =
        &UiButton(UiChild(canvas, "PageRight", kCentre, {kPageButtonX, kPagesY}, kPageButton), pageSp,
                  "\u25B6", kPageFont);
    SceneObject& pages = UiChild(canvas, "Pages", kCentre, {0.0f, kPagesY}, {240.0f, 110.0f});
    panel.pageAmountTxt = &UiText(pages, "1/1", kPageFont, kInk);
    panel.pageAmountTxt->SetAlignment(engine::TextAnchor::MiddleCenter);

    // Anchored to the top right corner, so the negative offsets move it inwards.
    SceneObject& stars = UiChild(canvas, "Stars", kTopRight, kStarPos, kStarCounter);
    UiImage(stars, Plate("StarPanel", kStarCounter, 0xFFFFFF));
    SceneObject& starGlyph = UiChild(stars, "Star", {0.0f, 0.5f}, {55.0f, 0.0f}, {90.0f, 90.0f});
    UiText(starGlyph, "\u2605", 80.0f, kGold).SetAlignment(engine::TextAnchor::MiddleCenter);
    // Shifted 35 to the right to make room for the star: the text covers x = -45 to 115 of a panel
    // that reaches from -135 to 135.
    SceneObject& count = UiChild(stars, "Amount", kCentre, {35.0f, 0.0f}, {160.0f, 100.0f});
    panel.starAmountTxt = &UiText(count, "0", 64.0f, kInk);
    panel.starAmountTxt->SetAlignment(engine::TextAnchor::MiddleCenter);

    // Comes after the panel because the click handler is bound to the panel's address, so the
    // panel must exist for as long as this button can be pressed.
    SceneObject& backButton = UiChild(canvas, "Back", kTopLeft, kBackPos, kBackButton);
    UiButton(backButton, Plate("BackButton", kBackButton, 0xF5B82E), "\u21A9 Back")
        .onClick.AddListener(engine::Bind(&panel, &DessingPanel::BackBtnOnClicked));
}

}  // namespace scenes
