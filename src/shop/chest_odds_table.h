#pragma once
// The odds walk's map from an attempt to what reaches it: entries in one array in the order they were
// first reached, found through an open-addressed index. Made for a walk that fills a map, reads it
// once and fills the next: `clear` keeps the memory, so after the first generations nothing is
// allocated, and reading goes straight down the array. Pointers to values last until the next
// insertion.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace chest_odds {

template <class Key, class Value, class Hash>
class table {
  public:
    using entry = std::pair<Key, Value>;

    // The value filed under `key`, made empty if there was none; and whether it was.
    std::pair<Value*, bool> try_emplace(const Key& key) {
        if ((entries_.size() + 1) * 4 > index_.size() * 3) grow();
        const std::uint64_t h = Hash{}(key);
        for (std::size_t at = h & (index_.size() - 1);; at = (at + 1) & (index_.size() - 1)) {
            std::uint32_t& slot = index_[at];
            if (slot == 0) {
                entries_.emplace_back(key, Value{});
                hashes_.push_back(h);
                slot = static_cast<std::uint32_t>(entries_.size());
                return {&entries_.back().second, true};
            }
            if (hashes_[slot - 1] == h && entries_[slot - 1].first == key) return {&entries_[slot - 1].second, false};
        }
    }
    Value& operator[](const Key& key) { return *try_emplace(key).first; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Room for `n` entries, taken from the system but not touched until they are filled, so that a
    // table's first filling touches its memory once instead of again at every doubling.
    void reserve(std::size_t n) {
        entries_.reserve(n);
        hashes_.reserve(n);
    }

    void clear() {
        entries_.clear();
        hashes_.clear();
        std::fill(index_.begin(), index_.end(), 0u);
    }
    void swap(table& other) noexcept {
        entries_.swap(other.entries_);
        hashes_.swap(other.hashes_);
        index_.swap(other.index_);
    }

  private:
    void grow() {
        std::vector<std::uint32_t> index(index_.empty() ? 64 : index_.size() * 2, 0u);
        for (std::size_t i = 0; i < hashes_.size(); ++i)
            for (std::size_t at = hashes_[i] & (index.size() - 1);; at = (at + 1) & (index.size() - 1))
                if (index[at] == 0) {
                    index[at] = static_cast<std::uint32_t>(i + 1);
                    break;
                }
        index_.swap(index);
    }

    std::vector<entry> entries_;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint32_t> index_;  // entry number + 1; 0 is free
};

}  // namespace chest_odds
