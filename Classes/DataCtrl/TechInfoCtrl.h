// The technology controller: the researched technologies with their levels,
// the research queue with its countdowns, the research speed-up, the
// build-queue questions of the home base, and the bonuses the technologies
// give (ship parts and hulls, ship and building costs and times, output,
// repair, defence range). Held by value in the player hub; main thread only.
//
// Technology ids: 0 to 63 and 201 to 205 weapon, 70 to 96 defence, 100 to 110
// building technologies; each names a row group (first key) of its table,
// the level being the second key.
#pragma once

#include <cstdint>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/TechRecords.h"

// The technology bonus set of one ship-part kind.
struct PartTechEffect {
    float hit = 0.f;        // plus "Hit"
    float cubage = 0.f;     // plus "LowCubage"
    float he3Factor = 1.f;  // minus "LowerHe3"
    float headoff = 0.f;    // minus "DecHeadoff"
    float turn = 0.f;       // minus "Turn"
    int32_t carry = 0;      // plus "BoostCarry"
};

class TechInfoCtrl : public CModuleBase {
public:
    // The technology bonus set of a ship.
    struct SShipAdditionMeta {
        SShipAdditionMeta();
        ~SShipAdditionMeta();
        // Every field zero.
        void clear();

        float buildTimeCut;
        float metalCut;
        float he3Cut;
        float moneyCut;
        float hit;
        float ratio;
        float blast;
        float turn;
        float shield;
        float endure;
        float yare;
        float defend;
        float stability;
        float reflex;
        int32_t counteract;
    };

    // Cost cuts as fractions of metal, helium-3 and money.
    struct ResCostCut {
        float metal = 0.f;
        float helium3 = 0.f;
        float money = 0.f;
    };

    TechInfoCtrl();
    ~TechInfoCtrl() override;

    // Registers 1210, 1218, 1219, 1212, 1216, 1229 and 1932.
    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Zeroes the record.
    void clear() override;

    // Record handlers: the whole record, head included, and its length. A
    // record shorter than what its handler reads is logged and ignored (false).
    bool do_MSG_RESP_TECHINFO(const unsigned char* data, int length);
    bool do_MSG_RESP_TECHUPGRADEINFO(const unsigned char* data, int length);
    bool do_MSG_RESP_CREATETECH(const unsigned char* data, int length);
    bool do_MSG_RESP_CANCELTECH(const unsigned char* data, int length);
    bool do_MSG_RESP_CREATETECHCOMPLETE(const unsigned char* data, int length);
    bool do_MSG_RESP_SPEEDTECH(const unsigned char* data, int length);
    bool do_MSG_RESP_BUYBUILDQUEUE(const unsigned char* data, int length);

    // The record (the hub hands it on through setPlayerTechInfo).
    CLIENT_TECHINFO* getTechInfo() { return &m_techInfo; }
    const CLIENT_TECHINFO* getTechInfo() const { return &m_techInfo; }
    // Copies a whole record in; counts beyond capacity are clamped.
    void setTechInfo(const CLIENT_TECHINFO* record);

    // Level of the first entry of the technology, 0 when not researched.
    int getLevelFromID(int id) const;
    // The first queued entry of the technology, or null.
    const CLIENT_TECHQUEUE_TEMP* getUpgradeInfoFromID(int id) const;
    // Research speed-up in percent (also set from every stored resource record).
    int16_t getIncTechPercent() const { return m_techInfo.incTechPercent; }
    void setIncTechPercent(int16_t percent) { m_techInfo.incTechPercent = percent; }

    // The toast "[name]" + "TechnologyText4" for a technology; with `effect`
    // the HUD queues the research level-up particle. Other ids show nothing.
    void showUpdateComplete(int id, bool effect);

    // Building queues: in use (buildings with seconds left), owned (with the
    // build-queue buff), and the most the player may own.
    int getCurBuildQueue();
    int getMaxBuildQueue();
    int getLimitMaxBuildQueue();

    // ---- effects ----
    // Bonuses of a ship-part kind (12 to 15; others keep the start values).
    void GetShipPartEffect(int kind, float& hit, int& carry, float& cubage, float& he3Factor);
    void GetShipPartEffect(int kind, PartTechEffect& effect);
    void GetShipBodyEffect(float& shield, float& endure);
    void getTechAdditionForShip(SShipAdditionMeta& meta);
    ResCostCut getBuildCreateDecreaseResCost(int buildingType);
    float getBuildCreateDecreaseTimeCost(int buildingType);
    ResCostCut getShipCreateDecreaseResCost();
    float getShipCreateDecreaseTimeCost();
    float getIncreaseMetalProduction();
    float getIncreaseHe3Production();
    float getIncreaseGoldProduction();
    float getShipRepairIncreaseRate();
    // Extra shooting range of building types 16 and 17; 0 for others.
    int getIncreaseBuildingShotRange(int buildingType);

private:
    // Takes the technology off the queue; the entries after it move down.
    void removeFromQueue(int id);
    // Hands the record to the hub (its level-up check follows).
    void passToHub();
    // The ship controller re-checks its design costs for the technology.
    void notifyShipCtrl(int id, int level, bool isNew);
    int techCount() const;
    int queueCount() const;
    // Level of the first entry of the technology with a level from 0 to 9, or -1.
    int findBuildingTechLevel(int id) const;
    float buildingTechPercent(int id, const char* key);

    CLIENT_TECHINFO m_techInfo;
};
