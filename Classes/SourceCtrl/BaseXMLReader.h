// One XML data table as rows of text attributes, indexed by integer keys.
//
// A table file has one root element; each child of the root is a row (its
// attributes are the row's fields) and each child of a row is a child row.
// Values stay text; numbers are read from text only to build the indexes.
//
// Use: construct, initXmlParse, one or more index builders, endXmlParse, then
// only lookups. Lookups never fail for the caller: a miss gives the empty text,
// NULL_MAP or 0 and logs "Assert failed: :id1(..), id2(..), key(..) Not Found".
// Everything returned refers into the reader and dies with it. Main thread only.
//
// Rows are kept flat: every value once in the reader's text blocks, reached by
// the row and an attribute name interned once per table, so an attribute
// lookup by `const char*` allocates nothing. A row's PropertyMap is made the
// first time a caller asks for it (the map lookups, findRow, rows(), the
// whole-index reads) and from then on answers that row's attribute lookups,
// so what a caller writes into it is what the lookups see.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

// One row: attribute name -> value, compared byte by byte. The transparent
// comparator lets a plain `const char*` key be looked up without a copy.
typedef std::map<std::string, std::string, std::less<>> PropertyMap;
// Second key -> child row.
typedef std::map<int, PropertyMap*> SecondPropertyMap;
// First key -> row.
typedef std::map<int, PropertyMap*> FirstPropertyMap;
// First key -> (second key -> child row).
typedef std::map<int, SecondPropertyMap> AllSecondPropertyMap;

// The shared empty results; emptied again every time a miss hands one out.
extern PropertyMap NULL_MAP;
extern SecondPropertyMap NULL_FIRST_PROPERTY;

struct XMLData {
    PropertyMap props;
    std::vector<PropertyMap> children;  // document order
    uint32_t ref = 0;                   // the row's number in the reader
    uint32_t firstChild = 0;            // the number of children[0] among child rows; the others follow
};

class BaseXMLReader {
public:
    BaseXMLReader();
    // Virtual: the slots delete derived readers through this base.
    virtual ~BaseXMLReader();
    BaseXMLReader(const BaseXMLReader&) = delete;
    BaseXMLReader& operator=(const BaseXMLReader&) = delete;

    // Parses the file from the language pack cache and builds the rows. With
    // childNameAsId a child row's element name becomes its "ID". Always true.
    virtual bool initXmlParse(const char* path, bool childNameAsId);
    // Frees the document; rows and indexes stay.
    virtual void endXmlParse();

    // Index builders. An empty key name uses the position (from 0) as the key.
    void initMap(const std::string& firstKey);
    void initMapPub(const std::string& firstKey) { initMap(firstKey); }
    void initMapWithLevl(const std::string& firstKey, const std::string& secondKey);
    // Child rows keyed by their "ID" text less its first prefixLength characters;
    // the shortened text is written back as the "ID".
    void initMapWithLevl(const std::string& firstKey, int prefixLength);
    // Indexes only the first row whose firstKey equals rowKey.
    void initMapLevel(const std::string& firstKey, int rowKey, const std::string& childKey);
    // Child key: A * 65536 + B of the two attributes, each cut to 16 bits signed.
    void initMapLevel(const std::string& firstKey, int rowKey, const std::string& childKeyA,
                      const std::string& childKeyB);

    // Lookups (see the class comment for misses).
    // Silent: the row, the child row, or null.
    PropertyMap* findRow(int id);
    PropertyMap* findRow(int id1, int id2);
    PropertyMap& FindPropertyMap(int id);
    PropertyMap& FindPropertyMap(int id1, int id2);
    PropertyMap& FindPropertyMapBySecond(int id2);
    PropertyMap& FindFirstPropertyMapBySecond(int id2);
    const char* FindAttribute(int id, const char* key);
    const char* FindAttribute(int id1, int id2, const char* key);
    const char* FindAttributeBySecond(int id2, const char* key);
    const char* FindFirstAttributeBySecond(int id2, const char* key);
    int GetChildCount() const { return static_cast<int>(m_rows.size()); }
    int GetChildCount(int id1);
    // The row's value, or null when there is no such row or attribute (so
    // GetProps of the row's map is `v && *v ? v : fallback`); silent, and
    // makes no map.
    const char* findValue(int id, const char* key);
    // The first keys in ascending order, each once: the keys of
    // GetAllFirstProperty, without making any map.
    const std::vector<int>& firstKeys();
    // The whole indexes; every indexed row gets its map.
    FirstPropertyMap& GetAllFirstProperty();
    AllSecondPropertyMap& GetAllSecondProperty();
    // The child rows under id1, or NULL_FIRST_PROPERTY (silently).
    SecondPropertyMap& GetAllSecondProperty(int id1);

