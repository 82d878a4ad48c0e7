/*
 * Builds a list row whose label is made from a gift name and a grade letter. create() stores both
 * after init() succeeds, and updateData() writes the formatted text to the label.
 */
#include "UI/ForceUI/CommanderGiftItem.h"

#include "Common/Helpers/LocalizedString.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

CommanderGiftItem::CommanderGiftItem() : SScale9ButtonItemBase(kLayout) {}

CommanderGiftItem::~CommanderGiftItem() = default;

CommanderGiftItem* CommanderGiftItem::create(const std::string& name, char grade) {
    CommanderGiftItem* row = new CommanderGiftItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    // The margin is taken off the window width: 1136 leaves 396, while a window narrower than 740
    // is held at 0 instead of giving a negative width.
    float width = engine::Stage::get().winSize().width - kWidthMargin;
    if (width < 0.f) width = 0.f;
    row->setContentSize(engine::Size2(width, kHeight));
    row->m_name = name;
    row->m_grade = grade;
    row->autorelease();
    return row;
}

bool CommanderGiftItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_label, "1/1");
    return true;
}

std::string CommanderGiftItem::getText() const {
    const char* key = m_grade == 'A' ? "CommanderAttribPage_58" : m_grade == 'S' ? "CommanderAttribPage_59" : nullptr;
    if (!key) return std::string();
    return ZurEvadi::stringWithFormat(CCLocalizedString(key, key), m_name.c_str());
}

void CommanderGiftItem::updateData() {
    if (m_label) m_label->setString(getText());
}
