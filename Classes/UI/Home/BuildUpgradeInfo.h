// The upgrade dialog of every home-planet building but the city centre and
// the space station ("BuildUpgradeInfo.xml", touch priority -75): the next
// level's title, "2/4" name, "2/17" icon (fitted to 194 x 226), costs, time
// and "2/13" the description followed by the "Dependbuilding" requirements
// (green met, red not; the first prefixed "BuildUpgradeInfo_8"). Confirm is
// enabled when every requirement is met and the building is below its top
// level. For the research centre (type 10) "2/19" heads "2/18", the list of
// the ship blueprints the next level opens; a tap opens the model viewer
// and drops the dialog at once. Main thread only.
#pragma once

#include "UI/Home/BuildUpgradeInfoBase.h"

class SScale9ButtonList;

class BuildUpgradeInfo : public BuildUpgradeInfoBase {
public:
    static constexpr const char* kLayout = "BuildUpgradeInfo.xml";
    static constexpr int kResearchCentre = 10;

    // Autoreleased, at the window's centre; null when the layout fails.
    static BuildUpgradeInfo* create();

    void setIDLevel(int type, int level);
    // Resource buildings (types 1 to 3) by their index; others are ignored.
    void setResBuildingIDLevel(int index, int type, int level);
    void setShipUnlockInfo(int type, int level);
    void onUnlockShipItemClick(engine::Node* sender, void* data);

    engine::Node* getShipCaption() const { return m_shipCaption; }
    SScale9ButtonList* getShipList() const { return m_shipList; }

private:
    friend class BuildUpgradeInfoBase;
    BuildUpgradeInfo();
    ~BuildUpgradeInfo() override = default;
    void findOwnControls() override;
    void fill(int index, int type, int level, bool resource);

    engine::Node* m_shipCaption = nullptr;  // controls of the layout
    SScale9ButtonList* m_shipList = nullptr;
};
