// The activity instances tab of the instance selection dialog, the layout
// element "SBattleUIActivityPage" on "SBattleUIActivityPage.xml" (loaded on
// its first visible draw). Three fixed panels "100/1" to "100/3" for the
// activities 1 to 3 of the activity table: name, commander picture while
// open, a grey untouchable look on the server weekdays the activity is
// closed, an info pop-up "101/<id>" with description and rewards. A tap on
// an open panel shows the activity's instance list ("102/1" of the dialog).
// A scan line "7/2" reveals the panels once, checked every 0.1 s.
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Common/Layout/SFileNode.h"

class SBattleActivitySubUIPage;
class SBattleActivityUIItem;
class SScale9ButtonList;
class SpaceDynamicBg;

class SBattleUIActivityPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SBattleUIActivityPage.xml";
    static constexpr int kPanels = 3;
    static constexpr float kScanInterval = 0.1f;

    explicit SBattleUIActivityPage(int priority);
    ~SBattleUIActivityPage() override;

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    virtual void afterInit() {}

    void setSubPageVisible(bool visible);
    void updateActivitiesItem();
    void getAllMainEctypeInfo();
    void getMainEctypeInfoByID(int id);
    void addRewardsItem(int type, int count, int flag, SScale9ButtonList* list);
    void setActivityIconDark(engine::Node* panel, bool dark);
    bool isDark(engine::Node* panel) const;

    // The server calendar: the weekday (0 Sunday) of the login date advanced
    // by the whole days since its midnight.
    static int serverWeekDay();
    static bool isLeapYear(int year);
    // 0 Sunday .. 6 Saturday of a Gregorian date (month index 0 = January).
    static int getWeekDay(int day, int monthIndex, int year);
    // Day flags 0 to 7 of a "WeekDays" list; numbers outside 0..7 are ignored.
    static void readWeekDays(const std::string& text, bool flags[8]);

    void scanLineStart();
    void updatePageContent(float dt);
    void refreshPageByScanLine(const engine::Vec2& point);
    void examNodeByScanLine(engine::Node* node, const engine::Vec2& point);
    static void setNodeFadeIn(engine::Node* node);
    static void setSpriteFadeIn(engine::Node* node);
    static void setNodeGrayOpacity(engine::Node* node, int opacity);
    static void setSpriteGrayOpacity(engine::Node* node, int opacity);

    void onItemClick(engine::Node* sender, void* data);
    void onBgClick(engine::Node* sender, void* data);
    void onMoreInfoClick(engine::Node* sender, void* data);
    void onGotoBadgeMall(engine::Node* sender, void* data);
    void onPageChange(engine::Node*, void*) {}
    void onActionEnd() {}
    void selectItem(int) {}

    engine::Node* getPanel(int id) const { return id >= 1 && id <= kPanels ? m_panels[id - 1] : nullptr; }
    SBattleActivitySubUIPage* getSubPage() const { return m_subPage; }
    const std::vector<SBattleActivityUIItem*>& getRows() const { return m_rows; }
    SpaceDynamicBg* getBackground() const { return m_background; }

private:
    void clearRows();
    void makeBackground();

    std::vector<SBattleActivityUIItem*> m_rows;  // held, never shown
    engine::Node* m_panels[kPanels] = {nullptr, nullptr, nullptr};
    engine::Node* m_bgButton = nullptr;
    SBattleActivitySubUIPage* m_subPage = nullptr;  // a control of the dialog
    engine::Node* m_holder = nullptr;
    SpaceDynamicBg* m_background = nullptr;
    std::map<engine::Node*, bool> m_dark;
};

class SBattleUIActivityPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
