/*
 * Presents what a lottery draw or another award gave: one large prize, or a list of cells revealed
 * one after another. A show call takes the single instance from createInstance(), decodes and
 * stores the prizes in setInfo(), then doShowAnimate() picks the animation from m_big and
 * m_single. Tap, timer, close button and closeDialog() all end in onAutoCloseAwardPanel(), where
 * m_open lets only the first of them through. Closing keeps the instance, hides it by a tagged
 * action and then calls the stored callback, so a new show has to cancel that action before it
 * starts.
 */
#include "UI/MsgBox/SLotteryAwardBox.h"

#include <cassert>
#include <vector>

#include "Common/Effects/AlphaTo.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Display/SIconItemBig.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/BaseXMLReader.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/AwardRecordReader.h"
#include "UI/SpacePort/BattleReportRewardItem.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

SLotteryAwardBox* s_box = nullptr;

// Marks the closing sequence on the box, so that a new show or another closing can find it and
// stop it without touching other actions.
constexpr int kHideTag = 0x5AB0;
constexpr const char* kCloseKey = "SLotteryAwardBox.close";

// The draw result (1083).
constexpr int kResultCode = 4;
constexpr int kPrizeCount = 16;
// A draw result is a 20-byte head followed by records of 12 bytes, each starting with the index of
// a board slot. The third record (k = 2) starts at 20 + 2 * 12 = 44.
constexpr int kPrizes = 20;
constexpr int kPrizeSize = 12;
// The prize board (1644).
constexpr int kBoardCount = 4;
// Slots follow the board's 6-byte head without gaps, so slot 3 starts at 6 + 3 * 74 = 228.
constexpr int kBoardSlots = 6;
constexpr int kSlotSize = 74;
// A board slot: two signed bytes (the second the grade), then the box info.
constexpr int kGrade = 1;
// The offsets below are counted from the start of the slot, with these 2 bytes already added. The
// flags are at 2 + 68 = 70 and their 4 bytes end at 74, exactly the slot size.
constexpr int kBox = 2;
constexpr int kItemId = kBox + 0;
constexpr int kItemCount = kBox + 4;
constexpr int kCommander = kBox + 44;
constexpr int kFlags = kBox + 68;

constexpr int kKindProps = 0;
constexpr int kKindResource = 2;

// The amounts in the order they are taken, with the large icon's resource number and name key.
struct Amount {
    int offset;
    int number;
    const char* nameKey;
};
// The order matters: prizeOfSlot() takes the first amount that is not zero and ignores those after
// it. The numbers must agree with the cases in cellOf().
constexpr Amount kAmounts[] = {
    {kBox + 12, 0, "DailAwardBox_Item1"},
    {kBox + 8, 1, "DailAwardBox_Item2"},
    {kBox + 16, 2, "DailAwardBox_Item3"},
    {kBox + 48, 3, "DailAwardBox_Item4"},
    {kBox + 20, 8, nullptr},
    {kBox + 24, 5, "DailAwardBox_Item6"},
    {kBox + 28, 6, "DailAwardBox_Item7"},
    {kBox + 32, 7, "DailAwardBox_Item5"},
    {kBox + 36, 9, nullptr},
    {kBox + 40, 10, "DailAwardBox_Item8"},
};

// Multiplies in 64 bits because the product may not fit an int: 1,500,000,000 times 2 is
// 3,000,000,000, above the 32-bit limit of 2,147,483,647. The narrowing is left to
// RecordCount::held().
int scaled(int amount, int multiplier) {
    return RecordCount::held<int32_t>("SLotteryAwardBox::prizeOfSlot",
                                      static_cast<int64_t>(amount) * static_cast<int64_t>(multiplier));
}

BattleReportRewardItem* cellOf(const SLotteryAwardBox::Prize& prize) {
    if (prize.kind == kKindProps) return BattleReportRewardItem::createWithProps(prize.id, prize.count);
    switch (prize.id) {
        case 0:
            return BattleReportRewardItem::createWithMetal(prize.count);
        case 1:
            return BattleReportRewardItem::createWithHe3(prize.count);
        case 2:
            return BattleReportRewardItem::createWithGold(prize.count);
        case 3:
            return BattleReportRewardItem::createWithCredit(prize.count);
        case 5:
            return BattleReportRewardItem::createWithBadge(prize.count);
        case 6:
            return BattleReportRewardItem::createWithHonor(prize.count);
        case 7:
            return BattleReportRewardItem::createWithGen(prize.count);
        case 8:
            return BattleReportRewardItem::createWithTrophy(prize.count);
        case 9:
            return BattleReportRewardItem::createWithExp(prize.count);
        // Of the numbers in kAmounts only 10 has no case of its own and ends here, so a new entry
        // there needs a case too or it would appear as SP.
        default:
            return BattleReportRewardItem::createWithSP(prize.count);
    }
}

