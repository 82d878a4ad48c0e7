// The gems page of the commander detail dialog ("CommanderGemsPage.xml",
// layout element "CommanderGemsPage"): the commander's card "4/1", its four
// gem slots "4/2/0".."4/2/3" (each "1" icon, "2" empty sprite, "3" caption),
// the floating texts "4/3" and "4/4", the bag's gems "5/1/1" and the panels
// "101" (info), "103" (level-up) and "102" (where to get gems).
//
// Gems are Props rows with "PackID" 3; the slots are the first four stone
// entries of the commander's detail record. Insert and remove send 1528, a
// union from the bag 1530, a level-up in a slot 1960; the server decides and
// the page redraws on 1529, 1531, 1961 and 2611 (the commander controller
// has applied them to the bag and the record by then). Costs come from
// "StoneUnionSpentMoney" and "StoneUnionMaxLevel" of SysParam row 3.
// Read-only (the initial state) shows the same without reacting to taps.
// Main thread only.
#pragma once

#include <string>

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class CommanderMetaItem;
class SPopupDialog;
class SPopupDialog2;
class SScale9Button;
class SScale9ButtonList;
struct MSG_RESP_COMMANDERINFO;

class CommanderGemsPage : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderGemsPage.xml";
    static constexpr int kSlots = 4;
    static constexpr int kStoneEntries = 12;
    static constexpr int kGemsPerUnion = 4;
    static constexpr int kGemMaterial = 1119;
    static constexpr int kGemPack = 3;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kUnionSound = 48;
    static constexpr int kInsertSound = 49;
    static constexpr int kMallPage = 3;
    static constexpr int kActivitiesDialog = 30;

    explicit CommanderGemsPage(int priority);
    ~CommanderGemsPage() override;

    void onEnter() override;
    void onExit() override;
    bool initLayout() override;
    void updateData() override;

    void setCommanderId(long long id);
    long long getCommanderId() const { return m_commanderId; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    int getSelectedGem() const { return m_selectedGem; }
    int getSelectedSlot() const { return m_selectedSlot; }
    bool isSelectionFromSlot() const { return m_fromSlot; }

    // Slot queries on the stored record (no request).
    int getFreeSlot();
    bool hasSameKind(int propsId);
    int getEmbeddedCount(int propsId);
    // Bag count of a gem plus one when the commander carries one.
    int getAvailable(int propsId);
    // Funds to raise a gem of the level; 0 outside the list.
    static int getUnionCost(int gemLevel);
    static int getMaxLevel();

    // Control callbacks.
    void onGemClicked(engine::Node* row, void* data);
    void onSlotClicked(engine::Node* slot, void* data);
    void onLevelUpClicked(engine::Node* sender, void* data);
    void onInsertClicked(engine::Node* sender, void* data);
    void onRemoveClicked(engine::Node* sender, void* data);
    void onConfirmUnionClicked(engine::Node* sender, void* data);
    void onGetGemClicked(engine::Node* sender, void* data);
    void onMallClicked(engine::Node* sender, void* data);
    void onInstanceClicked(engine::Node* sender, void* data);
    void onLuckyDrawClicked(engine::Node* sender, void* data);
    void onLevelUpPanelClosed(engine::Node* sender, void* data);
    void doUnion(engine::Node* sender, void* data);

    // Replies.
    void onRecvCommanderInfo(engine::Object* object);
    void onRecvInsertStone(engine::Object* object);
    void onRecvUnionStone(engine::Object* object);
    void onRecvExtractStone(engine::Object* object);

    SScale9ButtonList* getGemList() const { return m_gemList; }
    CommanderMetaItem* getCard() const { return m_card; }
    SPopupDialog2* getInfoPanel() const { return m_infoPanel; }
    SPopupDialog* getLevelUpPanel() const { return m_levelUpPanel; }
    SPopupDialog2* getGetGemPanel() const { return m_getGemPanel; }
    SScale9Button* getSlot(int index);

private:
    void fillSlots(bool request);
    void fillGemList();
    void showInfoPanel(int gem, bool fromSlot);
    void showLevelUpPanel(int gem);
    void showGetGemPanel(int gem);
    void playInsertAnimation(int gem);
    bool readRecord(MSG_RESP_COMMANDERINFO& out, bool request);
    void refreshAfterReply();

    long long m_commanderId = -1;
    bool m_readOnly = true;
    int m_selectedGem = -1;
    int m_selectedSlot = -1;
    bool m_fromSlot = false;
    SScale9ButtonList* m_gemList = nullptr;
    CommanderMetaItem* m_card = nullptr;
    SPopupDialog2* m_infoPanel = nullptr;
    SPopupDialog* m_levelUpPanel = nullptr;
    SPopupDialog2* m_getGemPanel = nullptr;
    bool m_countFormatCached = false;
};

class CommanderGemsPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
