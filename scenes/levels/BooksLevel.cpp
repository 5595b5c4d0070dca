// The books task: eight books wait face up in a row of four slots under the bookcase; each goes into its
// own place (the place carries the book's name), where it stands on its spine.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/dragdrop/C_BookMananger.h"
#include "levels/dragdrop/C_BookMover.h"
#include "scenes/levels/DragLevelKit.h"
#include "scenes/levels/DragLevels.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace scenes::dragkit;

// ---- Layout (world units under the task root) ----
constexpr Vector2 kCaseCentre{0.0f, 1.3f};
// Spans y from -1.0 to 3.6, which holds both rows of places: the lower row ends at 0.35 - 0.75 =
// -0.4 and the upper one at 2.35 + 0.75 = 3.1.
constexpr Vector2 kCaseSize{5.2f, 4.6f};
constexpr std::array<float, 2> kRowY{2.35f, 0.35f};
// Places stand 1.2 apart and are 0.9 wide, so a gap of 0.3 keeps neighbouring targets from
// overlapping.
constexpr std::array<float, 4> kPlaceX{-1.8f, -0.6f, 0.6f, 1.8f};
constexpr Vector2 kPlace{0.9f, 1.5f};  // one target per book
constexpr float kQueueY = -3.2f;
constexpr std::array<float, 4> kSlotX{-1.95f, -0.65f, 0.65f, 1.95f};
// With the cover 0.8 wide, a waiting book's left edge is at 3.6, past the screen's half width of
// about 2.8.
constexpr float kHomeX = 4.0f;  // right of the screen: books slide in from the right
constexpr Vector2 kCover{0.8f, 1.1f};
constexpr Vector2 kSpine{0.5f, 1.1f};

// The name must differ from book to book, because it also names the place; the title is the letter
// drawn on both cover and spine.
struct Book {
    const char* name;
    const char* title;
    int colour;
};

constexpr std::array<Book, 8> kBooks{{
    {"BookRed", "A", 0xD64545},
    {"BookBlue", "B", 0x3F6FD8},
    {"BookGreen", "C", 0x4CA65A},
    {"BookYellow", "D", 0xE8C547},
    {"BookPurple", "E", 0x8E5CC7},
    {"BookOrange", "F", 0xEE8A36},
    {"BookTeal", "G", 0x2FA6A0},
    {"BookPink", "H", 0xE77FB0},
}};

// Cover and spine share colour, outline and letter, so a book stays recognisable when its shape
// changes; only the size and the letter's size differ.
ShapeLook BookLook(const Book& b, Vector2 size, float labelSize) {
    return {.size = size,
            .kind = engine::ShapeKind::RoundedRectangle,
            .color = Rgb(b.colour),
            .cornerRadius = 0.08f,
            .outlineWidth = 0.05f,
            .outlineColor = Rgb(0x2B211A),
            .label = b.title,
            .labelColor = Rgb(0xFFFFFF),
            .labelSize = labelSize};
}

void BuildBooks(SceneObject& root) {
    TaskRoot(root, E_Level::books, "Shelve the books");
    SpriteChild(
        root, "Bookcase", {kCaseCentre.x, kCaseCentre.y, kZTargets + 0.6f},
        {.size = kCaseSize, .color = Rgb(0x7A5638), .outlineWidth = 0.1f, .outlineColor = Rgb(0x4E3522)},
        kOrderFurniture);
    // The board's top edge meets the foot of the places: for y = 2.35 its centre is 1.52 and its
    // top 1.6, which is also 2.35 - 0.75.
    for (float y : kRowY)
        SpriteChild(root, "Board", {kCaseCentre.x, y - kPlace.y * 0.5f - 0.08f, kZTargets + 0.5f},
                    {.size = {kCaseSize.x - 0.2f, 0.16f}, .color = Rgb(0x4E3522)}, kOrderFurniture);
    SpriteChild(root, "Rug", {0.0f, kQueueY, kZTargets + 0.6f},
                {.size = {5.4f, 1.6f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xCDBFE8),
                 .cornerRadius = 0.3f},
                kOrderFurniture);

    auto& manager = root.AddComponent<C_BookMananger>();
    manager.eLevel = E_Level::books;
    for (size_t i = 0; i < kSlotX.size(); ++i)
        manager.mh_point.push_back(
            &Child(root, "Slot" + std::to_string(i), {kSlotX[i], kQueueY, kZProps}).transform());
    // All eight books share this one home, at the same height as the slots, so their way in is
    // purely sideways.
    SceneObject& home = Child(root, "BookHome", {kHomeX, kQueueY, kZProps});

    for (size_t i = 0; i < kBooks.size(); ++i) {
        const Book& b = kBooks[i];
        // Fills the upper row first, left to right: book 5 gets column 1 and row 1, at (-0.6,
        // 0.35). A ninth book would index past kRowY, so more books need another row.
        const Vector2 place{kPlaceX[i % kPlaceX.size()], kRowY[i / kPlaceX.size()]};
        // Used for both the ghost and the shelved sprite, so the marker shows exactly the shape
        // the book will take.
        const ShapeLook spine = BookLook(b, kSpine, 0.26f);
        // The place is named as the book: a book finds its own place by its own name.
        Target(root, b.name, place, kPlace, {.size = kPlace, .color = Rgb(0x5E412A)});
        C_Target& marker = Marker(root, std::string(b.name) + "Marker", {place}, Ghost(spine));

        SceneObject& book = SpriteChild(home, b.name, {}, BookLook(b, kCover, 0.4f), kOrderProps);
        // The collider takes the cover's size, the wider of the two looks (0.8 against 0.5).
        Box(book, kCover);
        auto& mover = book.AddComponent<C_BookMover>();
        mover.c_bookMananger = &manager;
        mover.c_target = &marker;
        mover.mh_parent = &home;
        mover.mh_ray = &Child(book, "Ray").transform();  // the book's centre, inside its own collider
        mover.mh_spriteRenderer = book.GetComponent<engine::SpriteRenderer>();
        // Index 0 is the cover already on the renderer and index 1 the spine, so mh_spriteRenderer
        // has to be set first.
        mover.ms_sprite = {mover.mh_spriteRenderer->sprite(),
                           MakeSprite(std::string(b.name) + "Spine", spine)};
        mover.ac_startX = EaseCurve();
        ReturnCurves(mover);
        mover.usedX = EaseCurve();
        mover.usedY = ArcCurve();
        manager.c_book.push_back(&mover);
    }
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

// The lambda captures nothing: every build depends only on the constants above and the root it is
// given.
std::shared_ptr<engine::Template> BooksLevelTemplate() {
    return std::make_shared<engine::Template>("Task_books", [](SceneObject& root) { BuildBooks(root); });
}

}  // namespace scenes