// Accepts null so that callers can pass a lookup result directly. The actions are stopped as well
// as the node hidden, since a sequence still running could reach its show step and bring the node
// back.
void stopAndHide(engine::Node* node) {
    if (node == nullptr) return;
    node->stopAllActions();
    node->setVisible(false);
}

}  // namespace

SLotteryAwardBox::SLotteryAwardBox() : SFileNode("SLotteryAwardBox.xml", kPriority) {
    assert(s_box == nullptr && "this is an singleton");
    if (s_box != nullptr) engine::Log::print("Classes/UI/MsgBox/SLotteryAwardBox: this is an singleton");
}

SLotteryAwardBox::~SLotteryAwardBox() {
    if (s_box == this) s_box = nullptr;
    // The box can be destroyed when the HUD is already gone, and asking for the HUD then must be
    // avoided.
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
}

SLotteryAwardBox* SLotteryAwardBox::getInstance() {
    return s_box;
}

// Returns the one instance, reset or newly built. On reuse the button callbacks and captions are
// dropped and the title goes back to its default text, so anything set on the box before this call
// is lost. A new box loads its layout at once, because setInfo() needs the controls, and stays
// hidden until doShowAnimate().
SLotteryAwardBox* SLotteryAwardBox::createInstance() {
    if (s_box != nullptr) {
        s_box->clearButtons();
        s_box->m_autoClose = s_box->m_closeDelay > 0;
        engine::LabelTTF* title = nullptr;
        if (s_box->FindControl(&title, "3"))
            title->setString(CCLocalizedString("UI_SLotteryAwardBox_0", "UI_SLotteryAwardBox_0"));
        return s_box;
    }
    SLotteryAwardBox* box = new SLotteryAwardBox();
    s_box = box;
    box->init();
    box->initLayout();
    box->setVisible(false);
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    box->release();  // the HUD holds it
    return box;
}

bool SLotteryAwardBox::initLayout() {
    // Makes repeated calls harmless to the state: without it a second call would clear buttons
    // that a caller has already set.
    if (isInited()) return true;
    if (!SFileNode::initLayout()) {
        engine::Log::print("SLotteryAwardBox::initLayout() layout %s not loaded", getXmlFilePath().c_str());
        return false;
    }
    CMScale9Button* button = nullptr;
    if (FindControl(&button, "9/1/1"))
        button->setTapFunc(this, ENGINE_CALLND(SLotteryAwardBox::onLeftBtnCLicked));
    if (FindControl(&button, "9/2/1"))
        button->setTapFunc(this, ENGINE_CALLND(SLotteryAwardBox::onRightBtnCLicked));
    clearButtons();
    if (FindControl(&m_bigIcon, "11/3")) m_bigIcon->initLayout();
    if (engine::Node* name = FindControl("12")) name->setVisible(false);
    SScale9Button* close = nullptr;
    if (FindControl(&close, "22")) {
        close->setTapFunc(this, ENGINE_CALLND(SLotteryAwardBox::onCloseTapped));
        // The close button stays dead until a draw result is shown; the setInfo() for draws
        // enables it.
        close->setTouchEnabled(false);
    }
    return true;
}

void SLotteryAwardBox::clearButtons() {
    m_left = Callback();
    m_right = Callback();
    CMScale9Button* button = nullptr;
    for (const char* path : {"9/1/1", "9/2/1"}) {
        if (!FindControl(&button, path)) continue;
        button->setLabel("");
        // Hides the holder ("9/1" or "9/2") and not just the button. Closing looks at the
        // visibility of these holders to decide whether the button bar has to slide out.
        if (button->getParent()) button->getParent()->setVisible(false);
    }
}

// --- show forms -----------------------------------------------------------------------------

