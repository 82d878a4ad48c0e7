/*
 * Runs one shared modal message box whose buttons report an int code to a target object. A show
 * stores the target and one of two callback forms, then sets titles, button layout, text and
 * handlers in showImpl. A press goes through answer, which starts the frame's closing and calls
 * the target; onDestroy then hides the box when the closing ends. Each show takes a new token, so
 * a callback may show the box again without the old closing hiding it. The HUD's message box flag
 * is raised once per opening and lowered again on each way out.
 */
#include "UI/MsgBox/SCommonMsgBox.h"

#include <cassert>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "MainViewCtrl.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/MsgBoxParts.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchDispatcher.h"

namespace {
// Not an owning pointer: the parent view holds the box, and the destructor clears this.
SCommonMsgBox* s_box = nullptr;
// The answer cells the buttons carry as their data.
const int kAnswerOK = 0;
// Handlers receive the address of these cells, so they need static storage to stay valid between
// presses.
const int kAnswerCancel = 1;
// Laid-out X positions of the buttons, taken once per run.
bool s_havePositions = false;
// Taken before style 0 moves the left button. With 100 and 300 the centre is 200; reading the
// moved button again would give 250 and drift further.
float s_leftX = 0.f;
float s_rightX = 0.f;

// The const is cast away only to fit the void* parameter; a callee may read the int but must not
// write through the pointer.
void* cell(const int& value) {
    return const_cast<int*>(&value);
}
}  // namespace

SCommonMsgBox::SCommonMsgBox() : SDialogBase(kLayout, kPriority) {}

// The pointer is compared first because a replacement box may already be registered when this one
// dies.
SCommonMsgBox::~SCommonMsgBox() {
    engine::Notifier::get().removeObserver(this, "2647");
    if (s_box == this) s_box = nullptr;
}

// Builds the box on first use. The pointer is set before init, so a nested call during loading
// gets this box and does not build a second one.
SCommonMsgBox* SCommonMsgBox::getSingleton() {
    if (s_box) return s_box;
    SCommonMsgBox* box = new SCommonMsgBox();
    s_box = box;
    box->init();
    // Hidden until shown: a visible box takes every touch on the window.
    box->setVisible(false);
    MainViewCtrl::shareMainViewCtrl()->addChild(box, kZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    box->setPosition(win.width / 2, win.height / 2);
    box->release();  // the root view holds it
    engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SCommonMsgBox::onLanguageChange), "2647");
    return box;
}

bool SCommonMsgBox::hasSingleton() {
    return s_box != nullptr;
}

// Removes the box without answering its target. The pointer is cleared first, so a call to
// getSingleton during the removal builds a fresh box, and the extra reference keeps this one alive
// until the last line. The HUD flag has to be lowered here, as the destructor does not do it.
void SCommonMsgBox::releaseSingleton() {
    if (!s_box) return;
    SCommonMsgBox* box = s_box;
    s_box = nullptr;
    box->retain();
    box->lowerCount();
    box->removeFromParentAndCleanup(true);
    box->release();
}

bool SCommonMsgBox::hasButtonPositions() {
    return s_havePositions;
}
float SCommonMsgBox::leftButtonX() {
    return s_leftX;
}
float SCommonMsgBox::rightButtonX() {
    return s_rightX;
}
// Clears only the flag; the next show reads the positions from the buttons again, so they must
// then stand where the layout put them.
void SCommonMsgBox::resetButtonPositionsForTest() {
    s_havePositions = false;
}

