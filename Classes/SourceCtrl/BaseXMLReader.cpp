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

void addAttributes(const TiXmlElement* element, PropertyMap& into) {
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        into.emplace(a->Name(), a->Value());  // a name already there keeps its value
    }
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

    unsigned long length = 0;
    char* bytes = SourceCtrl::shareSourceCtrl()->getCachePackFile(path ? path : "", &length);
    // The parser refuses an element with a repeated attribute; the first one wins.
    std::string cleaned;
    const char* text = dropRepeatedAttributes(bytes, cleaned) ? cleaned.c_str() : bytes;
    m_document->Parse(text, nullptr, TIXML_DEFAULT_ENCODING);
    if (m_document->Error()) {
        engine::Log::print("LoadXml Failure %s \n%d", path ? path : "", m_document->ErrorId());
    }
    delete[] bytes;
    m_root = m_document->RootElement();
    if (!m_root) return true;

    for (TiXmlElement* e = m_root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::unique_ptr<XMLData> row(new XMLData());
        addAttributes(e, row->props);
        for (TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            row->children.emplace_back();
            PropertyMap& child = row->children.back();
            if (childNameAsId) child["ID"] = c->Value();
            addAttributes(c, child);
        }
        m_rows.push_back(std::move(row));
    }
    return true;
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

void BaseXMLReader::indexChildren(XMLData& row, SecondPropertyMap& into,
                                  const std::function<int(const PropertyMap&, int)>& childKey) {
    int position = 0;
    for (PropertyMap& child : row.children) {
        into[childKey(child, position)] = &child;
        ++position;
    }
}

void BaseXMLReader::initMap(const std::string& firstKey) {
    int position = 0;
    for (auto& row : m_rows) {
        m_first[keyOf(row->props, firstKey, position)] = &row->props;
        ++position;
    }
}

void BaseXMLReader::initMapWithLevl(const std::string& firstKey, const std::string& secondKey) {
    int position = 0;
    for (auto& row : m_rows) {
        const int key1 = keyOf(row->props, firstKey, position);
        m_first[key1] = &row->props;
        indexChildren(*row, m_second[key1], [&secondKey](const PropertyMap& child, int pos) {
            return keyOf(child, secondKey, pos);
        });
        ++position;
    }
}

void BaseXMLReader::initMapWithLevl(const std::string& firstKey, int prefixLength) {
    const size_t prefix = prefixLength > 0 ? static_cast<size_t>(prefixLength) : 0;
    int position = 0;
    for (auto& row : m_rows) {
        const int key1 = keyOf(row->props, firstKey, position);
        m_first[key1] = &row->props;
        SecondPropertyMap& children = m_second[key1];
        for (PropertyMap& child : row->children) {
            auto id = child.find("ID");
            if (id == child.end()) {
                children[0] = &child;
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
            children[readInt(id->second.c_str())] = &child;
        }
        ++position;
    }
}

void BaseXMLReader::initMapLevel(const std::string& firstKey, int rowKey, const std::string& childKey) {
    int position = 0;
    for (auto& row : m_rows) {
        if (keyOf(row->props, firstKey, position) == rowKey) {
            m_first[rowKey] = &row->props;
            indexChildren(*row, m_second[rowKey], [&childKey](const PropertyMap& child, int pos) {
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
            indexChildren(
                *row, m_second[rowKey], [&childKeyA, &childKeyB](const PropertyMap& child, int pos) {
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

PropertyMap& BaseXMLReader::FindPropertyMap(int id) {
    auto it = m_first.find(id);
    if (it != m_first.end()) return *it->second;
    NOT_FOUND(id, 0, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindPropertyMap(int id1, int id2) {
    auto first = m_second.find(id1);
    if (first != m_second.end()) {
        auto it = first->second.find(id2);
        if (it != first->second.end()) return *it->second;
    }
    NOT_FOUND(id1, id2, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindPropertyMapBySecond(int id2) {
    for (auto& first : m_second) {
        auto it = first.second.find(id2);
        if (it != first.second.end()) return *it->second;
    }
    NOT_FOUND(0, id2, kEmpty);
    return nullMap();
}

PropertyMap& BaseXMLReader::FindFirstPropertyMapBySecond(int id2) {
    for (auto& first : m_second) {
        if (first.second.count(id2) == 0) continue;
        auto row = m_first.find(first.first);
        if (row != m_first.end()) return *row->second;
        break;
    }
    NOT_FOUND(0, id2, kEmpty);
    return nullMap();
}

const char* BaseXMLReader::FindAttribute(int id, const char* key) {
    auto row = m_first.find(id);
    if (row != m_first.end() && key) {
        auto it = row->second->find(key);
        if (it != row->second->end()) return it->second.c_str();
    }
    NOT_FOUND(id, 0, key);
    return kEmpty;
}

const char* BaseXMLReader::FindAttribute(int id1, int id2, const char* key) {
    auto first = m_second.find(id1);
    if (first != m_second.end() && key) {
        auto row = first->second.find(id2);
        if (row != first->second.end()) {
            auto it = row->second->find(key);
            if (it != row->second->end()) return it->second.c_str();
        }
    }
    NOT_FOUND(id1, id2, key);
    return kEmpty;
}

const char* BaseXMLReader::FindAttributeBySecond(int id2, const char* key) {
    if (key) {
        for (auto& first : m_second) {
            auto row = first.second.find(id2);
            if (row == first.second.end()) continue;
            auto it = row->second->find(key);
            if (it != row->second->end()) return it->second.c_str();
            break;
        }
    }
    NOT_FOUND(0, id2, key);
    return kEmpty;
}

const char* BaseXMLReader::FindFirstAttributeBySecond(int id2, const char* key) {
    PropertyMap& row = FindFirstPropertyMapBySecond(id2);
    if (!row.empty() && key && HasProps(row, key)) return row.find(key)->second.c_str();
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
    auto it = map.find(name);
    return it != map.end() && !it->second.empty();
}

const char* BaseXMLReader::GetProps(const PropertyMap& map, const char* name, const char* fallback) {
    if (!HasProps(map, name)) return fallback;
    return map.find(name)->second.c_str();
}
