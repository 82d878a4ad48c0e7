// The card level-up page of the merge centre on "LevelUpCommander.xml", with
// two views: 0 the level-up view (panel "5": a main card, four slots of
// commander-card items from the bag, the preview of card level, experience
// and ship capacities, request 1522, reply 1523 and the result layer "18"
// on a card-level gain) and 1 the decomposition view (panel "6": up to five
// owned commanders of card type 2 and up, chips and funds, request 1935,
// reply 1936). Both share the card list "15/1", the flying sprite "16" and
// the put and removal flows. Observes 1523, 1936 and 1097 while shown. The
// view is -1 until switchView. Main thread only.
#pragma once

#include <vector>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/SFileNode.h"

// These types appear below only as pointers or references, so declaring them is enough here. A
// member held by value, or an inline body that calls into one of them, would need the full header.
class CMScale9Button;
class LevelUpCommanderItem;
class PopupLayer;
class SIconItem;
class SProgressBar;
class SScale9ButtonList;
struct MSG_RESP_COMMANDERBASEINFO_TEMP;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class LevelUpCommander : public SFileNode {
public:
    static constexpr const char* kLayout = "LevelUpCommander.xml";
    // The numbers are the view numbers themselves. kNone lies outside both, so a page that has not
    // been switched yet matches neither view, and a test for "not level-up" does not by itself
    // prove decomposition.
    enum ELevelUpType : int { kNone = -1, kLevelUp = 0, kDecomposition = 1 };
    static constexpr int kMergeSlots = 4;
    static constexpr int kDecompSlots = 5;
    static constexpr int kMaxCardLevel = 8;
    static constexpr int kBaseCapacity = 500;
    // This is the top of the signed 16-bit range, not the unsigned one: 32768 stored in a signed
    // 16-bit field would read back as -32768. A count has to be limited before it is narrowed.
    static constexpr int kMaxSentCount = 32767;  // counts go out as 16 bits
    static constexpr float kFlightSeconds = 0.2f;
    static constexpr float kBarSeconds = 0.8f;
    static constexpr float kToastSeconds = 3.5f;
    // Costs are held in an int, so multiplying by this rate in int arithmetic fits up to 214748
    // chips; one more passes 2147483647.
    static constexpr int kFundsPerChip = 10000;
    // A marker and not a position. The value is below 16777216, so a float holds it exactly and
    // comparing m_listPos with it for equality is reliable.
    static constexpr float kNoListPos = 9998999.f;

    // Holds the values before and after a level gain side by side. The "new" capacities are
    // declared before the old ones, so fill the fields by name: a positional initialiser easily
    // swaps the two groups.
    struct SResultCard {
        // -1 stands for no card, because 0 is a usable id and also the first card level, which the
        // items display as 1.
        int cardId = -1;
        int cardLevel = -1;
        int newCardLevel = -1;
        int newFrigate = kBaseCapacity;
        int newCruiser = kBaseCapacity;
        int newWarship = kBaseCapacity;
        int frigate = kBaseCapacity;
        int cruiser = kBaseCapacity;
        int warship = kBaseCapacity;
        // Assigning a fresh object takes each field back to its initialiser: ids and levels to -1,
        // capacities to 500. A field added later is covered as long as it has an initialiser.
        void clear() { *this = SResultCard(); }
    };

    // Loaded at once; null when the layout fails.
    static LevelUpCommander* create(int priority);

    bool initLayout() override;
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;

    void switchView(ELevelUpType type);
    ELevelUpType getView() const { return m_view; }
    void setCommanderId(long long id);
    // Keep this id in 64 bits throughout; passing it through an int could cut it and match the
    // wrong row.
    long long getCommanderId() const { return m_mainId; }
    void updatePageData();
    void loadCommanderList();
    void clear();
    void clearUsingItemsData();
    void initUsingList();

    int caculateNewCardLevel();
    int getPromoteExp();
    int getPromoteValue(int cardId, int count);
    bool isValidLevelUp();
    // The results come back through the three references, in the order frigate, cruiser, warship.
    // All three are ints, so swapped arguments compile without complaint, and the label members
    // further down run the other way, from warship to frigate.
    void getShipCapacity(int& frigate, int& cruiser, int& warship, int type, int cardLevel);
    // "LevelUpExp" of a card level; 0 without a row.
    static int levelUpExp(int cardLevel);
    // Chips per card level of a card type; 0 outside 2 to 5.
    static int chipFactor(int cardType);

