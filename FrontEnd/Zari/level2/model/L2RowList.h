// A book side's lines in their order, held in blocks of a few thousand: a line goes in or out of a
// side of a hundred thousand lines by moving only the lines of its own block.
#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

class CBidAskRow;

namespace tvl::level2 {

class CL2RowList {
public:
    using Row = CBidAskRow*;
    // A full block splits in two; an emptied block goes, so no block is ever empty.
    static constexpr std::size_t kBlock = 2048;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        const_iterator() = default;
        reference operator*() const { return (*blocks_)[b_][o_]; }
        const_iterator& operator++() {
            if (++o_ == (*blocks_)[b_].size()) {
                ++b_;
                o_ = 0;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const const_iterator& x) const { return b_ == x.b_ && o_ == x.o_; }
        bool operator!=(const const_iterator& x) const { return !(*this == x); }

    private:
        friend class CL2RowList;
        const_iterator(const std::vector<std::vector<Row>>* blocks, std::size_t b, std::size_t o)
            : blocks_(blocks), b_(b), o_(o) {}
        const std::vector<std::vector<Row>>* blocks_ = nullptr;
        std::size_t b_ = 0, o_ = 0;
    };

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Row front() const { return blocks_.front().front(); }
    Row back() const { return blocks_.back().back(); }
    const_iterator begin() const { return {&blocks_, 0, 0}; }
    const_iterator end() const { return {&blocks_, blocks_.size(), 0}; }
    Row operator[](std::size_t index) const { return *At(index); }

    // The place of an index (end() for size()).
    const_iterator At(std::size_t index) const {
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            if (index < blocks_[b].size())
                return {&blocks_, b, index};
            index -= blocks_[b].size();
        }
        return end();
    }
    std::size_t Index(const_iterator it) const {
        std::size_t index = it.o_;
        for (std::size_t b = 0; b < it.b_; ++b)
            index += blocks_[b].size();
        return index;
    }
    const_iterator Find(const CBidAskRow* row) const {
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const auto& block = blocks_[b];
            if (auto it = std::find(block.begin(), block.end(), row); it != block.end())
                return {&blocks_, b, static_cast<std::size_t>(it - block.begin())};
        }
        return end();
    }
    // The first line for which pred is false, pred being true for every line before it and false
    // for every line after: halving over the blocks' last lines, then within the block.
    template <class Pred>
    const_iterator PartitionPoint(Pred pred) const {
        const auto block = std::partition_point(blocks_.begin(), blocks_.end(),
                                                [&](const std::vector<Row>& bl) { return pred(bl.back()); });
        if (block == blocks_.end())
            return end();
        const auto in = std::partition_point(block->begin(), block->end(), pred);
        return {&blocks_, static_cast<std::size_t>(block - blocks_.begin()), static_cast<std::size_t>(in - block->begin())};
    }

    void clear() {
        blocks_.clear();
        count_ = 0;
    }
    void push_back(Row row) { insert(end(), row); }
    // The line goes before pos; the place of the new line is returned.
    const_iterator insert(const_iterator pos, Row row) {
        std::size_t b = pos.b_, o = pos.o_;
        if (blocks_.empty()) {
            // The first block grows with the side (most books are a few hundred lines; a block
            // made whole is 16 KB a side); a split's upper half is made whole.
            blocks_.emplace_back();
            b = o = 0;
        } else if (b == blocks_.size()) {
            // At the end: the last block takes it.
            b = blocks_.size() - 1;
            o = blocks_[b].size();
        }
        auto& block = blocks_[b];
        block.insert(block.begin() + static_cast<std::ptrdiff_t>(o), row);
        ++count_;
        if (block.size() >= kBlock) {
            // Split in halves; the new line's place moves with its half.
            std::vector<Row> upper;
            upper.reserve(kBlock);
            const std::size_t half = block.size() / 2;
            upper.assign(block.begin() + static_cast<std::ptrdiff_t>(half), block.end());
            block.resize(half);
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(upper));
            if (o >= half) {
                ++b;
                o -= half;
            }
        }
        return {&blocks_, b, o};
    }
    // The line at pos goes; the place of the line after it is returned.
    const_iterator erase(const_iterator pos) {
        std::size_t b = pos.b_, o = pos.o_;
        auto& block = blocks_[b];
        block.erase(block.begin() + static_cast<std::ptrdiff_t>(o));
        --count_;
        if (block.empty()) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
            return {&blocks_, b, 0};
        }
        // A block worn down takes in its small neighbour, so the blocks stay few; the line after
        // the erased one is then at the same place.
        if (block.size() < kBlock / 16 && b + 1 < blocks_.size() && block.size() + blocks_[b + 1].size() < kBlock / 2) {
            block.insert(block.end(), blocks_[b + 1].begin(), blocks_[b + 1].end());
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1);
        }
        if (o == block.size())
            return {&blocks_, b + 1, 0};
        return {&blocks_, b, o};
    }

private:
    std::vector<std::vector<Row>> blocks_;
    std::size_t count_ = 0;
};

} // namespace tvl::level2
