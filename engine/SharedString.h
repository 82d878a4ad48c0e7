// An immutable string shared by count (main thread): the texts a node keeps
// and every draw record of it refers to one copy, so a draw copies a
// pointer. Reads as a const std::string (its reading members, comparisons
// with strings and literals, conversion to const std::string&); assigning
// a new value gives this handle its own copy and leaves the others as they
// were. The count is not atomic: handles live with the nodes and records
// of the main thread.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>

namespace engine {

// Holds one pointer to a counted block, or null for empty text. The text in a block changes only
// while a single handle owns it, so no other handle sees an assignment.
class SharedString {
public:
    using size_type = std::string::size_type;
    static constexpr size_type npos = std::string::npos;

    SharedString() = default;
    // Explicit from a std::string, so that `c ? shared : std::string()`
    // has one type; implicit from a literal.
    explicit SharedString(const std::string& s) { assign(s); }
    explicit SharedString(std::string&& s) { assign(std::move(s)); }
    // A null pointer counts as empty text, which std::string itself would not accept.
    SharedString(const char* s) { assign(std::string(s ? s : "")); }  // NOLINT: implicit on purpose
    SharedString(const SharedString& o) noexcept : m_block(o.m_block) {
        if (m_block) ++m_block->refs;
    }
    // The count stays as it is: the reference passes over and the source is left empty.
    SharedString(SharedString&& o) noexcept : m_block(o.m_block) { o.m_block = nullptr; }
    ~SharedString() { drop(); }

    SharedString& operator=(const SharedString& o) noexcept {
        if (o.m_block) ++o.m_block->refs;
        drop();
        m_block = o.m_block;
        return *this;
    }
    SharedString& operator=(SharedString&& o) noexcept {
        if (this != &o) {
            drop();
            m_block = o.m_block;
            o.m_block = nullptr;
        }
        return *this;
    }
    SharedString& operator=(const std::string& s) {
        assign(s);
        return *this;
    }
    SharedString& operator=(std::string&& s) {
        assign(std::move(s));
        return *this;
    }
    SharedString& operator=(const char* s) {
        // The temporary is made before the old text can go, so a pointer into this handle's own
        // text works too.
        assign(std::string(s ? s : ""));
        return *this;
    }
    // Gives up this handle's reference only; others on the block keep the text.
    void clear() { drop(); }

    // The reference points into the block, so it lasts until the last handle there lets go, and a
    // sole owner's assignment changes the text behind it. Copy the string to keep it longer.
    const std::string& str() const { return m_block ? m_block->value : empty_(); }
    operator const std::string&() const { return str(); }  // NOLINT: implicit on purpose
    // Whether the two handles share one copy.
    bool sameAs(const SharedString& o) const { return m_block == o.m_block; }

    // --- the reading members of std::string --------------------------------
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    size_type size() const { return str().size(); }
    size_type length() const { return str().size(); }
    // Both tests are needed: a sole owner of "ab" that is assigned "" keeps its block with an
    // empty value, while a default handle has no block.
    bool empty() const { return !m_block || m_block->value.empty(); }
    // Unchecked, like std::string's: i may equal size(), which gives the terminating null
    // character, where at() throws std::out_of_range.
    const char& operator[](size_type i) const { return str()[i]; }
    const char& at(size_type i) const { return str().at(i); }
    const char& front() const { return str().front(); }
    const char& back() const { return str().back(); }
    auto begin() const { return str().begin(); }
    auto end() const { return str().end(); }
    auto cbegin() const { return str().cbegin(); }
    auto cend() const { return str().cend(); }
    auto rbegin() const { return str().rbegin(); }
    auto rend() const { return str().rend(); }
    std::string substr(size_type pos = 0, size_type n = npos) const { return str().substr(pos, n); }
    template <class... A>
    size_type find(A&&... a) const {
        return str().find(std::forward<A>(a)...);
    }
    template <class... A>
    size_type rfind(A&&... a) const {
        return str().rfind(std::forward<A>(a)...);
    }
    template <class... A>
    size_type find_first_of(A&&... a) const {
        return str().find_first_of(std::forward<A>(a)...);
    }
    template <class... A>
    size_type find_last_of(A&&... a) const {
        return str().find_last_of(std::forward<A>(a)...);
    }
    template <class... A>
    size_type find_first_not_of(A&&... a) const {
        return str().find_first_not_of(std::forward<A>(a)...);
    }
    template <class... A>
    size_type find_last_not_of(A&&... a) const {
        return str().find_last_not_of(std::forward<A>(a)...);
    }
    template <class... A>
    int compare(A&&... a) const {
        return str().compare(std::forward<A>(a)...);
    }