    LevelUpCommanderItem* findCommanderItem(long long commanderId);
    // Items built from a props id carry commander id -1, so findCommanderItem cannot tell them
    // apart. Bag cards have to be looked up by props id instead.
    LevelUpCommanderItem* findCommanderItemByPropsId(int propsId);
    bool isAcceptCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP& summary);
    void restoreListPos();

    // Hands out the page's own vector. Adding or removing slots invalidates iterators taken from
    // it, so copy it before a loop that changes the slots.
    const std::vector<LevelUpCommanderItem*>& getSlots() const { return m_slots; }
    LevelUpCommanderItem* getMainItem() const { return m_mainItem; }
    SScale9ButtonList* getCardList() const { return m_list; }
    const SResultCard& getResultCard() const { return m_result; }
    int getStarIndex() const { return m_starIndex; }
    int getFundsCost() const { return m_fundsCost; }
    int getExpMax() const { return m_expMax; }
    bool isDecompRequestPending() const { return m_decompPending; }
    const std::vector<engine::Sprite*>& getStars() const { return m_stars; }

    // Callbacks.
    void onPutShowNumBox(engine::Node* sender, void* data);
    // Callbacks of this group share the node-and-data signature that ENGINE_CALLND binds; changing
    // the parameters of one breaks its use as a tap or confirm function.
    void onPutConfirmNumBox(engine::Node* sender, void* data);
    void onRemShowNumBox(engine::Node* sender, void* data);
    void onRemConfirmNumBox(engine::Node* sender, void* data);
    void onLevelUpBtnClicked(engine::Node* sender, void* data);
    void onConfirmQuckBuyLackRes(engine::Node* sender, void* data);
    void onMainCardItemClicked(engine::Node* sender, void* data);
    void onClickTipCommanderInfoBtn(engine::Node* sender, void* data);
    void onUpdateNewValidShipNumAnimtFinished(engine::Node* sender, void* data);
    void onDoDecompBtnClicked(engine::Node* sender, void* data);
    void onAcceptDecompCardBox(engine::Node* sender, void* data);

    // Replies.
    void onRespUnionCard(engine::Object* message);
    void onRespRecycleCommandercard(engine::Object* message);
    void onRespPropspackfull(engine::Object* message);

    // The result display.
    void startCardLevelUpAnimtStep1();
    void showCardPromptTipResultLayer();
    void startCardLevelUpAnimtStep2();
    void updateSuccessTipCommanderInfo(bool emptyNew);
    void updateSuccessTipCommanderAttrib(bool emptyNew);
    void startUpdateCardLvAnimt();
    void onCardLvAnimtFinished();
    void startUpdateNewValidShipNumAnimt();
    void autoCloseSuccessTipResultLayer();
    void clearCardBarStatus();

    // Decomposition.
    void loadDecompositionCardList();
    LevelUpCommanderItem* createCommanderItem(const MSG_RESP_COMMANDERBASEINFO_TEMP& summary);
    void updateDescompCostInfo();
    void confirmDecomposeCard();

