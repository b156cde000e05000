// Piece quantities and batch ids of the desk's splits.
#include "FrontEnd/Zari/desk/model/DeskSplit.h"

#include <algorithm>

namespace tvl::desk {

// Computes the piece sizes of a split and its batch name. SplitQuantities sends each piece through
// StageQuantity with what remains as the cap, so the pieces cannot exceed the leaves. With
// rounding, 25 percent of 1000 is 250 and becomes 300.
int StageQuantity(int quantity, int cap, int percent, bool roundUp) {
    const int x = static_cast<int>(percent / 100.0 * quantity);
    if (!roundUp || (quantity % 100 == 0 && x % 100 == 0))
        return std::min(x, cap);
    return std::min(cap, x / 100 * 100 + 100);
}

std::vector<int> SplitQuantities(int qty, int leaves, int pieces, int percent, bool roundUp) {
    std::vector<int> out;
    if (pieces < 1) {
        if (const int q = StageQuantity(qty, leaves, percent, roundUp); q > 0)
            out.push_back(q);
        return out;
    }
    const int base = leaves / pieces;
    const int first = base + leaves % pieces;
    int remaining = leaves;
    for (int i = 0; i < pieces; ++i) {
        // Leaves of 1000 in 3 pieces give 334, 333, 333, or with rounding 400, 400, 200.
        const int q = StageQuantity(i == 0 ? first : base, remaining, 100, roundUp);
        remaining -= q;
        if (q > 0)
            out.push_back(q);
    }
    return out;
}

std::string MakeStageName(const std::string& trader, const std::string& acct, const std::string& dateTime) {
    static int counter = 0;
    ++counter;
    // Dropping four characters removes the year: "20240305143015" becomes "0305143015".
    std::string name = trader + "_" + acct + "_" + (dateTime.size() > 4 ? dateTime.substr(4) : std::string()) + "_" +
                       std::to_string(counter);
    if (counter >= 1000000)
        counter = 0;
    if (name.size() > 50)
        name.resize(50);
    return name;
}

} // namespace tvl::desk
