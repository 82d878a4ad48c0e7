/*
 * Turns an item-use reply into icons with counts on a panel that slides in and out again. show()
 * creates the box on first use, lets iniAwardItems() fill the line node, and starts
 * doShowAnimate() only when a line was added. The last step of that animation calls hide(), which
 * keeps the box for the next reply. A language change or the destructor clears the shared pointer
 * s_box, and the next show() then builds a new box.
 */
#include "UI/MsgBox/QuestAwardBox.h"

#include <cassert>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/AwardRecordReader.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

// Holds no reference of its own; the destructor clears it so that it cannot outlive the box.
QuestAwardBox* s_box = nullptr;

// Fields of the item-use reply.
constexpr int kUsedProps = 4;
// These are byte offsets. The ids start at 28 and the counts at 68, which leaves room for ten ids
// of 4 bytes, the same number as kMaxItems.
constexpr int kGainFlag = 11;
constexpr int kHe3 = 12;
constexpr int kMoney = 16;
constexpr int kMetal = 20;
constexpr int kItemCount = 24;
constexpr int kItemIds = 28;
constexpr int kItemNums = 68;
constexpr int kVouchers = 128;
constexpr int kBadges = 132;
constexpr int kHonour = 136;
constexpr int kCredits = 140;
constexpr int kDebris = 148;

bool nonEmpty(const char* value) {
    return value != nullptr && value[0] != '\0';
}

}  // namespace

// show() sets s_box after this constructor returns, so the pointer must still be null here.
QuestAwardBox::QuestAwardBox() : SFileNode("QuestAwardBox.xml", kPriority) {
    assert(s_box == nullptr && "this is an singleton");
    if (s_box != nullptr) engine::Log::print("Classes/UI/MsgBox/QuestAwardBox: this is an singleton");
}

QuestAwardBox::~QuestAwardBox() {
    engine::Notifier::get().removeAllObservers(this);
    // The check matters after a language change: s_box is then already null or may point to a
    // newer box.
    if (s_box == this) s_box = nullptr;
}

QuestAwardBox* QuestAwardBox::getInstance() {
    return s_box;
}

bool QuestAwardBox::initLayout() {
    if (!isInited() && !SFileNode::initLayout()) {
        engine::Log::print("QuestAwardBox::initLayout() layout %s not loaded", getXmlFilePath().c_str());
        return false;
    }
    // Looked up again even if the layout was loaded before, so a repeated call just finds the
    // nodes anew.
    m_panel = FindControl("1");
    m_lines = FindControl("1/1");
    return true;
}

bool QuestAwardBox::show(const unsigned char* record, int length) {
    if (s_box == nullptr) {
        QuestAwardBox* box = new QuestAwardBox();
        s_box = box;
        box->init();
        box->initLayout();
        MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
        box->release();  // the HUD holds it
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(QuestAwardBox::onLanguageChanged), "2647");
    }
    QuestAwardBox* box = s_box;
    AudioPlayer::getInstance()->play(kOpenSound);
    if (!box->iniAwardItems(record, length)) return false;
    box->doShowAnimate();
    return true;
}

void QuestAwardBox::hide() {
    if (s_box == nullptr) return;
    // Drops a pending slide; otherwise its closing hide() could still come later and cut off a
    // newer show.
    if (s_box->m_panel) s_box->m_panel->stopAllActions();
    s_box->setVisible(false);
}

