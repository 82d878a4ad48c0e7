// The sprite button with a series of states: state k (from 0) shows the frame
// "<prefix>_<k+1, two digits>.png", the states counted up to the first
// missing frame. A click advances the state, wrapping, then calls the owner
// back as (button, null): the stored data is not passed and no sound plays.
// With a down prefix each state's pressed frame is "<down prefix>_<k+1>.png",
// taken from the frame cache only once the first one is set (a frame that
// exists only as an image file keeps the previous pressed frame).
//
// A built-in caption ("Droid Sans" 20, white, centred on the touch rect)
// turns (160, 160, 160) in grey mode and white again out of it.
//
// Touch and press look are the sprite button's; a disabled toggle button
// claims touches and keeps its state. Main thread only.
#pragma once

#include <string>

#include "Common/Controls/SButton.h"
#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
}

class SToggleButton : public SButton {
public:
    static constexpr int kLabelFontSize = 20;
    static const engine::Color3B kGrayLabelColor;  // (160, 160, 160)

    // Autoreleased; without a frame for state 1 an assertion naming the
    // prefix (and the down prefix) is logged and null returned.
    static SToggleButton* createWithFrameNamePrefix(const std::string& prefix);
    static SToggleButton* createWithFrameNamePrefixAndDownFrameNamePrefix(const std::string& prefix,
                                                                          const std::string& downPrefix);

    SToggleButton() = default;
    ~SToggleButton() override;

    virtual bool initWithFrameNamePrefix(const std::string& prefix);
    virtual bool initWithFrameNamePrefixAndDownFrameNamePrefix(const std::string& prefix,
                                                               const std::string& downPrefix);

    // No range check and no enabled test: an index without a frame shows the
    // fallback picture.
    virtual void setToggleIndex(int index);
    int getToggleIndex() const { return m_toggleIndex; }
    int getStateCount() const { return m_stateCount; }
    const std::string& getFramePrefix() const { return m_framePrefix; }
    const std::string& getDownFramePrefix() const { return m_downFramePrefix; }

    // --- caption ---------------------------------------------------------------------
    // Null is taken as empty.
    void setLabel(const char* text);
    // Empty without a caption.
    std::string getLabel() const;
    engine::LabelTTF* getLabelNode() const { return m_label; }
    void setLabelFontSize(int size);
    // At (touch rect width x a.x, touch rect height x a.y), truncated.
    void setLabelAnchor(const engine::Vec2& anchor);
    const engine::Vec2& getLabelPosition() const { return m_labelPosition; }

    void setGrayMode(bool gray) override;
    void buttonClick() override;

private:
    int m_toggleIndex = 0;
    std::string m_framePrefix;
    std::string m_downFramePrefix;
    int m_stateCount = 0;
    engine::Vec2 m_labelPosition;
    engine::LabelTTF* m_label = nullptr;  // a child
};
