/*
 * Shows one pirate difficulty and opens the defence dialog for it when tapped. The tag selects the
 * table row; computeFlags compares that row with the player's alliance record and leaves the
 * results in the flags, which updateData uses for colours and panels and buttonClick for its
 * decision. The tag must therefore be set before either of them runs.
 */
#include "UI/Dialog/Alliance/SCorpsPirateSelectBoxItem.h"

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsPiratesUIDefendUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {
const engine::Color3B kMet{255, 255, 255};
const engine::Color3B kUnmet{255, 0, 0};

const char* pirateAttribute(int difficulty, const char* key) {
    const char* v =
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::CorpsPirate, difficulty, key);
    // A missing attribute becomes an empty text, so callers can hand the result to a label or to
    // readInt without a null test.
    return v ? v : "";
}

bool isChooser() {
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_CONSORTIAMYSELF& mine = *player->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    // The id is compared only once the player's data is present.
    return player->getPlayerInfo() && static_cast<int64_t>(player->getGuid()) == mine.pirateChooserGuid;
}

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SCorpsPirateSelectBoxItem::kToastSeconds);
}
}  // namespace

SCorpsPirateSelectBoxItem::SCorpsPirateSelectBoxItem() : SScale9ButtonItemBase(kLayout) {}

SCorpsPirateSelectBoxItem::~SCorpsPirateSelectBoxItem() = default;

SCorpsPirateSelectBoxItem* SCorpsPirateSelectBoxItem::create() {
    SCorpsPirateSelectBoxItem* row = new SCorpsPirateSelectBoxItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->setContentSize(engine::Size2(kWidth, kHeight));
    row->setUseContentContenSize(true);
    row->autorelease();
    return row;
}

bool SCorpsPirateSelectBoxItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_picture, "1");
    if (FindControl(&m_number, "2")) CacheLabelFormat(m_number);
    FindControl(&m_honour, "3/1");
    FindControl(&m_level, "4/1");
    FindControl(&m_wealth, "3/2");
    m_openPanel = FindControl("3");
    m_closedPanel = FindControl("4");
    return true;
}

// An alliance must have made no challenge yet for m_attemptLeft, and progress may lag the
// difficulty by one: difficulty 3 needs a progress of at least 2. m_open covers chooser, level and
// progress, but neither the attempt nor the wealth, which buttonClick tests separately.
void SCorpsPirateSelectBoxItem::computeFlags() {
    const MSG_RESP_CONSORTIAMYSELF& mine =
        *PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    const int difficulty = getTag();
    m_attemptLeft = mine.pirateChallenges == 0;
    m_levelMet = mine.level >= BaseXMLReader::readInt(pirateAttribute(difficulty, "CorpsLv"));
    m_wealthMet = mine.wealth >= BaseXMLReader::readInt(pirateAttribute(difficulty, "wealth"));
    m_open = isChooser() && m_levelMet && mine.pirateProgress >= difficulty - 1;
}

void SCorpsPirateSelectBoxItem::updateData() {
    if (getTag() == kTemplateTag) return;
    computeFlags();
    const int difficulty = getTag();
    // Difficulties count from 0 in the tag and from 1 on screen, so tag 0 shows 1 and uses
    // "corps_difficulty_bg1.png".
    if (m_number) UpdateLabelFormat(m_number, difficulty + 1);
    if (m_picture) {
        m_picture->setDisplayFrame(ZurEvadi::createIconSprite(
            ZurEvadi::stringWithFormat("corps_difficulty_bg%d.png", difficulty + 1)));
        ZurEvadi::setSpriteGrayMode(m_picture, true);
    }
    if (m_honour) m_honour->setString(pirateAttribute(difficulty, "HonorNum"));
    if (m_level) {
        m_level->setString(pirateAttribute(difficulty, "CorpsLv"));
        m_level->setColor(m_levelMet ? kMet : kUnmet);
    }
    if (m_wealth) {
        m_wealth->setString(pirateAttribute(difficulty, "wealth"));
        m_wealth->setColor(m_wealthMet ? kMet : kUnmet);
    }
    // The two panels exclude each other: "3" with honour and wealth for an open difficulty, "4"
    // with the level needed for a closed one.
    if (m_openPanel) m_openPanel->setVisible(m_open);
    if (m_closedPanel) m_closedPanel->setVisible(!m_open);
}

void SCorpsPirateSelectBoxItem::buttonClick() {
    SScale9ButtonItemBase::buttonClick();
    if (getTag() == kTemplateTag) return;
    // The flags are worked out again because the alliance record may have changed since the row
    // was drawn. The tests run in a fixed order and only the first that fails gives a message; a
    // chooser held back by level or progress gets none.
    computeFlags();
    if (!m_attemptLeft) {
        toast("Pirate22");
    } else if (!m_wealthMet) {
        toast("Pirate11");
    } else if (!isChooser()) {
        toast("Pirate10");
    } else if (m_open) {
        // The tag is read before the dialog changes, so the code after that no longer needs this
        // row's members.
        const int difficulty = getTag();
        MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
        hud->changeDialog(SCorpsPiratesUIDefendUI::kDialogType, true, false);
        if (SCorpsPiratesUIDefendUI* dialog = dynamic_cast<SCorpsPiratesUIDefendUI*>(hud->getCurrentDialog()))
            dialog->setTag(difficulty);
    }
}
