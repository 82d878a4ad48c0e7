#include "Common/Effects/CCRichTextTalk.h"

#include <string>

#include "Common/Display/RichTextLabel.h"
#include "engine/Log.h"

CCRichTextTalk* CCRichTextTalk::create() {
    CCRichTextTalk* action = new CCRichTextTalk();
    action->autorelease();
    return action;
}

void CCRichTextTalk::update(float) {
    RichTextLabel* label = dynamic_cast<RichTextLabel*>(m_target);
    if (!label) {
        engine::Log::print("CCRichTextTalk::update() target is not a RichTextLabel");
        return;
    }
    // A copy: TalkText lays the text out again and replaces the raw text.
    const std::string text = label->getString();
    label->TalkText(text);
}

engine::Object* CCRichTextTalk::copy() const {
    CCRichTextTalk* action = new CCRichTextTalk();
    action->setTag(m_tag);
    return action;
}
