/*
 * Splits an alliance's production bonus into the part its level gives and the rest, and writes
 * both into two columns of labels. show stores the record, marks the box dirty and makes it
 * visible; updateData then looks up the level's row and fills the lines.
 */
#include "UI/Dialog/Alliance/SCorpsMoreInfoBox.h"
#include "engine/LabelTTF.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/Notifier.h"

SCorpsMoreInfoBox::SCorpsMoreInfoBox(int priority) : SFileNode(kLayout, priority) {
    std::memset(&m_entry, 0, sizeof(m_entry));
    m_entry.consortiaId = -1;
}

SCorpsMoreInfoBox::~SCorpsMoreInfoBox() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsMoreInfoBox::initLayout() {
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCorpsMoreInfoBox::initLayout() %s did not load", getXmlFilePath().c_str());
        return false;
    }
    for (int i = 0; i < kLines; ++i) {
        // The lines are children 2 to 6 of their panel, so i = 0 gives "3/2/1" and i = 4 gives
        // "3/6/1". The text found in each label is cached as its format, which must happen before
        // updateData fills in numbers.
        const std::string level = "3/" + std::to_string(i + 2) + "/1";
        const std::string extra = "4/" + std::to_string(i + 2) + "/1";
        if (FindControl(&m_levelPart[i], level.c_str())) CacheLabelFormat(m_levelPart[i]);
        if (FindControl(&m_extraPart[i], extra.c_str())) CacheLabelFormat(m_extraPart[i]);
    }
    if (FindControl(&m_close, "5")) m_close->setTapFunc(this, ENGINE_CALLND(SCorpsMoreInfoBox::onButtonClick));
    return true;
}

void SCorpsMoreInfoBox::show(const MSG_RESP_CONSORTIARANK_TEMP& entry) {
    m_entry = entry;
    setDataDirty(true);
    setVisible(true);
}

void SCorpsMoreInfoBox::updateData() {
    engine::Node* root = GetContent();
    if (!root || !root->isVisible()) return;
    PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Corps, 0, m_entry.level);
    auto found = row.find("Efficiency");
    // A level without an "Efficiency" entry counts as 0, so the whole bonus then appears in the
    // second column.
    const int byLevel = found == row.end() ? 0 : std::atoi(found->second.c_str());
    const int total = m_entry.productionBonus;
    for (int i = 0; i < kLines; ++i) {
        UpdateLabelFormat(m_levelPart[i], byLevel);
        // With a total of 30 and 20 from the level, each line of the first column shows 20 and
        // each of the second 10.
        UpdateLabelFormat(m_extraPart[i], total - byLevel);
    }
}

void SCorpsMoreInfoBox::onButtonClick(engine::Node* sender, void*) {
    if (sender && sender == m_close) setVisible(false);
}

engine::Node* SCorpsMoreInfoBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsMoreInfoBox* node = new SCorpsMoreInfoBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
