/*
 * Copies rows of a static table into a grid of labels that the layout provides. initLayout finds
 * the list and calls UpdateData, which walks the grid line by line and looks up one attribute per
 * column, so a change of the layout's tags or of the attribute order must be made on both sides.
 */
#include "UI/Dialog/BattleHub/SBattleUILeagueExplainPage.h"

#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "engine/LabelTTF.h"

namespace {

// The table 34 attribute of each column 1 to 8.
const char* const kColumnAttributes[SBattleUILeagueExplainPage::kColumns] = {
    "Comment", "PropNum", "Money", "Comment", "PeopoleNum", "Upgrade", "Demotion", "Save"};

}  // namespace

SBattleUILeagueExplainPage::SBattleUILeagueExplainPage(int priority) : SFileNode(kLayout, priority) {}

SBattleUILeagueExplainPage::~SBattleUILeagueExplainPage() = default;

bool SBattleUILeagueExplainPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    // Must come before UpdateData, which returns at once while m_list is null.
    FindControl(&m_list, "2/3");
    UpdateData();
    return true;
}

void SBattleUILeagueExplainPage::onShow() {
    SFileNode::onShow();
}

void SBattleUILeagueExplainPage::onHide() {
    SFileNode::onHide();
}

void SBattleUILeagueExplainPage::UpdateData() {
    if (!m_list) return;
    // The grid is nested by column first: the table's children are tagged by column, and each
    // column's children by line.
    engine::Node* row = m_list->GetButtonByTag(1);
    engine::Node* table = row ? row->getChildByTag(1) : nullptr;
    if (!table) {
        engine::Log::print("SBattleUILeagueExplainPage::UpdateData() no level table in \"2/3\"");
        return;
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const unsigned slot = StaticTableSlot::RankChange;
    for (int line = 1; line <= kLines; ++line) {
        const bool known = source->hasPropertyMap(slot, line - 1);
        for (int column = 1; column <= kColumns; ++column) {
            engine::Node* columnNode = table->getChildByTag(column);
            auto* label = columnNode ? dynamic_cast<engine::LabelTTF*>(columnNode->getChildByTag(line)) : nullptr;
            if (!label) continue;
            // Stays empty when the row or the attribute is absent, and is still written, so that
            // no placeholder text of the layout remains.
            std::string text;
            if (known) {
                const PropertyMap& map = source->FindPropertyMap(slot, line - 1);
                auto it = map.find(kColumnAttributes[column - 1]);
                if (it != map.end()) text = it->second;
            }
            label->setString(text);
        }
    }
}

engine::Node* SBattleUILeagueExplainPageFactory::createControl(int priority, AttributeMap&) {
    SBattleUILeagueExplainPage* page = new SBattleUILeagueExplainPage(priority);
    // The new object carries one reference. A failed init gives it up at once and returns null;
    // otherwise autorelease hands it over, so a caller that wants to keep the node must add or
    // retain it.
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
