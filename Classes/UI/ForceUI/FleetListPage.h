// The fleet dialog's fleet list, layout element "FleetListPage"
// ("FleetListPage.xml"): every fleet of the player as a cell of the grid "4"
// (fleets at home first), then empty create-fleet cells completing the rows
// in view; "5" the count against the fleet capacity ("FleetListPage_4"),
// "6" goes to the space station.
//
// The first load after showing sorts ids only and adds one cell per frame
// after the first-fill delay; reloads while the page stays up (2610, the
// dialog back from the back stack) build every cell at once and return to
// the scroll offset. It follows 1372 (details), 1341 (a fleet removed), 1329
// (He3 loaded) and 1957 (the star of a fleet away from home). A tap on a
// fleet at home opens the edit dialog; on one elsewhere it asks for the
// star and moves the view there when the reply says so. Main thread only.
#pragma once

#include <map>

#include "Common/Layout/SFileNode.h"

struct MSG_RESP_CONSORTIAFIELD_TEMP;
struct MSG_RESP_GALAXYSHIP_TEMP;
class FleetInfoItem;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
class ObjectArray;
}  // namespace engine

class FleetListPage : public SFileNode {
public:
    static constexpr const char* kLayout = "FleetListPage.xml";
    static constexpr float kCellWidth = 278.f;
    static constexpr int kCellSpan = 199;
    static constexpr float kFirstFillDelay = 0.18f;
    static constexpr float kNoOffset = 9998569.0f;
    static constexpr int kGuideSecondCell = 72;
    static constexpr int kResourceStarDialog = 58;
    static constexpr float kStarWaitSeconds = 10.f;

    static FleetListPage* create(int priority);

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    bool initLayout() override;
    void updateData() override;

    void requestFleetList();
    void onRecvFleetList(engine::Object* object);
    FleetInfoItem* createFleet(const MSG_RESP_GALAXYSHIP_TEMP& record);
    void fillEmptyItems();
    static int getColumnCount(int width);
    static int getRowCount(const engine::Size2& size, int cellCount);
    // The alliance-field record handed on for a resource star (reply 1957).
    static void fieldOfStarReply(const unsigned char* reply, MSG_RESP_CONSORTIAFIELD_TEMP& out);

    void onRecvFleetInfo(engine::Object* object);
    void onRespDismissFleet(engine::Object* object);
    void onRespLoadShipteam(engine::Object* object);
    void onRespResStarInfo(engine::Object* object);
    void on_CLIENT_CHANGE_GALAXY_SHIP(engine::Object* object);
    void onItemClicked(engine::Node* node, void* data);
    void onGotoCreateFleet(engine::Node* sender, void* data);
    void onRemoveBtnClicked(engine::Node* node, void* data);
    void onConfirmRemoveShipTeam(engine::Node* node, void* result);
    void onGotoSpaceStation(engine::Node* sender, void* data);
    void onAsynLoadFleet(float dt);

    SScale9ButtonList* getList() const { return m_list; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    FleetInfoItem* getCell(long long fleetId) const;
    int getFleetCount() const { return m_fleetCount; }
    int getEmptyCount() const { return m_emptyCount; }
    bool isLoaded() const { return m_loaded; }
    float getFirstFillDelay() const { return m_firstFillDelay; }
    long long getPendingDismissFleet() const { return m_pendingDismiss; }
    bool isFilling() const;

private:
    explicit FleetListPage(int priority);
    ~FleetListPage() override;

    void doAsynLoadFleetList();
    void doSynchLoadFleetList();
    void startLoad();
    FleetInfoItem* addEmptyCell();
    void completeLoad();
    void updateCountLabel();
    void dropObservers(bool withProfile);
    int columns() const;

    float m_savedOffset = kNoOffset;
    bool m_restorePending = false;
    bool m_loaded = false;
    long long m_pendingDismiss = -1;
    int m_fleetCount = 0;
    int m_emptyCount = 0;
    int m_nextIndex = 0;
    float m_firstFillDelay = kFirstFillDelay;
    engine::ObjectArray* m_sortedIds = nullptr;  // owned; StandardSortItems
    SScale9ButtonList* m_list = nullptr;         // controls of the layout
    engine::LabelTTF* m_countLabel = nullptr;
    std::map<long long, FleetInfoItem*> m_cells;  // rows of m_list
};

class FleetListPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
