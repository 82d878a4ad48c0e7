/*
 * Loads XML tables of rows and child rows and answers lookups by integer keys. initXmlParse()
 * fills flat rows, either in one pass over the text or through a TinyXML document; attribute names
 * become small ids and each row is an array of value pointers indexed by them. One of the initMap
 * calls must follow, filing rows and children under their keys, before lookups by key find them.
 * Lookups read the flat cells until a caller asks for a PropertyMap; materialize() then builds the
 * row's maps, and from there on the maps are what lookups read.
 */
#include "SourceCtrl/BaseXMLReader.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <set>

#include "Common/Layout/LayoutDocumentReader.h"
#include "SourceCtrl/PackText.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Log.h"

// Handed out by reference when a lookup finds nothing, so callers share it.
PropertyMap NULL_MAP;
SecondPropertyMap NULL_FIRST_PROPERTY;

namespace {

const char kEmpty[] = "";

// Emptied on each miss, so entries a caller wrote into it do not show up in the next one.
PropertyMap& nullMap() {
    NULL_MAP.clear();
    return NULL_MAP;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whitespace as the XML parser sees it between attributes.
bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// A macro so that __func__ and __LINE__ name the lookup that missed rather than notFound() itself.
#define NOT_FOUND(id1, id2, key) notFound(__func__, __LINE__, (id1), (id2), (key))

BaseXMLReader::BaseXMLReader() = default;

BaseXMLReader::~BaseXMLReader() {
    delete m_document;
}

// Reads a leading number as atoi would, but clamped to the int range: "12ab" gives 12, "-" or no
// digits give 0, and null gives 0.
int BaseXMLReader::readInt(const char* text) {
    if (!text) return 0;
    while (isBlank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        // Once past the int range the value stops growing, so long long cannot overflow:
        // "99999999999" stops at 9999999999 and is clamped below to 2147483647. The remaining
        // digits are still skipped.
        if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (*text - '0');
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Keeps the first attribute of each name in a start tag and cuts later ones, whatever their value:
// <a x="1" y="2" x="3"/> becomes <a x="1" y="2"/>. Returns false with out untouched when there is
// nothing to cut.
bool BaseXMLReader::dropRepeatedAttributes(const char* text, std::string& out) {
    if (!text) return false;
    // Spans [begin, end) of attributes to drop, in text order.
    std::vector<std::pair<size_t, size_t>> drops;
    const char* p = text;
    // Moves p just behind the marker, or to the end of the text when the marker is missing, which
    // ends the outer loop.
    auto skipTo = [&p](const char* marker) {
        const char* q = std::strstr(p, marker);
        p = q ? q + std::strlen(marker) : p + std::strlen(p);
    };
    while (*p) {
        if (*p != '<') {
            ++p;
            continue;
        }
        // Comments and CDATA must be tested before the general "<!" case, which would stop at the
        // first ">" inside them and take their content for tags.
        if (std::strncmp(p, "<!--", 4) == 0) {
            p += 4;
            skipTo("-->");
        } else if (std::strncmp(p, "<![CDATA[", 9) == 0) {
            p += 9;
            skipTo("]]>");
        } else if (p[1] == '?') {
            p += 2;
            skipTo("?>");
        } else if (p[1] == '!' || p[1] == '/') {
            p += 2;
            skipTo(">");
        } else {
            // A start tag: its name, then name=value pairs up to "/" or ">".
            ++p;
            while (*p && !isXmlSpace(*p) && *p != '/' && *p != '>') ++p;
            // New for each start tag, since a name may recur in other elements.
            std::set<std::string> seen;
            while (*p) {
                // Taken before the leading spaces, so a dropped attribute goes together with the
                // gap before it.
                const char* begin = p;
                while (isXmlSpace(*p)) ++p;
                if (!*p || *p == '/' || *p == '>') break;
                const char* name = p;
                while (*p && !isXmlSpace(*p) && *p != '=' && *p != '/' && *p != '>') ++p;
                std::string attrName(name, static_cast<size_t>(p - name));
                while (isXmlSpace(*p)) ++p;
                if (*p == '=') {
                    ++p;
                    while (isXmlSpace(*p)) ++p;
                    if (*p == '"' || *p == '\'') {
                        const char quote = *p++;
                        while (*p && *p != quote) ++p;
                        if (*p) ++p;
                    } else {
                        while (*p && !isXmlSpace(*p) && *p != '/' && *p != '>') ++p;
                    }
                }
                if (p == name) break;  // no progress: malformed, leave it to the parser
                if (!seen.insert(attrName).second) {
                    drops.emplace_back(static_cast<size_t>(begin - text), static_cast<size_t>(p - text));
                }
            }
        }
    }
    if (drops.empty()) return false;
    const size_t length = std::strlen(text);
    out.clear();
    out.reserve(length);
    size_t at = 0;
    // The spans are in text order and do not overlap, so copying the gaps between them gives the
    // cleaned text.
    for (const auto& d : drops) {
        out.append(text + at, d.first - at);
        at = d.second;
    }
    out.append(text + at, length - at);
    return true;
}

// Reads the rows of a text as scan reports its elements: the children of the
// first top-level element are rows, theirs are child rows, other elements
// are only checked. Values go straight into the reader's text block.
class BaseXMLReader::RowScan : public LayoutDocumentReader::Sink {
public:
    RowScan(BaseXMLReader& reader, size_t length, bool childNameAsId)
        : m_reader(reader), m_length(length), m_childNameAsId(childNameAsId) {}

    // Starts an element: sets its kind from its depth and clears what the previous element left.
    // After it, each attribute needs room() and then value(), and started() files the finished
    // element.
    void open(int depth, const char* name, size_t length) override {
        if (depth == 0) {
            m_inRoot = !m_sawRoot;
            m_sawRoot = true;
        }
        // Under a second top-level element, or deeper than a child row, the kind is Other and no
        // row is made.
        m_kind = !m_inRoot ? Other : depth == 1 ? Row : depth == 2 ? Child : Other;
        m_position = 0;
        m_repeated = false;
        // A new number per element makes the older stamps stale without clearing the arrays. It is
        // at least 1 here, so a stamp of 0 means never seen.
        ++m_stamp;
        m_others.clear();
        m_reader.m_scratch.clear();
        m_idName = UINT32_MAX;
        // Done once, at the first row: a later reserve of the full length would not fit what is
        // left and would open another block for each row.
        if (m_kind == Row && !m_reserved) {
            // Every value is at most as long as its text in the file.
            m_reader.m_texts.reserve(m_length + 1);
            m_reserved = true;
        }
        // The element's name takes position 0 as "ID", so its own attributes are numbered from 1.
        if (m_kind == Child && m_childNameAsId) {
            m_idName = m_reader.m_childNames.intern("ID", 2, m_position++);
            m_reader.m_scratch.push_back(Pending{m_idName, m_reader.m_texts.copy(name, length), length});
        }
    }

    // Gives the place to write the value's text to, or null when the value is only checked. The
    // space is not taken until value() commits it, so the two calls must alternate.
    char* room(const char* name, size_t nameLength, size_t length) override {
        if (m_kind == Other) {
            // TinyXML refuses a repeated name.
            for (const auto& seen : m_others)
                if (seen.second == nameLength && std::memcmp(seen.first, name, nameLength) == 0) m_repeated = true;
            m_others.emplace_back(name, nameLength);
            return nullptr;
        }
        Names& names = m_kind == Row ? m_reader.m_rowNames : m_reader.m_childNames;
        std::vector<uint32_t>& stamps = m_kind == Row ? m_rowStamps : m_childStamps;
        // Child rows and rows have separate name tables, so the same id can mean different names
        // in each.
        m_id = names.intern(name, nameLength, m_position++);
        // Name ids grow while the table is read; the 32 spare entries keep this from happening for
        // each new name.
        if (stamps.size() <= m_id) stamps.resize(m_id + 32, 0);
        if (stamps[m_id] == m_stamp) m_repeated = true;
        stamps[m_id] = m_stamp;
        // The element's name stays its "ID".
        m_keep = !m_repeated && m_id != m_idName;
        return m_keep ? m_reader.m_texts.room(length) : nullptr;
    }

    // False reports a repeated name. Otherwise the text written to the room is committed and waits
    // in m_scratch, as the row's cell count is not known until its names are all in.
    bool value(size_t length) override {
        if (m_repeated) return false;
        if (m_kind != Other && m_keep)
            m_reader.m_scratch.push_back(Pending{m_id, m_reader.m_texts.commit(length), length});
        return true;
    }

    // Makes the row from the pending values once all its names are interned. A row's child field
    // is the index of its first child; a child's is its position within the row.
    void started() override {
        if (m_kind == Other) return;
        BaseXMLReader& r = m_reader;
        const bool row = m_kind == Row;
        Names& names = row ? r.m_rowNames : r.m_childNames;
        // Only names known so far get a cell. If a later row adds a fourth name, this row keeps
        // its count of 3 and the new name reads as missing here.
        RowRef ref{r.m_texts.cells(names.size()), names.size(),
                   row ? static_cast<uint32_t>(r.m_rowRefs.size()) : static_cast<uint32_t>(r.m_rowRefs.size() - 1),
                   row ? static_cast<uint32_t>(r.m_childRefs.size()) : m_childPosition++, nullptr};
        for (const Pending& p : r.m_scratch) ref.cells[p.id] = p.text;
        if (row) {
            r.m_rowRefs.push_back(ref);
            // An empty slot at the same index as the row's ref; materialize() fills it on demand.
            r.m_rows.emplace_back();
            m_childPosition = 0;
        } else {
            r.m_childRefs.push_back(ref);
        }
    }

private:
    enum Kind { Other, Row, Child };

    BaseXMLReader& m_reader;
    size_t m_length;
    bool m_childNameAsId;
    bool m_sawRoot = false;
    bool m_inRoot = false;
    bool m_reserved = false;
    Kind m_kind = Other;
    size_t m_position = 0;
    uint32_t m_id = 0;
    // UINT32_MAX stands for no "ID" taken from the element's name, so that no real name id matches
    // it.
    uint32_t m_idName = UINT32_MAX;
    bool m_keep = false;
    bool m_repeated = false;
    uint32_t m_childPosition = 0;
    // The element each name was last seen in, against repeats.
    uint32_t m_stamp = 0;
    // Indexed by name id, one array for each name table.
    std::vector<uint32_t> m_rowStamps;
    std::vector<uint32_t> m_childStamps;
    std::vector<std::pair<const char*, size_t>> m_others;  // an other element's names
};

// Appends the text's rows, or on failure puts the tables back to their earlier sizes, so the
// document path can read the same text without doubling rows. Going back to the earlier counts,
// not to zero, keeps rows loaded before. Text and cell space already used is not given back.
bool BaseXMLReader::scanRows(const char* text, size_t length, bool childNameAsId) {
    const size_t rows = m_rowRefs.size();
    const size_t children = m_childRefs.size();
    const uint32_t rowNames = m_rowNames.size();
    const uint32_t childNames = m_childNames.size();
    RowScan scan(*this, length, childNameAsId);
    if (LayoutDocumentReader::scan(text, scan)) return true;
    m_rowRefs.resize(rows);
    m_childRefs.resize(children);
    m_rows.resize(rows);
    m_rowNames.truncate(rowNames);
    m_childNames.truncate(childNames);
    return false;
}

// Adds the file's rows to those already held and replaces the document of an earlier call. With
// childNameAsId a child's element name becomes its "ID" and wins over an attribute of that name.
bool BaseXMLReader::initXmlParse(const char* path, bool childNameAsId) {
    delete m_document;
    m_document = nullptr;
    m_root = nullptr;

    unsigned long length = 0;
    const char* cached = SourceCtrl::shareSourceCtrl()->findPackFile(path ? path : "", &length);
    // The plain form the tables have is read straight into the rows.
    m_onePass = cached && scanRows(cached, static_cast<size_t>(length), childNameAsId);
    if (m_onePass) return true;

    // Anything else through a document. A fresh copy of the cached bytes:
    // the parser, which reads its input more than once, reads it faster than
    // the cache's own long-lived block.
    m_document = new TiXmlDocument();
    std::unique_ptr<char[]> copy(new char[length + kPackTextPadding]);
    if (length) std::memcpy(copy.get(), cached, length);
    // The zeroed tail ends the text for parsers that read up to a zero.
    std::memset(copy.get() + length, 0, kPackTextPadding);
    const char* bytes = copy.get();
    m_document->SetTabSize(0);  // no row and column tracking: nothing reads them
    // The one-pass reader gives TinyXML's document for the plain form; for
    // the rest (a byte-order mark, other entities) TinyXML parses.
    if (!LayoutDocumentReader::read(bytes, *m_document))
        m_document->Parse(bytes, nullptr, TIXML_DEFAULT_ENCODING);
    // The parser refuses an element with a repeated attribute; the first one
    // wins, so a refused document is parsed again without the repeats.
    std::string cleaned;
    if (m_document->Error() && dropRepeatedAttributes(bytes, cleaned)) {
        // The second parse needs a new document, as the old one holds the error and whatever was
        // built before it.
        delete m_document;
        m_document = new TiXmlDocument();
        // One less than the padding, because c_str() supplies the last zero itself.
        cleaned.append(kPackTextPadding - 1, '\0');  // as the pack's texts (PackText.h)
        m_document->SetTabSize(0);
        m_document->Parse(cleaned.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    }
    if (m_document->Error()) {
        engine::Log::print("LoadXml Failure %s \n%d", path ? path : "", m_document->ErrorId());
    }
    m_root = m_document->RootElement();
    if (!m_root) return true;

    // Every value is at most as long as its text in the file, its zero taking
    // the place of a quote: one block holds the table.
    if (m_root->FirstChildElement()) m_texts.reserve(static_cast<size_t>(length) + 1);
    // A row is added before its children and takes the current child count as its first child
    // index; childCount() relies on the children of a row being contiguous.
    for (TiXmlElement* e = m_root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const uint32_t row = static_cast<uint32_t>(m_rowRefs.size());
        addRow(e, m_rowNames, m_rowRefs, row, static_cast<uint32_t>(m_childRefs.size()), nullptr);
        uint32_t position = 0;
        for (TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            addRow(c, m_childNames, m_childRefs, row, position++, childNameAsId ? c->Value() : nullptr);
        }
        m_rows.emplace_back();
    }
    return true;
}

// Works in two steps: first all names are interned, then the cells are allocated, so that the
// array already has room for names this element is the first to use.
uint32_t BaseXMLReader::addRow(const TiXmlElement* element, Names& names, std::vector<RowRef>& refs,
                               uint32_t row, uint32_t child, const char* idValue) {
    m_scratch.clear();
    size_t position = 0;
    // Put first, so an "ID" attribute of the element finds its cell taken and is ignored.
    if (idValue) {
        m_scratch.push_back(Pending{names.intern("ID", 2, position++), idValue, std::strlen(idValue)});
    }
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        const std::string& name = a->NameTStr();
        const std::string& value = a->ValueStr();
        m_scratch.push_back(
            Pending{names.intern(name.c_str(), name.size(), position++), value.c_str(), value.size()});
    }
    RowRef ref{m_texts.cells(names.size()), names.size(), row, child, nullptr};
    const char** cells = ref.cells;
    for (const Pending& p : m_scratch) {
        // A name already there keeps its value.
        if (!cells[p.id]) cells[p.id] = m_texts.copy(p.text, p.length);
    }
    refs.push_back(ref);
    return static_cast<uint32_t>(refs.size() - 1);
}

// ---- value text ----

void BaseXMLReader::Texts::reserve(size_t bytes) {
    // What is left of the current block is given up when it is too small. Earlier blocks stay in
    // m_blocks, so pointers into them remain valid.
    if (bytes <= m_left) return;
    m_blocks.emplace_back(new char[bytes]);
    m_at = m_blocks.back().get();
    m_left = bytes;
}

const char* BaseXMLReader::Texts::copy(const char* text, size_t length) {
    // An empty value shares kEmpty and takes no space, yet stays distinct from a missing one,
    // whose cell is null.
    if (length == 0) return kEmpty;
    // The extra byte is the closing zero. Short texts share blocks of 4096 bytes, while one of
    // 5000 gets a block of 5001.
    if (length + 1 > m_left) reserve(length + 1 > 4096 ? length + 1 : 4096);
    char* out = m_at;
    std::memcpy(out, text, length);
    out[length] = 0;
    m_at += length + 1;
    m_left -= length + 1;
    return out;
}

// Takes count neighbouring cells, all null, which means that the name is missing in that row.
const char** BaseXMLReader::Texts::cells(uint32_t count) {
    if (count > m_cellLeft) {
        // Blocks grow with the table, so a small one stays small.
        const size_t blocks = m_cellBlocks.size();
        // Steps of 512, 1024 and so on up to 65536 for the eighth block, then 131072 for each
        // further one; a larger count gets a block of its own size.
        const size_t step = blocks < 8 ? size_t(512) << blocks : size_t(131072);
        const size_t size = count > step ? count : step;
        m_cellBlocks.emplace_back(new const char*[size]);
        m_cellAt = m_cellBlocks.back().get();
        m_cellLeft = size;
    }
    const char** out = m_cellAt;
    // new[] leaves the pointers unset, so they must be cleared here.
    std::fill(out, out + count, nullptr);
    m_cellAt += count;
    m_cellLeft -= count;
    return out;
}

// Does not move m_at: a second call before commit() can return the same place.
char* BaseXMLReader::Texts::room(size_t length) {
    if (length + 1 > m_left) reserve(length + 1 > 4096 ? length + 1 : 4096);
    return m_at;
}

// length must not exceed what room() was asked for, since the closing zero is written without
// another check. An empty value leaves the room free for the next one.
const char* BaseXMLReader::Texts::commit(size_t length) {
    if (length == 0) return kEmpty;
    char* out = m_at;
    out[length] = 0;
    m_at += length + 1;
    m_left -= length + 1;
    return out;
}

// ---- interned names ----

void BaseXMLReader::Names::truncate(uint32_t count) {
    if (count >= m_names.size()) return;
    m_names.resize(count);
    m_hashes.resize(count);
    // The remembered order may hold ids that have just been removed, and intern() would use them
    // as indexes.
    m_order.clear();
    // The slots are rebuilt whole, because emptying single ones would cut the probe chains running
    // through them.
    std::fill(m_slots.begin(), m_slots.end(), 0);
    for (uint32_t id = 0; id < count; ++id) {
        size_t i = static_cast<size_t>(m_hashes[id]) & (m_slots.size() - 1);
        while (m_slots[i] != 0) i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = id + 1;
    }
}

uint64_t BaseXMLReader::Names::hashOf(const char* name, size_t length) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    // The unsigned cast keeps bytes above 127 from being sign-extended into the upper bits.
    for (size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(name[i])) * 1099511628211ull;
    return h;
}

// Probes linearly from the hash's slot until the name or an empty slot turns up. A slot holds the
// id plus 1, with 0 for empty. The search ends because intern() keeps at least half of the slots
// empty.
int BaseXMLReader::Names::lookup(const char* name, size_t length, uint64_t hash) const {
    if (m_slots.empty()) return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
        const uint32_t slot = m_slots[i];
        if (slot == 0) return -1;
        const uint32_t id = slot - 1;
        if (m_hashes[id] == hash && m_names[id].size() == length &&
            std::memcmp(m_names[id].data(), name, length) == 0)
            return static_cast<int>(id);
    }
}

void BaseXMLReader::Names::grow() {
    // The size stays a power of two, which the masks need. At the 17th name 34 exceeds 32, so the
    // table goes to 64.
    const size_t capacity = m_slots.empty() ? 32 : m_slots.size() * 2;
    m_slots.assign(capacity, 0);
    for (uint32_t id = 0; id < m_names.size(); ++id) {
        size_t i = static_cast<size_t>(m_hashes[id]) & (capacity - 1);
        while (m_slots[i] != 0) i = (i + 1) & (capacity - 1);
        m_slots[i] = id + 1;
    }
}

// Returns the name's id, adding it when new. It first tries the id last seen at this attribute
// position, so elements that list the same attributes in the same order need no hashing.
uint32_t BaseXMLReader::Names::intern(const char* name, size_t length, size_t position) {
    if (position < m_order.size()) {
        const std::string& guess = m_names[m_order[position]];
        if (guess.size() == length && std::memcmp(guess.data(), name, length) == 0) return m_order[position];
    }
    const uint64_t hash = hashOf(name, length);
    int id = lookup(name, length, hash);
    if (id < 0) {
        m_names.emplace_back(name, length);
        m_hashes.push_back(hash);
        // grow() places all names again, the new one included, so only the other branch has to
        // insert it.
        if (m_names.size() * 2 > m_slots.size()) {
            grow();
        } else {
            size_t i = static_cast<size_t>(hash) & (m_slots.size() - 1);
            while (m_slots[i] != 0) i = (i + 1) & (m_slots.size() - 1);
            // The size after adding is the new id plus 1, the form the slots hold.
            m_slots[i] = static_cast<uint32_t>(m_names.size());
        }
        id = static_cast<int>(m_names.size() - 1);
    }
    // Positions skipped here get id 0, which does no harm as intern() compares a guess with the
    // real name before using it.
    if (position >= m_order.size()) m_order.resize(position + 1, 0);
    m_order[position] = static_cast<uint32_t>(id);
    return static_cast<uint32_t>(id);
}

int BaseXMLReader::Names::find(const char* name) const {
    const size_t length = std::strlen(name);
    return lookup(name, length, hashOf(name, length));
}

// ---- rows and their maps ----

const char* BaseXMLReader::valueOf(const RowRef& ref, const Names& names, const char* key) const {
    if (!key) return nullptr;
    // Once the row has a map only the map counts, since callers hold a reference to it and may
    // have changed it.
    if (ref.map) {
        auto it = ref.map->find(std::string_view(key));
        return it == ref.map->end() ? nullptr : it->second.c_str();
    }
    const int id = names.find(key);
    // An id beyond the row's count belongs to a name that was first met after this row was made.
    if (id < 0 || static_cast<uint32_t>(id) >= ref.count) return nullptr;
    return ref.cells[id];
}

// Like valueOf(), but with the name's id already looked up, so a loop over rows hashes the key
// once rather than per row.
const char* BaseXMLReader::valueAt(const RowRef& ref, int nameId, const char* key) const {
    if (ref.map) {
        auto it = ref.map->find(std::string_view(key));
        return it == ref.map->end() ? nullptr : it->second.c_str();
    }
    if (nameId < 0 || static_cast<uint32_t>(nameId) >= ref.count) return nullptr;
    return ref.cells[nameId];
}

// An empty key name means that rows are numbered by position; a row lacking the named attribute
// gets key 0.
int BaseXMLReader::keyOf(const RowRef& ref, int nameId, const std::string& key, int position) const {
    if (key.empty()) return position;
    const char* v = valueAt(ref, nameId, key.c_str());
    return v ? readInt(v) : 0;
}

// Children end where the next row's begin: first children 0, 3 and 3 with 5 children in all give
// counts of 3, 0 and 2.
uint32_t BaseXMLReader::childCount(uint32_t row) const {
    const uint32_t end =
        row + 1 < m_rowRefs.size() ? m_rowRefs[row + 1].child : static_cast<uint32_t>(m_childRefs.size());
    return end - m_rowRefs[row].child;
}

namespace {

void fillMap(PropertyMap& map, const char* const* cells, uint32_t count,
             const std::function<const std::string&(uint32_t)>& nameOf) {
    for (uint32_t id = 0; id < count; ++id) {
        // Null cells are left out, so a missing attribute has no entry while an empty one has an
        // empty string.
        if (cells[id]) map.emplace(nameOf(id), cells[id]);
    }
}

}  // namespace

// Builds the maps of a row and all its children on first use, and returns the same data
// afterwards. Setting the refs' map pointers switches the lookups over from the flat cells.
XMLData& BaseXMLReader::materialize(uint32_t row) {
    std::unique_ptr<XMLData>& data = m_rows[row];
    if (data) return *data;
    data.reset(new XMLData());
    RowRef& ref = m_rowRefs[row];
    fillMap(data->props, ref.cells, ref.count,
            [this](uint32_t id) -> const std::string& { return m_rowNames.name(id); });
    ref.map = &data->props;
    data->ref = row;
    data->firstChild = ref.child;
    const uint32_t children = childCount(row);
    // Sized once before any address is taken, because growing it later would move the maps.
    data->children.resize(children);  // the child refs point at these in place
    for (uint32_t i = 0; i < children; ++i) {
        RowRef& c = m_childRefs[ref.child + i];
        fillMap(data->children[i], c.cells, c.count,
                [this](uint32_t id) -> const std::string& { return m_childNames.name(id); });
        c.map = &data->children[i];
    }
    return *data;
}

PropertyMap* BaseXMLReader::rowMap(uint32_t ref) {
    return &materialize(ref).props;
}

PropertyMap* BaseXMLReader::childMap(uint32_t ref) {
    const RowRef& c = m_childRefs[ref];
    // Makes the maps of the whole row the child belongs to; c refers to the stored ref, so its map
    // is set afterwards.
    if (!c.map) materialize(c.row);
    return c.map;
}

// Gives all rows with their maps, so it makes those that no lookup has needed yet.
const std::vector<std::unique_ptr<XMLData>>& BaseXMLReader::rows() {
    for (uint32_t i = 0; i < m_rows.size(); ++i) materialize(i);
    return m_rows;
}

// ---- indexes ----

void BaseXMLReader::applyOrdered() {
    // Replays the entries added since the last call, in the order they were indexed, so a later
    // entry with the same key replaces the earlier one. The ordered maps are thus built only when
    // somebody asks for them.
    for (; m_orderedApplied < m_ordered.size(); ++m_orderedApplied) {
        const OrderedEntry& e = m_ordered[m_orderedApplied];
        switch (e.kind) {
            case OrderedEntry::Row:
                m_first[e.key1] = rowMap(e.ref);
                break;
            case OrderedEntry::Children:
                // Creates the inner map even for a row without children, so its key is present.
                m_second[e.key1];
                break;
            case OrderedEntry::Child:
                m_second[e.key1][e.key2] = childMap(e.ref);
                break;
        }
    }
}

// Files the row in the quick index and in m_ordered, from which applyOrdered() and firstKeys()
// work.
void BaseXMLReader::indexRow(int key1, uint32_t ref) {
    m_firstIndex.assign(key1, ref);
    m_ordered.push_back(OrderedEntry{OrderedEntry::Row, ref, key1, 0});
}

void BaseXMLReader::indexChild(int id1, int id2, uint32_t childRef) {
    bool added = false;
    m_secondIndex.at(pairKey(id1, id2), childRef, added) = childRef;
    // Counts a pair only the first time: children keyed 1, 1 and 2 under one row count as 2.
    if (added) ++m_childKeys.at(id1, 0, added);
    // Keeps the lowest first key for each second key, for the lookups by second key alone: if 7
    // occurs under 30 and then under 10, it leads to 10.
    int32_t& lowest = m_lowestFirst.at(id2, id1, added);
    if (id1 < lowest) lowest = id1;
    m_ordered.push_back(OrderedEntry{OrderedEntry::Child, childRef, id1, id2});
}

void BaseXMLReader::indexChildren(int firstKey, uint32_t row,
                                  const std::function<int(const RowRef&, int)>& childKey) {
    bool added = false;
    // Enters the key with 0 children, so GetChildCount() answers 0 for a childless row instead of
    // reporting it as not found.
    m_childKeys.at(firstKey, 0, added);
    m_ordered.push_back(OrderedEntry{OrderedEntry::Children, 0, firstKey, 0});
    const uint32_t first = m_rowRefs[row].child;
    const uint32_t count = childCount(row);
    for (uint32_t i = 0; i < count; ++i) {
        indexChild(firstKey, childKey(m_childRefs[first + i], static_cast<int>(i)), first + i);
    }
}

void BaseXMLReader::reserveIndexes() {
    m_firstIndex.reserve(m_rowRefs.size());
    m_secondIndex.reserve(m_childRefs.size());
    m_lowestFirst.reserve(m_childRefs.size());
    m_childKeys.reserve(m_rowRefs.size());
    // Each row adds a Row and a Children entry, each child one Child entry.
    m_ordered.reserve(m_ordered.size() + 2 * m_rowRefs.size() + m_childRefs.size());
}

// The rows hold copies of their texts, so lookups go on working once the document is gone.
void BaseXMLReader::endXmlParse() {
    delete m_document;
    m_document = nullptr;
    m_root = nullptr;
}

void BaseXMLReader::initMap(const std::string& firstKey) {
    m_firstIndex.reserve(m_rowRefs.size());
    m_ordered.reserve(m_ordered.size() + m_rowRefs.size());
    // With -1, for an empty or unknown name, keyOf() falls back to the position or to 0.
    const int id = firstKey.empty() ? -1 : m_rowNames.find(firstKey.c_str());
    for (uint32_t row = 0; row < m_rowRefs.size(); ++row) {
        indexRow(keyOf(m_rowRefs[row], id, firstKey, static_cast<int>(row)), row);
    }
}

void BaseXMLReader::initMapWithLevl(const std::string& firstKey, const std::string& secondKey) {
    reserveIndexes();
    const int id = firstKey.empty() ? -1 : m_rowNames.find(firstKey.c_str());
    const int childId = secondKey.empty() ? -1 : m_childNames.find(secondKey.c_str());
    for (uint32_t row = 0; row < m_rowRefs.size(); ++row) {
        const int key1 = keyOf(m_rowRefs[row], id, firstKey, static_cast<int>(row));
        indexRow(key1, row);
        // childKey receives the child's position within its row, which becomes the key when
        // secondKey is empty.
        indexChildren(key1, row, [this, childId, &secondKey](const RowRef& child, int pos) {
            return keyOf(child, childId, secondKey, pos);
        });
    }
}

// Files children under the number left after cutting prefixLength characters off their "ID": with
// 4, "item12" becomes "12" and key 12. The cut text replaces the "ID" itself, so running this
// again over the same rows would cut once more.
void BaseXMLReader::initMapWithLevl(const std::string& firstKey, int prefixLength) {
    reserveIndexes();
    const size_t prefix = prefixLength > 0 ? static_cast<size_t>(prefixLength) : 0;
    const int id = firstKey.empty() ? -1 : m_rowNames.find(firstKey.c_str());
    const int idName = m_childNames.find("ID");
    for (uint32_t row = 0; row < m_rowRefs.size(); ++row) {
        const int key1 = keyOf(m_rowRefs[row], id, firstKey, static_cast<int>(row));
        indexRow(key1, row);
        indexChildren(key1, row, [&](const RowRef& child, int) {
            // The shortened text becomes the "ID": in the map once made, else
            // the flat value starts later.
            const char* text = valueAt(child, idName, "ID");
            // A child without an "ID" is filed under 0.
            if (!text) return 0;
            const size_t length = std::strlen(text);
            // For a text shorter than the prefix this points at its closing zero, so it reads as
            // empty and gives key 0.
            const char* shortened = text + (length < prefix ? length : prefix);
            if (length < prefix) {
                engine::Log::print(
                    "BaseXMLReader::initMapWithLevl() ID \"%s\" shorter than %d, read as empty", text,
                    prefixLength);
            }
            if (child.map) {
                // The entry must exist, because text was just read from this map.
                std::string& value = child.map->find("ID")->second;
                if (length < prefix) {
                    value.clear();
                } else {
                    value.erase(0, prefix);
                }
                return readInt(value.c_str());
            }
            // Text found without a map means that idName is a valid cell of this child, so the
            // index needs no check.
            child.cells[idName] = shortened;
            return readInt(shortened);
        });
    }
}

// Indexes only the first row whose key is rowKey, with its children; when no row matches, nothing
// is indexed.
void BaseXMLReader::initMapLevel(const std::string& firstKey, int rowKey, const std::string& childKey) {
    const int id = firstKey.empty() ? -1 : m_rowNames.find(firstKey.c_str());
    const int childId = childKey.empty() ? -1 : m_childNames.find(childKey.c_str());
    for (uint32_t row = 0; row < m_rowRefs.size(); ++row) {
        if (keyOf(m_rowRefs[row], id, firstKey, static_cast<int>(row)) == rowKey) {
            indexRow(rowKey, row);
            indexChildren(rowKey, row, [this, childId, &childKey](const RowRef& child, int pos) {
                return keyOf(child, childId, childKey, pos);
            });
            return;
        }
    }
}

void BaseXMLReader::initMapLevel(const std::string& firstKey, int rowKey, const std::string& childKeyA,
                                 const std::string& childKeyB) {
    const int id = firstKey.empty() ? -1 : m_rowNames.find(firstKey.c_str());
    const int idA = childKeyA.empty() ? -1 : m_childNames.find(childKeyA.c_str());
    const int idB = childKeyB.empty() ? -1 : m_childNames.find(childKeyB.c_str());
    for (uint32_t row = 0; row < m_rowRefs.size(); ++row) {
        if (keyOf(m_rowRefs[row], id, firstKey, static_cast<int>(row)) == rowKey) {
            indexRow(rowKey, row);
            indexChildren(rowKey, row, [&](const RowRef& child, int pos) {
                // Without a first child key the position alone is the key, and childKeyB is not
                // looked at.
                if (childKeyA.empty()) return pos;
                // Both parts are cut to 16 bits and packed into one key: 3 and 7 give 3 * 65536 +
                // 7 = 196615, while 3 and -1 give 196607.
                const int a = static_cast<int16_t>(keyOf(child, idA, childKeyA, pos));
                const int b = static_cast<int16_t>(keyOf(child, idB, childKeyB, pos));
                // Wraps like the 32-bit sum it is (a = -32768 with b < 0).
                return static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(a) * 65536 + b));
            });
            return;
        }
    }
}

