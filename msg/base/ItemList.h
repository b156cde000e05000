// ItemList: the owned, ordered list of items a message carries, with the first/next cursor that the
// message's accessors (GetFirstXxxItem, GetNextXxxItem) hand items out with.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace tvl::msg {

template <class Item>
class ItemList {
public:
    ItemList() = default;
    ItemList(ItemList&&) noexcept = default;
    ItemList& operator=(ItemList&&) noexcept = default;

    // The list takes ownership; a null item is ignored.
    void Add(Item* item) {
        if (item != nullptr)
            items_.emplace_back(item);
    }
    void Add(std::unique_ptr<Item> item) {
        if (item)
            items_.push_back(std::move(item));
    }
    // First item (null when empty); the cursor moves to the second.
    Item* GetFirst() {
        cursor_ = items_.empty() ? kNone : 1;
        return items_.empty() ? nullptr : items_.front().get();
    }
    // Item at the cursor (null when the cursor is empty or past the end); the cursor moves on.
    Item* GetNext() {
        if (cursor_ == kNone || cursor_ >= items_.size())
            return nullptr;
        return items_[cursor_++].get();
    }
    int GetCount() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    Item* At(std::size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }
    // Deletes every item and empties the cursor.
    void Clear() {
        items_.clear();
        cursor_ = kNone;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::unique_ptr<Item>> items_;
    std::size_t cursor_ = kNone;
};

} // namespace tvl::msg