bool QuestAwardBox::iniAwardItems(const unsigned char* record, int length) {
    if (m_lines == nullptr) return false;
    const AwardRecordReader in(record, length);
    // Checked before the old lines are removed, so a rejected record leaves them as they were.
    if (!in.holds(kItemIds)) {
        engine::Log::print("QuestAwardBox::iniAwardItems() record of %d bytes is too short", in.length());
        return false;
    }
    m_lines->removeAllChildren(true);
    int index = 0;
    // Resource icon numbers 0..7, in this order; fields past the record's end read 0.
    const int resources[] = {kMetal, kHe3, kMoney, kCredits, kVouchers, kBadges, kHonour, kDebris};
    for (int number = 0; number < 8; ++number) {
        const int amount = in.i32(resources[number]);
        if (amount > 0) addAwardItem(index++, SIconItem::kTypeResource, amount, number, false);
    }
    const bool flag = in.u8(kGainFlag) != 0;
    // The item count comes from the record and is limited before it drives the loop. The counts
    // array is the one passed, because it lies behind the ids and is read furthest.
    const int items = in.clampCount(in.i32(kItemCount), kMaxItems, kItemNums, 4);
    for (int i = 0; i < items; ++i) {
        const int id = in.i32(kItemIds + 4 * i);
        const int count = in.i32(kItemNums + 4 * i);
        addAwardItem(index++, SIconItem::kTypeProps, count, id, flag);
    }
    if (index > 0) return true;

    // Reached only when no line was added. The first filled attribute decides, so metal goes
    // before He3 and He3 before money. The result stays false even with a toast, which keeps the
    // empty panel from sliding in.
    const int used = in.i32(kUsedProps);
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const char* key = nullptr;
    if (nonEmpty(source->FindAttributeBySecond(StaticTableSlot::Props, used, "Metal")))
        key = "MainUITXT24";
    else if (nonEmpty(source->FindAttributeBySecond(StaticTableSlot::Props, used, "He3")))
        key = "MainUITXT25";
    else if (nonEmpty(source->FindAttributeBySecond(StaticTableSlot::Props, used, "Money")))
        key = "MainUITXT26";
    if (key) Alert::getInstance()->show(CCLocalizedString(key, key), kToastSeconds);
    return false;
}

// Lines run left to right and then down: index 12 gives column 2 and row 1, so x is 260 and y is
// -40. The 21 taken off y is half of kIconSize.
void QuestAwardBox::addAwardItem(int index, int kind, int count, int id, bool flag) {
    const float x = static_cast<float>(index % kLinesPerRow) * kLineWidth;
    const float y = -static_cast<float>(index / kLinesPerRow) * kRowHeight;
    SIconItem* icon = SIconItem::create(getPriority() - 1);
    if (icon == nullptr) return;
    icon->setInfo(id, kind, flag, 0);
    icon->setPosition(engine::Vec2(x, y - 21));
    const engine::Size2 size = icon->getContentSize();
    // A size of zero is replaced before the division. An icon 84 wide gets a scale of 0.5 to reach
    // 42.
    const float w = size.width > 0 ? size.width : SIconItem::kSize;
    const float h = size.height > 0 ? size.height : SIconItem::kSize;
    icon->setScaleX(kIconSize / w);
    icon->setScaleY(kIconSize / h);
    m_lines->addChild(icon);
    addCountLabel(x, y, count);
}

void QuestAwardBox::addQuestAwardItem(int index, int count, const char* imageFile) {
    const float x = static_cast<float>(index % kLinesPerRow) * kLineWidth;
    const float y = -static_cast<float>(index / kLinesPerRow) * kRowHeight;
    engine::Sprite* sprite = ZurEvadi::createSprite(imageFile ? imageFile : SIconItem::kEmptyFrame);
    if (sprite) {
        sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
        sprite->setPosition(engine::Vec2(x, y));
        const engine::Size2 size = sprite->getContentSize();
        if (size.width > 0 && size.height > 0) {
            sprite->setScaleX(kIconSize / size.width);
            sprite->setScaleY(kIconSize / size.height);
        }
        m_lines->addChild(sprite);
    }
    addCountLabel(x, y, count);
}

void QuestAwardBox::addCountLabel(float x, float y, int count) {
    engine::LabelTTF* label = engine::LabelTTF::create(ZurEvadi::GetCountString(count), "Droid Sans", 22);
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(engine::Vec2(x + 52, y));
    m_lines->addChild(label);
}

void QuestAwardBox::doShowAnimate() {
    if (m_panel == nullptr) return;
    const float h = m_panel->getContentSize().height;
    const float x = m_panel->getPositionX();
    // Every run starts one panel height below its resting place at 0, wherever an earlier slide
    // had got to. Stopping the old actions also removes their closing hide(). The new sequence
    // lasts 0.15 + 2.5 + 0.1 = 2.75 s before it hides the box.
    m_panel->setPositionY(-h);
    m_panel->stopAllActions();
    setVisible(true);
    m_panel->runAction(engine::ActionSequence::create(
        {engine::ActionMoveTo::create(0.15f, engine::Vec2(x, 0)), engine::ActionDelay::create(kStaySeconds),
         engine::ActionMoveTo::create(0.1f, engine::Vec2(x, -h)),
         engine::ActionCall::create([]() { hide(); })}));
}

void QuestAwardBox::onLanguageChanged(engine::Object*) {
    // Cleared before the removal, which may destroy the box; no member is touched after that.
    if (s_box == this) s_box = nullptr;
    if (getParent()) removeFromParentAndCleanup(true);
}
