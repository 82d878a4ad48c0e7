// One card of the commander draw ("CommanderCardBuyItem.xml", 214 x 364):
// face down with the prepare effect "1/1", the card face "2" (type frame
// "2/1", portrait "2/2", type icon "2/3", name "2/4", card level "2/5",
// detail button "2/11", skill name "2/12"), the buy buttons "3" and "8",
// the price or claimed text "4" and the effect sprites of the claim ("5",
// "6", "7", "9", "10", "11/1", "11/2/1", "14", "15", "16", "17", "51", "61").
//
// The card-draw page drives it: reset, setPropsID, setCardLevel, then
// flipCard(true) plays the claim (the crystal variant when the card was
// turned into crystals) and fires the handlers registered on the slot. A
// handler is a target and a member function; the target is held weakly and
// the handlers stay registered across reset. Sends nothing, observes
// nothing. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class BaseAnimate;
class RichTextLabel;
class SScale9Button;
class SScale9ButtonList;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CommanderCardBuyItem : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderCardBuyItem.xml";
    static constexpr int kStateIdle = -1;
    static constexpr int kStateAnimating = 1;

    // Null when the layout cannot be loaded.
    static CommanderCardBuyItem* create(int priority);
    explicit CommanderCardBuyItem(int priority);
    ~CommanderCardBuyItem() override;

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;

    void setPropsID(int cardId);
    int getSkillID() const { return m_cardId; }
    void setCommanderId(long long id) { m_commanderId = id; }
    long long getCommanderId() const { return m_commanderId; }
    void setCardLevel(int level);
    int getCardLevel() const { return m_cardLevel; }
    int getCardType() const { return m_cardType; }
    void setClamed();
    bool isClamed() const { return m_claimed; }
    void setNeedMalls(int price);
    int getNeedMalls() const { return m_mallPrice; }
    void setButtonText(const char* text);
    void setTouchable(bool on);
    void setShouldPlayChangeToCrystalAnimat(bool on) { m_playCrystalChange = on; }
    bool getShouldPlayChangeToCrystalAnimat() const { return m_playCrystalChange; }
    int getAnimationState() const { return m_state; }

    void reset();
    void flipCard(bool claim);

    void setMallBtnClickCallback(engine::Object* target, engine::CallNDFn fn);
    void setDetailBtnClickCallback(engine::Object* target, engine::CallNDFn fn);
    void setFlipAnimateFinishedCallback(engine::Object* target, engine::CallFn fn);
    void setClaimAnimateFinishedCallback(engine::Object* target, engine::CallFn fn);
    void setCardShowCallback(engine::Object* target, engine::CallFn fn);
    void setCrystalShowCallback(engine::Object* target, engine::CallFn fn);

    // Effect frame of the card type: "<name>_g", "_b", "_r", "_y" for 2 to 5, else the name.
    std::string getAffectFrameName(const std::string& name) const;
    BaseAnimate* getWaitingEffect() const;

    void onMallBtnClicked(engine::Node* sender, void* data);
    void onDetailBtnClicked(engine::Node* sender, void* data);
    void onCliamAnimateFinished();
    void onFlipAnimateFinished();

private:
    struct NodeCallback {
        engine::WeakRef<engine::Object> target;
        engine::CallNDFn fn = nullptr;
        bool isSet() const { return target.get() != nullptr && fn != nullptr; }
    };
    struct PlainCallback {
        engine::WeakRef<engine::Object> target;
        engine::CallFn fn = nullptr;
        bool isSet() const { return target.get() != nullptr && fn != nullptr; }
    };

    void normalFlip();
    void claimCardAnimate();
    void claimCrystalAnimate();
    void claimDivineAnimate();
    void startPrepareAnimation();
    void stopPrepareAnimation();
    void restoreDNAParticleAnimateStatus();
    void restoreAnimationStatus();
    void turnOffCardNode();
    void startDivineBgLightRotateAnimate();
    void startDivineWordScanAnimate();
    void fillPriceMarkup();
    // Stops the sprite's actions and, for a non-empty name, gives it that frame.
    engine::Sprite* prepareSprite(engine::Sprite* sprite, const std::string& frame, bool additive);
    static engine::Action* callOf(const PlainCallback& cb);

    int m_state = kStateIdle;
    long long m_commanderId = -1;
    int m_cardId = -1;
    bool m_claimed = false;
    int m_mallPrice = 100;
    int m_cardLevel = 0;
    int m_cardType = -1;
    bool m_playCrystalChange = false;
    int m_mallData = 0;  // the tag handed to the mall handler
    NodeCallback m_mallCallback;
    NodeCallback m_detailCallback;
    PlainCallback m_flipFinishedCallback;
    PlainCallback m_claimFinishedCallback;
    PlainCallback m_cardShowCallback;
    PlainCallback m_crystalShowCallback;

    engine::Node* m_prepare = nullptr;           // "1"
    SScale9ButtonList* m_prepareList = nullptr;  // "1/1"
    engine::Node* m_particles[3] = {};           // items 1 to 3 of "1/1"
    engine::Sprite* m_card = nullptr;            // "2"
    engine::Sprite* m_typeFrame = nullptr;       // "2/1"
    engine::Sprite* m_portrait = nullptr;        // "2/2"
    engine::Sprite* m_typeIcon = nullptr;        // "2/3"
    engine::LabelTTF* m_name = nullptr;          // "2/4"
    engine::LabelTTF* m_level = nullptr;         // "2/5"
    engine::LabelTTF* m_skillName = nullptr;     // "2/12"
    SScale9Button* m_buyButton = nullptr;        // "3"
    SScale9Button* m_buyButton2 = nullptr;       // "8"
    RichTextLabel* m_priceLabel = nullptr;       // "4"
    engine::Sprite* m_flash = nullptr;           // "5"
    engine::Sprite* m_ring = nullptr;            // "6"
    engine::Sprite* m_burstA = nullptr;          // "7"
    engine::Sprite* m_explosion = nullptr;       // "9"
    engine::Sprite* m_burstB = nullptr;          // "10"
    engine::Sprite* m_badge = nullptr;           // "11/1"
    engine::Sprite* m_wordScan = nullptr;        // "11/2/1"
    engine::Sprite* m_stamp = nullptr;           // "14"
    engine::Sprite* m_crystalFlash = nullptr;    // "15"
    engine::Sprite* m_spare = nullptr;           // "16"
    engine::Sprite* m_crystal = nullptr;         // "17"
    engine::Sprite* m_divineLight = nullptr;     // "51"
    engine::Sprite* m_divineBgLight = nullptr;   // "61"
    engine::WeakRef<BaseAnimate> m_waitingEffect;
};

class CommanderCardBuyItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