    friend bool operator==(const SharedString& a, const SharedString& b) {
        // Handles on one block compare equal without reading the text; otherwise the text decides,
        // so separate copies of "ab" are equal, and so are a null block and an empty value.
        return a.m_block == b.m_block || a.str() == b.str();
    }
    // The mixed forms are spelled out because std::string's own operators are templates, and
    // template deduction does not try the conversion to std::string.
    friend bool operator==(const SharedString& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const std::string& a, const SharedString& b) { return a == b.str(); }
    // b must not be null here, unlike in the constructor and assignment.
    friend bool operator==(const SharedString& a, const char* b) { return a.str() == b; }
    friend bool operator==(const char* a, const SharedString& b) { return a == b.str(); }
    friend bool operator!=(const SharedString& a, const SharedString& b) { return !(a == b); }
    friend bool operator!=(const SharedString& a, const std::string& b) { return a.str() != b; }
    friend bool operator!=(const std::string& a, const SharedString& b) { return a != b.str(); }
    friend bool operator!=(const SharedString& a, const char* b) { return a.str() != b; }
    friend bool operator!=(const char* a, const SharedString& b) { return a != b.str(); }
    friend bool operator<(const SharedString& a, const SharedString& b) { return a.str() < b.str(); }
    friend bool operator<(const SharedString& a, const std::string& b) { return a.str() < b; }
    friend bool operator<(const std::string& a, const SharedString& b) { return a < b.str(); }
    friend bool operator>(const SharedString& a, const SharedString& b) { return a.str() > b.str(); }
    friend bool operator<=(const SharedString& a, const SharedString& b) { return a.str() <= b.str(); }
    friend bool operator>=(const SharedString& a, const SharedString& b) { return a.str() >= b.str(); }
    // Joining yields a plain std::string, so the result shares nothing with either operand.
    friend std::string operator+(const SharedString& a, const SharedString& b) { return a.str() + b.str(); }
    friend std::string operator+(const SharedString& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const SharedString& b) { return a + b.str(); }
    friend std::string operator+(const SharedString& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const SharedString& b) { return a + b.str(); }
    friend std::string operator+(const SharedString& a, char b) { return a.str() + b; }
    friend std::string operator+(char a, const SharedString& b) { return a + b.str(); }
    friend std::string& operator+=(std::string& a, const SharedString& b) { return a += b.str(); }
    friend std::ostream& operator<<(std::ostream& os, const SharedString& s);
    // Test failure messages show it as they show a std::string.
    friend void PrintTo(const SharedString& s, std::ostream* os);

private:
    // refs counts the handles pointing here; a new block starts at 1 for the handle that made it.
    struct Block {
        int refs;
        std::string value;
    };
    static const std::string& empty_();
    // Leaves the handle empty and deletes the block when its last reference goes: refs 2 falls to
    // 1 and the text stays, 1 falls to 0 and it is freed.
    void drop() noexcept {
        if (m_block && --m_block->refs == 0) delete m_block;
        m_block = nullptr;
    }
    template <class S>
    void assign(S&& s) {
        // Equal text keeps the present block and its sharing, and spares an allocation.
        if (m_block && m_block->value == s) return;
        // Only a sole owner may write in place; with refs at 2 or more the other handles would see
        // the new text.
        if (m_block && m_block->refs == 1) {
            m_block->value = std::forward<S>(s);
            return;
        }
        // With two handles on "ab", assigning "cd" to one lowers refs to 1 and makes a new block;
        // the other still reads "ab". Assigning "" makes no block.
        drop();
        if (!s.empty()) m_block = new Block{1, std::forward<S>(s)};
    }

    Block* m_block = nullptr;
};

}  // namespace engine

namespace std {
template <>
struct hash<engine::SharedString> {
    // Equal text gives equal hashes whichever block holds it, matching operator==.
    size_t operator()(const engine::SharedString& s) const noexcept { return hash<string>()(s.str()); }
};
}  // namespace std
