// The commander card widget on "CommanderMetaItem.xml": one owned commander
// (by commander id; the widget fetches its summary and detail record) or one
// card (by card id, from the Commander table): photo in the type's frame,
// title, levels, card level, experience bar, type badge or gem count, masks,
// a detail button and a state button that heals (item 904) or revives
// (item 903) the commander, through the quick-pay box when the bag holds
// none.
//
// Setters store; the owner (or the setters that say so) marks the data
// dirty and updateData draws at the next draw. Entering the stage does not
// mark it dirty. The photo loads asynchronously: the widget holds one
// reference on itself until the load has set it. Observers: "2611" while a
// detail record is awaited, "1509" or "1511" while a revive or heal reply
// is; all three end when the widget leaves the stage. Main thread only.
#pragma once

#include <string>

#include "Common/Layout/SFileNode.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

class SButton;
class SProgressBar;
class SScale9Button;
namespace engine {
class Action;
class LabelTTF;
class Sprite;
class Texture;
}  // namespace engine

class CommanderMetaItem : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderMetaItem.xml";
    static constexpr int kHealPropsId = 904;
    static constexpr int kRevivePropsId = 903;
    static constexpr int kMaxExpLevel = 48;
    static constexpr float kCardLevelRightShift = 173.f;
    static const engine::Color3B kGrayLayerColor;      // (118, 118, 118)
    static const engine::Vec2 kDetailOutsidePosition;  // (79, 98)

    // Autoreleased.
    static CommanderMetaItem* create(int touchPriority);

    // --- what to show -----------------------------------------------------------------
    void setCommanderID(long long id);
    void setSkillID(int cardId);
    void setPhoto(const char* photo) { m_photo = photo ? photo : ""; }
    void setTitle(const char* title) { m_title = title ? title : ""; }
    void setExp(int exp) { m_exp = exp; }
    void setLevel(int level) { m_level = level; }
    void setCardLevel(int cardLevel) { m_cardLevel = cardLevel; }
    void setCommanderState(int state) { m_state = state; }
    // Asks the controller again for the commander's details.
    void updateCommanderInfo();
    void requestAttribInfo() { setupCommanderAttribs(true); }
    void onRevcAttribInfo(engine::Object* object);
    void setupCommanderAttribs(bool requestIfMissing);

    // --- which parts to show ------------------------------------------------------------
    void setTypeIconNodeVisible(bool visible);
    void setGemsNumNodeVisible(bool visible) { m_gemShown = visible; }
    void setCardLevelNodeVisible(bool visible);
    void setDetailBtnVisible(bool visible);
    void setExpNodeVisible(bool visible);
    void setStateBtnVisible(bool visible);
    void setNameBackgroundVisible(bool visible) { m_nameBackgroundShown = visible; }
    void setPhotoTouchable(bool touchable);
    void setStateTouchable(bool touchable);
    void setLevelShowOnTopLeft(bool on);
    void setLevelShowOnBottomRight(bool on);
    void setTitleNodeVisible(bool visible) { m_titleShown = visible; }
    void setTitleNodeOnBottom(bool bottom) { m_titleAtBottom = bottom; }
    void setDetailInPhotoFrame(bool inFrame) { m_detailInFrame = inFrame; }
    void setCardLvNodeOnRight(bool right) { m_cardLevelOnRight = right; }
    void setAvailableMaskNodeVisible(bool visible);
    void setGrayLayerMaskVisible(bool visible);
    void setCommanderGray(bool gray);

    // --- other operations -----------------------------------------------------------------
    void setTipString(const char* tip);
    void setDetailCallback(engine::Object* target, engine::CallNDFn fn);
    void setClickItemCallback(engine::Object* target, engine::CallNDFn fn);
    void setStateChangedCallback(engine::Object* target, engine::CallNDFn fn);
    // Null shows "NullFrame.png". The action runs on the mask now, or once the
    // layout is there (held until then).
    void setMaskFrame(const char* frame, engine::Action* action);
    void setImage(engine::Sprite* sprite, const char* name);
    void setImage(SButton* button, const char* name);

    int getType() const { return m_cardType; }
    const std::string& getName() const { return m_title; }
    const std::string& getPhoto() const { return m_photo; }
    long long getCommanderID() const { return m_commanderId; }
    int getCardLevel() const { return m_cardLevel; }
    int getSkillID() const { return m_cardId; }
    int getLevel() const { return m_level; }
    int getExp() const { return m_exp; }
    int getCommanderState() const { return m_state; }
    const std::string& getMaskFrame() const { return m_maskFrame; }
    const std::string& getTipString() const { return m_tip; }
    bool isCommanderGray() const { return m_gray; }
    bool isGrayLayerMaskVisible() const { return m_grayLayer; }
    bool isExpNodeVisible() const { return m_expShown; }
    bool isLevelShowOnTopLeft() const { return m_levelTopLeft; }
    bool isLevelShowOnBottomRight() const { return m_levelBottomRight; }
    bool isPhotoTouchable() const { return m_photoTouchable; }
    SScale9Button* getPhotoFrameBtn() const { return m_cardButton; }

    // --- handlers -------------------------------------------------------------------------------
    void onCmnderStateBtnClicked(engine::Node* node, void* data);
    void quickUseProps(int propsId, const char* text);
    void quickUseCard(int propsId, int count);
    void onQuickUseCardFinishd(engine::Node* node, void* data);
    void onRespReliveCommander(engine::Object* object);
    void onRespResumeCommander(engine::Object* object);
    void notifyCmnderStateChanged(engine::Node* node, void* data);
    void loadPhotoFrameCallback(engine::Object* object);
    void loadPhotoCallback(engine::Object* object);

    bool initLayout() override;
    void updateData() override;
    void onEnter() override;
    void onExit() override;

