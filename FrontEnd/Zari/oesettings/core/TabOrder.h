// The tab order of an order window's entry fields: 30 pairs of field number and tab-stop flag, their
// stored "TabOrder" text, and the tab-order dialog's rows (reorder, tick, pack on OK).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace taborder {

constexpr int kPairs = 30;
constexpr int kLevelOne = 101;
constexpr int kLevelTwo = 102;
using Pairs = std::array<std::array<int, 2>, kPairs>;

inline constexpr const char* kLevelOneDefault = "0_1,1_1,2_1,3_1,4_1,5_1,19_1,20_1,7_1,8_1,9_1,10_1,6_1,11_1,12_1,";
inline constexpr const char* kLevelTwoDefault =
    "2_1,4_1,12_1,3_1,1_1,5_1,9_1,13_1,10_1,14_1,18_1,17_1,16_1,15_1,21_1,19_1,20_1,";

Pairs Empty();
// Items up to each comma, at most 30; fields added later are appended as skipped entries for the
// window kind (101 or 102) where the stored list is shorter.
Pairs Parse(const std::string& text, int windowKind);
// "%d_%d," per pair whose field and flag are both not negative.
std::string Format(const Pairs& pairs);
// The resource id of a field's display text (2886 for a number outside 0-24).
int FieldNameId(int field);
// The dialog's caption id for a window kind (0: the template's own).
int CaptionId(int windowKind);

// The rows of the tab-order dialog.
class CTabOrderModel {
public:
    struct Row {
        int field;
        bool tabStop;
    };
    explicit CTabOrderModel(const Pairs& pairs);
    const std::vector<Row>& Rows() const { return m_rows; }
    void SetTabStop(int row, bool on);
    bool CanMoveUp(int row) const { return row > 0 && row < static_cast<int>(m_rows.size()); }
    bool CanMoveDown(int row) const { return row >= 0 && row + 1 < static_cast<int>(m_rows.size()); }
    // Returns the row's new index (unchanged when it cannot move).
    int MoveUp(int row);
    int MoveDown(int row);
    // The rows in a new order, as the list shows them after a drag: order[i] is the old index of
    // the row now at i. An order that is not a permutation of the rows changes nothing (false).
    bool Reorder(const std::vector<int>& order);
    // The 30 pairs with the rows packed at the start.
    Pairs Result() const;

private:
    std::vector<Row> m_rows;
};

} // namespace taborder
