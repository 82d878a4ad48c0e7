// The lucky-draw page of the activities dialog ("SLotteryDialog.xml", element
// "SLotteryDialog" through SLotteryDialogFactory): twelve prize cards under
// "32" filled from the lottery list (cards 1, 4, 7 and 10 take big prizes),
// the credits "20/1", the free draw "34/1" with its countdown, ten draws
// "33/1", a refresh of the list "31/1" and the record panel "36" ("35/1").
//
// A draw sends 1082 and runs a light along the cards; the answer 1083 names
// the target and the light slows down and stops there after at least 3 s and
// one lap, a single draw then plays the card's prize animation and the
// lottery award box shows the prizes. A refused answer, one without prizes
// or one whose first prize is on no card ends the draw at once, as does
// hiding the page. Main thread only.
#pragma once

#include <cstdint>

#include "Common/Layout/SFileNode.h"
#include "DataCtrl/ShopRecords.h"
#include "engine/Clock.h"

class CMScale9Button;
class SLotteryItem;
class SPopupDialog2;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
}

class SLotteryDialog : public SFileNode {
public:
    enum enLotteryType { kNone = -1, kFree = 0, kPaid = 1, kTen = 2 };
    enum { kCards = 12, kPerDay = 5, kBigPrize = 7, kOrdinaryPrize = 6 };

    explicit SLotteryDialog(int priority);
    ~SLotteryDialog() override;

    void onEnter() override;
    void onExit() override;
    bool initLayout() override;
    void updateData() override;
    void onShow() override;
    void onHide() override;

    // Button callbacks.
    void onClickIcon(engine::Node* node, void* data);
    void onClickDrawTen(engine::Node* node, void* data);
    void onClickRefresh(engine::Node* node, void* data);
    void onViewRecord(engine::Node* node, void* data);
    void onCloseRecordPanel(engine::Node* node, void* data);
    void onBuyTimeConfirm(engine::Node* node, void* data);
    void onMallMsgBoxAccept(engine::Node* node, void* data);

    // Observers.
    void onMessage(engine::Object* object);
    void onRespLootRefresh(engine::Object* object);
    void onRespLootInfoLottery(engine::Object* object);
    void onRespLotteryBroadcast(engine::Object* object);

    void updateDrawEffect(float dt);
    void updateTimer(float dt);
    void startTimer();
    void stopTimer();
    void setNeedTime(int seconds);
    void setRestTimes(int used);
    void updateCreditLabel();
    void updateLuckTimeLabel();
    void setLuckTimeLabel(int seconds, int left, int perDay);
    void toResetStatus();
    void loadLotteryBroadcastList();

    bool isDrawing() const { return m_drawing; }
    bool isStopped() const { return m_stopped; }
    bool isAnswerArrived() const { return m_answerArrived; }
    bool isSlowing() const { return m_slowing; }
    int getLitCard() const { return m_lit; }
    int getTargetCard() const { return m_target; }
    int getLaps() const { return m_laps; }
    int getRestTimes() const { return m_restTimes; }
    int getRemaining() const { return m_remaining; }
    int getPurchaseKind() const { return m_purchaseKind; }
    SLotteryItem* getCard(int n);
    // The prize a lottery entry shows on its card (id, kind, count).
    static void prizeOf(const LOOTINFO_TEMP& entry, long long& id, int& kind, int& count);

private:
    bool isCanTouch();
    bool prepareLuckyDraw();
    void doLuckyDraw(int type);
    void startDraw();
    void endDraw();
    void showCreditWarning(int kind);
    void buyBotteryTimes();
    void setBoxsTouchEnabled(bool enabled);
    void observe(bool on);
    int entryClass(int index) const;

    MSG_RESP_GAINLOTTERY m_answer;
    int m_pending = kNone;
    int m_coolDown = 7200;
    int m_remaining = 7200;
    engine::Clock::TimeOfDay m_start;
    int m_restTimes = kPerDay;
    int m_perDay = kPerDay;
    int m_priceOne = 0;
    int m_priceTen = 0;
    int m_priceRefresh = 0;
    int m_lit = -1;
    float m_delay = 0.f;
    float m_elapsed = 0.f;
    bool m_slowing = false;
    int m_target = 1;
    engine::LabelTTF* m_credits = nullptr;  // controls of the layout
    CMScale9Button* m_drawOne = nullptr;
    engine::LabelTTF* m_freeLeft = nullptr;
    engine::Node* m_freeNow = nullptr;
    engine::LabelTTF* m_countdown = nullptr;
    engine::Node* m_noneLeft = nullptr;
    engine::Node* m_priceGroup = nullptr;
    engine::LabelTTF* m_priceOneLabel = nullptr;
    CMScale9Button* m_drawTen = nullptr;
    engine::LabelTTF* m_priceTenLabel = nullptr;
    CMScale9Button* m_refresh = nullptr;
    engine::LabelTTF* m_priceRefreshLabel = nullptr;
    CMScale9Button* m_record = nullptr;
    engine::Node* m_cards = nullptr;
    SPopupDialog2* m_recordPanel = nullptr;
    SScale9ButtonList* m_othersList = nullptr;
    SScale9ButtonList* m_ownList = nullptr;
    SLotteryItem* m_litCard = nullptr;
    bool m_drawing = false;
    bool m_stopped = true;
    bool m_answerArrived = false;
    int m_purchaseKind = 0;
    int m_laps = 0;
};
