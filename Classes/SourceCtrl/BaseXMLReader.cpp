#include "SourceCtrl/BaseXMLReader.h"

#include <tinyxml.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <set>

#include "SourceCtrl/SourceCtrl.h"
#include "engine/Log.h"

PropertyMap NULL_MAP;
SecondPropertyMap NULL_FIRST_PROPERTY;

namespace {

const char kEmpty[] = "";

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

#define NOT_FOUND(id1, id2, key) notFound(__func__, __LINE__, (id1), (id2), (key))

BaseXMLReader::BaseXMLReader() = default;

BaseXMLReader::~BaseXMLReader() {
    delete m_document;
}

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
        if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (*text - '0');
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool BaseXMLReader::dropRepeatedAttributes(const char* text, std::string& out) {
    if (!text) return false;
    // Spans [begin, end) of attributes to drop, in text order.
    std::vector<std::pair<size_t, size_t>> drops;
    const char* p = text;
    auto skipTo = [&p](const char* marker) {
        const char* q = std::strstr(p, marker);
        p = q ? q + std::strlen(marker) : p + std::strlen(p);
    };
    while (*p) {
        if (*p != '<') {
            ++p;
            continue;
        }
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
            std::set<std::string> seen;
            while (*p) {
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
    for (const auto& d : drops) {
        out.append(text + at, d.first - at);
        at = d.second;
    }
    out.append(text + at, length - at);
    return true;
}

bool BaseXMLReader::initXmlParse(const char* path, bool childNameAsId) {
    delete m_document;
    m_document = new TiXmlDocument();
    m_root = nullptr;

    // A fresh copy from the cache: the parser reads it faster than the cache's
    // own long-lived block.
    unsigned long length = 0;
    std::unique_ptr<char[]> copy(SourceCtrl::shareSourceCtrl()->getCachePackFile(path ? path : "", &length));
    const char* bytes = copy.get();
    m_document->Parse(bytes, nullptr, TIXML_DEFAULT_ENCODING);
    // The parser refuses an element with a repeated attribute; the first one
    // wins, so a refused document is parsed again without the repeats.
    std::string cleaned;
    if (m_document->Error() && dropRepeatedAttributes(bytes, cleaned)) {
        delete m_document;
        m_document = new TiXmlDocument();
        m_document->Parse(cleaned.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    }
    if (m_document->Error()) {
        engine::Log::print("LoadXml Failure %s \n%d", path ? path : "", m_document->ErrorId());
    }
    m_root = m_document->RootElement();
    if (!m_root) return true;

    // Room for every row up front: growing these while the rows are read
    // costs a heap consolidation each time.
    size_t rowCount = 0;
    size_t childCount = 0;
    for (TiXmlElement* e = m_root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        ++rowCount;
        for (TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) ++childCount;
    }
    m_rows.reserve(m_rows.size() + rowCount);
    m_rowRefs.reserve(m_rowRefs.size() + rowCount);
    m_childRefs.reserve(m_childRefs.size() + childCount);
    if (const TiXmlElement* first = m_root->FirstChildElement()) {
        size_t attributes = 0;
        for (const TiXmlAttribute* a = first->FirstAttribute(); a; a = a->Next()) ++attributes;
        m_cells.reserve(m_cells.size() + rowCount * (attributes + 1) + childCount * 8);
    }

    for (TiXmlElement* e = m_root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::unique_ptr<XMLData> row(new XMLData());
        row->ref = addRow(e, row->props, m_rowNames, m_rowRefs, nullptr);
        size_t children = 0;
        for (TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) ++children;
        row->children.reserve(children);  // the flat values refer to the maps in place
        row->firstChild = static_cast<uint32_t>(m_childRefs.size());
        for (TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            row->children.emplace_back();
            addRow(c, row->children.back(), m_childNames, m_childRefs, childNameAsId ? c->Value() : nullptr);
        }
        m_rows.push_back(std::move(row));
    }
    return true;
}

uint32_t BaseXMLReader::addRow(const TiXmlElement* element, PropertyMap& into, Names& names,
                               std::vector<RowRef>& refs, const char* idValue) {
    m_scratch.clear();
    m_scratchIds.clear();
    size_t position = 0;
    if (idValue) {
        auto it = into.emplace("ID", idValue).first;
        m_scratchIds.push_back(names.intern("ID", position++));
        m_scratch.push_back(&it->second);
    }
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        auto added = into.emplace(a->Name(), a->Value());  // a name already there keeps its value
        if (!added.second) continue;
        m_scratchIds.push_back(names.intern(a->Name(), position++));
        m_scratch.push_back(&added.first->second);
    }
    RowRef ref{&into, static_cast<uint32_t>(m_cells.size()), names.size()};
    m_cells.resize(m_cells.size() + ref.count, nullptr);
    for (size_t i = 0; i < m_scratch.size(); ++i) m_cells[ref.cells + m_scratchIds[i]] = m_scratch[i];
    refs.push_back(ref);
    return static_cast<uint32_t>(refs.size() - 1);
}

// ---- interned names ----

uint64_t BaseXMLReader::Names::hashOf(const char* name, size_t& length) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    const char* p = name;
    for (; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    length = static_cast<size_t>(p - name);
    return h;
}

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
    const size_t capacity = m_slots.empty() ? 32 : m_slots.size() * 2;
    m_slots.assign(capacity, 0);
    for (uint32_t id = 0; id < m_names.size(); ++id) {
        size_t i = static_cast<size_t>(m_hashes[id]) & (capacity - 1);
        while (m_slots[i] != 0) i = (i + 1) & (capacity - 1);
        m_slots[i] = id + 1;
    }
}

uint32_t BaseXMLReader::Names::intern(const char* name, size_t position) {
    if (position < m_order.size()) {
        const uint32_t guess = m_order[position];
        if (std::strcmp(m_names[guess].c_str(), name) == 0) return guess;
    }
    size_t length = 0;
    const uint64_t hash = hashOf(name, length);
    int id = lookup(name, length, hash);
    if (id < 0) {
        if ((m_names.size() + 1) * 2 > m_slots.size()) {
            m_names.emplace_back(name, length);
            m_hashes.push_back(hash);
            grow();
        } else {
            m_names.emplace_back(name, length);
            m_hashes.push_back(hash);
            size_t i = static_cast<size_t>(hash) & (m_slots.size() - 1);
            while (m_slots[i] != 0) i = (i + 1) & (m_slots.size() - 1);
            m_slots[i] = static_cast<uint32_t>(m_names.size());
        }
        id = static_cast<int>(m_names.size() - 1);
    }
    if (position >= m_order.size()) m_order.resize(position + 1, 0);
    m_order[position] = static_cast<uint32_t>(id);
    return static_cast<uint32_t>(id);
}

int BaseXMLReader::Names::find(const char* name) const {
    size_t length = 0;
    const uint64_t hash = hashOf(name, length);
    return lookup(name, length, hash);
}

const std::string* BaseXMLReader::valueOf(const RowRef& ref, const Names& names,
                                          const std::vector<const std::string*>& cells, const char* key) {
    if (!key) return nullptr;
    const int id = names.find(key);
    if (id < 0 || static_cast<uint32_t>(id) >= ref.count) return nullptr;
    return cells[ref.cells + static_cast<uint32_t>(id)];
}

const std::string* BaseXMLReader::rowValue(const uint32_t* ref, const char* key) const {
    return ref ? valueOf(m_rowRefs[*ref], m_rowNames, m_cells, key) : nullptr;
}

const std::string* BaseXMLReader::childValue(const uint32_t* ref, const char* key) const {
    return ref ? valueOf(m_childRefs[*ref], m_childNames, m_cells, key) : nullptr;
}

void BaseXMLReader::indexChild(int id1, int id2, uint32_t childRef) {
    m_secondIndex.assign(pairKey(id1, id2), childRef);
    bool added = false;
    int32_t& lowest = m_lowestFirst.at(id2, id1, added);
    if (id1 < lowest) lowest = id1;
}

void BaseXMLReader::endXmlParse() {
    delete m_document;
    m_document = nullptr;
    m_root = nullptr;
}

int BaseXMLReader::keyOf(const PropertyMap& map, const std::string& key, int position) {
    if (key.empty()) return position;
    auto it = map.find(key);
    return it == map.end() ? 0 : readInt(it->second.c_str());
}

void BaseXMLReader::indexChildren(int firstKey, XMLData& row, SecondPropertyMap& into,
                                  const std::function<int(const PropertyMap&, int)>& childKey) {
    int position = 0;
    for (PropertyMap& child : row.children) {
        const int key2 = childKey(child, position);
        into[key2] = &child;
        indexChild(firstKey, key2, row.firstChild + static_cast<uint32_t>(position));
        ++position;
    }
}

void BaseXMLReader::initMap(const std::string& firstKey) {
    m_firstIndex.reserve(m_rows.size());
    int position = 0;
    for (auto& row : m_rows) {
        const int key1 = keyOf(row->props, firstKey, position);
        m_first[key1] = &row->props;
        m_firstIndex.assign(key1, row->ref);
        ++position;
    }
}

void BaseXMLReader::initMapWithLevl(const std::string& firstKey, const std::string& secondKey) {
    m_firstIndex.reserve(m_rows.size());
    m_secondIndex.reserve(m_childRefs.size());
    int position = 0;
    for (auto& row : m_rows) {
        const int key1 = keyOf(row->props, firstKey, position);
        m_first[key1] = &row->props;
        m_firstIndex.assign(key1, row->ref);
        indexChildren(key1, *row, m_second[key1], [&secondKey](const PropertyMap& child, int pos) {
            return keyOf(child, secondKey, pos);
        });
        ++position;
    }
}

void BaseXMLReader::initMapWithLevl(const std::string& firstKey, int prefixLength) {
    m_firstIndex.reserve(m_rows.size());
    m_secondIndex.reserve(m_childRefs.size());
    const size_t prefix = prefixLength > 0 ? static_cast<size_t>(prefixLength) : 0;
    int position = 0;
    for (auto& row : m_rows) {
        const int key1 = keyOf(row->props, firstKey, position);
        m_first[key1] = &row->props;
        m_firstIndex.assign(key1, row->ref);
        SecondPropertyMap& children = m_second[key1];
        uint32_t childRef = row->firstChild;
        for (PropertyMap& child : row->children) {
            const uint32_t ref = childRef++;
            auto id = child.find("ID");
            if (id == child.end()) {
                children[0] = &child;
                indexChild(key1, 0, ref);
                continue;
            }
            if (id->second.size() < prefix) {
                engine::Log::print(
                    "BaseXMLReader::initMapWithLevl() ID \"%s\" shorter than %d, read as empty",
                    id->second.c_str(), prefixLength);
                id->second.clear();
            } else {
                id->second.erase(0, prefix);
            }
            const int key2 = readInt(id->second.c_str());
            children[key2] = &child;
            indexChild(key1, key2, ref);
        }
        ++position;
    }
}

void BaseXMLReader::initMapLevel(const std::string& firstKey, int rowKey, const std::string& childKey) {
    int position = 0;
    for (auto& row : m_rows) {
        if (keyOf(row->props, firstKey, position) == rowKey) {
            m_first[rowKey] = &row->props;
            m_firstIndex.assign(rowKey, row->ref);
            indexChildren(rowKey, *row, m_second[rowKey], [&childKey](const PropertyMap& child, int pos) {
                return keyOf(child, childKey, pos);
            });
            return;
        }
        ++position;
    }
}

void BaseXMLReader::initMapLevel(const std::string& firstKey, int rowKey, const std::string& childKeyA,
                                 const std::string& childKeyB) {
    int position = 0;
    for (auto& row : m_rows) {
        if (keyOf(row->props, firstKey, position) == rowKey) {
            m_first[rowKey] = &row->props;
            m_firstIndex.assign(rowKey, row->ref);
            indexChildren(
                rowKey, *row, m_second[rowKey], [&childKeyA, &childKeyB](const PropertyMap& child, int pos) {
                    if (childKeyA.empty()) return pos;
                    const int a = static_cast<int16_t>(keyOf(child, childKeyA, pos));
                    const int b = static_cast<int16_t>(keyOf(child, childKeyB, pos));
                    // Wraps like the 32-bit sum it is (a = -32768 with b < 0).
                    return static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(a) * 65536 + b));
                });
            return;
        }
        ++position;
    }
}

