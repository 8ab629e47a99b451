/*
 * Hands out numbered slots to objects and recycles freed ones, last freed first. A slot's
 * generation moves on at release, so an index identifies an object only together with its
 * generation.
 */
#include "platform/Ref.h"

namespace vh {

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> s;
    return s;
}

std::vector<uint32_t>& HandleTable::freeList() {
    static std::vector<uint32_t> f;
    return f;
}

uint32_t HandleTable::acquire(Object* object) {
    auto& s = slots();
    auto& f = freeList();
    if (!f.empty()) {
        uint32_t i = f.back();
        f.pop_back();
        s[i].object = object;
        return i;
    }
    s.push_back({object, 1});
    return static_cast<uint32_t>(s.size() - 1);
}

void HandleTable::release(uint32_t index) {
    auto& s = slots();
    // An already empty slot is skipped, so its index cannot enter the free list twice.
    if (index >= s.size() || !s[index].object) return;
    s[index].object = nullptr;
    ++s[index].generation; // every handle to the old occupant is now dead
    freeList().push_back(index);
}

std::size_t HandleTable::liveCount() { return slots().size() - freeList().size(); }

} // namespace vh
