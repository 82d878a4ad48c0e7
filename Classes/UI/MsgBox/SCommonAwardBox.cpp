/*
 * Shows one or two awards with an opening animation, on a single box that is reused for every
 * showing. The show forms run in a fixed order: fill resets headers and counts, setAwardInfo fills
 * the slots, setButtonCallback decides m_autoClose, and doShowAnimate reads all of it to lay out
 * and time the scene. Without a left button the box closes by itself or on a touch outside;
 * otherwise it waits for a button. Either way the closing runs through onAutoCloseAwardPanel,
 * where m_open lets only the first request through.
 */
#include "UI/MsgBox/SCommonAwardBox.h"

#include <cassert>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionPlace.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace {

SCommonAwardBox* s_box = nullptr;

constexpr int kHideTag = 0x5CAB;      // the box's own closing step
constexpr float kFrameDelay = 0.08f;  // shine frames
constexpr int kShineFrames = 6;

// Six frames of 0.08 s make 0.48 s. The auto-close step is queued behind this action, so the
// substitute delay keeps the box open equally long when the frames cannot be loaded.
engine::Action* shineAnimation() {
    engine::ActionAnimate* animate =
        ZurEvadi::animateWithPrefixAndDelay("showitem", kShineFrames, kFrameDelay);
    if (animate) return animate;
    return engine::ActionDelay::create(kShineFrames * kFrameDelay);  // keeps the timing without the frames
}

void stopAndHide(engine::Node* node) {
    if (node == nullptr) return;
    // The actions are stopped first, since a pending show step would bring the node back after it
    // was hidden.
    node->stopAllActions();
    node->setVisible(false);
}

}  // namespace

SCommonAwardBox::SCommonAwardBox() : SFileNode("SCommonAwardBox.xml", kPriority) {
    assert(s_box == nullptr && "this is an singleton");
    if (s_box != nullptr) engine::Log::print("Classes/UI/MsgBox/SCommonAwardBox: this is an singleton");
}

SCommonAwardBox::~SCommonAwardBox() {
    if (s_box == this) s_box = nullptr;
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
}

SCommonAwardBox* SCommonAwardBox::getInstance() {
    return s_box;
}

SCommonAwardBox* SCommonAwardBox::createInstance() {
    if (s_box != nullptr) return s_box;
    SCommonAwardBox* box = new SCommonAwardBox();
    // The pointer does not own the box: after the release below, the HUD's reference is what keeps
    // it alive, and the destructor clears the pointer.
    s_box = box;
    box->init();
    box->initLayout();
    box->setVisible(false);
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    box->release();  // the HUD holds it
    return box;
}

bool SCommonAwardBox::initLayout() {
    // A repeated call stops here, so the label formats are cached and the buttons wired only once.
    if (isInited()) return true;
    if (!SFileNode::initLayout()) {
        engine::Log::print("SCommonAwardBox::initLayout() layout %s not loaded", getXmlFilePath().c_str());
        return false;
    }
    engine::LabelTTF* label = nullptr;
    // The formats are cached before any award is filled in, because fillSlot writes these labels
    // through UpdateLabelFormat.
    for (const char* path : {"3", "31", "4/3", "7/3"})
        if (FindControl(&label, path)) CacheLabelFormat(label);
    if (engine::Node* bar = FindControl("9")) bar->setVisible(false);
    CMScale9Button* button = nullptr;
    if (FindControl(&button, "9/1/1"))
        button->setTapFunc(this, ENGINE_CALLND(SCommonAwardBox::onLeftBtnCLicked));
    if (FindControl(&button, "9/2/1"))
        button->setTapFunc(this, ENGINE_CALLND(SCommonAwardBox::onRightBtnCLicked));
    return true;
}

// --- show forms --------------------------------------------------------------------------

void SCommonAwardBox::show(const char* title, int propsId, int count, const char* leftTitle,
                           engine::Object* leftTarget, engine::CallNDFn leftCallback, const char* rightTitle,
                           engine::Object* rightTarget, engine::CallNDFn rightCallback) {
    SCommonAwardBox* box = createInstance();
    // A negative id skips both fill and slot 0, so header, count and icon stay as the box last had
    // them; it still opens, with the new buttons.
    if (propsId >= 0) {
        box->fill(title, count);
        box->setAwardInfo(0, propsId, count);
    }
    box->setButtonCallback(leftTitle, leftTarget, leftCallback, rightTitle, rightTarget, rightCallback);
    box->doShowAnimate();
}

