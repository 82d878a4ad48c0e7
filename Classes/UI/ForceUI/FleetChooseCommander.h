// The fleet dialog's commander chooser, layout element "FleetChooseCommander"
// ("FleetChooseCommander.xml"): the commanders that may lead a fleet as
// cards in the grid "4", then empty cells that lead to recruiting; "5" the
// count with the commander capacity (a format with two integers), "6/1" the
// order button (level, card level, card type) and "6/2" its tip.
//
// Create mode: the first load after showing sorts ids only and adds one cell
// per frame after 0.2 s; choosing opens the edit dialog for a new fleet
// (within the fleet limit). Modify mode (set by the opener with the
// replaced commander): every load builds all cells at once and choosing goes
// back to the edit dialog with the new commander. A load after the page
// left the scene returns to the saved scroll offset. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

struct MSG_RESP_COMMANDERBASEINFO_TEMP;
class ChooseCommanderItem;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
class ObjectArray;
}  // namespace engine

class FleetChooseCommander : public SFileNode {
public:
    static constexpr const char* kLayout = "FleetChooseCommander.xml";
    static constexpr int kCellWidth = 214;
    static constexpr int kCellSpan = 199;
    static constexpr float kFirstFillDelay = 0.2f;
    static constexpr float kNoOffset = 9998999.0f;
    static constexpr int kGuideFirstCell = 71;
    static constexpr int kOrderCount = 3;

    // Autoreleased, layout loaded; null when the layout fails.
    static FleetChooseCommander* create(int priority);

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    bool initLayout() override;

    void setEnterModifyMode(bool modify) { m_modifyMode = modify; }
    bool isEnterModifyMode() const { return m_modifyMode; }
    // Immediate in modify mode, else timed.
    void loadCommanderList(long long replacedCommander);
    long long getReplacedCommander() const { return m_replacedCommander; }
    void setDefaultOrder(int order, int);
    int getSortOrder() const { return m_order; }

    bool isAcceptCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP& record);
    ChooseCommanderItem* createItem(const MSG_RESP_COMMANDERBASEINFO_TEMP& record);
    void setNumber(int count);
    void updateSorTipLabel();
    void updateListSort();
    static int getColumnCount(int width);
    int getRowCount(const engine::Size2& size);

    void onItemClicked(engine::Node* node, void* data);
    void onFirstKeyValueChanged(engine::Node* sender, void* data);
    void onGotoDrawCommander(engine::Node* sender, void* data);
    void onAsynLoadCommander(float dt);

    SScale9ButtonList* getList() const { return m_list; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    engine::LabelTTF* getTipLabel() const { return m_tipLabel; }
    int getCommanderCount() const { return m_commanderCount; }
    int getEmptyCount() const { return m_emptyCount; }
    bool isFilling() const;

private:
    explicit FleetChooseCommander(int priority);
    ~FleetChooseCommander() override;

    void doAsynLoadCommanderList();
    void doSynchLoadCommanderList();
    ChooseCommanderItem* addEmptyCell();
    void completeLoad();
    int columns() const;

    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    engine::LabelTTF* m_countLabel = nullptr;
    engine::LabelTTF* m_tipLabel = nullptr;
    engine::ObjectArray* m_sortedIds = nullptr;  // owned; StandardSortItems
    long long m_replacedCommander = -1;
    bool m_modifyMode = false;
    int m_order = 0;
    bool m_restorePending = false;
    float m_savedOffset = kNoOffset;
    int m_commanderCount = 0;
    int m_emptyCount = 0;
    int m_nextIndex = 0;
};

class FleetChooseCommanderFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