void SLotteryAwardBox::show(const unsigned char* result, int length, float delay, engine::Object* target,
                            engine::CallNDFn callback) {
    // Checked before the box is fetched, so a result without a full 20-byte head leaves a box
    // already on screen as it is.
    if (!AwardRecordReader(result, length).holds(kPrizes)) {
        engine::Log::print("SLotteryAwardBox::show() draw result of %d bytes is too short", length);
        return;
    }
    SLotteryAwardBox* box = createInstance();
    box->setInfo(result, length, delay, target, callback);
    box->doShowAnimate();
}

void SLotteryAwardBox::show(const char* title, int64_t id, int kind, int count, float delay,
                            engine::Object* target, engine::CallNDFn callback, engine::Node* flyTo) {
    SLotteryAwardBox* box = createInstance();
    AudioPlayer::getInstance()->play(kPopupSound);
    box->setInfo(title, id, kind, count, delay, target, callback, flyTo);
    box->doShowAnimate();
}

// Turns one board slot into at most one prize, trying the item first, then the amounts, then the
// commander. Returns false when the slot is too short or holds none of them; the caller then
// leaves the prize out.
bool SLotteryAwardBox::prizeOfSlot(const unsigned char* slot, int length, Prize& prize) {
    const AwardRecordReader in(slot, length);
    if (!in.holds(kSlotSize)) {
        engine::Log::print("SLotteryAwardBox::prizeOfSlot() slot of %d bytes is too short", in.length());
        return false;
    }
    prize = Prize();
    prize.grade = in.i8(kGrade);
    int multiplier = 1;
    // Bit 0 makes the prize grow with the level of building 0: at level 4 the multiplier is 5, so
    // an amount of 200 becomes 1000. Without the bit it stays 1.
    if (in.i32(kFlags) & 1)
        multiplier = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(0) + 1;
    const int itemId = in.i32(kItemId);
    const int itemCount = in.i32(kItemCount);
    // Both parts are needed: an id of 0 is valid, but an item with no pieces falls through to the
    // amounts.
    if (itemId >= 0 && itemCount > 0) {
        prize.kind = kKindProps;
        prize.id = itemId;
        prize.count = scaled(itemCount, multiplier);
        return true;
    }
    // With 500 at kBox + 12 and 20 at kBox + 16 the prize is resource 0 with 500; the 20 is never
    // looked at.
    for (const Amount& a : kAmounts) {
        const int amount = in.i32(a.offset);
        if (amount == 0) continue;
        prize.kind = kKindResource;
        prize.id = a.number;
        prize.count = scaled(amount, multiplier);
        return true;
    }
    // A card only for a commander that has a row.
    const int commander = in.i32(kCommander);
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (commander > 0 && source->hasPropertyMap(StaticTableSlot::Commander, 0, commander)) {
        prize.kind = kKindProps;
        prize.card = true;
        prize.commander = commander;
        prize.id = BaseXMLReader::readInt(
            source->FindAttribute(StaticTableSlot::Commander, 0, commander, "PropsId"));
        prize.count = 1;
        // The card itself counts as one piece, while cardCount carries the slot's item count for
        // the large icon. A slot count of 3 with multiplier 2 gives 6.
        prize.cardCount = scaled(itemCount, multiplier);
        return true;
    }
    // 0 and -1 both mean that the slot has no commander, so they are not worth a log line.
    if (commander != 0 && commander != -1)
        engine::Log::print("SLotteryAwardBox::prizeOfSlot() commander %d has no row", commander);
    return false;
}