void SCommonAwardBox::show(const char* title, const char* iconFile, int count, const char* name, int quality,
                           const char* leftTitle, engine::Object* leftTarget, engine::CallNDFn leftCallback,
                           const char* rightTitle, engine::Object* rightTarget,
                           engine::CallNDFn rightCallback) {
    SCommonAwardBox* box = createInstance();
    box->fill(title, count);
    box->setAwardInfo(0, iconFile, count, name, quality);
    box->setButtonCallback(leftTitle, leftTarget, leftCallback, rightTitle, rightTarget, rightCallback);
    box->doShowAnimate();
}

void SCommonAwardBox::showWithSp(const char* title, int propsId, int count, int sp, const char* leftTitle,
                                 engine::Object* leftTarget, engine::CallNDFn leftCallback,
                                 const char* rightTitle, engine::Object* rightTarget,
                                 engine::CallNDFn rightCallback) {
    SCommonAwardBox* box = createInstance();
    box->fill(title, count);
    box->setAwardInfo(0, propsId, count);
    // The second slot carries the sp amount, with an empty name that hides its label. An sp of 0
    // leaves the slot's count at the 0 set by fill, so doShowAnimate uses the layout for one
    // award.
    box->setAwardInfo(1, kSpIcon, sp, "", -1);
    box->setButtonCallback(leftTitle, leftTarget, leftCallback, rightTitle, rightTarget, rightCallback);
    box->doShowAnimate();
}

void SCommonAwardBox::showWithSp(const char* title, const char* iconFile, int count, const char* name, int sp,
                                 int quality, const char* leftTitle, engine::Object* leftTarget,
                                 engine::CallNDFn leftCallback, const char* rightTitle,
                                 engine::Object* rightTarget, engine::CallNDFn rightCallback) {
    SCommonAwardBox* box = createInstance();
    box->fill(title, count);
    box->setAwardInfo(0, iconFile, count, name, quality);
    box->setAwardInfo(1, kSpIcon, sp, "", -1);
    box->setButtonCallback(leftTitle, leftTarget, leftCallback, rightTitle, rightTarget, rightCallback);
    box->doShowAnimate();
}

void SCommonAwardBox::show(const char* title, const char* secondTitle, const char* leftTitle,
                           engine::Object* leftTarget, engine::CallNDFn leftCallback, const char* rightTitle,
                           engine::Object* rightTarget, engine::CallNDFn rightCallback) {
    // Prepares the box without opening it: headers and buttons are set and both counts cleared,
    // while the slots and doShowAnimate are left to later calls. The headers have to be stored
    // before the slots, as fillSlot copies them into the labels.
    SCommonAwardBox* box = createInstance();
    box->m_header[0] = title ? title : "";
    box->m_header[1] = secondTitle ? secondTitle : "";
    box->m_count[0] = 0;
    box->m_count[1] = 0;
    box->setButtonCallback(leftTitle, leftTarget, leftCallback, rightTitle, rightTarget, rightCallback);
}

void SCommonAwardBox::fill(const char* title, int count) {
    m_header[0] = title ? title : "";
    // The box is reused, so the second header and count of the last showing must go, or a single
    // award would be laid out as two. Calling this after setAwardInfo would wipe the counts again.
    m_header[1].clear();
    m_count[0] = count;
    m_count[1] = 0;
}

// --- slots -------------------------------------------------------------------------------

void SCommonAwardBox::setAwardInfo(int slot, const char* iconFile, int count, const char* name, int quality) {
    // A count of 0 leaves the slot as it is, including its stored count. The slot number indexes
    // m_count and m_header, hence the check for 0 or 1.
    if (count == 0 || (slot != 0 && slot != 1)) return;
    fillSlot(slot, iconFile ? iconFile : kEmptyIcon, 0, 0, count, name ? name : "", quality, true);
}

void SCommonAwardBox::setAwardInfo(int slot, int propsId, int count) {
    if (count == 0 || (slot != 0 && slot != 1)) return;
    // An id without a name in the table gives an empty string, which hides the name label instead
    // of showing an old name.
    const char* name =
        SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::Props, propsId, "Name");
    fillSlot(slot, nullptr, propsId, SIconItem::kTypeProps, count, name ? name : "", -1, false);
}

