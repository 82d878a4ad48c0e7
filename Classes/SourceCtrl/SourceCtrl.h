// The static game data service: the language pack cache and the data tables
// in numbered slots (StaticTableSlot), with lookups by slot and integer keys
// and the texts derived from ids.
//
// shareSourceCtrl() creates the singleton and loads the pack of the current
// game language ("PackFile_zh.pak" for language 1, else "PackFile_en.pak",
// found through the engine's search paths) and every table. reloadSource()
// throws everything away and loads again (after a language change): every map,
// text or index handed out before is invalid after it.
//
// Lookups never fail for the caller: a miss gives the empty text, an empty map
// or 0. A bad slot logs "Assert failed: Out Range Or NULL"; the table misses log
// the reader's not-found line; findTechAttributeMap and hasPropertyMap are silent.
// Main thread only.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/StaticTableSlot.h"

class SourceCtrl {
public:
    static SourceCtrl* shareSourceCtrl();
    static void releaseSourceCtrl();

    SourceCtrl();
    ~SourceCtrl();
    SourceCtrl(const SourceCtrl&) = delete;
    SourceCtrl& operator=(const SourceCtrl&) = delete;

    // Loading.
    void initSource();
    void releaseData();
    void reloadSource();

    // The pack cache. CachePackFile adds every entry of the named pack, keyed by
    // its name in the pack (a later equal name wins); a look-up by a full path
    // under a searched folder finds the name it has there. getCachePackFile gives
    // a new[] array of *length + 1 bytes, the stored bytes and a zero; a path
    // that is not cached gives length 0 and a one-byte array. The caller
    // delete[]s it.
    void CachePackFile(const char* packName);
    char* getCachePackFile(const char* path, unsigned long* length);
    // The cached bytes themselves, followed by kPackTextPadding zero bytes, or
    // null (length 0) when the path is not cached; valid until the cache
    // changes (CachePackFile, reloadSource, releaseData).
    const char* findPackFile(const char* path, unsigned long* length);
    // From now on the pack path read and every name found in the cache are
    // appended to `log` (null: none); for measuring what a run loads.
    static void setLookupLog(std::vector<std::string>* log);

    // Lookups passed on to the slot's reader. The Props slot folds card ids
    // (0..512, 2007..2330) onto the first id of their group of nine where marked.
    // The `const char*` forms allocate nothing.
    const char* FindAttribute(unsigned slot, int id, const char* key);
    const char* FindAttribute(unsigned slot, int id1, int id2, const char* key);  // card rule when id1 is 1
    const char* FindAttributeBySecond(unsigned slot, int id2, const char* key);       // card rule
    const char* FindFirstAttributeBySecond(unsigned slot, int id2, const char* key);  // card rule
    const char* FindAttribute(unsigned slot, int id, const std::string& key) {
        return FindAttribute(slot, id, key.c_str());
    }
    const char* FindAttribute(unsigned slot, int id1, int id2, const std::string& key) {
        return FindAttribute(slot, id1, id2, key.c_str());
    }
    const char* FindAttributeBySecond(unsigned slot, int id2, const std::string& key) {
        return FindAttributeBySecond(slot, id2, key.c_str());
    }
    const char* FindFirstAttributeBySecond(unsigned slot, int id2, const std::string& key) {
        return FindFirstAttributeBySecond(slot, id2, key.c_str());
    }
    PropertyMap& FindPropertyMap(unsigned slot, int id);
    PropertyMap& FindPropertyMap(unsigned slot, int id1, int id2);
    PropertyMap& FindPropertyMapBySecond(unsigned slot, int id2);       // card rule
    PropertyMap& FindFirstPropertyMapBySecond(unsigned slot, int id2);  // card rule
    int GetChildCount(unsigned slot);
    int GetChildCount(unsigned slot, int id1);
    FirstPropertyMap& GetAllFirstProperty(unsigned slot);
    // The first keys of GetAllFirstProperty and a row's value by one of them
    // (null when missing), making no map; silent but for a bad slot.
    const std::vector<int>& firstKeys(unsigned slot);
    const char* findValue(unsigned slot, int id, const char* key);
    AllSecondPropertyMap& GetAllSecondProperty(unsigned slot);
    SecondPropertyMap& GetAllSecondProperty(unsigned slot, int id1);

    // Silent lookups: the controller's empty map when nothing is found.
    PropertyMap& findTechAttributeMap(unsigned slot, int id);
    PropertyMap& findTechAttributeMap(unsigned slot, int id1, int id2);
    // True when the row exists and one of its values is not empty; silent.
    bool hasPropertyMap(unsigned slot, int id);
    bool hasPropertyMap(unsigned slot, int id1, int id2);
    // Ids 601..703 from InstanceActivity (child rows under 1, then 2); others
    // from Instance, then InstanceChallenge. Silent.
    PropertyMap& getInstancePropertyMap(int ectypeId);

    // Localised names of code sets; the empty text for other codes.
    const char* getModuleDamageTypeStr(int type);
    const char* getModuleDamageTypeStr2(int type);
    const char* getAttackRange(int range);
    const char* getAttackTarget(int target);
    const char* getArmorType(int type);
    const char* getArmorType2(int type);
    const char* getJobName(int job);
    const char* getJoinType(int type);
    const char* getShipModelFeature(int feature);
    std::string getInstanceTypeName(int ectypeId);

    // Id rules.
    static bool isCard(int propsId);
    static int getStarLevel(int propsId);
    // 4 (badge shop), 5 (honour shop) or -1.
    int getPropsMallType(int propsId);

    // Texts and lists.
    // Held by an autoreleased text object: valid until the end of the frame.
    const char* getResStarName(int starId);
    std::string getItemInfo(int propsId);
    // (loot row ID, box ID) once for every box child row that holds the item.
    std::vector<std::pair<int, int>> getRelateWormholeId(int propsId);
    // Up to six integers from a comma-separated text into values[0..5].
    void getModuleTradeAttribute(const char* text, int* values);
    std::string GetSystemEmailTradeContent(std::string format, int goodsKind, int mailKind, int value1,
                                           int value2, int value3, int value4, int value5, int value6,
                                           int number, const char* name);
    std::string getModuleEmailTitle(int type, int variant, int ectypeId);

    // The number of tables loaded and cache entries (for tests and logs).
    size_t slotCount() const { return m_slots.size(); }
    size_t cachedFileCount() const { return m_cache.size(); }

private:
    BaseXMLReader* reader(unsigned slot, const char* function, int line);
    PropertyMap& emptyMap();
    std::string mailTitleSuffix(int variant);

    std::vector<BaseXMLReader*> m_slots;
    PropertyMap m_emptyMap;
    std::unordered_map<std::string, FileInfo> m_cache;
    char m_scratch[128];
};