void SLotteryAwardBox::setInfo(const unsigned char* result, int length, float delay, engine::Object* target,
                               engine::CallNDFn callback) {
    m_flyTo = nullptr;
    SScale9Button* close = nullptr;
    if (FindControl(&close, "22")) close->setTouchEnabled(true);

    const AwardRecordReader in(result, length);
    const MSG_RESP_LOOTINFO_LOTTERY* board =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetLotteryCtrl()->getLotteryListInfo();
    const AwardRecordReader pool(reinterpret_cast<const unsigned char*>(board), sizeof(*board));
    // A result code other than 0, or a board with no entries, ends here, before the delay, the
    // callback and the prizes are replaced.
    if (in.i32(kResultCode) != 0 || pool.i16(kBoardCount) <= 0) return;

    // The delay is cut to whole seconds, and 0 turns the timer off: 3.7 closes after 3 seconds,
    // while 0.5 means no automatic close.
    m_closeDelay = static_cast<int>(delay);
    m_close.target = target;
    m_close.fn = callback;
    m_autoClose = m_closeDelay > 0;

    std::vector<Prize> prizes;
    const int count = in.clampCount(in.i32(kPrizeCount), kMaxPrizes, kPrizes, kPrizeSize);
    for (int k = 0; k < count; ++k) {
        const int index = in.i32(kPrizes + kPrizeSize * k);
        // The index comes from the message and is used to compute an offset into the board, so it
        // has to be checked first. A bad one costs only its own prize.
        if (index < 0 || index >= kMaxSlots) {
            engine::Log::print("SLotteryAwardBox::setInfo() prize slot %d out of the board", index);
            continue;
        }
        Prize prize;
        const int at = kBoardSlots + kSlotSize * index;
        // The length passed is what remains of the board from this slot on, which lets
        // prizeOfSlot() refuse a slot that does not fit.
        if (prizeOfSlot(reinterpret_cast<const unsigned char*>(board) + at, pool.length() - at, prize))
            prizes.push_back(prize);
    }
    // Counts the prizes that could be decoded, not those announced: three records of which two are
    // skipped give the large single view. With none decoded the list view is used and stays empty.
    m_single = prizes.size() == 1;

    SScale9ButtonList* list = nullptr;
    FindControl(&list, "7");
    engine::LabelTTF* name = nullptr;
    FindControl(&name, "12");
    if (!m_single) {
        if (list) {
            const engine::Size2 size(static_cast<float>(list->getWidth()),
                                     static_cast<float>(list->getHeight()));
            for (size_t i = 0; i < prizes.size(); ++i) {
                BattleReportRewardItem* cell = cellOf(prizes[i]);
                if (cell == nullptr) continue;
                cell->setIndex(static_cast<int>(i));
                cell->setListInfo(size, list->getDirectory() == SScrollView::kVertical, false);
                list->addButton(cell);
                // Set after adding, so the first cell in an empty list gets tag 1, the second 2
                // and so on. startReveal() begins at tag 1 and onCellShown() steps to tag + 1, so
                // the tags must have no gaps. The index above starts at 0.
                cell->setTag(list->count());
            }
        }
        if (m_bigIcon) m_bigIcon->setVisible(false);
        if (name) name->setVisible(false);
        m_big = false;
    } else {
        const Prize& prize = prizes.front();
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        if (m_bigIcon) {
            // For a commander card the id is that of its props item, while the number shown is
            // cardCount, since count is fixed at 1. The name below likewise comes from the
            // commander's row.
            m_bigIcon->setInfo(prize.id, prize.kind, false, prize.card ? prize.cardCount : prize.count);
            m_bigIcon->setVisible(true);
        }
        if (name) {
            if (prize.kind == kKindProps && !prize.card) {
                name->setString(source->FindAttributeBySecond(StaticTableSlot::Props, prize.id, "Name"));
            } else if (prize.card) {
                name->setString(
                    source->FindAttribute(StaticTableSlot::Commander, 0, prize.commander, "Name"));
            } else {
                for (const Amount& a : kAmounts)
                    if (a.number == prize.id && a.nameKey)
                        name->setString(CCLocalizedString(a.nameKey, a.nameKey));
            }
            name->setVisible(true);
        }
        // Only a single prize can get the top-grade light; in the list view grades have no effect
        // on the animation.
        m_big = prize.grade == kTopGrade;
    }
    if (list) {
        for (SScale9Button* row : list->getButtons()) {
            if (BattleReportRewardItem* cell = dynamic_cast<BattleReportRewardItem*>(row)) {
                cell->setInfoButtonVisible(false);
                cell->updatePos();
            }
        }
    }
}

// The form for one award that is already known. It always uses the top-grade animation, and hides
// the name label so that only the title carries text. flyTo, when given, is where the icon flies
// on closing; the draw form resets it to null.
void SLotteryAwardBox::setInfo(const char* title, int64_t id, int kind, int count, float delay,
                               engine::Object* target, engine::CallNDFn callback, engine::Node* flyTo) {
    m_closeDelay = static_cast<int>(delay);
    m_close.target = target;
    m_close.fn = callback;
    m_autoClose = m_closeDelay > 0;
    if (m_bigIcon) {
        m_bigIcon->setInfo(id, kind, false, count);
        m_bigIcon->setVisible(true);
    }
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, "3")) label->setString(title ? title : "");
    m_flyTo = flyTo;
    m_single = true;
    m_big = true;
    if (engine::Node* name = FindControl("12")) name->setVisible(false);
}