void SCommonAwardBox::setAwardInfo(int slot, int64_t id, int kind, int count, const char* name) {
    if (count == 0 || (slot != 0 && slot != 1)) return;
    fillSlot(slot, nullptr, id, kind, count, name ? name : "", -1, false);
}

void SCommonAwardBox::fillSlot(int slot, const char* iconFile, int64_t id, int kind, int count,
                               const std::string& name, int quality, bool byFile) {
    // The count is kept besides being given to the icon, because doShowAnimate tells one award
    // from two by m_count[1].
    m_count[slot] = count;
    SIconItem* icon = nullptr;
    if (FindControl(&icon, slot == 0 ? "4/1" : "7/1")) {
        if (byFile)
            icon->setInfo(iconFile, count, quality);
        else
            icon->setInfo(id, kind, false, count);
    }
    engine::LabelTTF* header = nullptr;
    if (FindControl(&header, slot == 0 ? "3" : "31")) {
        header->setVisible(false);  // the animation shows it
        // An empty header leaves the label's text untouched. For slot 1 that text does not appear,
        // since doShowAnimate hides "31" when the second header is empty.
        if (!m_header[slot].empty()) UpdateLabelFormat(header, m_header[slot].c_str());
    }
    engine::LabelTTF* label = nullptr;
    if (FindControl(&label, slot == 0 ? "4/3" : "7/3")) {
        label->setVisible(!name.empty());
        if (!name.empty()) UpdateLabelFormat(label, name.c_str());
    }
}

void SCommonAwardBox::setButtonCallback(const char* leftTitle, engine::Object* leftTarget,
                                        engine::CallNDFn leftCallback, const char* rightTitle,
                                        engine::Object* rightTarget, engine::CallNDFn rightCallback) {
    m_left.target = leftTarget;
    m_left.fn = leftCallback;
    m_right.target = rightTarget;
    m_right.fn = rightCallback;
    CMScale9Button* button = nullptr;
    if (FindControl(&button, "9/1/1")) {
        button->setLabel(leftTitle ? leftTitle : "");
        // The button's parent is hidden rather than the button itself, and the auto-close decision
        // below reads that parent's visibility.
        if (button->getParent()) button->getParent()->setVisible(m_left.isSet());
    }
    if (FindControl(&button, "9/2/1")) {
        button->setLabel(rightTitle ? rightTitle : "");
        if (button->getParent()) button->getParent()->setVisible(m_right.isSet());
    }
    engine::Node* leftParent = FindControl("9/1");
    // The left button alone decides. A missing "9/1" also means auto close, so a layout without it
    // does not leave the box waiting for a tap that cannot come.
    m_autoClose = !(leftParent != nullptr && leftParent->isVisible());
}

// --- opening and closing -------------------------------------------------------------------

