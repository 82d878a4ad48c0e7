/*
 * Provides one row of a list of places where something can be obtained. A negative id stands for a
 * special source and any other for an instance; initLayout shows the matching half of the layout,
 * and updateData fills in icon, texts and the open flag. For instances, rangeOf turns the id into
 * the table to read, the text keys and the challenge test to apply. The open flag and the instance
 * name are current only after updateData has run.
 */
#include "UI/ForceUI/CommanderFramgtScrItem.h"

#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
const char* const kIcons[] = {"quest_buildship.png", "quest_citycenter.png", "quest_commander.png",
                              "quest_cups.png",      "quest_elite.png",      "quest_instance.png"};

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
const char* text(const char* v) {
    return v ? v : "";
}
}  // namespace

// The id ranges do not overlap, so the order of the tests does not matter. 702, for example, lies
// in 701 to 703 and gives the activity table with first key 2, test kind 2 and a display of the
// tries left. An id in no range returns the Range defaults.
CommanderFramgtScrItem::Range CommanderFramgtScrItem::rangeOf(int id) {
    Range r;
    auto activity = [&r](int key, const char* kind, const char* state, int test, bool counts) {
        r.slot = StaticTableSlot::InstanceActivity;
        r.firstKey = key;
        r.kindKey = kind;
        r.stateKey = state;
        r.testKind = test;
        r.countsLeft = counts;
    };
    if (id >= 0 && id <= 100) {
        r.slot = StaticTableSlot::Instance;
        r.kindKey = "SBattleSelectUI_0";
        r.stateKey = "CommanderListPage_13";
        r.testKind = 0;
    } else if (id >= 301 && id <= 318) {
        r.slot = StaticTableSlot::InstanceChallenge;
        r.kindKey = "SBattleSelectUI_1";
        r.stateKey = "CommanderListPage_14";
        r.testKind = 1;
        r.countsLeft = true;
    } else if (id >= 601 && id <= 603) {
        activity(1, "SBattleSelectUI_2", "CommanderListPage_15", 2, true);
    } else if (id >= 701 && id <= 703) {
        activity(2, "SBattleSelectUI_2", "CommanderListPage_15", 2, true);
    } else if (id >= 801 && id <= 804) {
        activity(3, "SBattleSelectUI_2", "CommanderListPage_15", 2, true);
    } else if (id >= 101 && id <= 104) {
        // A test kind of -1 skips the challenge test in updateData, so these rows stay open and
        // show no number of tries.
        activity(7, "SBattleSelectUI_3", "CommanderListPage_16", -1, false);
    } else if (id >= 105 && id <= 108) {
        activity(8, "SBattleSelectUI_3", "CommanderListPage_16", -1, false);
    }
    return r;
}

CommanderFramgtScrItem::CommanderFramgtScrItem(int instanceId)
    : SScale9ButtonItemBase(kLayout), m_instanceId(instanceId) {}

CommanderFramgtScrItem::~CommanderFramgtScrItem() = default;

CommanderFramgtScrItem* CommanderFramgtScrItem::create(int instanceId) {
    CommanderFramgtScrItem* row = new CommanderFramgtScrItem(instanceId);
    // A failed init drops the only reference and gives null, which callers have to check for.
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->autorelease();
    return row;
}

bool CommanderFramgtScrItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(0.98f);
    setUpFrame("list_bg.png", engine::Rect2(30.f, 25.f, 340.f, 20.f));
    FindControl(&m_icon, "0");
    m_sourceNode = FindControl("1");
    m_instanceNode = FindControl("2");
    // The two text labels are looked up only for instance rows. On source rows they are not set
    // here, so updateData returns early for those.
    if (m_instanceId < 0) {
        if (m_sourceNode) m_sourceNode->setVisible(true);
        if (m_instanceNode) m_instanceNode->setVisible(false);
    } else {
        if (m_sourceNode) m_sourceNode->setVisible(false);
        if (m_instanceNode) {
            m_instanceNode->setVisible(true);
            FindControl(&m_titleLabel, "1", m_instanceNode);
            FindControl(&m_stateLabel, "2", m_instanceNode);
        }
    }
    return true;
}

void CommanderFramgtScrItem::updateData() {
    // Rows count as open unless the challenge test below fails. The texts are cleared as well, so
    // a repeated update does not keep old ones.
    m_open = true;
    m_instanceName.clear();
    m_title.clear();
    m_state.clear();
    // The recruit source changes only the icon and keeps the text from the layout, whereas the
    // crystal source below replaces that text too.
    if (m_instanceId == kRecruitSource) {
        if (m_icon) m_icon->setDisplayFrame(ZurEvadi::createIconSprite("quest_commander.png"));
        return;
    }
    if (m_instanceId == kCrystalSource) {
        if (m_icon) m_icon->setDisplayFrame(ZurEvadi::createIconSprite("quest_crystal.png"));
        engine::LabelTTF* label =
            m_sourceNode ? dynamic_cast<engine::LabelTTF*>(m_sourceNode->getChildByTag(1)) : nullptr;
        if (label) label->setString(localized("UI_CommanderFramgtScrItem_1"));
        return;
    }
    if (m_instanceId < 0) return;

    ZurEvadi::seedRand();
    const int pick = ZurEvadi::randomBetweenInt(6, 0);
    // The icon is picked at random and says nothing about the instance; it may change with each
    // update. A pick outside 0 to 5 falls back to the first icon, which keeps the index inside the
    // array.
    if (m_icon) m_icon->setDisplayFrame(ZurEvadi::createIconSprite(kIcons[pick >= 0 && pick < 6 ? pick : 0]));

    const Range range = rangeOf(m_instanceId);
    if (range.slot != 0) {
        SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
        // Activity rows sit under two keys, so 802 is looked up as 3 and then 802, while 305 is
        // found in the challenge table by its id alone.
        const char* number = range.firstKey < 0
                                 ? tables->FindAttribute(range.slot, m_instanceId, "ID")
                                 : tables->FindAttribute(range.slot, range.firstKey, m_instanceId, "ID");
        const char* name = range.firstKey < 0
                               ? tables->FindAttribute(range.slot, m_instanceId, "Name")
                               : tables->FindAttribute(range.slot, range.firstKey, m_instanceId, "Name");
        // Both values pass through text(), because a null attribute must not reach the formatting
        // or the string concatenation.
        m_title = ZurEvadi::stringWithFormat(localized("CommanderListPage_20").c_str(), text(number)) + text(name);
        m_instanceName = localized(range.kindKey) + " " + m_title;
        m_state = localized(range.stateKey);
        if (range.testKind >= 0) {
            const CEctypeInfoCtrl* ectypes = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetEctypeInfoCtrl();
            // Failing this test closes the row, and the number of tries left is then not shown.
            if (!ectypes->isEctypeCanChallenged(m_instanceId, range.testKind)) {
                m_state += localized("CommanderListPage_17");
                m_open = false;
            } else if (range.countsLeft) {
                // Shown out of a fixed 3, in white while tries are left and in red at 0. Having
                // none left does not close the row.
                const int left = ectypes->getEctypeRestTimes(m_instanceId);
                m_state += ZurEvadi::stringWithFormat(localized("CommanderFramgtScrItem_1").c_str(),
                                                      left > 0 ? "ffffff" : "ff0000", left, 3);
            }
        }
    }
    if (m_titleLabel) m_titleLabel->setString(m_title);
    if (m_stateLabel) m_stateLabel->setString(m_state);
}