// --- opening ---------------------------------------------------------------------------------

void SLotteryAwardBox::doShowAnimate() {
    using namespace engine;
    const Size2 win = Stage::get().winSize();
    const float W = win.width;
    const float H = win.height;

    // Otherwise a box reopened during its closing would be hidden a moment later. The previous
    // show's close callback sits in the same sequence and is dropped with it.
    if (Action* pending = getActionByTag(kHideTag)) stopAction(pending);  // a close still hiding the box
    unschedule(kCloseKey);
    PopupLayer* layer = nullptr;
    // Set at each show because closing removes it.
    if (FindControl(&layer, "21"))
        layer->setTouchOutFunc(this, ENGINE_CALLND(SLotteryAwardBox::onAutoCloseAwardPanel));
    Node* flash = FindControl("5");
    if (flash) flash->setVisible(false);

    if (Node* bar = FindControl("1")) {
        bar->stopAllActions();
        // The bar stays hidden for 0.2 + 0.28 = 0.48 s, then slides 156 down in 0.2 s. With a
        // height of 640 it starts at y = 274 and ends at 118; its partner "2" goes from 366 to
        // 522, so the two open away from the middle.
        bar->runAction(ActionSequence::create(
            {ActionHide::create(), ActionDelay::create(0.2f), ActionPlace::create(Vec2(W / 2, H / 2 - 46)),
             ActionDelay::create(0.28f), ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(0, -156))}));
    }
    if (Node* bar = FindControl("2")) {
        bar->stopAllActions();
        bar->runAction(ActionSequence::create(
            {ActionHide::create(), ActionDelay::create(0.2f), ActionPlace::create(Vec2(W / 2, H / 2 + 46)),
             ActionDelay::create(0.28f), ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(0, 156))}));
    }
    if (flash) {
        flash->stopAllActions();
        std::vector<Action*> steps = {ActionHide::create(),
                                      ActionDelay::create(0.2f),
                                      ActionScaleTo::create(0.f, 4.6f),
                                      ActionShow::create(),
                                      ActionScaleTo::create(0.3f, 4.f, 0.f),
                                      ActionHide::create()};
        // The timer starts with the flash's last step, after 0.2 + 0.3 = 0.5 s, not at the start
        // of the show. With a delay of 3 the box closes about 3.5 s after opening.
        if (m_autoClose) steps.push_back(ActionCall::create(this, [this]() { scheduleClose(); }));
        flash->runAction(ActionSequence::create(steps));
    }
    if (Node* title = FindControl("3")) {
        title->stopAllActions();
        // Waits 0.2 + 0.48 = 0.68 s, the moment the bars have finished, then crosses from -W/2 to
        // W/2, the horizontal middle.
        title->runAction(ActionSequence::create(
            {ActionHide::create(), ActionDelay::create(0.2f), ActionPlace::create(Vec2(-W / 2, H / 2 + 125)),
             ActionDelay::create(0.48f), ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(W, 0))}));
    }
    if (Node* bar = FindControl("9")) {
        bar->stopAllActions();
        // The bar slides in only when both callbacks are set; with one or none it keeps its
        // position and visibility.
        const bool both = m_left.isSet() && m_right.isSet();
        if (both)
            bar->runAction(ActionSequence::create({ActionHide::create(), ActionDelay::create(0.8f),
                                                   ActionPlace::create(Vec2(0, -60)), ActionShow::create(),
                                                   ActionMoveTo::create(0.1f, Vec2(0, 0))}));
    }

    AudioPlayer::getInstance()->play(kOpenSound);
    if (Node* root = GetContent()) root->stopAllActions();
    SScale9ButtonList* list = nullptr;
    FindControl(&list, "7");
    if (m_big) {
        if (list) list->setVisible(false);
        runTopGradeAnimation();
        runLargePrizeAnimation();
    } else if (m_single) {
        if (list) list->setVisible(false);
        stopAndHide(FindControl("10"));
        runLargePrizeAnimation();
    } else {
        stopAndHide(FindControl("10"));
        if (list) list->setVisible(false);
        if (Node* root = GetContent()) {
            // Runs on the content node, so that stopping that node's actions cancels a reveal that
            // has not started. The list appears at 0.7 s and the first cell begins at 0.9 s.
            root->runAction(ActionSequence::create({ActionDelay::create(0.7f),
                                                    ActionCall::create(this,
                                                                       [this]() {
                                                                           SScale9ButtonList* cells = nullptr;
                                                                           if (FindControl(&cells, "7"))
                                                                               cells->setVisible(true);
                                                                       }),
                                                    ActionDelay::create(0.2f),
                                                    ActionCall::create(this, [this]() { startReveal(); })}));
        }
    }
    // A closing with a flight hides this node, and hiding lasts until a show undoes it.
    if (Node* zero = FindControl("0")) zero->setVisible(true);
    setVisible(true);
    // Arms onAutoCloseAwardPanel(), which does nothing while this is false. The retain below is
    // matched by the release there.
    m_open = true;
    MainUICtrl::shareMainUICtrl()->RetainPopuDialog(this);
}

