/*
 * Builds a sprite button in two stages, frames first and caption second, because the caption is
 * placed from the touch rect that the frames determine. The caption starts empty as a child of the
 * button, and later text changes leave its position as it was.
 */
#include "Common/Controls/SSuperscriptButton.h"

#include "engine/LabelTTF.h"

SSuperscriptButton* SSuperscriptButton::createWithFrameNameAndDownFrameName(const std::string& up,
                                                                            const std::string& down) {
    SSuperscriptButton* b = new SSuperscriptButton();
    // The || stops at a failed frame init, so the caption is never laid out on a button without
    // frames. Either failure drops the reference taken by new.
    if (!b->initWithFrameNameAndDownFrameName(up, down) || !b->initScriptLabel()) {
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool SSuperscriptButton::initScriptLabel() {
    m_superscript = engine::LabelTTF::create("", "Droid Sans", static_cast<float>(kLabelFontSize));
    if (m_superscript == nullptr) return false;
    m_superscript->setColor(engine::Color3B{255, 255, 255});
    addChild(m_superscript);
    const engine::Size2 size = frameRectForTouch().size;
    // Truncated to whole points: a touch rect of 100.5 x 64 puts the caption at (80, 44).
    m_superscript->setPosition(static_cast<float>(static_cast<int>(size.width - kCornerInset)),
                               static_cast<float>(static_cast<int>(size.height - kCornerInset)));
    return true;
}

void SSuperscriptButton::setSuperscript(const char* text) {
    if (text != nullptr && m_superscript != nullptr) m_superscript->setString(text);
}
