// The upgrade dialog of the city centre (type 0) and the space station
// (type 13) ("BuildUpgradeInfoMain.xml", touch priority -75): the next
// level's title, "2/19" name, "2/4" icon (fitted to 194 x 264), costs, time,
// "2/18" the requirements ("Dependbuilding" and "NeedLV", the player level)
// and "2/13" the description followed by them, and "2/15" the buildings the
// next level unlocks (BuildUpgradeInfoItem rows; a tap opens that
// building's level popup). Confirm is enabled when every requirement is met
// and the building is below its top level. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/Home/BuildUpgradeInfoBase.h"

class SScale9ButtonList;

// One unlock list entry before it becomes a row.
struct UnlockBuild {
    int32_t type;
    int32_t count;  // how many more the next level allows
    int32_t isNew;  // 1: the first of its kind
    float iconScale;
};

class BuildUpgradeInfoMain : public BuildUpgradeInfoBase {
public:
    static constexpr const char* kLayout = "BuildUpgradeInfoMain.xml";
    static constexpr int kCityCentre = 0;
    static constexpr int kSpaceStation = 13;
    static constexpr int kLevelPopupZOrder = 111;

    // A static-table attribute naming how many buildings of a type a level allows.
    struct UnlockName {
        char name[32];
        int32_t type;
    };
    static const UnlockName s_UnlockNameIdAry1[16];
    static const UnlockName s_UnlockNameIdAry2[5];

    // Autoreleased, at the window's centre; null when the layout fails.
    static BuildUpgradeInfoMain* create();

    // What a level of the city centre or the space station adds, in list order.
    static std::vector<UnlockBuild> cityCenterUnlocks(int next);
    static std::vector<UnlockBuild> spaceStationUnlocks(int next);

    void setIDLevel(int type, int level);
    void initUnlockBuild();
    void initUnlockBuildCityCenter();
    void initUnlockBuildSpaceStaticon();
    void onUnlockItemClick(engine::Node* sender, void* data);
    // The level popup of an unlocked building type, at level 1 (z 111 on the HUD).
    static void showUnlockLevelPopup(int id);

    int getBuildType() const { return m_type; }
    int getNextLevel() const { return m_next; }
    RichTextLabel* getRequirementLabel() const { return m_requirements; }
    SScale9ButtonList* getUnlockList() const { return m_unlockList; }

private:
    friend class BuildUpgradeInfoBase;
    BuildUpgradeInfoMain();
    ~BuildUpgradeInfoMain() override = default;
    void findOwnControls() override;
    void addUnlockItem(const UnlockBuild& entry);

    SScale9ButtonList* m_unlockList = nullptr;  // controls of the layout
    RichTextLabel* m_requirements = nullptr;
    int32_t m_type = -1;
    int32_t m_next = 0;
};
