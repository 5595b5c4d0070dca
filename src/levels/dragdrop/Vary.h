// A constant row made from the base row of a family of classes and one member's own changes:
//   static constexpr MoverRow kRow = Vary(mover::kSomeFamily, [](MoverRow& r) { r.clickText = "shoes"; });
#pragma once

template <class Row, class Change>
constexpr Row Vary(Row row, Change change) {
    change(row);
    return row;
}
