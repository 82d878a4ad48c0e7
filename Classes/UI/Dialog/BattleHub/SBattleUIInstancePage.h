// The paged star map of the normal instances, the layout element
// "SBattleUIInstancePage" on "SBattleUIInstancePage.xml" (loaded on its first
// visible draw). "6/3" is the pager: each page holds five instance nodes
// tagged by their row's "ID". It opens on the page of the shown instance (or
// the last one); the arrows "4"/"5" and swipes turn pages. A turn flies the
// old page out (0.4 s, action 789 on "6"), then the scan line "7/2" rises and
// reveals the new page's nodes as it passes them (every 0.1 s); the strip "8"
// numbers the pages around the current one, the hint "9" shows while a node
// of the page has no star. Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

class SPageScroller;
class SpaceDynamicBg;
namespace engine {
class LabelTTF;
}

class SBattleUIInstancePage : public SFileNode {
public:
    static constexpr const char* kLayout = "SBattleUIInstancePage.xml";
    static constexpr int kFlyOutTag = 789;
    static constexpr float kFlyOutDuration = 0.4f;
    static constexpr float kScanInterval = 0.1f;
    static constexpr int kMaxPageNumber = 20;

    explicit SBattleUIInstancePage(int priority);
    ~SBattleUIInstancePage() override;

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;

    void selectItem(int ectypeId);
    // Not a normal instance: the one after the highest passed. No row: 0.
    static int getPageId(int ectypeId);
    void onPageChange(engine::Node* sender, void* data);
    void onLeftClick(engine::Node* sender, void* data);
    void onRightClick(engine::Node* sender, void* data);
    void onActionEnd();
    void updateChangeBtnState();
    void setPageCodeShow(int page);
    void updatePageContent(float dt);
    void setItemArrowVisible(int page, int index, bool visible);
    void setPageId(int page) { m_pageId = page; }
    int getPageId() const { return m_pageId; }
    void setBgMapNode(engine::Node*) {}

    SPageScroller* getScroller() const { return m_scroller; }
    SpaceDynamicBg* getBackground() const { return m_background; }
    engine::Node* getScanLine() const { return m_scanLine; }

private:
    engine::Node* m_next = nullptr;    // "4"
    engine::Node* m_prev = nullptr;    // "5"
    SPageScroller* m_scroller = nullptr;
    engine::Node* m_anchor = nullptr;  // "3"
    engine::Node* m_flyOut = nullptr;  // "6"
    engine::Node* m_drop = nullptr;    // "3/2"
    engine::Node* m_sweep = nullptr;   // "3/3"
    engine::Node* m_map = nullptr;     // "3/1"
    engine::Node* m_scanLine = nullptr;
    SpaceDynamicBg* m_background = nullptr;  // a child of the map node
    engine::LabelTTF* m_hint = nullptr;      // "9"
    int m_pageId = 0;
};

class SBattleUIInstancePageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
