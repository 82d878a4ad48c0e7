// The cell of the commander list and the codex on "CommanderInfoItem.xml":
// the card widget ("1"), the fleet icon ("2") and the fragment panel ("4":
// name "4/1", bar "4/2"), set up by kind: 0 an owned commander, 1 a card not
// owned with its fragments, 2 a codex card owned, 3 a codex card not owned;
// -1 the empty cell (plain create). Sortable by four keys; places itself in
// its list's grid. The bottom 24 points take no touches. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/ForceUI/MultiKeySortObject.h"

class CommanderMetaItem;
class SProgressBar;
namespace engine {
class LabelTTF;
}

class CommanderInfoItem : public SScale9ButtonItemBase, public MultiKeySortObject {
public:
    static constexpr const char* kLayout = "CommanderInfoItem.xml";
    static constexpr int kKindEmpty = -1;
    static constexpr int kKindOwned = 0;
    static constexpr int kKindFragments = 1;
    static constexpr int kKindIllustrationGot = 2;
    static constexpr int kKindIllustration = 3;
    static constexpr float kWidth = 214.f;
    static constexpr float kHeight = 199.f;
    static constexpr float kFragmentHeight = 216.f;
    static constexpr float kDeadStrip = 24.f;
    static constexpr int kFirstRowMargin = 20;
    static constexpr float kOverflowGap = 8.f;

    // What a click hands to the item click callback.
    struct SClickComanderArg {
        int fromCard = 0;  // 1 when the embedded card was touched
        std::string name;
        long long commanderId = -1;
        int cardId = -1;
        int cardLevel = -1;
    };

    // All autoreleased.
    static CommanderInfoItem* create();
    static CommanderInfoItem* create(long long commanderId, const char* name, int state, int level,
                                     int cardType, int feature, int cardId);
    static CommanderInfoItem* create(int propsId, int count);
    static CommanderInfoItem* createIllustrationGot(long long commanderId, int cardType, int cardId);
    static CommanderInfoItem* createIllustration(int cardId);

    void initWithAttributes(long long commanderId, const char* name, int state, int level, int cardType,
                            int feature, int cardId);
    void initWithAttributes(int propsId, int count);
    void initWithIllustrationGot(long long commanderId, int cardType, int cardId);
    void initWithIllustration(int cardId);

    void setCardLv(int cardLevel) { m_cardLevel = cardLevel; }
    void setShipTeampFlag(bool inFleet);
    void setShowShipIcon(bool show);
    void setLayInPropsList(bool inList) { m_inPropsList = inList; }
    void setItemClickCallback(engine::Object* target, engine::CallNDFn fn);
    void setStateChangedCallback(engine::Object* target, engine::CallNDFn fn);

    int getKind() const { return m_kind; }
    int getType() const { return m_cardType; }
    int getFeature() const { return m_feature; }
    long long getCommanderID() const { return m_commanderId; }
    int getSkillID() const { return m_cardId; }
    int getCardLv() const { return m_cardLevel; }
    int getLevel() const { return m_level; }
    int getState() const { return m_state; }
    int getPropsId() const { return m_propsId; }
    const std::string& getName() const { return m_name; }
    int getCmndFragmtCurrNum() const { return m_fragmentsOwned; }
    int getCmndFragmtMaxNum() const { return m_fragmentsNeeded; }
    bool isShipIconShown() const;
    // The card's photo; "NullFrame.png" without a card.
    std::string getPhoto() const;
    CommanderMetaItem* getCard() const { return m_card; }

    int key1() const override;
    int key2() const override { return m_cardLevel + 1; }
    int key3() const override { return m_cardType; }
    int key4() const override { return 0; }

    bool initLayout() override;
    void updateData() override;
    void updatePos() override;
    void buttonDown() override;
    void buttonUp() override;
    void buttonClick() override;

    void onClickCommander(engine::Node* node, void* data);
    void onStateChanged(engine::Node* node, void* data);

private:
    struct Callback {
        engine::WeakRef<engine::Object> target;
        engine::CallNDFn fn = nullptr;
    };

    CommanderInfoItem();
    ~CommanderInfoItem() override;
    static CommanderInfoItem* make(float height);
    void updateLayout();
    // Name and card type of a card id; false when the card has no row.
    bool readCard(int cardId);

    Callback m_clickCallback;
    Callback m_stateChangedCallback;
    long long m_commanderId = -1;
    int m_kind = kKindEmpty;
    int m_cardId = -1;
    int m_propsId = -1;
    int m_cardType = -1;
    int m_feature = -1;
    int m_state = 0;
    int m_cardLevel = -1;
    int m_level = -1;
    std::string m_name;
    bool m_inFleet = false;
    bool m_showShipIcon = true;
    int m_fragmentsOwned = 0;
    int m_fragmentsNeeded = 0;
    bool m_inPropsList = false;
    SClickComanderArg m_clickArg;  // handed out by pointer

    CommanderMetaItem* m_card = nullptr;         // "1"
    engine::Node* m_shipIcon = nullptr;          // "2"
    engine::Node* m_fragmentPanel = nullptr;     // "4"
    engine::LabelTTF* m_fragmentName = nullptr;  // "4/1"
    SProgressBar* m_fragmentBar = nullptr;       // "4/2"
};
