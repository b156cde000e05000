// The column a desk list is sorted by and the direction, kept by the list itself: a click on a
// heading sorts ascending, a second click on the same heading descending, and so on.
#pragma once

namespace tvl::desk {

struct DeskHeadingSort {
    int Column = -1; // -1: not sorted
    bool Ascending = true;
    void Click(int column)
    {
        Ascending = column != Column || !Ascending;
        Column = column;
    }
};

} // namespace tvl::desk
