// A vertically scrolling log of short mark-up entries (chat, broadcasts),
// oldest at the top. Each entry is a document: text, `font` (size, color
// "#RRGGBB"; no inheritance), `a` (href) and `br`; other elements are
// dropped with their content. Words become labels anchored at their left
// middle on lines one line height apart, starting at the left margin; links
// become LinkLabel pieces tagged with their link id. A touch that begins on a
// link and ends within a line height of its start calls onClickHref with the
// href; a longer move scrolls. At most the entry limit of entries (and line
// groups) are kept; the oldest goes and everything moves up: the groups
// hang from one node of the content (getLinesNode) that moves up a line for
// each line that went, so a label's place in the content node is its own
// plus its group's plus that node's (contentY).
//
// Before parsing, an entry is made valid UTF-8 (an incomplete sequence at
// the end dropped, other bad bytes replaced) and "&quot;" in the raw entry
// becomes a double quote. Outside text must come through
// ZurEvadi::escapeMarkup, so it shows as itself.
//
// While the mask is on, only the line groups within a line height of the
// window are shown (visible) and visited; the others are hidden until they
// scroll back. Main thread only.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Common/Controls/SScrollView.h"

namespace engine {
class LabelTTF;
}
class TiXmlElement;
class TiXmlNode;

// One open `font` element.
struct SFontMeta {
    engine::Color3B color{255, 255, 255};
    int size = 20;
};

class SimpleHtmlParser : public SScrollView {
public:
    static constexpr int kDefaultPriority = -76;
    static constexpr int kLeftMargin = 5;
    static constexpr int kEntryLimit = 1000;
    static constexpr size_t kSplitMin = 20;
    // A `font` size is held to this.
    static constexpr int kMaxFontSize = 400;

    // Autoreleased.
    static SimpleHtmlParser* create(int width, int height, int lineHeight);
    SimpleHtmlParser(int width, int height, int lineHeight);
    ~SimpleHtmlParser() override;

    // One entry at the bottom; false (nothing changes) for a null text. A
    // text that starts with "<html>" is a document as it stands; any other is
    // wrapped in one.
    bool appendData(const char* text);
    bool appendData(const std::string& text) { return appendData(text.c_str()); }
    // The text as the only entry.
    void setString(const std::string& text);
    void clearData();

    // New size; every stored entry laid out again, scrolled to the end.
    void resize(int width, int height) override;
    void setFontName(const std::string& name) { m_fontName = name; }
    void setHrefTouchCoustomSize(float width, float height);
    void setHrefUnderLineVisible(bool visible);
    bool isHrefUnderLineVisible() const { return m_underline; }
    int getDisplayLines() const;
    void setDisplayLines(int lines, bool animated);
    void enableScrollBar();
    void moveAllLabel(float dx, float dy);
    void setEntryLimit(int limit) { m_entryLimit = limit > 0 ? limit : 1; }

    // The touch that began on a link has ended; logs the href here.
    virtual void onClickHref(const std::string& href, const engine::Vec2& point);

    // From the last label up to half a line above the first one.
    engine::Rect2 getRect() override;

    int getLineHeight() const { return m_lineHeight; }
    const std::deque<std::string>& getEntries() const { return m_entries; }
    const std::deque<engine::Node*>& getLineGroups() const { return m_groups; }
    const std::deque<engine::LabelTTF*>& getLabels() const { return m_labels; }
    engine::Node* getLinesNode() const { return m_lines; }
    // A label's y in the content node's space.
    float contentY(const engine::Node* label) const;
    const std::map<int, std::string>& getLinkTargets() const { return m_links; }
    float getTargetHeight() const { return m_targetHeight; }
    int getCursorX() const { return m_x; }
    int getCursorY() const { return m_y; }

    void update(float dt) override;
    void visit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    int m_entryLimit = kEntryLimit;

private:
    void layoutEntry(const std::string& document);
    void layoutNode(TiXmlNode* node);
    void layoutText(const std::string& text);
    void layoutPiece(const std::string& piece);
    engine::LabelTTF* makeLabel(const std::string& text);
    void placeLabel(engine::LabelTTF* label);
    int capacity(int perByte) const;
    // The cursor one line height lower, held to the int range.
    int lineBelow(int y) const;
    void newLine();
    void removeOldestGroup();
    // The content emptied but for the lines node, itself empty and in place.
    void restartLines();
    // The group just laid out: its span kept, shown until the next visit.
    void keepSpan(engine::Node* group);
    // Shows the groups meeting the window, hides the ones that left it.
    void showGroupsAtWindow();
    bool labelHit(engine::LabelTTF* label, engine::Touch* touch) const;

    int m_lineHeight;
    int m_leftMargin = kLeftMargin;
    int m_x = kLeftMargin;
    int m_y = 0;
    std::string m_fontName = "Droid Sans";
    // Lines come at the back and the oldest leave at the front.
    std::deque<std::string> m_entries;
    std::deque<engine::Node*> m_groups;      // children of m_lines
    std::deque<engine::LabelTTF*> m_labels;  // children of the groups
    // Of each group, the lowest and highest y of its labels' boxes (the
    // lines node's space).
    std::deque<std::pair<float, float>> m_spans;
    std::vector<engine::Node*> m_shownGroups;  // groups visible now
    engine::Node* m_contentNode = nullptr;     // retained
    engine::Node* m_lines = nullptr;           // retained; a child of the content, parent of the groups
    engine::Node* m_group = nullptr;
    std::vector<SFontMeta> m_fonts;
    std::map<int, std::string> m_links;
    int m_linkCounter = 0;
    std::string m_href;
    bool m_underline = false;
    engine::Size2 m_hrefTouchSize;
    engine::Vec2 m_touchStart;
    bool m_linkTouched = false;
    std::string m_clickedHref;
    float m_targetHeight = 0.f;
};