// Looks up the controls by layout path and binds the default handlers. A missing control is logged
// and asserted, yet the other methods test their pointers, so a build without asserts runs on with
// what was found.
void SCommonMsgBox::afterInit() {
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame) {
        // The frame centres itself on the box's origin, whether the box is the
        // singleton or a dialog the dialog manager puts on the window's centre.
        m_frame->setPosition(0.f, 0.f);
        m_frame->setDestroyFun(this, ENGINE_CALLND(SCommonMsgBox::onDestroy), 0);
        m_frame->setCloseBtnCallback(this, ENGINE_CALLND(SCommonMsgBox::onClose));
    }
    FindControl(&m_textArea, "2/4");
    FindControl(&m_label, "2/6");
    FindControl(&m_left, "2/20");
    FindControl(&m_right, "2/21");
    if (!m_frame || !m_textArea || !m_label || !m_left || !m_right) {
        engine::Log::print(
            "SCommonMsgBox::afterInit() Classes/UI/MsgBox/SCommonMsgBox: a control of %s is missing",
            getLayoutPath().c_str());
        assert(!"SCommonMsgBox::afterInit() missing control");
    }
    resetLabels();
    if (m_left) m_left->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onOK), cell(kAnswerOK));
    if (m_right) m_right->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onCancel), cell(kAnswerCancel));
}

void SCommonMsgBox::registerWithTouchDispatcher() {
    // Just after its own controls, before everything else.
    engine::TouchDispatcher::get().addTargetedDelegate(this, getPriority() + 1, true);
}

bool SCommonMsgBox::onTouchBegan(engine::Touch*) {
    return MsgBoxParts::takesTouch(this);
}

void SCommonMsgBox::resetLabels() {
    MsgBoxParts::confirmLeft(m_left, m_right);
}

// Replaces the previous target and both callback forms. The callers pass null for the form they
// don't use, which is how answer knows which one to call. The target is held weakly, so the box
// does not keep it alive.
void SCommonMsgBox::setTarget(engine::Object* target, engine::CallNDFn callback, ResultFn result) {
    m_target.reset(target);
    m_callback = callback;
    m_result = result;
}

// The colour is accepted but not used.
void SCommonMsgBox::showMsgBox(int style, const char* title, const char* text, engine::Object* target,
                               engine::CallNDFn callback, int textAreaFlag, const engine::Color3B&,
                               const char* leftTitle, const char* rightTitle, bool closeFlag) {
    setTarget(target, callback, nullptr);
    showImpl(style, title, text, textAreaFlag, leftTitle, rightTitle, closeFlag);
}

void SCommonMsgBox::showMsgBox(const char* title, const char* text, engine::Object* target,
                               engine::CallNDFn callback, int textAreaFlag, const engine::Color3B& colour,
                               const char* leftTitle, const char* rightTitle) {
    showMsgBox(1, title, text, target, callback, textAreaFlag, colour, leftTitle, rightTitle, false);
}

void SCommonMsgBox::showMsgBox(int style, const char* title, const char* text, engine::Object* target,
                               ResultFn callback, int textAreaFlag, const engine::Color3B&,
                               const char* leftTitle, const char* rightTitle, bool closeFlag) {
    setTarget(target, nullptr, callback);
    showImpl(style, title, text, textAreaFlag, leftTitle, rightTitle, closeFlag);
}

void SCommonMsgBox::showMsgBox(const char* title, const char* text, engine::Object* target, ResultFn callback,
                               int textAreaFlag, const engine::Color3B& colour, const char* leftTitle,
                               const char* rightTitle) {
    showMsgBox(1, title, text, target, callback, textAreaFlag, colour, leftTitle, rightTitle, false);
}

