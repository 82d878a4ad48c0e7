// The wormhole search list ("SearchWormholeListUI.xml", touch priority
// -127): a pop-up frame (SPopupDialog2) titled with the wormhole's name,
// the boxes of one Loot row as SearchWormholeItem rows in "4/1" (one added
// per frame from 0.3 s on), the attempts "4/2/1" and a guide arrow "4/3" at
// the box a caller asked for. A search plays the effect in "5" for a least
// time (3 s, 2 s when continuing) and sends 1964; the award box shows when
// both the reply (1965) has come and the time has run out: end closes the
// list, continue explores the same box again. No attempts left: the buy box
// (1962, answered by 1963). A failed explore closes the list. Observes
// "1965", "2601" and "1963" while on the stage. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"

class SPopupDialog2;
class SScale9ButtonList;
class SearchWormholeItem;
struct BoxInfo;
struct MSG_RESP_EXPLORE;
namespace engine {
class LabelTTF;
}

class SearchWormholeListUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "SearchWormholeListUI.xml";
    static constexpr const char* kEffect = "xml/Effect/SearchWormholeAnimate.xml";
    static constexpr int kPriority = -127;
    static constexpr int kZOrder = 199;
    static constexpr int kOpenSound = 30;  // "EPopup"
    static constexpr int kBuySound = 36;   // "EShipBlast"
    static constexpr int kEffectPriority = -200;
    static constexpr float kFirstLeastTime = 3.f;
    static constexpr float kNextLeastTime = 2.f;
    static constexpr float kCloseDelay = 1.f;
    static constexpr float kLoadDelay = 0.3f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kShortToastSeconds = 0.7f;

    // Autoreleased; null when initialisation fails.
    static SearchWormholeListUI* create();

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void loadList(int wormholeId, int guideBoxId);
    void setTitle(const std::string& name);
    void addItem(int index, int boxId, int neededLevel, const std::string& name, int buildingId,
                 double bonus);
    void doAsynLoadList();
    void onAsynLoadItem(float dt);
    void doSynchLoadList();
    void showGuidArrow(SearchWormholeItem* row);
    void onScrollValueChanged(engine::Node* sender, void* data);

    void onDoSearch(engine::Node* sender, void* data);
    void showSearchAnimate();
    void stopSearchAnimate();
    void checkLeastPlayAnimTimeout(float seconds);
    void onLeastPlayAnimTimeout(float dt);
    void onMSG_RESP_EXPLORE(engine::Object* object);
    void showAward();
    void onContinueSearch(engine::Node* sender, void* data);
    void onEndSearch(engine::Node* sender, void* data);
    void showBuyExploreNumBox();
    void onConfirmBuyExplNum(engine::Node* sender, void* data);
    void onCancelBuyExplNum(engine::Node* sender, void* data);
    void onMSG_RESP_BUYEXPLORENUM(engine::Object* object);
    void onResourceChanged(engine::Object* object);
    void onCloseDilaog(engine::Node* sender, void* data);

    // An award's picture, amount (no bonus) and name; "NullFrame.png", 0 and
    // "" when it holds nothing the box shows (a commander only, say).
    static void getLootdItemInfo(const BoxInfo& box, std::string& image, int& count, std::string& name);

    int getWormholeId() const { return m_wormholeId; }
    int getSearchedRow() const { return m_searchedRow; }
    int getLoadIndex() const { return m_loadIndex; }
    bool isLeastTimePassed() const { return m_leastTimePassed; }
    bool isContinueAfterBuying() const { return m_continueAfterBuying; }
    const MSG_RESP_EXPLORE* getStoredReply() const { return m_reply.get(); }
    SScale9ButtonList* getList() const { return m_list; }
    SPopupDialog2* getFrame() const { return m_frame; }
    engine::Node* getEffectHolder() const { return m_effectHolder; }
    engine::Node* getGuideArrow() const { return m_arrow; }
    size_t getBoxCount() const { return m_boxIds.size(); }

    // SearchWormholeListUI_Show calls so far and what the last one asked (tests).
    static int getShowCount();
    static int getRequestedWormholeId();
    static int getRequestedGroupId();
    static void resetRequests();

private:
    SearchWormholeListUI();
    ~SearchWormholeListUI() override;

    double bonusNow() const;
    void addRow(int index, double bonus);
    void explore();
    void toast(const char* key, float seconds) const;

    int m_wormholeId = -1;
    int m_searchedRow = -1;
    int m_loadIndex = 0;
    int m_guideBoxId = -1;
    int m_buildingId = -1;
    bool m_leastTimePassed = false;
    bool m_continueAfterBuying = false;
    std::unique_ptr<MSG_RESP_EXPLORE> m_reply;
    std::vector<std::string> m_boxIds, m_levels, m_names, m_bonuses;
    // Controls of the layout, owned by it.
    SPopupDialog2* m_frame = nullptr;
    SScale9ButtonList* m_list = nullptr;
    engine::LabelTTF* m_attempts = nullptr;
    engine::Node* m_effectHolder = nullptr;
    engine::Node* m_arrow = nullptr;
};

// Creates the list, plays its sound, adds it to the HUD at z 199 at the
// window's top-right corner and loads the wormhole's boxes. Null when it
// could not be built.
SearchWormholeListUI* SearchWormholeListUI_Show(int wormholeId, int groupId);
