// A scale-9 button with a series of states. With a frame prefix the state k
// (from 0) shows the frame "<prefix>_<k+1, two digits>.png" and the states
// are counted up to the first missing frame; without one (rows built by
// hand) it keeps two states and changes no frame. A click advances the state,
// wrapping, then calls the owner back as (button, null). A link id names a
// child of the button whose child tagged with the state is shown. The caption
// takes the first colour at size 24 in state 0, the second colour at size 26
// in the others. A disabled toggle button keeps its state and clicks
// silently. Main thread only.
#pragma once

#include <string>

#include "Common/Controls/SScale9Button.h"

class SScale9ToggleButton : public SScale9Button {
public:
    static constexpr int kFirstStateFontSize = 24;
    static constexpr int kOtherStateFontSize = 26;
    static const engine::Color3B kFirstLabelColor;  // (14, 250, 208)

    // Autoreleased; on failure an assertion naming the prefix (and the down
    // frame) is logged and null returned.
    static SScale9ToggleButton* createWithFrameNamePrefix(const std::string& prefix);
    static SScale9ToggleButton* createWithFrameNamePrefix(const std::string& prefix, const engine::Rect2& insets);
    static SScale9ToggleButton* createWithFrameNamePrefixAndDownFrameName(const std::string& prefix,
                                                                          const std::string& down);
    static SScale9ToggleButton* createWithFrameNamePrefixAndDownFrameName(const std::string& prefix,
                                                                          const std::string& down,
                                                                          const engine::Rect2& insets);
    // Two states and no frames of its own.
    static SScale9ToggleButton* create();

    SScale9ToggleButton();
    ~SScale9ToggleButton() override;

    virtual bool initWithFrameNamePrefix(const std::string& prefix);
    virtual bool initWithFrameNamePrefix(const std::string& prefix, const engine::Rect2& insets);
    virtual bool initWithFrameNamePrefixAndDownFrameName(const std::string& prefix, const std::string& down);
    virtual bool initWithFrameNamePrefixAndDownFrameName(const std::string& prefix, const std::string& down,
                                                         const engine::Rect2& insets);

    // Ignored while disabled; no range check.
    virtual void setToggleIndex(int index);
    int getToggleIndex() const { return m_toggleIndex; }
    int getStateCount() const { return m_stateCount; }
    // The number of states a click cycles through; below 1 is ignored.
    void setStateCount(int count) {
        if (count > 0) m_stateCount = count;
    }
    const std::string& getFramePrefix() const { return m_framePrefix; }
    // The state frames "<prefix>_%02d.png" for a button made without a prefix;
    // the look changes at the next setToggleIndex.
    void setFramePrefix(const std::string& prefix, int states) {
        m_framePrefix = prefix;
        setStateCount(states);
    }
    const std::string& getDownFrameName() const { return m_downFrameName; }
    void setLinkID(int id) { m_linkID = id; }
    int getLinkID() const { return m_linkID; }
    engine::Node* getShownLinkNode() const { return m_shownLinkNode.get(); }
    // The caption takes the colour and size of the current state.
    void setLableColor(const engine::Color3B& first, const engine::Color3B& second);
    // Both sprites.
    void setToggleButtonColor(const engine::Color3B& color);

    void buttonClick() override;

private:
    // States of the prefix that exist; 0 when none.
    static int countStates(const std::string& prefix);
    bool addDownSprite(const std::string& down);
    void applyStateLook();

    int m_toggleIndex = 0;
    int m_linkID = -1;
    std::string m_framePrefix;
    std::string m_downFrameName;
    int m_stateCount = 2;
    engine::WeakRef<engine::Node> m_shownLinkNode;  // not owned
};