    // True when the map has the attribute with a non-empty value.
    static bool HasProps(const PropertyMap& map, const char* name);
    // The value when HasProps, else the fallback pointer itself.
    static const char* GetProps(const PropertyMap& map, const char* name, const char* fallback);

    // The integer rule of every table value: leading blanks, an optional sign,
    // then decimal digits up to the first other character; no digits give 0.
    // Values beyond 32 bits are clamped.
    static int readInt(const char* text);

    // Rows in document order (for readers and tests); every row gets its map.
    const std::vector<std::unique_ptr<XMLData>>& rows();
    // Whether the last initXmlParse read the text straight into the rows
    // (LayoutDocumentReader::scan) rather than through a document (for tests).
    bool readInOnePass() const { return m_onePass; }

    // Copies `text` with every repeated attribute of an element removed, the
    // first one kept; false (and `out` untouched) when there is none.
    static bool dropRepeatedAttributes(const char* text, std::string& out);

protected:
    // Logs the not-found message for a miss.
    void notFound(const char* function, int line, int id1, int id2, const char* key) const;

    TiXmlDocument* m_document = nullptr;
    TiXmlElement* m_root = nullptr;
    std::string m_name;  // starts the not-found messages; nothing sets it

private:
    // A row's values: one text per interned name known when the row was read
    // (null when the row lacks it).
    struct RowRef {
        const char** cells;
        uint32_t count;
        uint32_t row;      // the row itself, or a child row's parent
        uint32_t child;    // a row: its first child row; a child row: its position
        PropertyMap* map;  // the row's map once made, then the row's values
    };

    // An index builder's entry into the ordered indexes, kept until a caller
    // reads those (they hold the rows' maps).
    struct OrderedEntry {
        enum Kind : uint32_t { Row, Children, Child };
        Kind kind;
        uint32_t ref;  // Row: m_rowRefs; Child: m_childRefs
        int32_t key1;
        int32_t key2;
    };

    // Attribute names of one kind of row (rows, child rows), numbered from 0.
    class Names {
    public:
        // The number of the name at the given attribute position, added when
        // new; rows that list their attributes in the same order as the row
        // before skip the hash.
        uint32_t intern(const char* name, size_t length, size_t position);
        // The number of the name, or -1; allocates nothing.
        int find(const char* name) const;
        uint32_t size() const { return static_cast<uint32_t>(m_names.size()); }
        // Forgets the names from number `count` on.
        void truncate(uint32_t count);
        const std::string& name(uint32_t id) const { return m_names[id]; }

    private:
        static uint64_t hashOf(const char* name, size_t length);
        int lookup(const char* name, size_t length, uint64_t hash) const;
        void grow();

        std::vector<std::string> m_names;
        std::vector<uint64_t> m_hashes;
        std::vector<uint32_t> m_slots;  // number + 1; 0 = free
        std::vector<uint32_t> m_order;  // name number by position in the last row
    };

    // The values' text, zero-terminated, and the rows' value arrays, in blocks
    // that never move.
    class Texts {
    public:
        // Room for `bytes` in the next block.
        void reserve(size_t bytes);
        const char* copy(const char* text, size_t length);
        // Room for a text of at most `length` bytes and its zero, kept by
        // commit with the length written.
        char* room(size_t length);
        const char* commit(size_t length);
        // `count` null values.
        const char** cells(uint32_t count);

    private:
        std::vector<std::unique_ptr<char[]>> m_blocks;
        char* m_at = nullptr;
        size_t m_left = 0;
        std::vector<std::unique_ptr<const char*[]>> m_cellBlocks;
        const char** m_cellAt = nullptr;
        size_t m_cellLeft = 0;
    };
    // Open-addressed hash from an integer key to a value.
    template <class K, class V>
    class KeyIndex {
    public:
        const V* find(K key) const {
            if (m_count == 0) return nullptr;
            for (size_t i = slotOf(key);; i = (i + 1) & m_mask) {
                const Entry& e = m_entries[i];
                if (!e.used) return nullptr;
                if (e.key == key) return &e.value;
            }
        }
        // The value of the key; a new key starts with `initial`. `added` says which.
        V& at(K key, V initial, bool& added) {
            if ((m_count + 1) * 2 > m_entries.size()) grow();
            for (size_t i = slotOf(key);; i = (i + 1) & m_mask) {
                Entry& e = m_entries[i];
                if (e.used && e.key == key) {
                    added = false;
                    return e.value;
                }
                if (!e.used) {
                    e.used = true;
                    e.key = key;
                    e.value = initial;
                    ++m_count;
                    added = true;
                    return e.value;
                }
            }
        }
        // Room for `count` keys without growing.
        void reserve(size_t count) {
            while (m_entries.size() < count * 2) grow();
        }
        void assign(K key, V value) {
            bool added = false;
            at(key, value, added) = value;
        }

