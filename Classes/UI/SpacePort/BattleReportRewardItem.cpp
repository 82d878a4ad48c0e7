#include "UI/SpacePort/BattleReportRewardItem.h"

#include "Common/SIconItem.h"
#include "Common/ZurEvadi.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/Log.h"

namespace {
// Resource icon numbers of the item icon view.
enum {
    kMetal = 0,
    kHe3 = 1,
    kMoney = 2,
    kCredits = 3,
    kBadges = 5,
    kHonour = 6,
    kDebris = 7,
    kTrophies = 8,
    kExp = 9,
    kSp = 10
};
}  // namespace

BattleReportRewardItem* BattleReportRewardItem::make(int64_t id, int kind, int count) {
    BattleReportRewardItem* item = new BattleReportRewardItem(id, kind, count);
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

BattleReportRewardItem* BattleReportRewardItem::createWithProps(int propsId, int count) {
    return make(propsId, SIconItem::kTypeProps, count);
}
BattleReportRewardItem* BattleReportRewardItem::createWithMetal(int amount) {
    return make(kMetal, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithHe3(int amount) {
    return make(kHe3, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithGold(int amount) {
    return make(kMoney, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithCredit(int amount) {
    return make(kCredits, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithTrophy(int amount) {
    return make(kTrophies, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithBadge(int amount) {
    return make(kBadges, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithHonor(int amount) {
    return make(kHonour, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithGen(int amount) {
    return make(kDebris, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithExp(int amount) {
    return make(kExp, SIconItem::kTypeResource, amount);
}
BattleReportRewardItem* BattleReportRewardItem::createWithSP(int amount) {
    return make(kSp, SIconItem::kTypeResource, amount);
}

BattleReportRewardItem::BattleReportRewardItem(int64_t id, int kind, int count)
    : SScale9ButtonItemBase("BattleReportRewardItem.xml"), m_id(id), m_kind(kind), m_count(count) {}

BattleReportRewardItem::~BattleReportRewardItem() = default;

bool BattleReportRewardItem::init() {
    if (!SScale9Button::init()) return false;
    setContentSize(engine::Size2(kCellSize, kCellSize));
    return true;
}

bool BattleReportRewardItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setUpFrame("NullFrame.png", engine::Rect2(0, 0, 1, 1));
    if (engine::Node* flash = FindControl("2")) flash->setVisible(false);
    return true;
}

void BattleReportRewardItem::updateData() {
    SIconItem* icon = nullptr;
    if (!FindControl(&icon, "1")) return;
    icon->setInfo(m_id, m_kind, false, m_count);
    icon->setForceHideInfoBtn(!m_infoButton);
    if (!m_revealing) icon->setVisible(m_shown);  // a running reveal shows it itself
}

bool BattleReportRewardItem::startShowAnimation(engine::Action* callback) {
    if (!isLoaded()) return false;
    engine::Node* icon = FindControl("1");
    engine::Node* flash = FindControl("2");
    if (icon == nullptr || flash == nullptr) return false;
    using namespace engine;
    icon->stopAllActions();
    icon->setVisible(false);
    m_revealing = true;
    icon->runAction(ActionSequence::create({ActionDelay::create(kRevealDelay), ActionShow::create()}));
    std::vector<Action*> steps = {ActionDelay::create(kRevealDelay), ActionShow::create()};
    if (ActionAnimate* frames = ZurEvadi::animateWithPrefixAndDelay("showitem", 6, kFrameDelay))
        steps.push_back(frames);
    else
        steps.push_back(ActionDelay::create(6 * kFrameDelay));
    steps.push_back(ActionHide::create());
    steps.push_back(ActionDelay::create(kAfterFlash));
    steps.push_back(ActionCall::create(this, [this]() {
        m_shown = true;
        m_revealing = false;
    }));
    if (callback) steps.push_back(callback);
    flash->stopAllActions();
    flash->runAction(ActionSequence::create(steps));
    return true;
}

void BattleReportRewardItem::showAward() {
    m_shown = true;
    m_revealing = false;
    if (engine::Node* icon = FindControl("1")) icon->setVisible(true);
    if (engine::Node* flash = FindControl("2")) {
        flash->stopAllActions();
        flash->setVisible(false);
    }
}

void BattleReportRewardItem::setInfoButtonVisible(bool visible) {
    m_infoButton = visible;
    setDataDirty(true);
}
