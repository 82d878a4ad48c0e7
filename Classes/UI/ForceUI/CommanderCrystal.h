// The crystal union page ("CommanderCrystal.xml"), the layout element
// "CommanderCrystal" (registered by this file's own registrar): crystals of
// one kind (items 2001 to 2004) united into one of the next kind, once or
// five times, for funds.
//
// Controls: source and target icons "1/1" and "1/2" (`SIconItemBig`, the
// source count "1/1/1"), their names "1/3" and "1/4", the kind list "6"
// (rows tagged 0 to 3, each with "1/0/1" and "1/1/1" counts and the crystal
// icon "1/2"), the union buttons "2/1/1" and "2/1/2" with their prices
// "2/1/1/1" and "2/1/2/1", the flash "5/2" and "5/3", the fly layer "7"
// and the where-to-get pop-up "108" (icon "2/2", name "2/1", count "2/4",
// sources "2/5").
//
// The costs come from SysParam row 3 on every stage entry. A union sends
// 10001 and waits for nothing; the answer 10002 is applied to the bag by
// the props controller (which observes it from login on, ahead of any
// page), so this page only shows it: the count it had is what is owned now
// plus what the union spent. Main thread only.
#pragma once

#include <map>

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class RichTextLabel;
class SIconItem;
class SIconItemBig;
class SPopupDialog2;
class SScale9ButtonList;
class SScale9RadioButtonList;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

struct CrystalUnionOnceCost {
    int targetId = 0;
    int spent = 0;
    int price = 0;
};
struct CrystalUnionFiveCost {
    int targetId = 0;
    int spent = 0;
    int price = 0;
};

class CommanderCrystal : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderCrystal.xml";
    static constexpr int kFirstCrystal = 2001;
    static constexpr int kCrystalKinds = 4;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kUnionSound = 48;
    static constexpr int kAnswerLength = 16;

    explicit CommanderCrystal(int priority);
    ~CommanderCrystal() override;

    bool initLayout() override;
    void updateData() override {}
    void onShow() override;
    void onEnter() override;
    void onExit() override;

    // Control callbacks.
    void onTypeClick(engine::Node* row, void* data);
    void onOnceUnionClick(engine::Node* sender, void* data);
    void onFiveUnionClick(engine::Node* sender, void* data);
    void onGotoInstance(engine::Node* row, void* data);
    void onConfirmUnionCrystal(engine::Node* sender, void* data);
    // "10002".
    void on_MSG_RESP_UNIONCRYSTA(engine::Object* object);

    void setCrystalNumLabel(int crystalId, int delta);
    void refreshAllLabel();
    void refreshLabelByPropsId(int crystalId, int count);
    // The count as text, kept as the row's shown count; below 0 the owned one.
    std::string getPropsName(int crystalId, int count);
    // First count of the bag entry, 0 without one.
    static int getPropsCount(int crystalId);
    static std::string getCrystalNameByPropsId(int crystalId);
    // Effect frame of the target's card type (crystal id - 1999).
    std::string getAffectFrameName(const std::string& name) const;

    int getSourceId() const { return m_sourceId; }
    int getTargetId() const { return m_targetId; }
    int getAmount() const { return m_amount; }
    int getShownCount(int crystalId) const;
    const std::map<int, CrystalUnionOnceCost>& getOnceCosts() const { return m_onceCosts; }
    const std::map<int, CrystalUnionFiveCost>& getFiveCosts() const { return m_fiveCosts; }
    CMScale9Button* getOnceButton() const { return m_onceButton; }
    CMScale9Button* getFiveButton() const { return m_fiveButton; }
    SPopupDialog2* getTip() const { return m_tip; }
    SScale9ButtonList* getTipSources() const { return m_tipSources; }
    engine::Node* getFlyLayer() const { return m_flyLayer; }

private:
    void readCosts();
    void onUnionClick(CMScale9Button* button, int amount, int price);
    void showCrystalTipDlg();
    void onShowCrystalAnimation();
    void showCrystalFlyAmiation(int crystalId, int count);
    engine::Action* getCrystalPathFun(const engine::Vec2& start, const engine::Vec2& destination);
    void removeCrystalAnimation(engine::Node* sprite);
    void showPair();
    engine::Node* kindRow(int tag) const;
    int onceSpent() const;
    int fiveSpent() const;

    SIconItemBig* m_sourceIcon = nullptr;
    SIconItemBig* m_targetIcon = nullptr;
    engine::LabelTTF* m_sourceName = nullptr;
    engine::LabelTTF* m_targetName = nullptr;
    RichTextLabel* m_sourceCount = nullptr;
    SScale9RadioButtonList* m_kindList = nullptr;
    CMScale9Button* m_onceButton = nullptr;
    CMScale9Button* m_fiveButton = nullptr;
    RichTextLabel* m_oncePrice = nullptr;
    RichTextLabel* m_fivePrice = nullptr;
    SPopupDialog2* m_tip = nullptr;
    SIconItem* m_tipIcon = nullptr;
    engine::LabelTTF* m_tipName = nullptr;
    engine::LabelTTF* m_tipCount = nullptr;
    SScale9ButtonList* m_tipSources = nullptr;
    engine::Node* m_flyLayer = nullptr;
    engine::Sprite* m_unionFlash = nullptr;
    engine::Node* m_unionGlow = nullptr;
    int m_sourceId = kFirstCrystal;
    int m_targetId = kFirstCrystal + 1;
    int m_amount = 1;
    int m_shownCounts[kCrystalKinds] = {};
    std::map<int, CrystalUnionOnceCost> m_onceCosts;
    std::map<int, CrystalUnionFiveCost> m_fiveCosts;
};

class CommanderCrystalFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