void SCommonAwardBox::doShowAnimate() {
    using namespace engine;
    // The steps share one clock, counted from the opening with d as the common delay: bars at d +
    // 0.1 s, headers at d + 0.4, shine at d + 0.5, buttons at d + 0.6 and icons at d + 0.7.
    // Changing one delay shifts that part against the others.
    const Size2 win = Stage::get().winSize();
    const float W = win.width;
    const float H = win.height;
    const float d = kOpenDelay;

    if (Action* pending = getActionByTag(kHideTag)) stopAction(pending);  // a close still hiding the box
    PopupLayer* layer = nullptr;
    if (FindControl(&layer, "21")) {
        // A touch outside closes the box only when no button is awaited. The other branch clears
        // the function, since an earlier showing of the same box may have set it.
        if (m_autoClose)
            layer->setTouchOutFunc(this, ENGINE_CALLND(SCommonAwardBox::onAutoCloseAwardPanel));
        else
            layer->setTouchOutFunc(nullptr, nullptr);
    }
    Node* group0 = FindControl("4");
    Node* group1 = FindControl("7");
    Node* flash = FindControl("5");
    Node* shine0 = FindControl("6");
    Node* shine1 = FindControl("8");
    for (Node* n : {group0, flash, shine0, shine1})
        if (n) n->setVisible(false);
    const bool two = m_count[1] > 0;
    if (two) {
        // Two awards stand on either side of the centre: at a width of 960 the first group moves
        // from 480 to 340 and its shine to 336. The second group keeps its position from the
        // layout.
        if (group0) group0->setPositionX(W / 2 - 140);
        if (group1) group1->setVisible(true);
        if (shine0) shine0->setPositionX(W / 2 - 144);
    } else {
        if (group0) group0->setPositionX(W / 2);
        if (shine0) shine0->setPositionX(W / 2);
        if (group1) group1->setVisible(false);
    }

    // The two bars start 46 off the centre and slide 116 apart, ending 162 from it. At a height of
    // 640 this one goes from 274 to 158 and bar "2" from 366 to 482.
    if (Node* bar = FindControl("1")) {
        bar->stopAllActions();
        bar->runAction(ActionSequence::create(
            {ActionHide::create(), ActionDelay::create(d), ActionPlace::create(Vec2(W / 2, H / 2 - 46)),
             ActionDelay::create(0.1f), ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(0, -116))}));
    }
    if (Node* bar = FindControl("2")) {
        bar->stopAllActions();
        bar->runAction(ActionSequence::create(
            {ActionHide::create(), ActionDelay::create(d), ActionPlace::create(Vec2(W / 2, H / 2 + 46)),
             ActionDelay::create(0.1f), ActionShow::create(), ActionMoveBy::create(0.2f, Vec2(0, 116))}));
    }
    if (flash) {
        flash->stopAllActions();
        // The first scaling takes no time and only sets the start size; the second flattens the
        // flash to zero height in 0.3 s. It alone does not wait for d.
        flash->runAction(ActionSequence::create({ActionHide::create(), ActionScaleTo::create(0.f, 4.6f),
                                                 ActionShow::create(), ActionScaleTo::create(0.3f, 4.f, 0.f),
                                                 ActionHide::create()}));
    }
    const bool twoHeaders = !m_header[1].empty();
    if (Node* header = FindControl("3")) {
        header->stopAllActions();
        // Starts half a width left of the screen and moves by W to the centre, or by W - 140 to
        // leave room for a second header. At a width of 960 it goes from -480 to 480, or to 340.
        header->runAction(ActionSequence::create(
            {ActionHide::create(), ActionDelay::create(d), ActionPlace::create(Vec2(-W / 2, H / 2 + 95)),
             ActionDelay::create(0.4f), ActionShow::create(),
             ActionMoveBy::create(0.2f, Vec2(twoHeaders ? W - 140 : W, 0))}));
    }
    if (Node* header = FindControl("31")) {
        header->stopAllActions();
        if (twoHeaders)
            header->runAction(ActionSequence::create({ActionHide::create(), ActionDelay::create(d),
                                                      ActionPlace::create(Vec2(1.5f * W, H / 2 + 95)),
                                                      ActionDelay::create(0.4f), ActionShow::create(),
                                                      ActionMoveBy::create(0.2f, Vec2(140 - W, 0))}));
        else
            header->setVisible(false);
    }
    if (group0) {
        group0->stopAllActions();
        // The icon appears 0.2 s after the shine starts, so it comes up underneath the running
        // effect.
        group0->runAction(ActionSequence::create({ActionDelay::create(d + 0.7f), ActionShow::create()}));
    }
    if (shine0) {
        shine0->stopAllActions();
        // These steps also time the automatic close: 0.5 + 0.48 + 1.2 puts it 2.18 s after the
        // delay d. It depends on node "6", which runs the sequence.
        std::vector<Action*> steps = {ActionDelay::create(d + 0.5f), ActionShow::create(), shineAnimation(),
                                      ActionHide::create(), ActionDelay::create(1.2f)};
        if (m_autoClose)
            steps.push_back(ActionCall::create(this, [this]() { onAutoCloseAwardPanel(nullptr, nullptr); }));
        shine0->runAction(ActionSequence::create(steps));
    }
    if (two) {
        if (group1) {
            group1->stopAllActions();
            // The layout step above made the group visible; it is hidden again here so that it
            // appears only with its timed step.
            group1->setVisible(false);
            group1->runAction(ActionSequence::create({ActionDelay::create(d + 0.7f), ActionShow::create()}));
        }
        if (shine1) {
            shine1->stopAllActions();
            // Same timing as the first shine but without a closing step, so the close is scheduled
            // once even with two awards.
            shine1->runAction(
                ActionSequence::create({ActionDelay::create(d + 0.5f), ActionShow::create(), shineAnimation(),
                                        ActionHide::create(), ActionDelay::create(1.2f)}));
        }
    }
    if (Node* bar = FindControl("9")) {
        bar->stopAllActions();
        // The button bar rises from 60 below its place. An auto-closing box keeps it hidden, even
        // if only a right callback was given.
        if (!m_autoClose)
            bar->runAction(ActionSequence::create({ActionHide::create(), ActionPlace::create(Vec2(0, -60)),
                                                   ActionDelay::create(d + 0.6f), ActionShow::create(),
                                                   ActionMoveTo::create(0.1f, Vec2(0, 0))}));
        else
            bar->setVisible(false);
    }

    AudioPlayer::getInstance()->play(kOpenSound);
    setVisible(true);
    m_open = true;
    // Enters the box in the HUD's pop-up list; the closing and the destructor take it out again
    // with ReleasePopuDialog.
    MainUICtrl::shareMainUICtrl()->RetainPopuDialog(this);
}