void SLotteryAwardBox::runLargePrizeAnimation() {
    using namespace engine;
    if (Node* group = FindControl("11")) {
        group->stopAllActions();
        group->setVisible(true);
        group->setScale(2.f);
        // Shrinks from double to normal size between 0.3 s and 0.8 s, in step with the fades of
        // the icon and the name.
        group->runAction(
            ActionSequence::create({ActionDelay::create(0.3f), ActionScaleTo::create(0.5f, 1.f)}));
    }
    if (m_bigIcon && m_bigIcon->GetContent()) {
        Node* content = m_bigIcon->GetContent();
        content->stopAllActions();
        // AlphaTo works from 0 to 1 here, unlike ActionFadeTo, which takes 0 to 255. The first
        // step, with no duration, makes the content transparent before the wait.
        content->runAction(ActionSequence::create(
            {AlphaTo::create(0.f, 0.f), ActionDelay::create(0.3f), AlphaTo::create(0.5f, 1.f)}));
    }
    engine::LabelTTF* name = nullptr;
    if (FindControl(&name, "12")) {
        name->stopAllActions();
        // Only the opacity is animated. A label hidden by setInfo() stays hidden, as the titled
        // form needs.
        name->setOpacity(0);
        name->runAction(ActionSequence::create({ActionDelay::create(0.3f), ActionFadeTo::create(0.5f, 255)}));
    }
}

void SLotteryAwardBox::runTopGradeAnimation() {
    using namespace engine;
    if (Node* light = FindControl("10")) light->setVisible(true);
    if (Node* turn = FindControl("10/1")) {
        turn->stopAllActions();
        turn->setVisible(true);
        // An endless turn cannot end a sequence: the sequence's last step starts it.
        turn->runAction(ActionSequence::create(
            {ActionDelay::create(0.2f), ActionRotateBy::create(4.f, 360.f), ActionCall::create(turn, [turn] {
                 // 36000 degrees in 400 s is 90 degrees a second, the same speed as the first turn
                 // of 360 in 4 s, so the change from one action to the other does not show.
                 turn->runAction(ActionRepeatForever::create(ActionRotateBy::create(400.f, 36000.f)));
             })}));
    }
    for (const char* path : {"10/2/1", "10/2/2"}) {
        engine::Sprite* ring = nullptr;
        if (!FindControl(&ring, path)) continue;
        ring->stopAllActions();
        // The last run left the rings at scale 3 and opacity 0, so both are put back before they
        // grow and fade again.
        ring->setOpacity(255);
        ring->setScale(1.f);
        ring->setVisible(true);
        ring->runAction(
            ActionSpawn::create({ActionScaleTo::create(0.9f, 3.f), ActionFadeTo::create(0.9f, 0)}));
    }
}

void SLotteryAwardBox::scheduleClose() {
    // Replaces a timer that is still waiting, so there is at most one, counted from the latest
    // call.
    unschedule(kCloseKey);
    scheduleOnce(
        kCloseKey, [this](float) { onAutoCloseAwardPanel(nullptr, nullptr); },
        static_cast<float>(m_closeDelay));
}

// --- reveal of the cells -------------------------------------------------------------------------

void SLotteryAwardBox::setListTouch(bool on) {
    SScale9ButtonList* list = nullptr;
    if (!FindControl(&list, "7")) return;
    list->setTouchEnabled(on);
    list->setEnableMask(on);
}

