// The lottery award box: the prizes of a lucky draw (1083, against the prize
// board kept by the lottery controller), revealed one cell at a time in list
// "7", or one prize shown large ("11/3", name "12"), with a turning light and
// two rings for a grade-7 prize; in its second form one single reward, whose
// icon may fly to a node of the caller's screen when the box closes.
//
// One box, a child of the HUD at z 400, layout "SLotteryAwardBox.xml" at
// priority -200. In the HUD's open pop-up list from opening until it closes;
// closes on a touch outside "21", a tap on "22", the back key, or by itself
// after the close delay (whole seconds; 0 or less waits for the player).
// Opens with sound 60, closes with sound 0. Main thread only.
#pragma once

#include <string>

#include "Common/Layout/SFileNode.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"
#include "engine/Object.h"

class SIconItemBig;

class SLotteryAwardBox : public SFileNode, public IPopopDialogProtocol {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 400;
    static constexpr int kOpenSound = 60;   // "EAward"
    static constexpr int kCloseSound = 0;   // "audio_close"
    static constexpr int kPopupSound = 30;  // "EPopup", the single reward
    static constexpr int kTopGrade = 7;
    static constexpr int kMaxPrizes = 10;
    static constexpr int kMaxSlots = 20;
    static constexpr float kFlySeconds = 0.4f;

    // One prize as the box shows it: a resource number (kind 2) or an item
    // (kind 0, props id); `cardCount` is a card's count on the large icon.
    struct Prize {
        int kind = 0;
        int id = 0;
        int count = 0;
        int cardCount = 0;
        bool card = false;
        int commander = 0;  // of a card
        int grade = 0;
    };

    // A draw result (1083); the record is read within its length.
    static void show(const unsigned char* result, int length, float delay, engine::Object* target,
                     engine::CallNDFn callback);
    // One reward (id and kind as SIconItem::setInfo takes them; count -1 hides it).
    static void show(const char* title, int64_t id, int kind, int count, float delay, engine::Object* target,
                     engine::CallNDFn callback, engine::Node* flyTo);
    static SLotteryAwardBox* getInstance();

    // The prize one board slot gives; false when it gives none. `slot` is
    // the 74-byte board entry (grade byte, then the box info).
    static bool prizeOfSlot(const unsigned char* slot, int length, Prize& prize);

    void closeDialog() override;
    bool initLayout() override;

    bool isOpen() const { return m_open; }
    bool isSingle() const { return m_single; }
    bool isBig() const { return m_big; }
    int getCloseDelay() const { return m_closeDelay; }

private:
    struct Callback {
        engine::WeakRef<engine::Object> target;
        engine::CallNDFn fn = nullptr;
        bool isSet() const { return target.get() != nullptr && fn != nullptr; }
    };

    SLotteryAwardBox();
    ~SLotteryAwardBox() override;

    static SLotteryAwardBox* createInstance();
    void setInfo(const unsigned char* result, int length, float delay, engine::Object* target,
                 engine::CallNDFn callback);
    void setInfo(const char* title, int64_t id, int kind, int count, float delay, engine::Object* target,
                 engine::CallNDFn callback, engine::Node* flyTo);
    void clearButtons();
    void doShowAnimate();
    void runLargePrizeAnimation();
    void runTopGradeAnimation();
    void scheduleClose();
    void startReveal();
    void revealCell(int tag);
    void onCellShown(engine::Node* cell);
    void setListTouch(bool on);
    void onAutoCloseAwardPanel(engine::Node* node, void* data);
    void onLeftBtnCLicked(engine::Node* node, void* data);
    void onRightBtnCLicked(engine::Node* node, void* data);
    void onCloseTapped(engine::Node* node, void* data);

    int m_closeDelay = -1;
    bool m_autoClose = false;
    bool m_single = false;
    bool m_big = false;
    bool m_open = false;
    Callback m_close;
    Callback m_left;
    Callback m_right;
    engine::WeakRef<engine::Node> m_flyTo;
    SIconItemBig* m_bigIcon = nullptr;  // "11/3", of the layout
};
