#pragma once
// Generational handles. Every reference the game stores to an object or component is a Ref: it tests
// false once its target has been destroyed, and a slot reused by a newer object never revives it.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vh {

class Object;

// Thrown when a dead handle is dereferenced. The engine catches it around every callback and logs it.
class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::string& what) : std::logic_error(what) {}
};

class HandleTable {
public:
    static constexpr uint32_t kInvalid = 0xffffffffu;
    static uint32_t acquire(Object* object);
    static void release(uint32_t index);
    // Inline, and the table is two plain words: resolving a handle is a bounds check and one load.
    static Object* resolve(uint32_t index, uint32_t generation) {
        if (index >= count_) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    static uint32_t generation(uint32_t index) { return slots_[index].generation; }
    static std::size_t liveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Grown by acquire and never freed: handles may be resolved by objects destroyed at exit.
    static inline Slot* slots_ = nullptr;
    static inline uint32_t count_ = 0;
    static inline uint32_t capacity_ = 0;
    static std::vector<uint32_t>& freeList();
};

// Base of every handle-addressable thing (objects and components).
class Handled {
public:
    Handled() : index_(HandleTable::kInvalid) {}
    uint32_t handleIndex() const { return index_; }
    uint32_t handleGeneration() const { return generation_; }

protected:
    void acquireHandle(Object* self) {
        index_ = HandleTable::acquire(self);
        generation_ = HandleTable::generation(index_);
    }
    void releaseHandle() {
        if (index_ != HandleTable::kInvalid) HandleTable::release(index_);
        index_ = HandleTable::kInvalid;
    }

private:
    uint32_t index_;
    uint32_t generation_ = 0;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            index_ = p->handleIndex();
            generation_ = p->handleGeneration();
        }
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(HandleTable::resolve(index_, generation_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p) throw DeadReference("access to a destroyed object");
        return *p;
    }
    // Handles compare by identity: two handles to the same (possibly dead) object are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }
    bool isNull() const { return index_ == HandleTable::kInvalid; }
    void reset() { *this = Ref(); }

    template <class U> Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    uint32_t index_ = HandleTable::kInvalid;
    uint32_t generation_ = 0;
};

} // namespace vh
