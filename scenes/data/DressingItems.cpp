/*
 * Holds the dress-up catalogue as one table, built once and then only read. RegisterGameData walks
 * it row by row, draws an icon from the label and colour, and registers an item under the category
 * name, a slash and the id. An id must therefore be unique within its category, and changing one
 * also changes the path by which the item is loaded.
 */
#include "scenes/data/DressingItems.h"

namespace scenes {

namespace {
// Marks an item without a star price. It is negative, so it cannot be mistaken for a real price.
constexpr int kFree = -1;
using C = engine::Color;
}  // namespace

// Returns a reference to a table that lives until the program ends, so callers may keep pointers
// to its rows. It has 42 rows: three characters and thirteen items each for hats, glasses and
// shirts. A category has exactly one default row, and a new row should leave that so.
const std::vector<DressingItemRow>& DressingItemRows() {
    // Built on the first call, which C++ makes safe across threads. Hats, glasses and shirts each
    // start with four free items and go on with nine priced from 5 to 30 stars, 130 in total. The
    // colour also decides the icon's label: the cap's blue has a lightness of about 0.42, below
    // the 0.5 limit, so its text is white. Labels have at most seven characters, the length the
    // icon's font size is chosen for.
    static const std::vector<DressingItemRow> items = {
        // Characters: the three the selection offers, all free; the kitten is worn until one is picked.
        {DessingType::Character, "Kitten", "Kitten", kFree, true, C(0.98f, 0.72f, 0.35f)},
        {DessingType::Character, "Panda", "Panda", kFree, false, C(0.95f, 0.95f, 0.95f)},
        {DessingType::Character, "Shiba", "Shiba", kFree, false, C(0.90f, 0.55f, 0.25f)},

        // Each category's default is its "nothing worn" item, so what the screen marks as worn is what
        // the character shows before anything is picked.
        {DessingType::Hat, "hat_none", "None", kFree, true, C(0.93f, 0.93f, 0.93f)},
        {DessingType::Hat, "hat_cap", "Cap", kFree, false, C(0.20f, 0.45f, 0.90f)},
        {DessingType::Hat, "hat_beanie", "Beanie", kFree, false, C(0.85f, 0.25f, 0.30f)},
        {DessingType::Hat, "hat_straw", "Straw", kFree, false, C(0.93f, 0.82f, 0.45f)},
        {DessingType::Hat, "hat_party", "Party", 5, false, C(0.95f, 0.40f, 0.80f)},
        {DessingType::Hat, "hat_cowboy", "Cowboy", 5, false, C(0.60f, 0.40f, 0.20f)},
        {DessingType::Hat, "hat_chef", "Chef", 8, false, C(1.00f, 1.00f, 1.00f)},
        {DessingType::Hat, "hat_pirate", "Pirate", 10, false, C(0.15f, 0.15f, 0.15f)},
        {DessingType::Hat, "hat_wizard", "Wizard", 12, false, C(0.40f, 0.25f, 0.75f)},
        {DessingType::Hat, "hat_crown", "Crown", 15, false, C(1.00f, 0.80f, 0.10f)},
        {DessingType::Hat, "hat_top", "Top hat", 20, false, C(0.10f, 0.10f, 0.20f)},
        {DessingType::Hat, "hat_viking", "Viking", 25, false, C(0.70f, 0.70f, 0.75f)},
        {DessingType::Hat, "hat_halo", "Halo", 30, false, C(1.00f, 0.95f, 0.60f)},

        {DessingType::Glass, "glass_none", "None", kFree, true, C(0.93f, 0.93f, 0.93f)},
        {DessingType::Glass, "glass_round", "Round", kFree, false, C(0.30f, 0.30f, 0.30f)},
        {DessingType::Glass, "glass_square", "Square", kFree, false, C(0.20f, 0.35f, 0.60f)},
        {DessingType::Glass, "glass_sun", "Sun", kFree, false, C(0.10f, 0.10f, 0.10f)},
        {DessingType::Glass, "glass_heart", "Heart", 5, false, C(0.95f, 0.30f, 0.45f)},
        {DessingType::Glass, "glass_star", "Star", 5, false, C(1.00f, 0.85f, 0.20f)},
        {DessingType::Glass, "glass_aviator", "Aviator", 8, false, C(0.75f, 0.60f, 0.30f)},
        {DessingType::Glass, "glass_3d", "3D", 10, false, C(0.30f, 0.75f, 0.90f)},
        {DessingType::Glass, "glass_monocle", "Monocle", 12, false, C(0.80f, 0.70f, 0.40f)},
        {DessingType::Glass, "glass_ski", "Ski", 15, false, C(0.95f, 0.50f, 0.10f)},
        {DessingType::Glass, "glass_cat", "Cat eye", 20, false, C(0.55f, 0.20f, 0.55f)},
        {DessingType::Glass, "glass_diver", "Diver", 25, false, C(0.15f, 0.60f, 0.65f)},
        {DessingType::Glass, "glass_gold", "Gold", 30, false, C(1.00f, 0.75f, 0.05f)},

        {DessingType::Shirt, "shirt_none", "None", kFree, true, C(0.93f, 0.93f, 0.93f)},
        {DessingType::Shirt, "shirt_tee", "Tee", kFree, false, C(0.95f, 0.95f, 0.90f)},
        {DessingType::Shirt, "shirt_stripe", "Stripes", kFree, false, C(0.25f, 0.40f, 0.80f)},
        {DessingType::Shirt, "shirt_hoodie", "Hoodie", kFree, false, C(0.45f, 0.70f, 0.35f)},
        {DessingType::Shirt, "shirt_polo", "Polo", 5, false, C(0.90f, 0.35f, 0.30f)},
        {DessingType::Shirt, "shirt_sailor", "Sailor", 5, false, C(0.20f, 0.25f, 0.55f)},
        {DessingType::Shirt, "shirt_overall", "Overall", 8, false, C(0.30f, 0.45f, 0.70f)},
        {DessingType::Shirt, "shirt_sweater", "Sweater", 10, false, C(0.80f, 0.55f, 0.30f)},
        {DessingType::Shirt, "shirt_apron", "Apron", 12, false, C(0.95f, 0.80f, 0.85f)},
        {DessingType::Shirt, "shirt_hawaii", "Hawaii", 15, false, C(0.10f, 0.75f, 0.60f)},
        {DessingType::Shirt, "shirt_tux", "Tuxedo", 20, false, C(0.12f, 0.12f, 0.12f)},
        {DessingType::Shirt, "shirt_super", "Hero", 25, false, C(0.85f, 0.10f, 0.15f)},
        {DessingType::Shirt, "shirt_king", "Royal", 30, false, C(0.55f, 0.15f, 0.60f)},
    };
    // Hands out the table itself, not a copy, hence the const.
    return items;
}

}  // namespace scenes
