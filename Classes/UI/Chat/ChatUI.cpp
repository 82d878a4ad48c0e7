/*
 * Runs the sliding chat strip and the functions that open the other chat windows. Entering the
 * stage hooks up two network messages and the touch registration; leaving it undoes both. Button
 * taps and the show and hide calls all end in doShrink or doExpand, which set m_state, lock the
 * toggle and move the strip, and onMoveAnimateFinished unlocks the toggle again. The free
 * functions below share file-level state: the last history request, a list of recorded calls and
 * two slots that own the child windows.
 */
#include "UI/Chat/ChatUI.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SimpleHtmlParser.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "Platform/AudioPlayer.h"
#include "UI/Chat/ChatHistoryUI.h"
#include "UI/Chat/ChatWhisperUI.h"
#include "UI/Chat/FTChatMsg.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionSequence.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

const float ChatUI::kSteps[ChatUI::kStepCount] = {108.f, 50.f};

namespace {
constexpr int kNewLineMsg = 2635;
constexpr int kChatResultMsg = 1627;
// Counted from the start of the record: 4 bytes of head, the result at offset 4 and the seconds at
// offset 8.
constexpr int kChatResultLength = 16;  // head, int32 result, int64 seconds
constexpr float kElasticSeconds = 0.8f;
constexpr float kElasticPeriod = 0.4f;
constexpr float kPlainSeconds = 0.2f;

std::string L(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

ChatUI::ChatUI(int touchPriority) : SFileNode(kLayout, touchPriority) {}

// Repeats the cleanup of onExit, for a strip destroyed while it is still registered.
ChatUI::~ChatUI() {
    if (m_registered) engine::TouchDispatcher::get().removeDelegate(this);
    engine::Notifier::get().removeObserver(this, std::to_string(kNewLineMsg));
    engine::Notifier::get().removeObserver(this, std::to_string(kChatResultMsg));
}

ChatUI* ChatUI::create(int touchPriority) {
    ChatUI* chat = new ChatUI(touchPriority);
    if (!chat->init() || !chat->initLayout()) {
        engine::Log::print("ChatUI::create() %s does not load", chat->getXmlFilePath().c_str());
        // Drops the reference held since new; on success autorelease takes it over, so the caller
        // must retain the strip or add it to a parent to keep it.
        chat->release();
        return nullptr;
    }
    chat->ignoreAnchorPointForPosition(false);
    chat->autorelease();
    return chat;
}

// The base loads the layout first, as the content size and both controls come from it. A missing
// toggle or text view is logged but doesn't fail the load, which is why the other methods test
// both pointers before use.
bool ChatUI::initLayout() {
    if (!SFileNode::initLayout()) return false;
    const engine::Size2 size = GetContent()->getContentSize();
    m_layoutWidth = static_cast<int>(size.width);
    m_layoutHeight = static_cast<int>(size.height);
    setContentSize(engine::Size2(static_cast<float>(m_layoutWidth), static_cast<float>(m_layoutHeight)));
    if (FindControl(&m_toggle, "1")) m_toggle->setTapFunc(this, ENGINE_CALLND(ChatUI::onShrinkBtnClicked));
    if (FindControl(&m_textView, "2")) {
        m_textView->setTouchEnabled(false);  // taps on the text are the strip's
        m_textView->setDisplayLines(kLines, false);
    }
    if (!m_toggle || !m_textView)
        engine::Log::print("ChatUI::initLayout() %s lacks the toggle \"1\" or the text view \"2\"",
                           getXmlFilePath().c_str());
    return true;
}

void ChatUI::onEnter() {
    registerNetMessage(kNewLineMsg, ENGINE_NOTIFY(ChatUI::onRecvChatMsg));
    registerNetMessage(kChatResultMsg, ENGINE_NOTIFY(ChatUI::onRespChatResult));
    // Registers the strip for touches, at its current priority; before the first entry
    // m_touchEnabled is already true but nothing is registered.
    setTouchEnabled(true);
    SFileNode::onEnter();
}

void ChatUI::onExit() {
    SFileNode::onExit();
    setTouchEnabled(false);
    unregisterNetMessage(kNewLineMsg);
    unregisterNetMessage(kChatResultMsg);
}

void ChatUI::appendChatData(const MSG_CHAT_MESSAGE& msg) {
    if (!m_textView) return;
    std::string line;
    FTChatMsg_ChatMsgToString(line, msg, false, kFontSize);
    m_textView->appendData(line);
    m_textView->scrollToEnd(false, false);
}

void ChatUI::clear() {
    // Counts each call, even when there is no text view to clear.
    ++m_clears;
    if (m_textView) m_textView->clearData();
}

void ChatUI::setDisplaeyLines(int lines) {
    if (m_textView) m_textView->setDisplayLines(lines, false);
}

int ChatUI::getDisplaeyLines() const {
    return m_textView ? m_textView->getDisplayLines() : 0;
}

void ChatUI::onSendMsg(engine::Node*, void*) {}

// Adds up the steps passed on the way down. With a default y of 200, state 1 lies at 92 and state
// 2 at 42. A state above 2 gets the place of 2, and a negative one the default place.
engine::Vec2 ChatUI::placeOf(int state) const {
    float down = 0;
    for (int i = 0; i < state && i < kStepCount; ++i) down += kSteps[i];
    return engine::Vec2(m_defaultPos.x, m_defaultPos.y - down);
}

// Goes one state down. From state 2 it asks for 3, which doShrink refuses, so a hidden strip stays
// as it is, without a sound.
void ChatUI::shrinkPanel(bool animated, float delay) {
    doShrink(m_state + 1, animated, delay);
}

// Goes one state up, so a hidden strip comes back shrunk and not expanded. From state 0 it asks
// for -1, which doExpand refuses.
void ChatUI::expandPanel(bool animated, float delay) {
    doExpand(m_state - 1, animated, delay);
}

void ChatUI::hidePanel(bool animated, bool rememberOnly) {
    // Keeps the earlier remembered state on a second hide. Remembering 2 would leave showPanel
    // with a state that doExpand refuses, and the strip would stay hidden.
    if (m_state == 2) return;
    m_remembered = m_state;
    if (!rememberOnly) doShrink(2, animated, 0);
}

// A strip hidden by hidePanel from state 1 returns to 1, and from 0 to 0. The delay counts only
// when animated; otherwise the strip jumps into place at once.
void ChatUI::showPanel(bool animated, bool skip) {
    if (!skip) doExpand(m_remembered, animated, kShowDelay);
}

void ChatUI::doShrink(int state, bool animated, float delay) {
    if (state != 1 && state != 2) return;
    // Set before the move starts, so the state getters report the goal while the strip is still
    // sliding.
    m_state = state;
    AudioPlayer::getInstance()->play(kShrinkSound);
    // Locked while the strip moves, so that a tap can't start another move halfway;
    // onMoveAnimateFinished unlocks it.
    if (m_toggle) m_toggle->setTouchEnabled(false);
    const engine::Vec2 target = placeOf(state);
    if (animated) {
        doMoveAction(target, delay, false);
    } else {
        // A slide still running would go on setting the position and pull the strip away from the
        // target.
        stopAllActions();
        setPosition(target);
        // Called by hand, since no action sequence is there to do it, and the toggle would stay
        // locked.
        onMoveAnimateFinished();
    }
}

void ChatUI::doExpand(int state, bool animated, float delay) {
    if (state != 0 && state != 1) return;
    m_state = state;
    AudioPlayer::getInstance()->play(kExpandSound);
    if (m_toggle) {
        m_toggle->setTouchEnabled(false);
        // Flipped at the start of the move here, while doShrink leaves the flip to
        // onMoveAnimateFinished.
        m_toggle->setFlipY(state == 1);
    }
    const engine::Vec2 target = placeOf(state);
    if (animated) {
        doMoveAction(target, delay, true);
    } else {
        stopAllActions();
        setPosition(target);
        onMoveAnimateFinished();
    }
}

// Queues an optional delay, the move and a closing call, in that order. An elastic move after the
// 0.3 s show delay ends 1.1 s after the call, and only then does the toggle take taps again.
void ChatUI::doMoveAction(const engine::Vec2& target, float delay, bool elastic) {
    // This also drops the closing call of an interrupted move. The new sequence brings its own, so
    // the toggle still gets unlocked.
    stopAllActions();
    std::vector<engine::Action*> steps;
    if (delay > 0) steps.push_back(engine::ActionDelay::create(delay));
    if (elastic)
        steps.push_back(engine::ActionEase::create(engine::ActionMoveTo::create(kElasticSeconds, target),
                                                   engine::ActionEase::Kind::ElasticOut, kElasticPeriod));
    else
        steps.push_back(engine::ActionMoveTo::create(kPlainSeconds, target));
    steps.push_back(engine::ActionCall::create(this, ENGINE_CALL(ChatUI::onMoveAnimateFinished)));
    runAction(engine::ActionSequence::create(steps));
}

// Both ways of moving end here, animated or not. The toggle is flipped in state 1 only.
void ChatUI::onMoveAnimateFinished() {
    if (!m_toggle) return;
    m_toggle->setTouchEnabled(true);
    m_toggle->setFlipY(m_state == 1);
}

void ChatUI::onShrinkBtnClicked(engine::Node*, void*) {
    // State 0 goes to 1 and state 1 back to 0, so the button on its own never hides the strip.
    if (m_state == 0)
        shrinkPanel(true, 0);
    else
        expandPanel(true, 0);
}

void ChatUI::onRecvChatMsg(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    // The message carries just a channel and a sequence number, 4 bytes each; the line itself is
    // then fetched from the chat store by that pair.
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < 8) {
        engine::Log::print("ChatUI::onRecvChatMsg() no line named: ignored");
        return;
    }
    int32_t channel = 0;
    int32_t sequence = 0;
    // Copied out byte by byte, as the buffer need not be aligned for an int32_t.
    std::memcpy(&channel, msg->getMsgData(), 4);
    std::memcpy(&sequence, msg->getMsgData() + 4, 4);
    appendChatData(ChatMsgDataMgr::getInstance()->getMsgData(channel, sequence).msg);
}

// Maps the result code of a post to a localized toast. A missing message counts as length 0 and is
// dropped together with records that are too short.
void ChatUI::onRespChatResult(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    const int length = msg ? msg->GetMsgLength() : 0;
    if (!msg || !msg->getMsgData() || length < kChatResultLength) {
        engine::Log::print("ChatUI::onRespChatResult() record of %d bytes, %d needed: ignored", length,
                           kChatResultLength);
        return;
    }
    int32_t result = 0;
    int64_t seconds = 0;
    std::memcpy(&result, msg->getMsgData() + 4, 4);
    std::memcpy(&seconds, msg->getMsgData() + 8, 8);
    std::string text;
    switch (result) {
        case 1:
            text = L("ChatingTXT36");
            break;
        case 2:
            text = L("ChatingTXT37");
            break;
        case 3:
            text = L("ChatingTXT35");
            break;
        case 5:
            // Result 5 has two texts: one with the time filled in when the seconds are positive,
            // and a plain one for zero or less.
            text = seconds > 0
                       ? ZurEvadi::stringWithFormat(
                             L("ChatText27").c_str(),
                             ZurEvadi::timeToString(static_cast<int32_t>(static_cast<uint32_t>(seconds))))
                       : L("ChatText29");
            break;
        case 6:
            text = L("ChatText28");
            break;
        // Other codes, 0 among them, leave the text empty, and no toast appears.
        default:
            break;
    }
    if (!text.empty()) Alert::getInstance()->show(text.c_str(), kToastSeconds);
}

bool ChatUI::isInDispRect(engine::Touch* touch) {
    if (!m_textView || !touch) return false;
    const engine::Vec2 p = m_textView->convertTouchToNodeSpace(touch);
    const engine::Size2& s = m_textView->getContentSize();
    // y runs downwards from the view's origin: a view 60 high takes y from -60 to 0, edges
    // included.
    return p.x >= 0 && p.x <= s.width && p.y >= -s.height && p.y <= 0;
}

void ChatUI::registerNetMessage(int id, engine::NotifyFn handler) {
    engine::Notifier::get().addObserver(this, handler, std::to_string(id));
}

void ChatUI::unregisterNetMessage(int id) {
    engine::Notifier::get().removeObserver(this, std::to_string(id));
}

bool ChatUI::ccTouchBegan(engine::Touch* touch) {
    if (!m_touchEnabled || !isVisible() || !isParentVisible() || !touch) return false;
    // Kept in the strip's own coordinates, the same space ccTouchEnded measures in. A strip that
    // slides under a resting finger therefore adds to the drift.
    m_touchBegin = convertTouchToNodeSpace(touch);
    return isInDispRect(touch);
}

void ChatUI::ccTouchMoved(engine::Touch*) {}

void ChatUI::ccTouchEnded(engine::Touch* touch) {
    if (!m_touchEnabled || !isVisible() || !touch) return;
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    // Only vertical drift counts, and the cast cuts the fraction: 5.9 becomes 5 and is still a
    // tap, while 6 is not. A drag that scrolls up or down thus doesn't open the history.
    if (static_cast<int>(std::fabs(p.y - m_touchBegin.y)) <= kTapDrift) ChatUI_OpenChatHistory(0, nullptr);
}

void ChatUI::registerWithTouchDispatcher() {
    setTouchPriority(getPriority());
}

// Enabling registers the strip or refreshes its priority; disabling takes it off the dispatcher.
// The flag is kept apart from m_registered because the touch handlers test it themselves.
void ChatUI::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (enabled) {
        registerWithTouchDispatcher();
    } else if (m_registered) {
        engine::TouchDispatcher::get().removeDelegate(this);
        m_registered = false;
    }
}

