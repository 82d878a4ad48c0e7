/*
 * Cycles a sprite button through numbered frames. Initialisation counts the frames that exist,
 * shows the first and adds the caption; after that setToggleIndex is the one place that changes
 * state, swapping the normal and the pressed frame together. A click computes the next index from
 * the stored count, goes through setToggleIndex and then calls the owner, so the callback already
 * sees the new state.
 */
#include "Common/Controls/SToggleButton.h"

#include "Common/Helpers/ZurEvadi.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"

const engine::Color3B SToggleButton::kGrayLabelColor{160, 160, 160};

namespace {
const engine::Color3B kWhite{255, 255, 255};

// Shared tail of both factories: init is the step that differs, and names goes into the logged
// message. A failed init releases the reference taken by new and yields null.
template <class Init>
SToggleButton* made(Init init, const char* where, const std::string& names) {
    SToggleButton* b = new SToggleButton();
    if (!init(b)) {
        b->release();
        // The prefix is data, never a format.
        engine::Log::assertFailed(std::string(where) + " no state frames: " + names, __FILE__, where,
                                  __LINE__);
        return nullptr;
    }
    b->autorelease();
    return b;
}
}  // namespace

SToggleButton* SToggleButton::createWithFrameNamePrefix(const std::string& prefix) {
    return made([&](SToggleButton* b) { return b->initWithFrameNamePrefix(prefix); },
                "SToggleButton::createWithFrameNamePrefix()", prefix);
}

SToggleButton* SToggleButton::createWithFrameNamePrefixAndDownFrameNamePrefix(const std::string& prefix,
                                                                              const std::string& downPrefix) {
    return made(
        [&](SToggleButton* b) {
            return b->initWithFrameNamePrefixAndDownFrameNamePrefix(prefix, downPrefix);
        },
        "SToggleButton::createWithFrameNamePrefixAndDownFrameNamePrefix()", prefix + downPrefix);
}

SToggleButton::~SToggleButton() = default;

bool SToggleButton::initWithFrameNamePrefix(const std::string& prefix) {
    engine::Sprite::init();
    m_framePrefix = prefix;
    m_toggleIndex = -1;
    m_stateCount = 0;
    for (;;) {
        // Probes numbers from 1 until a name has no picture, so frames 1, 2 and 4 count as two
        // states. An empty name also ends the loop, which would otherwise have no bound.
        const std::string name = ZurEvadi::frameFileName(prefix, m_stateCount + 1);
        if (name.empty() || !ZurEvadi::isSpriteExit(name)) break;
        ++m_stateCount;
    }
    // The count is the modulus used by buttonClick, so a button without states is refused here.
    if (m_stateCount == 0) return false;
    m_toggleIndex = 0;
    if (!initWithFrameName(ZurEvadi::frameFileName(prefix, 1))) return false;

    m_label = engine::LabelTTF::create("", "Droid Sans", static_cast<float>(kLabelFontSize));
    if (m_label == nullptr) return false;
    m_label->setColor(kWhite);
    // Needs both the frame and the label in place: it measures the touch rect and returns early
    // while m_label is null.
    setLabelAnchor(engine::Vec2(0.5f, 0.5f));
    addChild(m_label);
    return true;
}

bool SToggleButton::initWithFrameNamePrefixAndDownFrameNamePrefix(const std::string& prefix,
                                                                  const std::string& downPrefix) {
    if (!initWithFrameNamePrefix(prefix)) return false;
    m_downFramePrefix = downPrefix;
    // The base init does not go through setToggleIndex, so the pressed frame of state 0 is set
    // here.
    hold(m_downFrame, ZurEvadi::createIconSprite(ZurEvadi::frameFileName(downPrefix, 1)));
    return true;
}

void SToggleButton::setToggleIndex(int index) {
    // Stored before the frames are looked up, so getToggleIndex reports the new index even when no
    // picture is found. Index 2 asks for frame number 3.
    m_toggleIndex = index;
    // Past the int range the name is that of no frame: the fallback picture.
    const int number = index < 0x7fffffff ? index + 1 : 0;
    if (engine::SpriteFrame* up =
            ZurEvadi::createIconSprite(ZurEvadi::frameFileName(m_framePrefix, number))) {
        hold(m_upFrame, up);
        showFrame(up);
    }
    if (m_downFramePrefix.empty()) return;
    // The frame cache only: an image file alone does not count here.
    if (engine::SpriteFrame* down =
            engine::FrameStore::get().frameByName(ZurEvadi::frameFileName(m_downFramePrefix, number)))
        hold(m_downFrame, down);
}

void SToggleButton::buttonClick() {
    if (!m_enabled) return;
    // The owner's callback may drop the last reference to the button, so it holds itself until the
    // call has returned.
    retain();
    // With three states, index 2 goes to (2 + 1) % 3 = 0. The test on the count keeps the modulo
    // from dividing by zero.
    if (m_stateCount > 0) setToggleIndex((m_toggleIndex + 1) % m_stateCount);
    engine::Object* target = m_tapTarget.get();
    // Without a target or selector the click has still advanced the state.
    if (target != nullptr && m_tapSelector != nullptr) {
        const engine::CallNDFn selector = m_tapSelector;
        target->retain();
        (target->*selector)(this, nullptr);
        target->release();
    }
    release();
}

// ---- caption ---------------------------------------------------------------------

void SToggleButton::setLabel(const char* text) {
    if (m_label != nullptr) m_label->setString(text != nullptr ? text : "");
}

std::string SToggleButton::getLabel() const {
    return m_label != nullptr ? m_label->getString() : std::string();
}

void SToggleButton::setLabelFontSize(int size) {
    if (m_label != nullptr) m_label->setFontSize(static_cast<float>(size));
}

void SToggleButton::setLabelAnchor(const engine::Vec2& anchor) {
    if (m_label == nullptr) return;
    const engine::Size2 size = frameRectForTouch().size;
    // Whole points keep the fraction out of the position: a 101 x 60 rect with anchor (0.5, 0.5)
    // gives (50, 30). The result is stored for getLabelPosition, and it is not recomputed when the
    // frame changes.
    m_labelPosition = engine::Vec2(static_cast<float>(static_cast<int>(size.width * anchor.x)),
                                   static_cast<float>(static_cast<int>(size.height * anchor.y)));
    m_label->setPosition(m_labelPosition);
}

void SToggleButton::setGrayMode(bool gray) {
    SButton::setGrayMode(gray);
    if (m_label != nullptr) m_label->setColor(gray ? kGrayLabelColor : kWhite);
}
