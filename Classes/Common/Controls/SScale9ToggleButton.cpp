/*
 * Builds a button whose picture, linked page and caption all follow one state index. The static
 * creators run an init that counts the prefix's frames, shows the first one and may add a hidden
 * pressed sprite. After that a click goes from buttonClick through setToggleIndex, which swaps the
 * page, then the frame, then the caption look, and ends in the owner's callback. The colours, the
 * prefix and the state count are stored values, so they can be changed between clicks.
 */
#include "Common/Controls/SScale9ToggleButton.h"

#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"

const engine::Color3B SScale9ToggleButton::kFirstLabelColor{14, 250, 208};

namespace {
// Gives the creators one ownership path: a failed button is released here and the caller gets
// null, a good one is handed over autoreleased, so a caller that keeps it must retain it or add it
// to a parent.
template <class Init>
SScale9ToggleButton* made(Init init, const std::string& failure) {
    SScale9ToggleButton* b = new SScale9ToggleButton();
    if (!init(b)) {
        b->release();
        ENGINE_ASSERT(false, failure.c_str());
        return nullptr;
    }
    b->autorelease();
    return b;
}
}  // namespace

SScale9ToggleButton* SScale9ToggleButton::createWithFrameNamePrefix(const std::string& prefix) {
    return made([&](SScale9ToggleButton* b) { return b->initWithFrameNamePrefix(prefix); }, prefix);
}

SScale9ToggleButton* SScale9ToggleButton::createWithFrameNamePrefix(const std::string& prefix,
                                                                    const engine::Rect2& insets) {
    return made([&](SScale9ToggleButton* b) { return b->initWithFrameNamePrefix(prefix, insets); }, prefix);
}

SScale9ToggleButton* SScale9ToggleButton::createWithFrameNamePrefixAndDownFrameName(const std::string& prefix,
                                                                                    const std::string& down) {
    return made([&](SScale9ToggleButton* b) { return b->initWithFrameNamePrefixAndDownFrameName(prefix, down); },
                prefix + down);
}

SScale9ToggleButton* SScale9ToggleButton::createWithFrameNamePrefixAndDownFrameName(const std::string& prefix,
                                                                                    const std::string& down,
                                                                                    const engine::Rect2& insets) {
    return made(
        [&](SScale9ToggleButton* b) { return b->initWithFrameNamePrefixAndDownFrameName(prefix, down, insets); },
        prefix + down);
}

SScale9ToggleButton* SScale9ToggleButton::create() {
    return made([](SScale9ToggleButton* b) { return b->init(); }, "SScale9ToggleButton::create");
}

SScale9ToggleButton::SScale9ToggleButton() {
    m_labelColor = kFirstLabelColor;
    m_secondLabelColor = engine::Color3B{255, 255, 255};
}

SScale9ToggleButton::~SScale9ToggleButton() = default;

// Probes the numbers 1, 2, 3 and on until a name is empty or its frame does not exist, so a gap
// ends the series: with 01, 02 and 04 present the result is 2.
int SScale9ToggleButton::countStates(const std::string& prefix) {
    int count = 0;
    for (;;) {
        const std::string name = ZurEvadi::frameFileName(prefix, count + 1);
        if (name.empty() || !ZurEvadi::isSpriteExit(name)) break;
        ++count;
    }
    return count;
}

bool SScale9ToggleButton::initWithFrameNamePrefix(const std::string& prefix) {
    m_framePrefix = prefix;
    // Stays -1 when no frame is found; it becomes 0 only once there is a first state to show.
    m_toggleIndex = -1;
    const int count = countStates(prefix);
    if (count == 0) return false;
    m_stateCount = count;
    m_toggleIndex = 0;
    return initWithFrame(ZurEvadi::frameFileName(prefix, 1).c_str());
}

bool SScale9ToggleButton::initWithFrameNamePrefix(const std::string& prefix, const engine::Rect2& insets) {
    m_framePrefix = prefix;
    m_toggleIndex = -1;
    const int count = countStates(prefix);
    if (count == 0) return false;
    m_stateCount = count;
    m_toggleIndex = 0;
    return initWithFrame(ZurEvadi::frameFileName(prefix, 1).c_str(), insets);
}

