/*
 * Maintains the grid's memberships as entries arrive, move and leave. Each entry has one node per
 * cell it covers, or a single node in its bucket's large list. A node sits in two chains: the
 * cell's doubly linked member list, and the entry's sibling chain, which lets unlink find its
 * nodes without searching. Grid cells exist only while occupied and are found through a
 * linear-probing hash table; freed nodes and cells are reused by index.
 */
#include "platform/internal/ContactGrid.h"

namespace vh::physics {

void ContactGrid::place(uint32_t slot, uint32_t bucket, bool initiator, const Aabb& box) {
    if (slot >= items_.size()) items_.resize(slot + 1);
    Item& item = items_[slot];
    int32_t cx0 = 0, cz0 = 0, cx1 = 0, cz1 = 0;
    // At 4 units a cell, x from -1 to 5 covers cells -1 to 1, so three columns. A box over 8 by 8
    // cells is still gridded, while 9 by 8 makes 72 and is large.
    bool large = !(cellOf(box.min.x, cx0) && cellOf(box.min.z, cz0) && cellOf(box.max.x, cx1) &&
                   cellOf(box.max.z, cz1)) ||
                 (int64_t(cx1) - cx0 + 1) * (int64_t(cz1) - cz0 + 1) > kMaxCells;
    // Large boxes all get the same zero range, so one that moves but stays large takes the
    // shortcut below.
    if (large) cx0 = cz0 = cx1 = cz1 = 0;
    if (item.placed && item.bucket == bucket && item.initiator == initiator && item.large == large &&
        item.cx0 == cx0 && item.cz0 == cz0 && item.cx1 == cx1 && item.cz1 == cz1) {
        item.box = box; // still in the same cells
        return;
    }
    // Must come before the fields are overwritten: unlinking picks the list head by the old
    // initiator flag and the count by the old bucket.
    if (item.placed) remove(slot);
    item.box = box;
    item.cx0 = cx0;
    item.cz0 = cz0;
    item.cx1 = cx1;
    item.cz1 = cz1;
    item.bucket = bucket;
    item.initiator = initiator;
    item.large = large;
    item.placed = true;
    // The bit is set exactly while the bucket has entries, letting searches skip empty buckets.
    if (bucketItems_[bucket]++ == 0) nonEmpty_ |= BucketMask(1) << bucket;
    link(slot, item);
}

void ContactGrid::remove(uint32_t slot) {
    if (!contains(slot)) return;
    Item& item = items_[slot];
    unlink(item);
    item.placed = false;
    if (--bucketItems_[item.bucket] == 0) nonEmpty_ &= ~(BucketMask(1) << item.bucket);
}

void ContactGrid::move(uint32_t from, uint32_t to) {
    if (from >= items_.size()) {
        if (to < items_.size()) items_[to] = Item{};
        return;
    }
    // The nodes stay linked and only their slot changes, so cells and bucket counts are untouched.
    // An entry still placed at the target would leave its nodes behind in the lists.
    items_[to] = items_[from];
    items_[from] = Item{};
    for (uint32_t n = items_[to].firstNode; n != kNone; n = nodes_[n].sibling) nodes_[n].slot = to;
}

void ContactGrid::link(uint32_t slot, Item& item) {
    auto join = [&](uint32_t cell) {
        uint32_t n;
        if (!freeNodes_.empty()) {
            n = freeNodes_.back();
            freeNodes_.pop_back();
        } else {
            n = static_cast<uint32_t>(nodes_.size());
            nodes_.emplace_back();
        }
        Cell& c = cells_[cell];
        uint32_t& head = c.heads[item.initiator ? 1 : 0];
        nodes_[n] = {slot, cell, kNone, head, item.firstNode};
        if (head != kNone) nodes_[head].prev = n;
        head = n;
        ++c.count;
        item.firstNode = n;
    };
    // The first kBucketCount cells are reserved for large lists, so a bucket number doubles as a
    // cell index and grid cells come after them.
    if (cells_.size() < kBucketCount) cells_.resize(kBucketCount);
    if (item.large) {
        join(item.bucket);
        return;
    }
    for (int32_t cz = item.cz0; cz <= item.cz1; ++cz)
        for (int32_t cx = item.cx0; cx <= item.cx1; ++cx) {
            const uint64_t key = cellKey(item.bucket, cx, cz);
            uint32_t c = findCell(key);
            if (c == kNone) c = addCell(key);
            join(c);
        }
}

void ContactGrid::unlink(Item& item) {
    for (uint32_t n = item.firstNode; n != kNone;) {
        const Node node = nodes_[n];
        Cell& c = cells_[node.cell];
        if (node.prev != kNone) nodes_[node.prev].next = node.next;
        else c.heads[item.initiator ? 1 : 0] = node.next;
        if (node.next != kNone) nodes_[node.next].prev = node.prev;
        // The reserved large lists stay even when empty; they have no place in the hash table.
        if (--c.count == 0 && node.cell >= kBucketCount) dropCell(node.cell);
        freeNodes_.push_back(n);
        n = node.sibling;
    }
    item.firstNode = kNone;
}

uint32_t ContactGrid::addCell(uint64_t key) {
    // Keeping the table at most half full guarantees an empty slot, which is what ends every probe
    // loop. With 64 slots, the 33rd cell makes it grow.
    if ((tableUsed_ + 1) * 2 > table_.size()) grow();
    uint32_t c;
    if (!freeCells_.empty()) {
        c = freeCells_.back();
        freeCells_.pop_back();
    } else {
        c = static_cast<uint32_t>(cells_.size());
        cells_.emplace_back();
    }
    cells_[c] = Cell{};
    cells_[c].key = key;
    const size_t mask = table_.size() - 1;
    size_t h = hashOf(key) & mask;
    while (table_[h] != kNone) h = (h + 1) & mask;
    table_[h] = c;
    ++tableUsed_;
    return c;
}

// Linear probing: the slots after the freed one that would no longer be reached move back.
void ContactGrid::dropCell(uint32_t cell) {
    const size_t mask = table_.size() - 1;
    size_t h = hashOf(cells_[cell].key) & mask;
    while (table_[h] != cell) h = (h + 1) & mask;
    size_t hole = h;
    for (size_t next = (hole + 1) & mask; table_[next] != kNone; next = (next + 1) & mask) {
        // With the hole at 5 and an entry at 6, home 5 moves it back, since a probe would stop at
        // the hole; home 6 lets it stay.
        const size_t home = hashOf(cells_[table_[next]].key) & mask;
        // Moves back when its home is not in (hole, next], cyclically.
        const bool reachable = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!reachable) {
            table_[hole] = table_[next];
            hole = next;
        }
    }
    table_[hole] = kNone;
    --tableUsed_;
    freeCells_.push_back(cell);
}

void ContactGrid::grow() {
    std::vector<uint32_t> old;
    old.swap(table_);
    // Doubling from 64 keeps the size a power of two, as the masks require. Cell indices do not
    // change, so nodes remain valid.
    table_.assign(std::max<size_t>(64, old.size() * 2), kNone);
    const size_t mask = table_.size() - 1;
    for (uint32_t c : old) {
        if (c == kNone) continue;
        size_t h = hashOf(cells_[c].key) & mask;
        while (table_[h] != kNone) h = (h + 1) & mask;
        table_[h] = c;
    }
}

} // namespace vh::physics
