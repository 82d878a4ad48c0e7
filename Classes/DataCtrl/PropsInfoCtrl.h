// The props controller: the player's items in the bag and in the alliance
// store, and the new-item markers of the bag screen. Every item kind has two
// separate counts, addressed by a selector (0 the first, any other value the
// second); each count above 0 takes one slot. It follows the server's item
// records and offers the other controllers the operations that add and spend
// items, and the screens the queries on item kinds.
// Held by value in the player hub; main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/PropsRecords.h"

class PropsInfoCtrl : public CModuleBase {
public:
    typedef std::map<int, Props> PropsMap;

    PropsInfoCtrl();
    ~PropsInfoCtrl() override;

    // One position of the crystal union lists of SysParam row 3.
    struct CrystalUnionRow {
        int targetId;   // the crystal made
        int spent;      // crystals of targetId - 1 one union takes
        int price;      // funds of one union
        int fivePrice;  // funds of five
    };

    // Registers 1054, 1056, 1060, 1053, 1058, 1063, 1161, 1099 and 10002.
    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Empties the bag and the store; the markers stay.
    void clear() override;

    // ---- the bag and the store ----
    PropsMap& GetBagProps() { return m_bag; }
    PropsMap& GetStoreProps() { return m_store; }
    // The entry of the id, or null.
    Props* GetBagPropsById(int propsId);
    Props* GetStorePropsById(int propsId);
    Props* GetNewPropsById(int propsId);
    // Both counts of the bag entry, 0 when the bag has none.
    int getPropsCount(int propsId) const;

    // Adds n (> 0) to the selected count. A new entry is marked new and posts
    // 2607; ids 931, 934, 979, 20000 to 20006 and items naming a skill are
    // never put in the bag.
    void AddPropsCount(int propsId, int n, int selector);
    // Takes n (> 0) from the selected count, not below 0; an emptied entry
    // goes; posts 2607. False when nothing was held.
    bool DelPropsCount(int propsId, int n, int selector);
    // Spends n across the second count, then the first; leaves in n what the
    // bag could not cover.
    void DelPropsCount(int propsId, int& n);
    // Marker of one count: set to 1, or to 0; the marker entry is created.
    void AddNewPropsCount(int propsId, int selector);
    void DelNewPropsCount(int propsId, int selector);

    // Occupied slots: one per count above 0.
    int getBagPropsNum() const;
    int GetStorePropsNum() const;
    // Bag capacity less the occupied slots, never below 0.
    int getBagRemainingSpace() const;

    // ---- record handlers: the whole record, head included, and its length ----
    // A record shorter than what its handler reads is logged and ignored.
    void do_MSG_RESP_PROPSINFO(const unsigned char* data, int length);
    void do_MSG_RESP_USEPROPS(const unsigned char* data, int length);
    void do_MSG_RESP_DELETEPROPS(const unsigned char* data, int length);
    void do_MSG_RESP_PROPSMOVE(const unsigned char* data, int length);
    void do_MSG_RESP_ADDPACK(const unsigned char* data, int length);
    void do_MSG_RESP_BUYGOODS(const unsigned char* data, int length);
    void do_MSG_RESP_PASSECTYPE_AWARD(const unsigned char* data, int length);
    void do_MSG_RESP_UNIONBLUEPRINT(const unsigned char* data, int length);
    // A successful union adds num of the made crystal and takes num x spent
    // of the one below it, whether or not a screen shows it.
    void do_MSG_RESP_UNIONCRYSTA(const unsigned char* data, int length);

    // The positions of "UnoinCrystalPrice", "UnoinCrystalTimesPrice",
    // "UnoinCrystalPropID" and "UnoinSpentCrystalCount" (SysParam row 3) that
    // all four lists hold, the first four at most, with a target above 0.
    static std::vector<CrystalUnionRow> ReadCrystalUnionRows();
    // Spent of the last row making the crystal; 0 when none does.
    static int GetCrystalUnionSpent(int targetId);

    // ---- queries on item kinds ----
    // 1 to 9 for the card ids 0 to 512 and 2007 to 2330, else 0.
    static int GetCommandCardLevel(int propsId);
    // Levels of the box ids 1500 to 1529 and 1540 to 1549; 0 and false otherwise.
    static int GetBoxLevel(int propsId, bool& isBox);
    // "GemLevel" plus one; 0 when the item has no row.
    int GetGemLevel(int propsId);
    // The commander type behind a card item less 2; -3 without an item row,
    // -1 without a commander row. A base other than -1 offsets the id.
    int getCardType(int propsId, int base);
    // "ImageFileName" of the item; empty for -1.
    std::string getPropsImage(int propsId);
    // Whether a bag item belongs to the pack.
    bool hasPropsItem(int packId);
    // Bag count of a blueprint plus the blueprints its bag fragments make.
    int getAvailablePropsCount(int propsId, bool flag);
    // From "BluePrintFragment" ("fragment id,needed"): 0 when missing.
    int getRelateFragmentPropsId(int propsId);
    int getNeedRelateFragmentCount(int propsId);
    // Bag count of the blueprint's fragment.
    int getRelateFragmentCount(int propsId);

private:
    // Marks the selected count of the marker entry.
    void setNewMark(int propsId, int selector, int value);

    PropsMap m_bag;
    PropsMap m_store;
    PropsMap m_newMarks;
};
