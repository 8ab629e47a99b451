/*
 * Object slots are handed out by index, and freed indices are reused, last freed first, before the
 * array doubles from its initial 1024.
 */
#include "platform/Ref.h"

#include <algorithm>

namespace vh {

std::vector<uint32_t>& HandleTable::freeList() {
    static std::vector<uint32_t> f;
    return f;
}

uint32_t HandleTable::acquire(Object* object) {
    auto& f = freeList();
    if (!f.empty()) {
        uint32_t i = f.back();
        f.pop_back();
        // The generation is left as release raised it, so handles to the previous occupant stay
        // dead.
        slots_[i].object = object;
        return i;
    }
    if (count_ == capacity_) {
        const uint32_t grown = std::max<uint32_t>(1024, capacity_ * 2);
        Slot* bigger = new Slot[grown];
        std::copy(slots_, slots_ + count_, bigger);
        delete[] slots_;
        slots_ = bigger;
        capacity_ = grown;
    }
    slots_[count_] = {object, 1};
    return count_++;
}

void HandleTable::release(uint32_t index) {
    // A repeated release stops here, which keeps an index from entering the free list twice.
    if (index >= count_ || !slots_[index].object) return;
    slots_[index].object = nullptr;
    ++slots_[index].generation; // every handle to the old occupant is now dead
    freeList().push_back(index);
}

std::size_t HandleTable::liveCount() { return count_ - freeList().size(); }

} // namespace vh
