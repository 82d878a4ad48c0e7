/*
 * Fills one kill-list line from its own copy of a kill record. Finding controls and showing data
 * are separate steps: initLayout caches the controls of the panel in use, setInfo and
 * setNumBarMaxValue store what to show and redraw or mark the line dirty, and updateData writes
 * the stored values into the controls. Any cached control may be null, so each use tests it first.
 */
#include "UI/SpacePort/BattleReportShotdownItem.h"

#include <cstring>
#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Portrait/Portrait.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

BattleReportShotdownItem::BattleReportShotdownItem(bool left)
    : SScale9ButtonItemBase(kLayout), m_pKillInfo(new FightTotalKill()), m_isLeftSide(left) {}

BattleReportShotdownItem::~BattleReportShotdownItem() {
    delete m_pKillInfo;
}

BattleReportShotdownItem* BattleReportShotdownItem::create(const FightTotalKill* entry, bool ownSide) {
    if (entry == nullptr) return nullptr;
    BattleReportShotdownItem* line = sized(new BattleReportShotdownItem(ownSide), kWidth, kHeight);
    if (line) line->setInfo(entry);
    return line;
}

void BattleReportShotdownItem::setInfo(const FightTotalKill* entry) {
    if (entry == nullptr) return;
    // Copies the record byte by byte, so the caller may drop its own afterwards. This holds only
    // while FightTotalKill owns nothing through pointers, as both records would then share it.
    std::memcpy(static_cast<void*>(m_pKillInfo), entry, sizeof(*m_pKillInfo));
    m_hasInfo = true;
    setDataDirty(true);
}

void BattleReportShotdownItem::setNumBarMaxValue(int max) {
    m_maxValue = max;
    if (m_pKillBar && m_hasInfo) {
        m_pKillBar->setMaxValue(max);
        m_pKillBar->setValue(m_pKillInfo->shotDown);
        m_pKillBar->UpdateBar(true);
    } else {
        // The bar or the record is not there yet; updateData later applies the stored maximum
        // before the count, in the same order as above.
        setDataDirty(true);
    }
}

void BattleReportShotdownItem::setHeadIcon(engine::Sprite* sprite, int portraitId) {
    if (sprite == nullptr) return;
    const std::string name = portraitId == -1 ? std::string(kComputerPortrait) : Portrait_GetPortrait(portraitId, false);
    // When no frame is found the sprite keeps the picture it had.
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}

void BattleReportShotdownItem::onClickUserIcon(engine::Node*, void*) {
    if (m_pKillInfo->commanderId < 0) return;
    UserInfoViewer_Show(m_pKillInfo->commanderId, -1);
}

bool BattleReportShotdownItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    engine::Node* left = FindControl("1");
    engine::Node* right = FindControl("2");
    if (left) left->setVisible(m_isLeftSide);
    if (right) right->setVisible(!m_isLeftSide);
    engine::Node* panel = m_isLeftSide ? left : right;
    // A missing panel still counts as success: the cached controls stay null, and updateData and
    // setHeadIcon skip them.
    if (panel == nullptr) {
        engine::Log::print("BattleReportShotdownItem::initLayout() no panel in %s", kLayout);
        return true;
    }
    SButton* portrait = nullptr;
    if (FindControl(&portrait, "3", panel)) {
        FindControl(&m_pHeadSprite, "1", portrait);
        FindControl(&m_pHeadLabel, "2", portrait);
        portrait->setTapFunc(this, ENGINE_CALLND(BattleReportShotdownItem::onClickUserIcon));
        portrait->setTouchEnabled(m_pKillInfo->commanderId >= 0);
    }
    FindControl(&m_pNameLabel, "1", panel);
    FindControl(&m_pAllianceLabel, "2", panel);
    FindControl(&m_pKillLabel, "4", panel);
    FindControl(&m_pKillBar, "5", panel);
    return true;
}

void BattleReportShotdownItem::updateData() {
    // Until setInfo has run, the record holds nothing worth showing.
    if (!m_hasInfo) return;
    const FightTotalKill& info = *m_pKillInfo;
    if (m_pNameLabel) m_pNameLabel->setString(info.playerName());
    if (m_pKillLabel)
        m_pKillLabel->setString(ZurEvadi::stringWithFormat(
            CCLocalizedString("UI_BattleReportShotdownItem_1", "%d"), static_cast<int>(info.shotDown)));
    if (info.commanderId >= 0) {
        setHeadIcon(m_pHeadSprite, info.commanderHead);
        if (m_pHeadLabel) {
            // Levels are stored from 0, so a stored 4 is shown as 5.
            m_pHeadLabel->setString(ZurEvadi::stringWithFormat(
                CCLocalizedString("UI_BattleReportShotdownItem_0", "%d"), info.commanderLevel + 1));
            m_pHeadLabel->setVisible(true);
        }
    } else {
        setHeadIcon(m_pHeadSprite, -1);
        if (m_pHeadLabel) m_pHeadLabel->setVisible(false);
    }
    const std::string alliance = info.alliance();
    // The prefix is joined only to a name that exists; without one the label is left alone.
    if (m_pAllianceLabel && !alliance.empty())
        m_pAllianceLabel->setString(std::string(CCLocalizedString("SPlayerInfoUI_1", "")) + alliance);
    if (m_pKillBar) {
        m_pKillBar->setMaxValue(m_maxValue);
        m_pKillBar->setValue(info.shotDown);
        m_pKillBar->UpdateBar(true);
    }
}