// Starts a chain in which each cell's finishing action starts the next. With three cells, 1 starts
// 2 and 2 starts 3; when 3 is done its tag equals the count and the list accepts touches again.
// Touch is blocked as soon as the first cell is under way.
void SLotteryAwardBox::startReveal() {
    SScale9ButtonList* list = nullptr;
    if (!FindControl(&list, "7")) return;
    BattleReportRewardItem* first = dynamic_cast<BattleReportRewardItem*>(list->GetButtonByTag(1));
    if (first == nullptr) return;
    engine::Action* done = engine::ActionCall::create(this, [this, first]() { onCellShown(first); });
    if (first->startShowAnimation(done)) setListTouch(false);
}

void SLotteryAwardBox::onCellShown(engine::Node* cell) {
    SScale9ButtonList* list = nullptr;
    if (!FindControl(&list, "7")) return;
    const int tag = cell->getTag();
    if (tag >= list->count()) {
        setListTouch(true);
        return;
    }
    BattleReportRewardItem* next = dynamic_cast<BattleReportRewardItem*>(list->GetButtonByTag(tag + 1));
    // The finishing action is built only when there is a next cell, and it hands that cell on as
    // the one just shown.
    engine::Action* done =
        next ? engine::ActionCall::create(this, [this, next]() { onCellShown(next); }) : nullptr;
    if (next && next->startShowAnimation(done)) return;
    // When the next cell is missing or does not start, the chain would stop with the list still
    // blocked. So the remaining cells are shown at once: if cell 3 of 5 does not start, 3, 4 and 5
    // appear together.
    for (int t = tag + 1; t <= list->count(); ++t)
        if (BattleReportRewardItem* rest = dynamic_cast<BattleReportRewardItem*>(list->GetButtonByTag(t)))
            rest->showAward();
    setListTouch(true);
}

// --- closing ---------------------------------------------------------------------------------------