void ChatUI::setTouchPriority(int priority) {
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::get();
    // The first call registers the strip and later ones only change its priority, so it is never
    // added twice in a row.
    if (m_registered) {
        if (dispatcher.isRegistered(this)) dispatcher.setPriority(priority, this);
        return;
    }
    dispatcher.addTargetedDelegate(this, priority, true);
    m_registered = true;
}

namespace {
ChatHistoryRequest s_history;
}  // namespace

// The request is noted before the window opens, so it is on record even if the current dialog
// turns out to be of another type; the tab and text are then not set.
void ChatUI_OpenChatHistory(int tab, const char* text) {
    ++s_history.count;
    s_history.tab = tab;
    // Tells a null text from an empty one, since both are stored as "".
    s_history.prefilled = text != nullptr;
    s_history.text = text ? text : "";
    engine::Log::print("ChatUI_OpenChatHistory() tab %d", tab);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(ChatHistoryUI::kDialogType, true);
    if (auto* window = dynamic_cast<ChatHistoryUI*>(hud->getCurrentDialog())) {
        window->setTab(tab);
        window->setDefaultInputText(text);
    }
}

const ChatHistoryRequest& ChatUI_LastHistoryRequest() {
    return s_history;
}

void ChatUI_ResetHistoryRequests() {
    s_history = ChatHistoryRequest();
}

