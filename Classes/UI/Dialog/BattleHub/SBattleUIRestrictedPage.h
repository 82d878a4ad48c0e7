// The pages of the restricted instances, the layout element
// "SBattleUIRestrictedPage" on "SBattleUIRestrictedPage.xml" (loaded on its
// first visible draw). Works like the normal instance map: "6/3" holds pages
// of five restricted nodes tagged by their row's "ID", the arrows "4"/"5" and
// swipes turn pages, the old page flies out (0.4 s, action 789 on "6"). The
// scan line "8/2" starts at the page change and reveals the new page's nodes
// once it is shown; the bar "2" shows the page number, the hint "9" shows
// while a node of the page has no star. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class RepeatProgressBar;
class SPageScroller;
class SpaceDynamicBg;
namespace engine {
class LabelTTF;
}

class SBattleUIRestrictedPage : public SFileNode {
public:
    static constexpr const char* kLayout = "SBattleUIRestrictedPage.xml";
    static constexpr int kFlyOutTag = 789;
    static constexpr float kFlyOutDuration = 0.4f;
    static constexpr float kScanInterval = 0.1f;

    explicit SBattleUIRestrictedPage(int priority);
    ~SBattleUIRestrictedPage() override;

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;

    void selectItem(int ectypeId);
    // Not a restricted instance: the one after the highest passed. No row: 0.
    static int getPageId(int ectypeId);
    void onPageChange(engine::Node* sender, void* data);
    void onLeftClick(engine::Node* sender, void* data);
    void onRightClick(engine::Node* sender, void* data);
    void onActionEnd();
    void updateChangeBtnState();
    void scanLineStart();
    void updatePageContent(float dt);

    SPageScroller* getScroller() const { return m_scroller; }
    SpaceDynamicBg* getBackground() const { return m_background; }
    engine::Node* getScanLine() const { return m_scanLine; }

private:
    engine::Node* m_next = nullptr;  // "4"
    engine::Node* m_prev = nullptr;  // "5"
    SPageScroller* m_scroller = nullptr;
    RepeatProgressBar* m_pageBar = nullptr;  // "2"
    engine::Node* m_anchor = nullptr;        // "3"
    engine::Node* m_flyOut = nullptr;        // "6"
    engine::Node* m_cover = nullptr;         // "3/2"
    engine::Node* m_map = nullptr;           // "7/1"
    engine::Node* m_scanLine = nullptr;      // "8/2"
    SpaceDynamicBg* m_background = nullptr;  // a child of the map node
    engine::LabelTTF* m_hint = nullptr;      // "9"
};

class SBattleUIRestrictedPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
