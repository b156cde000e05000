// The slice editor's model: loaded by position, saved and removed by key while the list changes,
// the leaves left as they were, any row removed by "Cancel Slice", and the arrow-key steps.
#include "addons/Spandler/core/SliceEditor.h"

#include <gtest/gtest.h>

using namespace tvl::spandler;

namespace {
SliceRow EditorRow(const std::string& key, const char* status, const char* send, const char* clOrdId) {
    SliceRow r;
    r.key = key;
    r.col[kStatus] = status;
    r.col[kSendTime] = send;
    r.col[kExpTime] = std::string(send) == "ASAP" ? "N/A" : "09:39:59";
    r.col[kSliceQty] = "500";
    r.col[kLvsQty] = "500";
    r.col[kRecId] = *clOrdId ? "12" : "0";
    r.col[kClOrdId] = clOrdId;
    return r;
}
constexpr std::int64_t kEditorNow = 20451LL * 86400 + 9 * 3600;
} // namespace

TEST(SliceEditor, SavesByKeyLeavesTheLeavesAndCancelSliceRemovesAnyRow) {
    SliceBook book;
    book.slices = {EditorRow("1-XYZ-1-Key", "Pending", "ASAP", ""), EditorRow("2-XYZ-1-Key", "New", "09:40:00", "S-1")};
    SliceEditor ed;
    ASSERT_TRUE(ed.LoadOrder(book, 1));
    EXPECT_FALSE(ed.LoadOrder(book, 3));
    EXPECT_EQ(ed.Key(), "1-XYZ-1-Key");
    ed.qty = "300";
    ed.sendTime = 9 * 3600 + 5 * 60;
    ed.expTime = "09:14:59";
    // The list changes under the open editor; the row is found again by its key.
    std::swap(book.slices[0], book.slices[1]);
    ASSERT_TRUE(ed.Save(book, kEditorNow));
    const SliceRow& saved = book.slices[1];
    EXPECT_EQ(saved.col[kSendTime], "09:05:00"); // no longer ASAP
    EXPECT_EQ(saved.sendDay, 20451LL * 86400);
    EXPECT_EQ(saved.col[kSliceQty], "300");
    EXPECT_EQ(saved.col[kLvsQty], "500");

    // A sent slice's leaves are its order's too, and "Cancel Slice" removes it all the same.
    ASSERT_TRUE(ed.LoadOrder(book, 1));
    ed.qty = "100";
    ASSERT_TRUE(ed.Save(book, kEditorNow));
    EXPECT_EQ(book.slices[0].col[kLvsQty], "500");
    EXPECT_TRUE(ed.CancelSlice(book));
    ASSERT_EQ(book.slices.size(), 1u);
    EXPECT_EQ(book.slices[0].key, "1-XYZ-1-Key");
    book.slices.push_back(EditorRow("2-XYZ-1-Key", "Filled", "09:40:00", "S-1"));

    ASSERT_TRUE(ed.LoadOrder(book, 2));
    book.slices.pop_back();
    EXPECT_FALSE(ed.Save(book, kEditorNow));
    EXPECT_FALSE(ed.CancelSlice(book));
    book.slices.push_back(EditorRow("9-XYZ-1-Key", "Pending", "10:00:00", ""));
    ASSERT_TRUE(ed.LoadOrder(book, 2));
    EXPECT_EQ(ed.sendTime, 10 * 3600);
    EXPECT_TRUE(ed.CancelSlice(book));
    EXPECT_EQ(book.slices.size(), 1u);
}

TEST(SliceEditor, ArrowStepsWrapAroundMidnight) {
    struct Case {
        const char* from;
        std::optional<StepKey> key;
        const char* want;
    };
    const Case cases[] = {{"", StepKey::Up, "12:00:00"},        {"", std::nullopt, "12:00:00"},
                          {"23:59:59", StepKey::Up, "00:00:00"}, {"00:00:00", StepKey::Left, "23:59:00"},
                          {"10:00:00", StepKey::Right, "10:01:00"}, {"N/A", StepKey::Down, "11:59:59"}};
    for (const auto& c : cases) {
        SliceEditor ed;
        ed.expTime = c.from;
        ed.ExpTimeKeyDown(c.key, 12 * 3600);
        EXPECT_EQ(ed.expTime, c.want) << c.from;
    }
    SliceEditor ed;
    ed.sendTime = 0;
    ed.SendTimeKeyDown(StepKey::Down);
    EXPECT_EQ(ed.sendTime, 86399);
    ed.mod = "";
    ed.ModifierKeyUp(std::nullopt);
    EXPECT_EQ(ed.mod, "0.00");
    ed.ModifierKeyUp(StepKey::Down);
    EXPECT_EQ(ed.mod, "-0.01");
}

TEST(SliceEditor, AnAsapSliceSavedWithItsTimeUntouchedStaysAsap) {
    SliceBook book;
    book.slices = {EditorRow("1-XYZ-1-Key", "Pending", "ASAP", "")};
    SliceEditor ed;
    ed.sendTime = 9 * 3600; // the picker shows now for an ASAP slice
    ASSERT_TRUE(ed.LoadOrder(book, 1));
    ed.qty = "50";
    ASSERT_TRUE(ed.Save(book, kEditorNow));
    EXPECT_EQ(book.slices[0].col[kSendTime], "ASAP");
    EXPECT_EQ(book.slices[0].col[kSliceQty], "50");
    // A time the trader picks makes it a timed slice.
    ASSERT_TRUE(ed.LoadOrder(book, 1));
    ed.sendTime += 60;
    ASSERT_TRUE(ed.Save(book, kEditorNow));
    EXPECT_EQ(book.slices[0].col[kSendTime], "09:01:00");
}