void SLotteryAwardBox::onAutoCloseAwardPanel(engine::Node*, void*) {
    using namespace engine;
    // Timer, tap and buttons can all ask for the same closing; without this the callback could be
    // queued and the HUD's hold released more than once.
    if (!m_open) return;  // already closing or closed
    m_open = false;
    // Keeps the box alive to the end of the method even if the HUD lets go of it on the way; the
    // matching release is the last line.
    retain();
    unschedule(kCloseKey);
    const Size2 win = Stage::get().winSize();
    const float W = win.width;
    const float H = win.height;
    Sprite* flyer = nullptr;
    FindControl(&flyer, "23");
    Node* flyTo = m_flyTo.get();
    // The flight needs both a target that still exists and the flying sprite. Otherwise t is 0 and
    // the box closes without it.
    const float t = flyTo && flyer ? kFlySeconds : 0.f;

    if (Node* bar = FindControl("1")) {
        bar->stopAllActions();
        bar->runAction(ActionSequence::create(
            {ActionMoveTo::create(0.2f, Vec2(W / 2, H / 2 - 46)), ActionHide::create()}));
    }
    if (Node* bar = FindControl("2")) {
        bar->stopAllActions();
        bar->runAction(ActionSequence::create(
            {ActionMoveTo::create(0.2f, Vec2(W / 2, H / 2 + 46)), ActionHide::create()}));
    }
    if (Action* pending = getActionByTag(kHideTag)) stopAction(pending);
    // The box hides after 0.2 s, or 0.2 s plus the flight time, and only then is the callback
    // called, 0.01 s later. Callers can count on the box being invisible by that time.
    std::vector<Action*> steps = {ActionDelay::create(0.2f)};
    if (t > 0) steps.push_back(ActionDelay::create(t));
    steps.push_back(ActionHide::create());
    if (m_close.isSet()) {
        // A copy, so that the closing calls the callback it began with even if m_close is replaced
        // meanwhile. It is tested again when the step runs, since the state may have changed
        // during the wait.
        const Callback call = m_close;
        steps.push_back(ActionDelay::create(0.01f));
        steps.push_back(ActionCall::create(this, [this, call]() {
            if (call.isSet()) (call.target.get()->*call.fn)(this, nullptr);
        }));
    }
    Action* hide = ActionSequence::create(steps);
    hide->setTag(kHideTag);
    runAction(hide);
    if (t > 0) {
        if (Node* zero = FindControl("0")) {
            zero->stopAllActions();
            zero->runAction(ActionSequence::create({ActionDelay::create(0.2f), ActionHide::create()}));
        }
    }
    for (const char* path : {"5", "3"}) stopAndHide(FindControl(path));
    SScale9ButtonList* list = nullptr;
    if (FindControl(&list, "7")) {
        list->stopAllActions();
        list->setVisible(false);
        // The cells have to go now: tags are taken from the list's count, and the next show
        // expects its first cell to have tag 1.
        list->removeAllButton();
    }
    if (Node* root = GetContent()) root->stopAllActions();  // a reveal not yet begun
    stopAndHide(FindControl("10"));
    stopAndHide(FindControl("10/1"));
    if (Node* ring = FindControl("10/2/1")) ring->stopAllActions();
    if (Node* ring = FindControl("10/2/2")) ring->stopAllActions();
    AudioPlayer::getInstance()->play(kCloseSound);
    stopAndHide(FindControl("11/3"));
    stopAndHide(FindControl("12"));
    Node* left = FindControl("9/1");
    Node* right = FindControl("9/2");
    // Slides the bar out only if a button was showing; clearButtons() hides both holders.
    if ((left && left->isVisible()) || (right && right->isVisible())) {
        if (Node* bar = FindControl("9")) {
            bar->stopAllActions();
            bar->runAction(ActionMoveTo::create(0.14f, Vec2(0, -60)));
        }
    }
    if (t > 0 && m_bigIcon && flyer->getParent()) {
        Node* parent = flyer->getParent();
        const Size2 iconSize = m_bigIcon->getContentSize();
        // The icon and the sprite have different parents, so the icon's centre goes through world
        // space into the space of the sprite's parent, where the placing and moving happen.
        const Vec2 start = parent->convertToNodeSpace(
            m_bigIcon->convertToWorldSpace(Vec2(iconSize.width / 2, iconSize.height / 2)));
        // The fly-to node's centre less half its size: its lower-left corner.
        const Vec2 end = parent->convertToNodeSpace(flyTo->convertToWorldSpace(Vec2(0, 0)));
        if (m_bigIcon->getIconSprite() && m_bigIcon->getIconSprite()->displayFrame())
            flyer->setDisplayFrame(m_bigIcon->getIconSprite()->displayFrame());
        flyer->stopAllActions();
        // Scale and opacity are reset first because an earlier flight ended at 0.2 and 128. The
        // flight begins at once and takes kFlySeconds, while the box hides 0.2 s after that, so
        // the sprite arrives before the box disappears.
        flyer->runAction(
            ActionSequence::create({ActionPlace::create(start), ActionScaleTo::create(0.f, 1.f),
                                    ActionFadeTo::create(0.f, 255), ActionShow::create(),
                                    ActionSpawn::create({ActionMoveTo::create(kFlySeconds, end),
                                                         ActionScaleTo::create(kFlySeconds, 0.2f),
                                                         ActionFadeTo::create(kFlySeconds, 128)}),
                                    ActionHide::create()}));
    }
    PopupLayer* layer = nullptr;
    // Taps during the closing animation no longer reach the box; doShowAnimate() connects the
    // layer again.
    if (FindControl(&layer, "21")) layer->setTouchOutFunc(nullptr, nullptr);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    release();
}

void SLotteryAwardBox::onLeftBtnCLicked(engine::Node*, void*) {
    // Copied because the callback may reuse the box, and createInstance() clears m_left while the
    // call is still running. The caller's function runs first, then the closing begins. It gets
    // two null arguments, whereas the close callback receives the box.
    const Callback call = m_left;
    if (call.isSet()) (call.target.get()->*call.fn)(nullptr, nullptr);
    onAutoCloseAwardPanel(nullptr, nullptr);
}

void SLotteryAwardBox::onRightBtnCLicked(engine::Node*, void*) {
    const Callback call = m_right;
    if (call.isSet()) (call.target.get()->*call.fn)(nullptr, nullptr);
    onAutoCloseAwardPanel(nullptr, nullptr);
}

void SLotteryAwardBox::onCloseTapped(engine::Node*, void*) {
    onAutoCloseAwardPanel(nullptr, nullptr);
}

void SLotteryAwardBox::closeDialog() {
    onAutoCloseAwardPanel(nullptr, nullptr);
}