// Common end of the showMsgBox overloads; the target must be set before it. It also works on a box
// that is already open, which then changes its contents in place.
void SCommonMsgBox::showImpl(int style, const char* title, const char* text, int textAreaFlag,
                             const char* leftTitle, const char* rightTitle, bool closeFlag) {
    // A show on the box itself works as on the singleton (type 33 builds its own).
    if (!m_countRaised && MainUICtrl::hasInstance()) {
        // Raised only once while open, so a second show over an open box still needs just one
        // lowering. Without a HUD the flag stays false and lowerCount does nothing.
        MainUICtrl::shareMainUICtrl()->setHasMsgBox(true);
        m_countRaised = true;
    }
    // Marks any closing still under way as outdated; onDestroy compares this number with the one
    // answer noted.
    ++m_showToken;
    m_open = true;
    // Without the close flag the close button gives the same code as Cancel, 1; with it the caller
    // can tell the two apart by -1.
    m_closeCode = closeFlag ? -1 : 1;
    AudioPlayer::getInstance()->play(kOpenSound);
    // A null or empty title leaves the button's present label in place.
    if (leftTitle && *leftTitle) setLeftBtnTitle(leftTitle);
    if (rightTitle && *rightTitle) setRightBtnTitle(rightTitle);
    m_style = style;
    MsgBoxParts::chooseTextArea(m_textArea, m_label, textAreaFlag);

    if (m_left && m_right && !s_havePositions) {
        s_leftX = m_left->getPosition().x;
        s_rightX = m_right->getPosition().x;
        s_havePositions = true;
    }
    // Only styles 0, 1 and 2 place the buttons; any other style keeps the placement of the show
    // before it.
    if (m_left && m_right && s_havePositions) {
        if (style == 0) {
            m_right->setVisible(false);
            m_left->setPosition((s_leftX + s_rightX) / 2.f, m_left->getPosition().y);
        } else if (style == 1 || style == 2) {
            m_right->setVisible(true);
            m_left->setPosition(s_leftX, m_left->getPosition().y);
            m_right->setPosition(s_rightX, m_right->getPosition().y);
        }
    }

    if (m_frame) m_frame->setTitle(title ? title : "");
    MsgBoxParts::setBody(m_textArea, m_label, text);

    // Hiding the frame first makes the later setVisible(true) a real change from hidden to shown,
    // even when the box was already open.
    if (m_frame) m_frame->setVisible(false);
    setVisible(true);
    if (m_frame) m_frame->setVisible(true);

    STaskGuideUI* guide = STaskGuideUI::hasInstance() ? STaskGuideUI::getInstance() : nullptr;
    CMScale9Button* ok = nullptr;
    CMScale9Button* other = nullptr;
    // Styles 0 and 1 confirm with the left button, style 2 with the right. The handlers are bound
    // anew on each such show because an earlier style 2 or setRightConfirmStyle may have swapped
    // them. Any other style leaves them as they are.
    if (style == 0 || style == 1) {
        ok = m_left;
        other = m_right;
    } else if (style == 2) {
        ok = m_right;
        other = m_left;
    }
    if (ok) {
        // The guide is pointed at the confirming button, so in style 2 it leads to the right one.
        if (guide) guide->setGuideCMScale9Button(kGuideTarget, ok, 0);
        ok->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onOK), cell(kAnswerOK));
        if (other) other->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onCancel), cell(kAnswerCancel));
        if (style == 0)
            setLeftBtnAsRecommend();
        else
            setRightBtnAsRecommend();
    }
    if (guide) guide->showNext(0);
}

void SCommonMsgBox::setLeftBtnTitle(const std::string& title) {
    if (m_left) m_left->setLabel(title.c_str());
}

void SCommonMsgBox::setRightBtnTitle(const std::string& title) {
    if (m_right) m_right->setLabel(title.c_str());
}

// Swaps only the button frames, not the codes the buttons give. The flag skips the work when the
// left button is already the green one.
void SCommonMsgBox::setLeftBtnAsRecommend() {
    if (!m_rightRecommended) return;
    if (m_left) m_left->setNormalFrame("btn_green.png", engine::Rect2());
    if (m_right) m_right->setNormalFrame("btn_orange.png", engine::Rect2());
    m_rightRecommended = false;
}

void SCommonMsgBox::setRightBtnAsRecommend() {
    if (m_rightRecommended) return;
    if (m_left) m_left->setNormalFrame("btn_orange.png", engine::Rect2());
    if (m_right) m_right->setNormalFrame("btn_green.png", engine::Rect2());
    m_rightRecommended = true;
}

