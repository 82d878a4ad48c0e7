// The node a draw record names, read as a WeakRef<Node> (null once the node
// is destroyed, raw() for identity). A record in the recorder's list holds
// the bare pointer and the recorder marks it gone when the node is
// destroyed before the list is cleared, so a draw takes no life token; a
// copy or a record made elsewhere holds a weak handle. Main-thread use.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Object.h"

namespace engine {

class Node;

class DrawNodeRef {
public:
    DrawNodeRef() = default;
    DrawNodeRef(Node* node) { reset(node); }  // NOLINT: implicit on purpose
    DrawNodeRef(const DrawNodeRef& o) { copyFrom(o); }
    DrawNodeRef(DrawNodeRef&& o) noexcept : m_bits(o.m_bits), m_life(std::move(o.m_life)) {
        // A listed handle moved out of its place takes a token: the recorder
        // marks only the records in its list.
        if (m_bits & kListed) copyFrom(*this);
    }
    DrawNodeRef& operator=(const DrawNodeRef& o) {
        if (this != &o) copyFrom(o);
        return *this;
    }
    DrawNodeRef& operator=(DrawNodeRef&& o) noexcept {
        if (this != &o) {
            m_bits = o.m_bits;
            m_life = std::move(o.m_life);
            if (m_bits & kListed) copyFrom(*this);
        }
        return *this;
    }

    void reset(Node* node);
    Node* get() const {
        if (m_bits & kListed) return (m_bits & kGone) ? nullptr : raw();
        return (m_life && m_life->alive.load(std::memory_order_acquire)) ? raw() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    Node* operator->() const { return get(); }
    // The pointer as it was set, for identity comparisons even after destruction.
    Node* raw() const { return reinterpret_cast<Node*>(m_bits & ~kFlags); }

private:
    friend class DrawRecorder;
    static constexpr uintptr_t kListed = 1;  // in the recorder's list: no token
    static constexpr uintptr_t kGone = 2;    // listed, and the node was destroyed
    static constexpr uintptr_t kFlags = kListed | kGone;

    // Set by the recorder for a record in its list.
    void list(Node* node) {
        m_bits = reinterpret_cast<uintptr_t>(node) | kListed;
        m_life.reset();
    }
    void markGone() {
        if (m_bits & kListed) m_bits |= kGone;
    }
    void copyFrom(const DrawNodeRef& o);

    uintptr_t m_bits = 0;
    std::shared_ptr<LifeToken> m_life;
};

}  // namespace engine
