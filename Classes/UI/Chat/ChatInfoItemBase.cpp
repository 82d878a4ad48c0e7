/*
 * Turns a chat record into marked-up text and sizes a list row around it. setMessage has to run
 * before the text is shown, because the later steps put the stored mark-up into the panel and
 * updateContentSize then measures that panel. initItemStyle finds the controls that these steps
 * use, and a control that is missing is skipped.
 */
#include "UI/Chat/ChatInfoItemBase.h"

#include <algorithm>

#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/Chat/FTChatMsg.h"
#include "engine/IntCast.h"
#include "engine/Scale9Sprite.h"
#include "engine/Stage.h"

namespace {
constexpr int kTextFontSize = 22;
constexpr int kNameFontSize = 24;
constexpr float kPanelGap = 6.f;
}  // namespace

ChatInfoItemBase::ChatInfoItemBase(int key, const char* layoutFile)
    : SScale9ButtonItemBase(layoutFile), m_baseSize(calculateWidth(), kBaseHeight), m_key(key) {}

ChatInfoItemBase::~ChatInfoItemBase() = default;

float ChatInfoItemBase::calculateWidth() {
    return engine::Stage::get().winSize().width - kSideSpace;
}

int ChatInfoItemBase::getItemData() const {
    // The low half of the guid alone is kept: 4294967301 (2^32 + 5) gives 5, so guids that lie
    // 2^32 apart give the same value.
    return m_key >= 0 ? static_cast<int>(m_key)
                      : static_cast<int>(static_cast<uint32_t>(m_senderGuid & 0xFFFFFFFF));
}

int ChatInfoItemBase::getLineHeight() const {
    return m_textPanel ? m_textPanel->getLineHeight() : kDefaultLineHeight;
}

void ChatInfoItemBase::setMessage(const MSG_CHAT_MESSAGE& message) {
    m_channel = message.channel;
    m_kind = message.linkKind;
    m_senderGuid = message.senderGuid;
    FTChatMsg_ChatMsgToString(m_textMarkup, message, true, kTextFontSize);
    FTChatMsg_FormatName(m_nameMarkup, message, kNameFontSize);
}

void ChatInfoItemBase::setHrefCallback(engine::Object* target, engine::CallNDFn selector) {
    // May be called before or after the layout is there: without a panel the callback is just
    // stored, and initItemStyle passes it on later.
    m_hrefTarget.reset(target);
    m_hrefSelector = selector;
    passHrefCallback();
}

void ChatInfoItemBase::passHrefCallback() {
    if (m_textPanel) m_textPanel->setHrefCallback(m_hrefTarget.get(), m_hrefSelector);
}

void ChatInfoItemBase::initItemStyle() {
    FindControl(&m_nameBar, "3");
    FindControl(&m_textBack, "4");
    FindControl(&m_nameLabel, "3/2");
    FindControl(&m_textPanel, "4/1");
    passHrefCallback();
    if (m_textPanel) m_textPanel->setHrefUnderLineVisible(true);
}

void ChatInfoItemBase::updateExtralObjectContentSize(const engine::Size2&) {}

void ChatInfoItemBase::updateContentSize() {
    float h = getContentSize().height;
    if (m_textPanel) {
        const float line = static_cast<float>(getLineHeight());
        const float text = m_textPanel->sizeHint().height;
        h = kNameBarHeight + kLineGrowth * text;
        // With a line height of 26, text 52 high gives 40 + 83.2 - 16 = 107.2, and a single line
        // of 26 gives 81.6. Empty text makes this -1, which is ignored, so h stays 40 until the
        // base height raises it.
        const float further = line > 0.f ? text / line - 1.f : 0.f;
        if (further > 0.f) h -= further * kLineShrink;
        const int target = text > 0.f ? engine::clampToInt(text) : engine::clampToInt(h);
        // The panel is only made higher here; shorter text leaves its height as it was.
        if (m_textPanel->getDimension().height < static_cast<float>(target))
            m_textPanel->resize(m_textPanel->getDimensionWidth(), target);
        m_textPanel->setHrefTouchCoustomSize(-1.f,
                                             static_cast<float>(engine::clampToInt(kLineGrowth * line)));
    }
    h = std::max(h, m_baseSize.height);
    m_currentHeight = h;
    const float width = m_baseSize.width;
    setContentSize(engine::Size2(width, h));
    // The offset is half the new size, so it has to be set again whenever the height changes.
    if (m_root) m_root->setPosition(engine::Vec2(-0.5f * width, -0.5f * h));
    if (m_nameBar) {
        m_nameBar->setPreferredSize(engine::Size2(width, kNameBarHeight));
        m_nameBar->setPositionY(h - kNameBarHeight);
    }
    if (m_textBack) {
        m_textBack->setPreferredSize(engine::Size2(width, h - kNameBarHeight));
        m_textBack->setPositionY(0.f);
    }
    if (m_textPanel) m_textPanel->setPositionY(h - kNameBarHeight - kPanelGap);
    updateExtralObjectContentSize(engine::Size2(width, h));
    // Only a row above its base height makes the list place its rows again. The list is looked for
    // two parents up, and a row that is not in one yet skips this.
    if (h - m_baseSize.height > 0.001f) {
        engine::Node* parent = getParent();
        if (auto* list = dynamic_cast<SScale9ButtonList*>(parent ? parent->getParent() : nullptr))
            list->UpdateAllButtonShowItemPos();
    }
}

void ChatInfoItemBase::showTextInPanel() {
    if (!m_textPanel) return;
    m_textPanel->appendData(m_textMarkup);
    centreTextPanel();
}

void ChatInfoItemBase::centreTextPanel() {
    // Has to come first: it sets the row height read below and gives the panel a position that the
    // last line replaces.
    updateContentSize();
    if (!m_textPanel) return;
    const float content = getCurrentHeight();
    const float hint = m_textPanel->sizeHint().height;
    const int h = hint > 0.f ? engine::clampToInt(hint) : engine::clampToInt(content);
    if (m_textPanel->getDimension().height < static_cast<float>(h))
        m_textPanel->resize(m_textPanel->getDimensionWidth(), h);
    m_textPanel->setHrefTouchCoustomSize(-1.f, static_cast<float>(engine::clampToInt(getLineHeight() * 1.6f)));
    // A row 81.6 high with text 26 high gives 81.6 - 27.8 + 2 = 55.8.
    m_textPanel->setPositionY(content - (content - static_cast<float>(h)) / 2.f + 2.f);
}