// Labels and handlers are swapped together, so the left button now gives 1 and the right 0. Call
// it after showing: a show of style 0, 1 or 2 binds the handlers again.
void SCommonMsgBox::setRightConfirmStyle() {
    if (m_left) {
        m_left->setLabel(CCLocalizedString("CommonMsgBox_Cancel", "CommonMsgBox_Cancel"));
        m_left->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onCancel), cell(kAnswerCancel));
    }
    if (m_right) {
        m_right->setLabel(CCLocalizedString("CommonMsgBox_Confirm", "CommonMsgBox_Confirm"));
        m_right->setTapFunc(this, ENGINE_CALLND(SCommonMsgBox::onOK), cell(kAnswerOK));
    }
}

// Common path of both buttons and the close button. The box and the target are each retained
// because the callback may drop the last other reference to either.
void SCommonMsgBox::answer(engine::Node* sender, void* data) {
    AudioPlayer::getInstance()->play(kCloseSound);
    // Both must be set before the frame starts closing, as onDestroy ignores an end that does not
    // carry the current token.
    m_closing = true;
    m_closingToken = m_showToken;
    retain();
    if (m_frame) m_frame->RunCloseAcion();
    engine::Object* target = m_target.get();
    if (target) {
        target->retain();
        if (m_callback)
            (target->*m_callback)(sender, data);
        else if (m_result)
            (target->*m_result)(data);
        target->release();
    }
    // Without a frame no closing will report its end, so the box finishes itself.
    if (!m_frame) onDestroy(nullptr, nullptr);
    release();
}

void SCommonMsgBox::onOK(engine::Node* sender, void* data) {
    answer(sender, data);
}

void SCommonMsgBox::onCancel(engine::Node* sender, void* data) {
    answer(sender, data);
}

void SCommonMsgBox::onClose(engine::Node* sender, void*) {
    // The close code is read at once by the callee; a copy survives a re-show.
    int code = m_closeCode;
    answer(sender, &code);
}

// Called at the end of the frame's closing. Example: show sets token 1 and a press notes 1; if the
// callback shows again the token is 2, so 1 != 2 and the box stays open. Without a new show the
// numbers match and the box is hidden.
void SCommonMsgBox::onDestroy(engine::Node*, void*) {
    if (!m_open) return;
    if (!m_closing || m_closingToken != m_showToken) {
        // The end of a closing that a later show superseded: that show stays.
        if (m_frame && !m_frame->isOpen()) m_frame->setVisible(true);
        return;
    }
    m_closing = false;
    m_open = false;
    resetLabels();
    lowerCount();
    setVisible(false);
}

// May be called repeatedly: the flag is cleared first, so the HUD is told once per raise.
void SCommonMsgBox::lowerCount() {
    if (!m_countRaised) return;
    m_countRaised = false;
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->setHasMsgBox(false);
}

// Closes at once without calling the target. With m_open cleared first, a closing that ends later
// returns from onDestroy at its first test.
void SCommonMsgBox::hide() {
    m_open = false;
    m_closing = false;
    lowerCount();
    if (MainUICtrl::hasInstance() && m_frame) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(m_frame);
    setVisible(false);
}

// The title is not stored in the box; it is read back from the frame's attributes, and is empty
// without a frame or the attribute.
std::string SCommonMsgBox::getTitle() const {
    if (!m_frame) return std::string();
    auto it = m_frame->getAttributes().find("Title");
    return it == m_frame->getAttributes().end() ? std::string() : it->second;
}

std::string SCommonMsgBox::getText() const {
    return MsgBoxParts::bodyOf(m_textArea, m_label);
}

// Drops the box unanswered, so that the next getSingleton builds a new one. The retain keeps the
// object alive until the method ends, since the parent may hold the last reference.
void SCommonMsgBox::onLanguageChange(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    retain();
    lowerCount();
    if (getParent()) removeFromParentAndCleanup(true);
    release();
}