void BaseXMLReader::notFound(const char* function, int line, int id1, int id2, const char* key) const {
    // Longer messages are cut to fit by snprintf.
    char message[512];
    std::snprintf(message, sizeof message, "%s:id1(%d), id2(%d), key(%s) Not Found", m_name.c_str(), id1, id2,
                  key ? key : "");
    engine::Log::assertFailed(message, __FILE__, function, line);
}

// ---- lookups ----

PropertyMap* BaseXMLReader::findRow(int id) {
    // Returns null without logging on a miss, leaving the report to the caller. A hit makes the
    // row's maps.
    const uint32_t* ref = m_firstIndex.find(id);
    return ref ? rowMap(*ref) : nullptr;
}

PropertyMap* BaseXMLReader::findRow(int id1, int id2) {
    const uint32_t* ref = m_secondIndex.find(pairKey(id1, id2));
    return ref ? childMap(*ref) : nullptr;
}

// On a miss it logs and returns the shared empty map, which the next miss clears, so the result is
// not for keeping.
PropertyMap& BaseXMLReader::FindPropertyMap(int id) {
    if (PropertyMap* row = findRow(id)) return *row;
    NOT_FOUND(id, 0, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindPropertyMap(int id1, int id2) {
    if (PropertyMap* row = findRow(id1, id2)) return *row;
    NOT_FOUND(id1, id2, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindPropertyMapBySecond(int id2) {
    // Second keys can recur under several rows; the one with the lowest first key answers.
    if (const int32_t* first = m_lowestFirst.find(id2)) {
        if (PropertyMap* row = findRow(*first, id2)) return *row;
    }
    NOT_FOUND(0, id2, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindFirstPropertyMapBySecond(int id2) {
    if (const int32_t* first = m_lowestFirst.find(id2)) {
        // Gives the parent row here, not the child that carries id2.
        if (PropertyMap* row = findRow(*first)) return *row;
    }
    NOT_FOUND(0, id2, kEmpty);
    return nullMap();
}

// Reads the value without making the row's maps. An attribute that is present but empty is
// returned as it is; only a missing row or attribute goes the slow, logging way.
const char* BaseXMLReader::FindAttribute(int id, const char* key) {
    if (const uint32_t* ref = m_firstIndex.find(id)) {
        if (const char* v = valueOf(m_rowRefs[*ref], m_rowNames, key)) return v;
    }
    return findAttributeSlow(id, key);
}

const char* BaseXMLReader::FindAttribute(int id1, int id2, const char* key) {
    if (const uint32_t* ref = m_secondIndex.find(pairKey(id1, id2))) {
        if (const char* v = valueOf(m_childRefs[*ref], m_childNames, key)) return v;
    }
    return findAttributeSlow(id1, id2, key);
}

const char* BaseXMLReader::FindAttributeBySecond(int id2, const char* key) {
    if (const int32_t* first = m_lowestFirst.find(id2)) {
        if (const uint32_t* ref = m_secondIndex.find(pairKey(*first, id2))) {
            if (const char* v = valueOf(m_childRefs[*ref], m_childNames, key)) return v;
        }
    }
    return findAttributeBySecondSlow(id2, key);
}

const char* BaseXMLReader::FindFirstAttributeBySecond(int id2, const char* key) {
    if (const int32_t* first = m_lowestFirst.find(id2)) {
        if (const uint32_t* ref = m_firstIndex.find(*first)) {
            const char* v = valueOf(m_rowRefs[*ref], m_rowNames, key);
            // Unlike in FindAttribute(), an empty value counts as not found here and is logged.
            if (v && *v) return v;
        }
    }
    return findFirstAttributeBySecondSlow(id2, key);
}

const char* BaseXMLReader::findAttributeSlow(int id, const char* key) {
    NOT_FOUND(id, 0, key);
    return kEmpty;
}

const char* BaseXMLReader::findAttributeSlow(int id1, int id2, const char* key) {
    NOT_FOUND(id1, id2, key);
    return kEmpty;
}

const char* BaseXMLReader::findAttributeBySecondSlow(int id2, const char* key) {
    NOT_FOUND(0, id2, key);
    return kEmpty;
}

const char* BaseXMLReader::findFirstAttributeBySecondSlow(int id2, const char* key) {
    // No row at all logs its own line first.
    const int32_t* first = m_lowestFirst.find(id2);
    // Called only for the line it logs; the map it returns is dropped.
    if (!first || !m_firstIndex.find(*first)) FindFirstPropertyMapBySecond(id2);
    NOT_FOUND(0, id2, key);
    return kEmpty;
}

// The quiet form of FindAttribute(): null for a missing row or attribute, and nothing logged.
const char* BaseXMLReader::findValue(int id, const char* key) {
    const uint32_t* ref = m_firstIndex.find(id);
    return ref ? valueOf(m_rowRefs[*ref], m_rowNames, key) : nullptr;
}

const std::vector<int>& BaseXMLReader::firstKeys() {
    // m_ordered only ever gains entries, so its size tells whether the cached keys are still
    // current.
    if (m_firstKeysAt != m_ordered.size()) {
        m_firstKeys.clear();
        for (const OrderedEntry& e : m_ordered)
            if (e.kind == OrderedEntry::Row) m_firstKeys.push_back(e.key1);
        std::sort(m_firstKeys.begin(), m_firstKeys.end());
        // unique() removes only neighbours, hence the sort before it.
        m_firstKeys.erase(std::unique(m_firstKeys.begin(), m_firstKeys.end()), m_firstKeys.end());
        m_firstKeysAt = m_ordered.size();
    }
    return m_firstKeys;
}

// Gives the number of different child keys filed under id1, which is lower than the number of
// child elements when keys repeat.
int BaseXMLReader::GetChildCount(int id1) {
    if (const uint32_t* count = m_childKeys.find(id1)) return static_cast<int>(*count);
    NOT_FOUND(id1, 0, kEmpty);
    return 0;
}

// Makes the maps of all indexed rows and children, not just those asked for so far.
FirstPropertyMap& BaseXMLReader::GetAllFirstProperty() {
    applyOrdered();
    return m_first;
}

AllSecondPropertyMap& BaseXMLReader::GetAllSecondProperty() {
    applyOrdered();
    return m_second;
}

SecondPropertyMap& BaseXMLReader::GetAllSecondProperty(int id1) {
    applyOrdered();
    auto it = m_second.find(id1);
    if (it != m_second.end()) return it->second;
    // An unknown key gives the shared empty map without a log line, emptied of anything a former
    // caller put in.
    NULL_FIRST_PROPERTY.clear();
    return NULL_FIRST_PROPERTY;
}

// An attribute with an empty value counts as absent.
bool BaseXMLReader::HasProps(const PropertyMap& map, const char* name) {
    if (!name) return false;
    auto it = map.find(std::string_view(name));
    return it != map.end() && !it->second.empty();
}

// The result points into the map's own string, so it lasts only while that entry is unchanged; the
// fallback is returned as passed, null included.
const char* BaseXMLReader::GetProps(const PropertyMap& map, const char* name, const char* fallback) {
    if (!HasProps(map, name)) return fallback;
    return map.find(std::string_view(name))->second.c_str();
}
