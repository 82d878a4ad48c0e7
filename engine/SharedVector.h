// An immutable vector shared by count (main thread), as SharedString is: a
// draw record refers to the lines a label laid out or the clipping nodes
// active at the draw without copying them. Reads as a const std::vector.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A null block stands for empty, and a block is never given an empty vector: assign() drops the
// block instead.
template <class T>
class SharedVector {
public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;
    using const_reference = const T&;
    using reference = const T&;

    SharedVector() = default;
    explicit SharedVector(std::vector<T> v) { assign(std::move(v)); }
    SharedVector(const SharedVector& o) noexcept : m_block(o.m_block) {
        if (m_block) ++m_block->refs;
    }
    SharedVector(SharedVector&& o) noexcept : m_block(o.m_block) { o.m_block = nullptr; }
    ~SharedVector() { drop(); }

    SharedVector& operator=(const SharedVector& o) noexcept {
        if (o.m_block) ++o.m_block->refs;
        drop();
        m_block = o.m_block;
        return *this;
    }
    SharedVector& operator=(SharedVector&& o) noexcept {
        if (this != &o) {
            drop();
            m_block = o.m_block;
            o.m_block = nullptr;
        }
        return *this;
    }
    // Taken by value, so an rvalue vector is moved all the way into the block and an lvalue is
    // copied once.
    SharedVector& operator=(std::vector<T> v) {
        assign(std::move(v));
        return *this;
    }
    void clear() { drop(); }

    // Elements reached through it last until the last handle on the block lets go or a sole owner
    // is assigned a new vector.
    const std::vector<T>& get() const { return m_block ? m_block->value : none(); }
    operator const std::vector<T>&() const { return get(); }  // NOLINT: implicit on purpose

    size_t size() const { return m_block ? m_block->value.size() : 0; }
    bool empty() const { return size() == 0; }
    // Reads the block without a null check: i must be below size(), which implies a block. at()
    // throws std::out_of_range instead, even on an empty handle.
    const T& operator[](size_t i) const { return m_block->value[i]; }
    const T& at(size_t i) const { return get().at(i); }
    const T& front() const { return get().front(); }
    const T& back() const { return get().back(); }
    const T* data() const { return get().data(); }
    const_iterator begin() const { return get().begin(); }
    const_iterator end() const { return get().end(); }
    const_iterator cbegin() const { return get().begin(); }
    const_iterator cend() const { return get().end(); }

private:
    struct Block {
        int refs;
        std::vector<T> value;
    };
    // One vector per T, never freed, so references to it stay valid during static destruction.
    static const std::vector<T>& none() {
        static const std::vector<T>* empty = new std::vector<T>();
        return *empty;
    }
    void drop() noexcept {
        if (m_block && --m_block->refs == 0) delete m_block;
        m_block = nullptr;
    }
    // Elements are not compared first, as SharedString does with its text, so T needs no
    // operator== and equal contents still replace the old ones.
    void assign(std::vector<T>&& v) {
        if (v.empty()) {
            drop();
            return;
        }
        // A sole owner takes the new vector into its block; with refs at 2, drop() leaves 1 for
        // the other handle and this one gets a fresh block.
        if (m_block && m_block->refs == 1) {
            m_block->value = std::move(v);
            return;
        }
        drop();
        m_block = new Block{1, std::move(v)};
    }

    Block* m_block = nullptr;
};

}  // namespace engine
