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
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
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
    FirstPropertyMap& GetAllFirstProperty() { return m_first; }
    AllSecondPropertyMap& GetAllSecondProperty() { return m_second; }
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

    // Rows in document order (for readers and tests).
    const std::vector<std::unique_ptr<XMLData>>& rows() const { return m_rows; }

    // Copies `text` with every repeated attribute of an element removed, the
    // first one kept; false (and `out` untouched) when there is none.
    static bool dropRepeatedAttributes(const char* text, std::string& out);

protected:
    // Logs the not-found message for a miss.
    void notFound(const char* function, int line, int id1, int id2, const char* key) const;

    TiXmlDocument* m_document = nullptr;
    TiXmlElement* m_root = nullptr;
    std::vector<std::unique_ptr<XMLData>> m_rows;
    FirstPropertyMap m_first;
    AllSecondPropertyMap m_second;
    std::string m_name;  // starts the not-found messages; nothing sets it

private:
    static int keyOf(const PropertyMap& map, const std::string& key, int position);
    void indexChildren(XMLData& row, SecondPropertyMap& into,
                       const std::function<int(const PropertyMap&, int)>& childKey);
};
