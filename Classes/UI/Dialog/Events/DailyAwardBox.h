// The daily award box: what the player has just received from a daily chest
// or a quest, as award cells and a summary line, with an opening burst. It
// closes by itself 3 s after it entered the scene, on a touch outside its
// pop-up layer "3", or with the back key (through the HUD's pop-up list).
// At most one box is open; each show builds a new one on the caller's node
// (z 200, at the window's centre) and every close removes it and leaves the
// HUD's pop-up list. Layout "DailAwardBox.xml", priority -77. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"

class SScale9ButtonList;

#pragma pack(push, 1)
// One item award: props id (-1 none) and count.
struct PropsAward {
    int32_t propsId = -1;
    int32_t count = 0;
};
#pragma pack(pop)
static_assert(sizeof(PropsAward) == 8, "PropsAward");

class DailyAwardBox : public SDialogBase, public IPopopDialogProtocol {
public:
    static constexpr int kPriority = -77;
    static constexpr int kZOrder = 200;
    static constexpr int kMaxAmounts = 8;
    static constexpr int kMaxItems = 10;
    static constexpr float kShowSeconds = 3.f;
    static constexpr float kBarOffset = 155.f;

    // Builds, fills and adds the box; null (nothing shown) when a box is
    // open or the parent is null.
    static DailyAwardBox* popUp(engine::Node* parent, int awardId, const int* amounts, int amountCount,
                                const PropsAward* items, int itemCount);
    // The open box, null when none.
    static DailyAwardBox* getOpenBox();

    // Fills a box: a DailyAward row (award id 0 or more), or the amounts and
    // items given (held to 8 and 10; a negative count is 0).
    bool initWith(int awardId, const int* amounts, int amountCount, const PropsAward* items, int itemCount);

    void onEnter() override;
    // Removes the box at once (its timers stop with it); with no open box,
    // closes the HUD's current dialog.
    void closeDialog() override;
    // The close with its animation; a second call while closing is ignored.
    void onCloseDialog(engine::Node* sender, void* data);
    bool isClosing() const { return m_closing; }

    int getAwardId() const { return m_awardId; }
    int getResourceKinds() const { return m_resourceKinds; }
    int getAmount(int index) const { return index >= 0 && index < kMaxAmounts ? m_amounts[index] : 0; }
    int getItemCount() const { return m_itemCount; }

private:
    DailyAwardBox();
    ~DailyAwardBox() override;

    void loadInfo();
    void addCell(engine::Node* cell);
    void doShowAnimate();
    void _hide();
    void _showSp(float dt);
    void _hideSp(float dt);
    void _delayColse(float dt);
    void _closeTimer(float dt);

    int m_awardId = -1;
    int m_resourceKinds = 0;
    int m_amounts[kMaxAmounts] = {};
    PropsAward m_items[kMaxItems];
    int m_itemCount = 0;
    int m_speed = 1;
    bool m_closing = false;
    int m_cellCount = 0;
    SScale9ButtonList* m_list = nullptr;  // layout node
};

// Each form does nothing when a box is open or the parent is null.
void DailyAwardBox_PopUp(engine::Node* parent, int awardId);
void DailyAwardBox_PopUp(engine::Node* parent, const int* amounts, int amountCount, const PropsAward* items,
                         int itemCount);
void DailyAwardBox_PopUp(engine::Node* parent, const int* amounts, int amountCount, int propsId, int count);
bool DailyAwardBox_IsClosed();