private:
    struct Callback {
        engine::WeakRef<engine::Object> target;
        engine::CallNDFn fn = nullptr;
        void run(engine::Node* node, void* data) const;
    };

    explicit CommanderMetaItem(int touchPriority);
    ~CommanderMetaItem() override;
    void onDetailClicked(engine::Node* node, void* data);
    void onCardClicked(engine::Node* node, void* data);
    void onStateReply(int replyId);
    void showMask();

    Callback m_detailCallback;
    Callback m_stateChangedCallback;
    Callback m_clickCallback;
    long long m_commanderId = -1;
    int m_cardId = -1;
    int m_cardType = 1;
    int m_state = 0;
    int m_level = -1;
    int m_cardLevel = -1;
    int m_exp = 0;
    bool m_photoTouchable = false;
    bool m_stateTouchable = true;
    std::string m_title;
    std::string m_photo;
    std::string m_tip;
    engine::Vec2 m_detailHome;
    bool m_typeBadgeShown = false;
    bool m_cardLevelShown = true;
    bool m_detailShown = false;
    bool m_expShown = false;
    bool m_stateShown = false;
    bool m_nameBackgroundShown = true;
    bool m_titleShown = true;
    bool m_levelTopLeft = false;
    bool m_levelBottomRight = true;
    bool m_gemShown = false;
    bool m_titleAtBottom = true;
    bool m_detailInFrame = true;
    bool m_gray = false;
    bool m_cardLevelOnRight = false;
    bool m_availableMaskShown = false;
    bool m_grayLayer = false;
    std::string m_maskFrame;
    engine::Vec2 m_cardLevelHome;
    engine::Action* m_pendingMaskAction = nullptr;  // retained

    // Controls of the layout.
    engine::LabelTTF* m_topTitle = nullptr;          // "1"
    engine::LabelTTF* m_bottomTitle = nullptr;       // "6"
    engine::LabelTTF* m_topLeftLevel = nullptr;      // "5"
    SScale9Button* m_cardButton = nullptr;           // "2"
    engine::Sprite* m_typeFrame = nullptr;           // "2/0"
    engine::Sprite* m_photoSprite = nullptr;         // "2/7"
    engine::Node* m_cardLevelBadge = nullptr;        // "2/2"
    engine::LabelTTF* m_cardLevelLabel = nullptr;    // "2/2/1"
    SButton* m_stateButton = nullptr;                // "2/5"
    SButton* m_detailButton = nullptr;               // "2/6"
    engine::LabelTTF* m_gemLabel = nullptr;          // "2/8"
    engine::LabelTTF* m_bottomRightLevel = nullptr;  // "2/9"
    engine::Sprite* m_mask = nullptr;                // "2/10"
    engine::Sprite* m_typeBadge = nullptr;           // "2/11"
    engine::LabelTTF* m_typeBadgeLabel = nullptr;    // "2/11/1"
    engine::Node* m_availableMask = nullptr;         // "2/12"
    engine::LabelTTF* m_emptyLabel = nullptr;        // "2/13"
    engine::Node* m_expGroup = nullptr;              // "4"
    engine::LabelTTF* m_expLevel = nullptr;          // "4/1"
    SProgressBar* m_expBar = nullptr;                // "4/2"
};