void SCommonAwardBox::onAutoCloseAwardPanel(engine::Node*, void*) {
    using namespace engine;
    if (!m_open) return;  // already closing or closed
    // Cleared at once, because the timed step, a touch outside and a button can all ask for the
    // close; the later ones return at the test above.
    m_open = false;
    const Size2 win = Stage::get().winSize();
    const float W = win.width;
    const float H = win.height;
    retain();  // leaving the pop-up list may drop a reference
    if (Node* bar = FindControl("1")) {
        bar->stopAllActions();
        // The bars slide back to the 46 offset they started from, and their 0.2 s matches the
        // delay before the box hides, so it vanishes as they arrive.
        bar->runAction(ActionMoveTo::create(0.2f, Vec2(W / 2, H / 2 - 46)));
    }
    if (Node* bar = FindControl("2")) {
        bar->stopAllActions();
        bar->runAction(ActionMoveTo::create(0.2f, Vec2(W / 2, H / 2 + 46)));
    }
    // Stopping "6" also cancels the automatic close still queued there, which could otherwise fire
    // into a later showing.
    for (const char* path : {"5", "3", "31", "4", "6"}) stopAndHide(FindControl(path));
    if (m_count[1] > 0) stopAndHide(FindControl("7"));
    stopAndHide(FindControl("8"));
    AudioPlayer::getInstance()->play(kCloseSound);
    if (Action* pending = getActionByTag(kHideTag)) stopAction(pending);
    Action* hide = ActionSequence::create({ActionDelay::create(0.2f), ActionHide::create()});
    // The tag lets doShowAnimate find and stop this step. A show within the 0.2 s would otherwise
    // be hidden again by the old closing.
    hide->setTag(kHideTag);
    runAction(hide);
    if (!m_autoClose) {
        if (Node* bar = FindControl("9")) {
            bar->stopAllActions();
            // At 0.14 s the buttons are gone before the box hides at 0.2 s.
            bar->runAction(ActionMoveTo::create(0.14f, Vec2(0, -60)));
        }
    }
    PopupLayer* layer = nullptr;
    if (FindControl(&layer, "21")) layer->setTouchOutFunc(nullptr, nullptr);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    release();
}

void SCommonAwardBox::onButton(const Callback& callback) {
    if (!m_open) return;
    // The box disappears right at the tap, so the closing animation that follows is not seen,
    // though its sound still plays.
    setVisible(false);
    // Closed before the caller hears of it, so a callback may show the box again.
    const Callback call = callback;
    retain();
    onAutoCloseAwardPanel(nullptr, nullptr);
    // Checked only now, after the closing: a button without a callback still closes the box. The
    // callback gets null for both arguments.
    if (call.isSet()) (call.target.get()->*call.fn)(nullptr, nullptr);
    release();
}

void SCommonAwardBox::onLeftBtnCLicked(engine::Node*, void*) {
    onButton(m_left);
}

void SCommonAwardBox::onRightBtnCLicked(engine::Node*, void*) {
    onButton(m_right);
}

void SCommonAwardBox::closeDialog() {
    // Closing from outside counts as a tap on the left button, so its callback runs if one is set;
    // a box that is not open ignores it.
    onLeftBtnCLicked(nullptr, nullptr);
}