void BaseXMLReader::notFound(const char* function, int line, int id1, int id2, const char* key) const {
    char message[512];
    std::snprintf(message, sizeof message, "%s:id1(%d), id2(%d), key(%s) Not Found", m_name.c_str(), id1, id2,
                  key ? key : "");
    engine::Log::assertFailed(message, __FILE__, function, line);
}

PropertyMap* BaseXMLReader::findRow(int id) const {
    const uint32_t* ref = m_firstIndex.find(id);
    return ref ? m_rowRefs[*ref].map : nullptr;
}

PropertyMap* BaseXMLReader::findRow(int id1, int id2) const {
    const uint32_t* ref = m_secondIndex.find(pairKey(id1, id2));
    return ref ? m_childRefs[*ref].map : nullptr;
}

PropertyMap& BaseXMLReader::FindPropertyMap(int id) {
    if (PropertyMap* row = findRow(id)) return *row;
    auto it = m_first.find(id);
    if (it != m_first.end()) return *it->second;
    NOT_FOUND(id, 0, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindPropertyMap(int id1, int id2) {
    if (PropertyMap* row = findRow(id1, id2)) return *row;
    auto first = m_second.find(id1);
    if (first != m_second.end()) {
        auto it = first->second.find(id2);
        if (it != first->second.end()) return *it->second;
    }
    NOT_FOUND(id1, id2, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindPropertyMapBySecond(int id2) {
    if (const int32_t* first = m_lowestFirst.find(id2)) {
        if (PropertyMap* row = findRow(*first, id2)) return *row;
    }
    for (auto& first : m_second) {
        auto it = first.second.find(id2);
        if (it != first.second.end()) return *it->second;
    }
    NOT_FOUND(0, id2, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindFirstPropertyMapBySecond(int id2) {
    if (const int32_t* first = m_lowestFirst.find(id2)) {
        if (PropertyMap* row = findRow(*first)) return *row;
    }
    for (auto& first : m_second) {
        if (first.second.count(id2) == 0) continue;
        auto row = m_first.find(first.first);
        if (row != m_first.end()) return *row->second;
        break;
    }
    NOT_FOUND(0, id2, kEmpty);
    return nullMap();
}

// The hashed lookups answer every hit; a miss (or a row a caller added to)
// goes the ordered way, which logs it.
const char* BaseXMLReader::FindAttribute(int id, const char* key) {
    if (const std::string* v = rowValue(m_firstIndex.find(id), key)) return v->c_str();
    return findAttributeSlow(id, key);
}

const char* BaseXMLReader::FindAttribute(int id1, int id2, const char* key) {
    if (const std::string* v = childValue(m_secondIndex.find(pairKey(id1, id2)), key)) return v->c_str();
    return findAttributeSlow(id1, id2, key);
}

const char* BaseXMLReader::FindAttributeBySecond(int id2, const char* key) {
    if (const int32_t* first = m_lowestFirst.find(id2)) {
        if (const std::string* v = childValue(m_secondIndex.find(pairKey(*first, id2)), key)) return v->c_str();
    }
    return findAttributeBySecondSlow(id2, key);
}

const char* BaseXMLReader::FindFirstAttributeBySecond(int id2, const char* key) {
    if (const int32_t* first = m_lowestFirst.find(id2)) {
        const std::string* v = rowValue(m_firstIndex.find(*first), key);
        if (v && !v->empty()) return v->c_str();
    }
    return findFirstAttributeBySecondSlow(id2, key);
}

const char* BaseXMLReader::findAttributeSlow(int id, const char* key) {
    auto row = m_first.find(id);
    if (row != m_first.end() && key) {
        auto it = row->second->find(std::string_view(key));
        if (it != row->second->end()) return it->second.c_str();
    }
    NOT_FOUND(id, 0, key);
    return kEmpty;
}

const char* BaseXMLReader::findAttributeSlow(int id1, int id2, const char* key) {
    auto first = m_second.find(id1);
    if (first != m_second.end() && key) {
        auto row = first->second.find(id2);
        if (row != first->second.end()) {
            auto it = row->second->find(std::string_view(key));
            if (it != row->second->end()) return it->second.c_str();
        }
    }
    NOT_FOUND(id1, id2, key);
    return kEmpty;
}

const char* BaseXMLReader::findAttributeBySecondSlow(int id2, const char* key) {
    if (key) {
        for (auto& first : m_second) {
            auto row = first.second.find(id2);
            if (row == first.second.end()) continue;
            auto it = row->second->find(std::string_view(key));
            if (it != row->second->end()) return it->second.c_str();
            break;
        }
    }
    NOT_FOUND(0, id2, key);
    return kEmpty;
}

const char* BaseXMLReader::findFirstAttributeBySecondSlow(int id2, const char* key) {
    PropertyMap& row = FindFirstPropertyMapBySecond(id2);
    if (!row.empty() && key && HasProps(row, key)) return row.find(std::string_view(key))->second.c_str();
    NOT_FOUND(0, id2, key);
    return kEmpty;
}

int BaseXMLReader::GetChildCount(int id1) {
    auto it = m_second.find(id1);
    if (it != m_second.end()) return static_cast<int>(it->second.size());
    NOT_FOUND(id1, 0, kEmpty);
    return 0;
}

SecondPropertyMap& BaseXMLReader::GetAllSecondProperty(int id1) {
    auto it = m_second.find(id1);
    if (it != m_second.end()) return it->second;
    NULL_FIRST_PROPERTY.clear();
    return NULL_FIRST_PROPERTY;
}

bool BaseXMLReader::HasProps(const PropertyMap& map, const char* name) {
    if (!name) return false;
    auto it = map.find(std::string_view(name));
    return it != map.end() && !it->second.empty();
}

const char* BaseXMLReader::GetProps(const PropertyMap& map, const char* name, const char* fallback) {
    if (!HasProps(map, name)) return fallback;
    return map.find(std::string_view(name))->second.c_str();
}
