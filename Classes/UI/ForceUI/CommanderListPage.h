// The commander list (dialog type 19, "CommanderListPage.xml", priority -77):
// the player's commanders as cells in a grid ("11"), sorted in one of three
// orders (mode 2, descending; "9/1" the next order, "9/2" its tip), empty
// cells that open the recruit dialog filling the last row and the visible
// page, and the count against the level's capacity ("8", browse only).
// What a tap on a commander does follows the operator type: 0 browse (the
// detail dialog), 1 gems, 2 the main card of a level-up.
//
// The first fill after opening (or after clearCacheData) adds one cell per
// frame after 0.2 s; later fills (entering the stage again, 1501, 1505 after
// a dismissal asked here, a healed or revived commander) rebuild at once and
// scroll back to where the list was. The fragment section (cards not owned,
// with their fragments from the bag, a spacer row above it), the source
// pop-up ("12") and the exchange of a full set are built by
// loadCommanderFragmentList. Observes "1501" and "1505" while on the stage.
// Main thread only.
#pragma once

#include <vector>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Geometry.h"

class CMButton;
class CommanderInfoItem;
class SDialogBack;
class SPopupDialog2;
class SScale9ButtonList;
struct MSG_RESP_COMMANDERBASEINFO_TEMP;
namespace engine {
class LabelTTF;
class ObjectArray;
class Sprite;
}  // namespace engine

class CommanderListPage : public SDialogBase {
public:
    static constexpr int kDialogType = 19;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "CommanderListPage.xml";
    static constexpr float kNoOffset = 9998999.f;
    static constexpr float kFillDelay = 0.2f;
    static constexpr int kColumnWidth = 214;
    static constexpr int kCellPitch = 199;
    static constexpr float kToastSeconds = 3.5f;

    enum EOPType : int {
        kOPBrowse = 0,
        kOPGem = 1,
        kOPLevelUp = 2,
    };

    CommanderListPage();
    ~CommanderListPage() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void clearCacheData() override;

    void setCommanderOperatorType(EOPType type);
    EOPType getCommanderOperatorType() const { return m_opType; }
    void setDefaultOrder(int order);
    int getOrder() const { return m_order; }
    void loadList();
    void requestCommanderList();
    void onRecvCommanderList(engine::Object* object);
    void setDataDirty(bool dirty) { m_dataDirty = dirty; }
    bool isDataDirty() const { return m_dataDirty; }
    bool isLoaded() const { return m_loaded; }

    bool isAcceptCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP& summary);
    long long getPreviousCommanderId(long long id);
    long long getNextCommanderId(long long id);

    int getColumnCount(int width);
    int getRowCount(const engine::Size2& size, int count);
    void fillEmptyItems();
    void updateItemPos(int index, CommanderInfoItem* cell);

    CommanderInfoItem* createCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP& summary);
    CommanderInfoItem* createCommander(long long commanderId, int cardId, int level, int state, int cardType);
    CommanderInfoItem* createCommander(int propsId, int count);

    void updateSorTipLabel();
    void updateListSort();
    void setNumber(int count);

    // The fragment section and the source pop-up.
    void loadCommanderFragmentList();
    int addSpacerItem(int propsId);
    void showCommanderFragmentInfoLayer(CommanderInfoItem* cell);
    void onGotoInstance(engine::Node* sender, void* data);
    void onCloseCommanderFragmentInfoLayer(engine::Node* sender, void* data);
    void onConfirmExchangeCommander(engine::Node* sender, void* data);

    // Handlers.
    void onFirstKeyValueChanged(engine::Node* sender, void* data);
    void onClickDetailBnt(engine::Node* sender, void* data);
    void onStateChanged(engine::Node* sender, void* data);
    void onGotoDrawCommander(engine::Node* sender, void* data);
    void onDissMissAllCommonCommander(engine::Node* sender, void* data);
    void onDissComandAccept(engine::Node* sender, void* data);
    void onCommanderRemoved(engine::Object* object);
    void onRespCreateCommander(engine::Object* object);

    int getExchangePropsId() const { return m_exchangePropsId; }
    int getCommanderCount() const { return m_commanderCount; }
    int getEmptyCount() const { return m_emptyCount; }
    SScale9ButtonList* getList() const { return m_list; }
    engine::Node* getFragmentLayer() const { return m_fragmentLayer; }

private:
    void doAsynLoadCommanderList();
    void doSynchLoadCommanderList();
    void onAsynLoadCommander(float dt);
    // The summaries listed, in the controller's order.
    std::vector<MSG_RESP_COMMANDERBASEINFO_TEMP*> listedCommanders();
    void setUpSorter(class SortWithMultiKeyHelper& sorter) const;
    CommanderInfoItem* addEmptyCell();
    void rememberOffset();
    void restoreOffset();

    bool m_dataDirty = false;
    bool m_restorePending = false;
    float m_savedOffset = kNoOffset;
    int m_order = 0;
    EOPType m_opType = kOPBrowse;
    bool m_loaded = false;
    int m_exchangePropsId = -1;
    int m_commanderCount = 0;
    int m_emptyCount = 0;
    int m_nextIndex = 0;
    engine::ObjectArray* m_sortItems = nullptr;  // retained
    bool m_observing = false;

    SDialogBack* m_titleBar = nullptr;            // "1"
    engine::LabelTTF* m_countLabel = nullptr;     // "8"
    CMButton* m_sortButton = nullptr;             // "9/1"
    engine::LabelTTF* m_sortTip = nullptr;        // "9/2"
    SScale9ButtonList* m_list = nullptr;          // "11"
    engine::Node* m_fragmentLayer = nullptr;      // "12"
    SPopupDialog2* m_fragmentPopup = nullptr;     // "12" > "1"
    engine::Sprite* m_fragmentFrame = nullptr;    // "12" > "1" > "2/2"
    engine::Sprite* m_fragmentPhoto = nullptr;    // "12" > "1" > "2/3"
    engine::LabelTTF* m_fragmentCount = nullptr;  // "12" > "1" > "2/4"
    SScale9ButtonList* m_sourceList = nullptr;    // "12" > "1" > "2/5"
};
