// The shared item info box: the icon of a props item, its name and
// description and, when asked, how many the bag holds. One box at a time,
// over the screens in the root view (z 203) at priority -127; a tap anywhere
// closes it. Layout "SItemInfoBox.xml": "1" the touch catcher, "2/1" the
// icon, "2/2" name, "2/3" description, "2/4" count. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SIconItem;

class SItemInfoBox : public SFileNode {
public:
    static constexpr int kPriority = -127;
    static constexpr int kZOrder = 203;
    static constexpr int kOpenSound = 30;

    // Opens the box for the item (sound 30); the icon's marker flag is
    // selector != 0, and with showCount the bag's second count (selector
    // != 0) or first count is shown.
    static void show(int propsId, int selector, bool showCount);
    // The open box, or null.
    static SItemInfoBox* getShown();
    void close();

    int getPropsId() const { return m_propsId; }
    int getSelector() const { return m_selector; }
    bool isCountShown() const { return m_showCount; }

    bool initLayout() override;
    void updateData() override;
    // The first visible drawing loads the layout and fills it at once.
    void visit() override;

private:
    SItemInfoBox();
    ~SItemInfoBox() override;
    void onTap(engine::Node* node, void* data);

    int m_propsId = -1;
    int m_selector = 0;
    bool m_showCount = false;
};