// Needs the normal sprite for its insets, so it must run after initWithFrameNamePrefix. The name
// is stored first and stays set even when the frame is missing and the result is false.
bool SScale9ToggleButton::addDownSprite(const std::string& down) {
    m_downFrameName = down;
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(down);
    if (frame == nullptr || m_normal == nullptr) return false;
    // Its own untrimmed size, the normal sprite's insets.
    m_pressedSprite = engine::Scale9Sprite::createWithSpriteFrame(frame, m_normal->getCapInsets());
    if (m_pressedSprite == nullptr) return false;
    // The flip flags are mirrored as a scale of -1, here only once, when the sprite is made.
    if (m_flipX) m_pressedSprite->setScaleX(-1.f);
    if (m_flipY) m_pressedSprite->setScaleY(-1.f);
    m_pressedSprite->setVisible(false);
    addChild(m_pressedSprite);
    return true;
}

bool SScale9ToggleButton::initWithFrameNamePrefixAndDownFrameName(const std::string& prefix,
                                                                   const std::string& down) {
    if (!initWithFrameNamePrefix(prefix)) return false;
    return addDownSprite(down);
}

bool SScale9ToggleButton::initWithFrameNamePrefixAndDownFrameName(const std::string& prefix,
                                                                   const std::string& down,
                                                                   const engine::Rect2& insets) {
    if (!initWithFrameNamePrefix(prefix, insets)) return false;
    return addDownSprite(down);
}

void SScale9ToggleButton::setToggleIndex(int index) {
    if (!m_enabled) return;
    m_toggleIndex = index;
    if (m_linkID != -1) {
        // The old page is hidden and forgotten before the search, so an index without a page
        // leaves nothing shown.
        if (engine::Node* shown = m_shownLinkNode.get()) shown->setVisible(false);
        m_shownLinkNode.reset(nullptr);
        if (engine::Node* holder = getChildByTag(m_linkID)) {
            if (engine::Node* page = holder->getChildByTag(index)) {
                page->setVisible(true);
                m_shownLinkNode.reset(page);
            }
        }
    }
    if (!m_framePrefix.empty()) {
        if (m_normal == nullptr) return;
        // Indices start at 0 and files at 1, so index 2 asks for file 03. If that frame is missing
        // the old picture stays, although the index and the caption move on.
        const std::string name = ZurEvadi::frameFileName(m_framePrefix, index + 1);
        engine::SpriteFrame* frame = name.empty() ? nullptr : ZurEvadi::createIconSprite(name);
        // The sprite keeps its insets and size.
        if (frame != nullptr && m_normal->setSpriteFrame(frame) && m_grayMode)
            ZurEvadi::setScale9SpriteGrayMode(m_normal, true);
    }
    applyStateLook();
}

void SScale9ToggleButton::applyStateLook() {
    if (m_toggleIndex == 0)
        applyLabelLook(m_labelColor, static_cast<float>(kFirstStateFontSize));
    else
        applyLabelLook(m_secondLabelColor, static_cast<float>(kOtherStateFontSize));
}

void SScale9ToggleButton::buttonClick() {
    if (!m_enabled) return;
    AudioPlayer::getInstance()->play(m_audioEffect);
    // Keeps the divisor at 1 or more. With three states the index runs 0, 1, 2, 0, and an index of
    // -1 goes to 0.
    const int count = m_stateCount > 0 ? m_stateCount : 1;
    // The callback may remove the button.
    retain();
    // The state changes before the callback, so the owner already reads the new index from
    // getToggleIndex.
    setToggleIndex((m_toggleIndex + 1) % count);
    callBack(m_tapTarget, m_tapSelector, nullptr);
    release();
}

// Recolours the current caption at once. Any index other than 0, -1 included, takes the second
// colour.
void SScale9ToggleButton::setLableColor(const engine::Color3B& first, const engine::Color3B& second) {
    m_labelColor = first;
    m_secondLabelColor = second;
    applyStateLook();
}

// Either sprite may be absent, for example when no down frame was given. The colour is not stored,
// so a pressed sprite added later does not receive it.
void SScale9ToggleButton::setToggleButtonColor(const engine::Color3B& color) {
    if (m_normal != nullptr) m_normal->setColor(color);
    if (m_pressedSprite != nullptr) m_pressedSprite->setColor(color);
}
