// The first page of the commander detail dialog ("CommanderAttribPage.xml"):
// one owned commander's card "5/1" and name "5/2", skill name "9/1" and
// comment "9/2", the attribute chart "8" with its tip button "8/1", the gift
// list "7/1" with its tip button "7/2", the tip panels "106" (attributes) and
// "107" (gifts, rich labels "2/1".."2/4"), and the card-level section: nine
// stars "9/3/1".."9/3/9", the experience area "16" (crystal bar "16/1",
// card-level info button "16/2", crystal label "16/3"), the level-up area
// "17" with its button "17/1", and the card tip pop-up "108" (title "2/1",
// frame "2/2", photo "2/3", requirement "2/4", crystal sources "2/5").
//
// Each refresh asks the server for the commander's attributes (1532) and
// fills chart and gifts from the answer (1533). 1533 names no commander, so
// the page counts its requests and applies only the answer to the latest one;
// the count restarts when the page enters the scene. A level-up (1522) is
// answered by 1523, which acts only for the page's commander. Read-only (the
// default) hides the experience and level-up areas. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Common/Layout/SFileNode.h"

class CardStarItem;
class CMButton;
class CMScale9Button;
class CommanderAttribChart;
class CommanderMetaItem;
class RepeatProgressBar;
class RichTextLabel;
class SPopupDialog2;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CommanderAttribPage : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderAttribPage.xml";
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kWaitSeconds = 10.f;
    static constexpr int kStarCount = 9;
    static constexpr int kTopCardLevel = 8;
    static constexpr int kAttribRecordLength = 140;  // through the last rate
    static constexpr int kUnionRecordLength = 51;    // through the new experience

    // The crystal of a card type: item id (-1 none), bar front frame, name key ("" none).
    struct Crystal {
        int itemId;
        const char* frontFrame;
        const char* nameKey;
    };
    static Crystal crystalOf(int cardType);

    explicit CommanderAttribPage(int priority);
    ~CommanderAttribPage() override;

    bool initLayout() override;
    void updateData() override;
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    virtual void clearCacheData() { m_commanderId = -1; }

    void setCommanderId(long long id);
    long long getCommanderId() const { return m_commanderId; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // Card-level section.
    int getAvaCrystalNumber(int* itemId) const;
    void initCardLv(int level);
    void initCardExp(int experience);
    void updateCardLv(int level);
    void updateCardExp(int experience, int level);

    // Control callbacks.
    void onShowGiftTipDlg(engine::Node* sender, void* data);
    void onShowAtrtibTipDlg(engine::Node* sender, void* data);
    void cnClickCardLevelInfoBtn(engine::Node* sender, void* data);
    void onClickPromoteCardLvBtn(engine::Node* sender, void* data);
    void onGotoInstance(engine::Node* sender, void* data);

    // Notifications.
    void onRecvCommanderAttribs(engine::Object* object);
    void onRespUnionCard(engine::Object* object);

    int getCardType() const { return m_cardType; }
    int getCardExp() const { return m_cardExp; }
    int getCrystalsShown() const { return m_crystalsShown; }
    int getPendingRequests() const { return m_pendingRequests; }
    CommanderAttribChart* getChart() const { return m_chart; }
    CommanderMetaItem* getCard() const { return m_card; }
    SScale9ButtonList* getGiftList() const { return m_giftList; }
    SScale9ButtonList* getSourceList() const { return m_sourceList; }
    SPopupDialog2* getCardTip() const { return m_cardTip; }
    CMScale9Button* getLevelUpButton() const { return m_levelUpButton; }
    CMButton* getCardLevelInfoButton() const { return m_cardLevelInfoButton; }
    RepeatProgressBar* getCrystalBar() const { return m_crystalBar; }
    const std::vector<CardStarItem*>& getStars() const { return m_stars; }

private:
    void setHeaderInfo(long long id);
    void requestAttributes(bool withWaitBox);
    void loadAttributes(const unsigned char* record);
    void loadGiftValues(const unsigned char* record);
    void setGiftValue(char grade, const char* nameKey);
    void showGiftTipDlg();
    void showAttribTipDlg();
    void showCardLvUpTipDlg();
    void doCardLvUpAmimate(int level);
    void setTopLevelReached();
    int neededCrystals(int cardLevel) const;

    long long m_commanderId = -1;
    int m_cardType = 1;
    char m_giftGrades[8] = {};
    int m_crystalsShown = 0;
    int m_cardExp = 0;
    bool m_readOnly = true;
    int m_pendingRequests = 0;  // 1532 sent and not yet answered
    RichTextLabel* m_comment = nullptr;  // controls of the layout
    engine::LabelTTF* m_skillName = nullptr;
    CommanderMetaItem* m_card = nullptr;
    CommanderAttribChart* m_chart = nullptr;
    CMScale9Button* m_levelUpButton = nullptr;
    engine::Node* m_attribTip = nullptr;
    engine::Node* m_giftTip = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Node* m_expArea = nullptr;
    engine::Node* m_levelUpArea = nullptr;
    RepeatProgressBar* m_crystalBar = nullptr;
    engine::LabelTTF* m_crystalLabel = nullptr;
    SScale9ButtonList* m_giftList = nullptr;
    SPopupDialog2* m_cardTip = nullptr;
    engine::Sprite* m_tipFrame = nullptr;
    engine::Sprite* m_tipPhoto = nullptr;
    engine::LabelTTF* m_tipTitle = nullptr;
    engine::LabelTTF* m_tipRequirement = nullptr;
    SScale9ButtonList* m_sourceList = nullptr;
    CMButton* m_cardLevelInfoButton = nullptr;
    std::vector<CardStarItem*> m_stars;  // null where the layout has no star
};

class CommanderAttribPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
