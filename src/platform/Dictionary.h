#pragma once
// A hash map that enumerates in slot order, with the free-slot reuse of the engine's scripting
// runtime: a removed entry's slot is refilled by the next insertion (most recent removal first), other
// insertions go to the end, and clear() starts over. Save files and screen lists follow this order.
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vh {

template <class K, class V> class Dictionary {
public:
    using value_type = std::pair<const K, V>;

    bool contains(const K& key) const { return index_.count(key) != 0; }
    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    // Strict insert: adding a key that is present is an error.
    void add(const K& key, V value) {
        if (contains(key)) throw std::invalid_argument("an item with the same key has already been added");
        insertNew(key, std::move(value));
    }
    // Insert or replace (a replaced entry keeps its place).
    void set(const K& key, V value) {
        if (auto* v = find(key)) *v = std::move(value);
        else insertNew(key, std::move(value));
    }
    // Insert a default value when absent, like operator[] on std::map.
    V& operator[](const K& key) {
        if (auto* v = find(key)) return *v;
        insertNew(key, V{});
        return *find(key);
    }
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    V& at(const K& key) {
        if (auto* v = find(key)) return *v;
        throw std::out_of_range("key not found");
    }
    const V& at(const K& key) const {
        if (auto* v = find(key)) return *v;
        throw std::out_of_range("key not found");
    }
    bool remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t slot = it->second;
        index_.erase(it);
        slots_[slot].reset();
        free_.push_back(slot);
        return true;
    }
    void clear() {
        slots_.clear();
        index_.clear();
        free_.clear();
    }

    template <class F> void forEach(F&& f) {
        for (auto& s : slots_)
            if (s) f(s->first, s->second);
    }
    template <class F> void forEach(F&& f) const {
        for (auto& s : slots_)
            if (s) f(s->first, static_cast<const V&>(s->second));
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& s : slots_)
            if (s) out.push_back(s->first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        for (auto& s : slots_)
            if (s) out.push_back(s->second);
        return out;
    }

private:
    void insertNew(const K& key, V value) {
        size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_[key] = slot;
    }
    std::vector<std::optional<std::pair<K, V>>> slots_;
    std::unordered_map<K, size_t> index_;
    std::vector<size_t> free_;
};

} // namespace vh