private:
    // The constructor and destructor are private, so a page cannot live on the stack or be deleted
    // from outside. It comes from create, and its lifetime follows the reference count.
    explicit LevelUpCommander(int priority);
    ~LevelUpCommander() override;

    void changeToMergeView();
    void changeToDecompositionView();
    void updateMainItemData();
    void loadCardList();
    void updateMergedCardPreviewInfo();
    void updateExpPromoteLab();
    void updateCapacityLabel(int frigate, int cruiser, int warship);
    void onChooseItemClicked(LevelUpCommanderItem* row);
    // The finish callbacks take no arguments, so whatever they need to know about the item in
    // flight must still be in the page's members when the sprite lands.
    void onPutCmnderAnimateFinished();
    void onUsingItemClicked(LevelUpCommanderItem* slot);
    void onRemCmnderAnimateFinished();
    void doStarLevelUp();
    void setImage(engine::Sprite* sprite, const std::string& name);
    engine::Vec2 getAnimatePoint(engine::Node* node);
    void doMoveAction(const engine::Vec2& from, const engine::Vec2& to, engine::Sprite* sprite, float seconds,
                      engine::CallFn callback);
    void listTouch(bool on);
    void observe(bool on);
    void forgetCurrent();
    bool askCount(LevelUpCommanderItem* row, engine::CallNDFn confirm);
    int slotLimit() const;

    // Uses the same "no commander" value as the items, whose commander id is -1 when empty or
    // built from props.
    long long m_mainId = -1;
    int m_mainType = 0;
    int m_expMax = 0;
    float m_listPos = kNoListPos;
    // The starting value is no valid index: as an unsigned subscript into m_stars, -1 becomes a
    // huge number. Test it first.
    int m_starIndex = -1;
    ELevelUpType m_view = kNone;
    SResultCard m_result;
    // Starts below zero so that the initial state can be told from a real cost of 0.
    int m_fundsCost = -1;
    int m_chosen = 0;
    bool m_decompPending = false;
    bool m_observing = false;

    // The text after each control is its path in the layout, one id per nesting level. "5/1/1/1"
    // lies inside panel "5", so moving a control in the XML means changing its path too.
    engine::LabelTTF* m_capacityLabel = nullptr;    // "41"
    engine::Node* m_mergePanel = nullptr;           // "5"
    engine::Node* m_decompPanel = nullptr;          // "6"
    SScale9ButtonList* m_list = nullptr;            // "15/1"
    engine::Sprite* m_flying = nullptr;             // "16"
    engine::Node* m_resultLayer = nullptr;          // "18"
    engine::LabelTTF* m_cardLevelLabel = nullptr;   // "5/1/1/1"
    engine::LabelTTF* m_expLabel = nullptr;         // "5/1/2"
    SProgressBar* m_expBar = nullptr;               // "5/1/3"
    CMScale9Button* m_levelUpButton = nullptr;      // "5/4"
    engine::LabelTTF* m_mainName = nullptr;         // "5/44/2"
    LevelUpCommanderItem* m_mainItem = nullptr;     // "5/6"
    SIconItem* m_chipIcon = nullptr;                // "6/0"
    engine::LabelTTF* m_fundsLabel = nullptr;       // "6/1/1", decomposition view only
    engine::LabelTTF* m_chipLabel = nullptr;        // "6/1/2"
    CMScale9Button* m_decompButton = nullptr;       // "6/3"
    // This and the other "18/..." controls are descendants of m_resultLayer, so hiding that layer
    // hides them as well, whatever their own visible flag says.
    engine::Node* m_resultBg = nullptr;             // "18/0"
    engine::Node* m_resultCardPanel = nullptr;      // "18/3/1"
    engine::Node* m_resultCapacityPanel = nullptr;  // "18/3/2"
    engine::Sprite* m_resultFrame = nullptr;        // "18/3/1/3"
    engine::Sprite* m_resultPicture = nullptr;      // "18/3/1/4"
    engine::LabelTTF* m_resultName = nullptr;       // "18/3/1/6"
    engine::LabelTTF* m_resultCardLevel = nullptr;  // "18/3/1/7"
    engine::LabelTTF* m_resultSkill = nullptr;      // "18/3/1/10"
    engine::Node* m_risingMarker = nullptr;         // "18/3/1/15"
    PopupLayer* m_resultPopup = nullptr;            // "18/100"
    engine::Node* m_starBar = nullptr;              // "18/3/2/15"
    engine::LabelTTF* m_warship = nullptr;          // "18/3/2/16"
    engine::LabelTTF* m_cruiser = nullptr;          // "18/3/2/17"
    engine::LabelTTF* m_frigate = nullptr;          // "18/3/2/18"
    engine::LabelTTF* m_newWarship = nullptr;       // "18/3/2/19"
    engine::LabelTTF* m_newCruiser = nullptr;       // "18/3/2/20"
    engine::LabelTTF* m_newFrigate = nullptr;       // "18/3/2/21"
    std::vector<engine::Sprite*> m_stars;
    std::vector<LevelUpCommanderItem*> m_slots;
    LevelUpCommanderItem* m_current = nullptr;  // held while set
};

// Lets a layout create the page as a custom control, through the same createControl interface that
// the item's factory implements.
class LevelUpCommanderFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
