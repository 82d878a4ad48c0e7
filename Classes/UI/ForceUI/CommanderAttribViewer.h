// The read-only commander card viewer: the card's big icon, its stars
// (level + 1) and an optional title, over the screens in the root view
// (z 203) at priority -127; a tap anywhere closes it. Layout
// "CommanderAttribViewer.xml": "1" the touch catcher, "2/1" the icon,
// "2/2" title, "2/3" stars. One viewer at a time. Main thread only.
#pragma once

#include <string>

#include "Common/SFileNode.h"

class CommanderAttribViewer : public SFileNode {
public:
    static constexpr int kPriority = -127;
    static constexpr int kZOrder = 203;

    static CommanderAttribViewer* getShown();
    void close();

    int getCardId() const { return m_cardId; }
    int getCardLevel() const { return m_level; }
    const std::string& getTitle() const { return m_title; }

    bool initLayout() override;
    void updateData() override;
    // The first visible drawing loads the layout and fills it at once.
    void visit() override;

private:
    friend void CommanderAttribViewer_ShowWithSkillID(int, int, const char*);
    CommanderAttribViewer();
    ~CommanderAttribViewer() override;
    void onTap(engine::Node* node, void* data);

    int m_cardId = -1;
    int m_level = 0;
    std::string m_title;
};

// Opens the viewer for a card at a 0-based level; a null title shows none.
void CommanderAttribViewer_ShowWithSkillID(int cardId, int level, const char* title);
// Opens the viewer for a commander-card item (its props "SkillID" names the
// card) with sound 30, then advances the tutorial.
void CommanderAttribViewer_ShowWithPropsID(int propsId, const char* title);