namespace {
constexpr int kChildZOrder = 200;

// Grows with each recorded call, in call order, until ChatUI_ResetOpenerCalls empties it.
std::vector<ChatOpenerCall> s_openers;
// The child windows, each retained while in its slot.
ChatHistoryUI* s_childHistory = nullptr;
ChatWhisperUI* s_childWhisper = nullptr;

void record(const char* opener, int64_t first, int64_t second, const char* text) {
    s_openers.push_back(ChatOpenerCall{opener, first, second, text ? text : ""});
    engine::Log::print("%s() %lld %lld", opener, static_cast<long long>(first),
                       static_cast<long long>(second));
}

// The slot's window, made when the slot is empty or its window was taken
// off the screen by another path; laid over the HUD, centred. Null when no
// window can be made.
template <class Window>
Window* childWindow(Window*& slot) {
    // A window without a parent was detached by other code. The slot still owns a reference to it,
    // which must be given back before the pointer is dropped, or the window would leak.
    if (slot != nullptr && slot->getParent() == nullptr) {
        slot->release();
        slot = nullptr;
    }
    if (slot == nullptr) {
        Window* made = Window::create(Window::kWinChild);
        if (made == nullptr) {
            engine::Log::print("ChatUI: no child chat window");
            return nullptr;
        }
        // The slot's own reference keeps the pointer valid when something else removes the window
        // from the HUD, which the parent test above relies on.
        made->retain();
        slot = made;
    }
    // A window still on the HUD is reused and not added a second time; it is only centred again
    // for the current window size.
    if (slot->getParent() == nullptr) MainUICtrl::shareMainUICtrl()->addChild(slot, kChildZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    slot->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    return slot;
}

template <class Window>
void closeChild(Window*& slot) {
    if (slot == nullptr) return;
    Window* window = slot;
    // Emptied before the removal, so that code run by the removal finds no window here and can't
    // release it a second time.
    slot = nullptr;
    window->removeFromParentAndCleanup(true);
    window->release();
}
}  // namespace

void ChatUI_PasteItemInfo(int id, const char* name, int pasteType) {
    record("ChatUI_PasteItemInfo", id, pasteType, name);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(ChatHistoryUI::kDialogType, true);
    // The dialog shown may be of another type or null; the cast then fails and nothing is pasted.
    if (auto* window = dynamic_cast<ChatHistoryUI*>(hud->getCurrentDialog())) {
        window->setTab(0);
        window->pastePropItem(id, name, pasteType);
    }
}

void ChatUI_OpenChatHistoryAsChildType(int tab, const char* text) {
    record("ChatUI_OpenChatHistoryAsChildType", tab, 0, text);
    ChatHistoryUI* window = childWindow(s_childHistory);
    // Without a window the call ends here, though it has already been recorded.
    if (window == nullptr) return;
    window->setTab(tab);
    window->setDefaultInputText(text);
}

void ChatUI_OpenWhisper(int64_t guid, int64_t secondId, const char* name) {
    record("ChatUI_OpenWhisper", guid, secondId, name);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->changeDialog(ChatWhisperUI::kDialogType, true, false);
    if (auto* window = dynamic_cast<ChatWhisperUI*>(hud->getCurrentDialog())) {
        // The partner is set before the list is refreshed, so that the refresh runs with the new
        // partner in place.
        window->SetTargetGuid(guid, secondId, name);
        window->updateChatList();
    }
}

void ChatUI_OpenWhisperAsChildType(int64_t guid, int64_t secondId, const char* name) {
    record("ChatUI_OpenWhisperAsChildType", guid, secondId, name);
    ChatWhisperUI* window = childWindow(s_childWhisper);
    if (window == nullptr) return;
    window->SetTargetGuid(guid, secondId, name);
    window->updateChatList();
}

// With an empty slot this just adds a record, so closing twice does no harm.
void ChatUI_CloseAsChildTypeWhisper() {
    record("ChatUI_CloseAsChildTypeWhisper", 0, 0, nullptr);
    closeChild(s_childWhisper);
}

void ChatUI_CloseAsChildTypeChatHistory() {
    record("ChatUI_CloseAsChildTypeChatHistory", 0, 0, nullptr);
    closeChild(s_childHistory);
}

// The slot keeps ownership. The window may already be off the screen, because only childWindow
// checks for that, at the next open.
ChatHistoryUI* ChatUI_ChildChatHistory() {
    return s_childHistory;
}

ChatWhisperUI* ChatUI_ChildWhisper() {
    return s_childWhisper;
}
// The tap point is neither used nor recorded.
void ChatUI_ClickCommanderCard(int propsId, const engine::Vec2&) {
    record("ChatUI_ClickCommanderCard", propsId, 0, nullptr);
    CommanderAttribViewer_ShowWithPropsID(propsId, nullptr);
}

void ChatUI_ClickCommanderCard2(int cardId, int level, const engine::Vec2&) {
    record("ChatUI_ClickCommanderCard2", cardId, level, nullptr);
    CommanderAttribViewer_ShowWithSkillID(cardId, level, nullptr);
}

// Returns the live list, not a copy: later opener calls add to it and may move its elements, so
// don't hold references to single entries.
const std::vector<ChatOpenerCall>& ChatUI_OpenerCalls() {
    return s_openers;
}

void ChatUI_ResetOpenerCalls() {
    s_openers.clear();
}
