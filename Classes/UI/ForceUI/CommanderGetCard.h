// The card draw page ("CommanderCardBuy.xml"), the layout element
// "CommanderGetCard" of the recruit dialog: one draw (free once the
// countdown has run out) or three draws for credits at the valid discount,
// the countdown to the next free draw, credits, honour and the four crystal
// counts (items 2001 to 2004, labels "8/3", "8/4", "8/5", "8/20").
//
// The draw panel "5" holds the draw buttons "1" and "2" with their prices
// "1/1" and "2/1", the free label "9" and the discount panel "10". A draw
// sends 1500 and shows the result panel "4" with the slots "4", "5", "6"
// (CommanderCardBuyItem), its free label "9" and the footer "7" with the
// again button "7/1". The result 1519 turns the slots over; a duplicate card
// flies its crystal ("9", "10", "11" with the flashes "12", "13", "14") to
// the crystal icon "8/%d" (props id - 1993), whose count then counts up.
//
// Observes 1519, 2601, 2665 and 2666 only while shown. s_bHandling is set
// from the request until its result is claimed. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class CommanderCardBuyItem;
class CommanderReruitFrame;
class RichTextLabel;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CommanderGetCard : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderCardBuy.xml";
    static constexpr int kGuideOnce = 61;
    static constexpr int kFirstCrystal = 2001;
    static constexpr int kCrystalKinds = 4;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kRefuseSound = 43;
    static constexpr int kDrawSound = 46;
    static constexpr int kResultLength = 43;  // through the next-free seconds
    enum { kModeNone = 0, kModeOnce = 1, kModeTriple = 3 };

    static bool s_bHandling;

    // Null when it cannot be built.
    static CommanderGetCard* create(int priority);
    explicit CommanderGetCard(int priority);
    ~CommanderGetCard() override;

    void setParentFrame(CommanderReruitFrame* frame) { m_parentFrame = frame; }
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    bool initLayout() override;
    void updateData() override;
    virtual void clearCacheData();

    void refresh();
    void clear(bool withCrystals);

    // Signed credits of the resource record.
    static int getCredit();
    // The price of a mode (-1 the current one) at the valid discount, taken up.
    int getNeedMalls(int mode);
    bool isFreeDraw();
    bool checkMallpoint();
    void doClickMallBtn();
    void claimCard();

    std::string getResultTipString(int cardId, int crystals);
    std::string getCommanderName(int cardId);
    int convertTypeToCrystal(int type);

    void updateCreditDisplay(bool animate, bool withCrystals);
    void startUpdateCrystalNumAnimate();
    void updateDiscountInfo();

    void startCountDownRecuitTime();
    void stopCountDownRecuitTime();
    void updateNextRecruitTime(float dt);
    void updateFreeTimesLab(int unused);

    // Control callbacks.
    void onOnceBuyClicked(engine::Node* sender, void* data);
    void onTripleBuyClicked(engine::Node* sender, void* data);
    void onMallBtnClick(engine::Node* sender, void* data);
    void onDetailBtnClicked(engine::Node* sender, void* slot);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);

    // Slot callbacks.
    void startChangeToCrystal1Animate();
    void startChangeToCrystal2Animate();
    void startChangeToCrystal3Animate();
    void onCardShownCallback();
    void onClaimAnimateFinished();

    // "1519", "2601", "2665", "2666".
    void onRecvBuyResult(engine::Object* object);
    void onRecv_CLIENT_CHANGE_PLAYER_RESOURCE_INFO(engine::Object* object);
    void onRecv_CLIENT_COMMANDER_DRAW_DISCOUNT_NUM_CHANGED(engine::Object* object);
    void onRecv_CLIENT_COMMANDER_DRAW_DISCOUNT_STATUS_CHANGED(engine::Object* object);

    void startChangeToCrystalAnimate(int index, engine::Sprite* sprite, engine::Node* flash);
    void doMoveAction(const engine::Vec2& start, const engine::Vec2& end, engine::Sprite* sprite,
                      engine::Node* flash, engine::Action* callback);
    engine::Vec2 getAnimatePoint(engine::Node* target, engine::Node* sprite);
    void stopChangeToCrystalAnimate();

    int getDrawMode() const { return m_drawMode; }
    int getFreeSeconds() const { return m_freeSeconds; }
    CommanderCardBuyItem* getSlot(int key) const;
    const std::vector<int>& getSlotCrystals() const { return m_slotCrystals; }
    CMScale9Button* getAgainButton() const { return m_againButton; }
    engine::Node* getDrawPanel() const { return m_drawPanel; }
    engine::Node* getResultPanel() const { return m_resultPanel; }
    engine::LabelTTF* getDrawFreeLabel() const { return m_drawFreeLabel; }
    engine::LabelTTF* getResultFreeLabel() const { return m_resultFreeLabel; }
    engine::LabelTTF* getCrystalLabel(int index) const;
    engine::Sprite* getFlyingCrystal(int index) const;

private:
    void observe(bool on);
    void drawClicked(int mode);
    int crystalCount(int propsId) const;
    void showFreeText(engine::LabelTTF* label);

    std::map<int, CommanderCardBuyItem*> m_slots;
    engine::LabelTTF* m_creditLabel = nullptr;
    engine::LabelTTF* m_honourLabel = nullptr;
    engine::LabelTTF* m_crystalLabels[kCrystalKinds] = {};
    CMScale9Button* m_againButton = nullptr;
    engine::LabelTTF* m_activeFreeLabel = nullptr;
    engine::LabelTTF* m_drawFreeLabel = nullptr;
    engine::LabelTTF* m_resultFreeLabel = nullptr;
    engine::Node* m_drawPanel = nullptr;
    engine::Node* m_resultPanel = nullptr;
    engine::LabelTTF* m_singlePrice = nullptr;
    engine::LabelTTF* m_triplePrice = nullptr;
    RichTextLabel* m_againLabel = nullptr;
    engine::Sprite* m_flying[3] = {};
    engine::Node* m_flashes[3] = {};
    engine::Node* m_discountPanel = nullptr;
    engine::LabelTTF* m_discountLabel = nullptr;
    int m_shownHonour = 0;
    int m_shownCredits = 0;
    int m_shownCrystals[kCrystalKinds] = {};
    CommanderReruitFrame* m_parentFrame = nullptr;
    int m_drawMode = kModeNone;
    int m_freeSeconds = 0;
    std::vector<int> m_slotCrystals;
    std::vector<engine::Vec2> m_startPoints;
};

class CommanderGetCardFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