    private:
        struct Entry {
            K key{};
            V value{};
            bool used = false;
        };
        size_t slotOf(K key) const {
            return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
        }
        void grow() {
            std::vector<Entry> old;
            old.swap(m_entries);
            const size_t capacity = old.empty() ? 16 : old.size() * 2;
            m_entries.assign(capacity, Entry());
            m_mask = capacity - 1;
            m_shift = 64;
            for (size_t c = capacity; c > 1; c >>= 1) --m_shift;
            m_count = 0;
            for (const Entry& e : old) {
                if (e.used) assign(e.key, e.value);
            }
        }

        std::vector<Entry> m_entries;
        size_t m_mask = 0;
        unsigned m_shift = 64;
        size_t m_count = 0;
    };

    static int64_t pairKey(int id1, int id2) {
        return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(id1)) << 32 |
                                    static_cast<uint32_t>(id2));
    }
    // Reads a text straight into the rows (LayoutDocumentReader's sink).
    class RowScan;
    // The rows of a text of the plain form; false, with nothing added, for
    // any other text.
    bool scanRows(const char* text, size_t length, bool childNameAsId);
    // Reads an element's attributes into flat values; the index of its RowRef.
    uint32_t addRow(const TiXmlElement* element, Names& names, std::vector<RowRef>& refs, uint32_t row,
                    uint32_t child, const char* idValue);
    // The row's value of `key` (null when missing): from its map once made.
    const char* valueOf(const RowRef& ref, const Names& names, const char* key) const;
    // The value by a name number looked up ahead (-1: none); for the builders.
    const char* valueAt(const RowRef& ref, int nameId, const char* key) const;
    int keyOf(const RowRef& ref, int nameId, const std::string& key, int position) const;
    // Makes the maps of the row and its child rows.
    XMLData& materialize(uint32_t row);
    PropertyMap* rowMap(uint32_t ref);
    PropertyMap* childMap(uint32_t ref);
    uint32_t childCount(uint32_t row) const;
    // Builds the ordered indexes from the entries not yet applied.
    void applyOrdered();
    // Room in the indexes for every row and child row.
    void reserveIndexes();
    void indexRow(int key1, uint32_t ref);
    // Records (id1, id2) -> child row in the indexes.
    void indexChild(int id1, int id2, uint32_t childRef);
    void indexChildren(int firstKey, uint32_t row, const std::function<int(const RowRef&, int)>& childKey);

    // The misses: each logs its line.
    const char* findAttributeSlow(int id, const char* key);
    const char* findAttributeSlow(int id1, int id2, const char* key);
    const char* findAttributeBySecondSlow(int id2, const char* key);
    const char* findFirstAttributeBySecondSlow(int id2, const char* key);

    std::vector<std::unique_ptr<XMLData>> m_rows;  // by row; null until the row's map is made
    FirstPropertyMap m_first;
    AllSecondPropertyMap m_second;
    std::vector<OrderedEntry> m_ordered;
    size_t m_orderedApplied = 0;

    Names m_rowNames;
    Names m_childNames;
    Texts m_texts;
    std::vector<RowRef> m_rowRefs;
    std::vector<RowRef> m_childRefs;
    KeyIndex<int32_t, uint32_t> m_firstIndex;   // first key -> m_rowRefs
    KeyIndex<int64_t, uint32_t> m_secondIndex;  // (first, second) -> m_childRefs
    KeyIndex<int32_t, int32_t> m_lowestFirst;   // second key -> lowest first key holding it
    KeyIndex<int32_t, uint32_t> m_childKeys;    // first key -> distinct second keys under it
    struct Pending {
        uint32_t id;
        const char* text;
        size_t length;
    };
    std::vector<Pending> m_scratch;  // one element's values while it is read
    bool m_onePass = false;
    std::vector<int> m_firstKeys;
    size_t m_firstKeysAt = SIZE_MAX;  // the m_ordered size m_firstKeys was made at
};
