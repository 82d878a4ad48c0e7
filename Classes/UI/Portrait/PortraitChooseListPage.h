// The portrait chooser (layout "PortraitChooseListPage.xml", touch priority
// -77, dialog type 77, or a pop-up child of a node): a grid of the
// HeadPortrait table's portraits in the list "2/3" inside the pop-up frame
// "2". Owned portraits are worn with one tap (request 1924); a priced one
// opens the buy panel "5", whose confirmation buys it with the same request
// when the player's credits cover the price, else offers the mall's top-up
// page. Every load asks which portraits are owned (1922, answered by 1923).
// A successful 1925 stores the worn portrait in the role record, posts 2640
// and closes the page; a failed one shows a toast.
// Main thread only.
#pragma once

#include <map>

#include "UI/Dialog/SDialogBase.h"

class CMButton;
class PortraitChooseItem;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class PortraitChooseListPage : public SDialogBase {
public:
    static constexpr int kDialogType = 77;
    static constexpr int kPriority = -77;
    static constexpr int kPopUpZOrder = 60;
    static constexpr int kCellGap = 25;
    static constexpr int kRowGap = 15;
    static constexpr float kNoSavedOffset = 9998999.f;

    PortraitChooseListPage();
    ~PortraitChooseListPage() override;

    // The page shown as a pop-up; null when none.
    static PortraitChooseListPage* getPopUpPage();

    void onEnter() override;
    void onExit() override;
    void afterInit() override;

    void loadHeadPortraitList();
    void loadQELHeadPortaiList();
    void loadGoogleHeadPortaiList() {}
    void addHeaditem(int headId, int credit, const char* photo);
    void updateHeadItemPos(int index, PortraitChooseItem* item);
    void onHeadItemClicked(engine::Node* sender, void* data);
    void onCancelBuyHead(engine::Node* sender, void* data);
    void onConfirmBuyHead(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(void* code);
    void onCloseDialog(engine::Node* sender, void* data);
    void onSetQELCurrHead();
    void onRespActivateHeadPortrait(engine::Object* object);
    void onRespSetHeadPortrait(engine::Object* object);
    void onPopTouchLayer(engine::Node*, void*) {}

    PortraitChooseItem* getItem(int headId) const;
    size_t itemCount() const { return m_items.size(); }
    int getSelectedHeadId() const { return m_selectedHeadId; }
    int getListKind() const { return m_listKind; }
    SScale9ButtonList* getList() const { return m_list; }
    engine::Node* getBuyPanel() const { return m_buyPanel; }

private:
    void clearItems();

    std::map<int, PortraitChooseItem*> m_items;  // one reference each
    float m_savedOffset = kNoSavedOffset;
    int m_listKind = 0;
    int m_selectedHeadId = -1;
    SScale9ButtonList* m_list = nullptr;  // controls of the layout
    engine::Node* m_buyPanel = nullptr;
    engine::Sprite* m_panelIcon = nullptr;
    engine::LabelTTF* m_panelPrice = nullptr;
    engine::LabelTTF* m_panelCredit = nullptr;
};

// Opens the chooser as a pop-up child of `parent` at z 60, centred on the
// window; nothing when one is open or `parent` is null.
void PortraitChooseListPage_PopUp(engine::Node* parent);
