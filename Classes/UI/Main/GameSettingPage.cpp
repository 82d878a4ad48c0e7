/*
 * Connects the settings controls to the audio, push, account and language services and keeps the
 * account row in step with the binding state. initLayout finds and hooks the controls and sets the
 * switches; onShow then subscribes to the bind messages and refreshes the texts, and onHide
 * unsubscribes. A successful bind result leads through a short timer back to updateBindBtnState,
 * the same refresh that onShow uses. Controls may be absent from the layout, so later methods test
 * their pointers.
 */
#include "UI/Main/GameSettingPage.h"

#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/ApplicationHelper.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "Platform/PlatformImpl.h"
#include "UI/Main/BindUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/SwitchButton.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

namespace {

const char kBindResult[] = "2639";
const char kFacebookBound[] = "onMsgBinkAccoutMsg";
// The result is a 4-byte int at this offset, so a record needs at least 260 bytes.
constexpr size_t kBindResultOffset = 256;

// The type is set before the screen joins the HUD. It is a child of the main UI and not of this
// page, so it does not depend on the page staying up.
void openBindScreen(int type) {
    BindUI* ui = BindUI::createUI();
    if (ui == nullptr) return;
    ui->setType(type);
    MainUICtrl::shareMainUICtrl()->addChild(ui, BindUI::kScreenZOrder);
}

}  // namespace

GameSettingPage::GameSettingPage(int priority) : SFileNode(kLayout, priority) {}

GameSettingPage::~GameSettingPage() {
    // Covers a page destroyed without onHide; otherwise the notifier would keep a pointer to a
    // dead object.
    observe(false);
}

bool GameSettingPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_accountLabel, "1/1/1");
    FindControl(&m_bindLabel, "1/70/1");
    ENGINE_ASSERT(m_accountLabel != nullptr, "GameSettingPage::initLayout() no account label at 1/1/1");
    const struct {
        const char* path;
        engine::CallNDFn fn;
        // The starting position, read from the live setting so that the switch agrees with it when
        // the page loads.
        bool on;
    } switches[] = {
        {"1/2/1", ENGINE_CALLND(GameSettingPage::onMusicBtnClick), AudioPlayer::getInstance()->isMusicEnabled()},
        {"1/3/1", ENGINE_CALLND(GameSettingPage::onSoundBtnClick), AudioPlayer::getInstance()->isEffectEnabled()},
        {"1/31/1", ENGINE_CALLND(GameSettingPage::onPushBtnClick), PlatformImpl::getGcmStatus() == 1},
    };
    for (const auto& s : switches) {
        SwitchButton* button = getSwitch(s.path);
        // A switch missing from the layout is passed over and the others are still set up.
        if (button == nullptr) continue;
        button->setTapFunc(this, s.fn);
        button->setOn(s.on);
    }
    if (FindControl(&m_changeButton, "1/4/1/2") != nullptr)
        m_changeButton->setTapFunc(this, ENGINE_CALLND(GameSettingPage::onChangeAcountBtnClick));
    if (FindControl(&m_bindButton, "1/4/1/3") != nullptr)
        m_bindButton->setTapFunc(this, ENGINE_CALLND(GameSettingPage::oBindAcountBtnClick));
    m_languageGroup = FindControl("1/5");
    if (FindControl(&m_chineseButton, "1/5/1") != nullptr)
        m_chineseButton->setTapFunc(this, ENGINE_CALLND(GameSettingPage::onClickChinese));
    if (FindControl(&m_englishButton, "1/5/2") != nullptr)
        m_englishButton->setTapFunc(this, ENGINE_CALLND(GameSettingPage::onClickEnglish));
    ENGINE_ASSERT(m_languageGroup != nullptr && m_chineseButton != nullptr && m_englishButton != nullptr,
                  "GameSettingPage::initLayout() the language group 1/5 is incomplete");
    return true;
}

SwitchButton* GameSettingPage::getSwitch(const char* path) {
    SwitchButton* button = nullptr;
    return FindControl(&button, path);
}

// Any earlier registration is removed before a new one is made, so calling onShow twice still
// leaves one observer per message. m_observing makes a second observe(false) do nothing, which
// lets both onHide and the destructor call it.
void GameSettingPage::observe(bool on) {
    engine::Notifier& notifier = engine::Notifier::get();
    if (m_observing) {
        notifier.removeObserver(this, kBindResult);
        notifier.removeObserver(this, kFacebookBound);
        m_observing = false;
    }
    if (!on) return;
    notifier.addObserver(this, ENGINE_NOTIFY(GameSettingPage::onRecvAccountBindResult), kBindResult);
    notifier.addObserver(this, ENGINE_NOTIFY(GameSettingPage::onEnableBinkAccoutMsg), kFacebookBound);
    m_observing = true;
}

void GameSettingPage::onShow() {
    observe(true);
    if (m_accountLabel != nullptr) {
        const long long id = static_cast<long long>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getQelId());
        m_accountLabel->setString(ZurEvadi::stringWithFormat(CCLocalizedString("SettingUI_24"), id));
    }
    updateLanguageState();
    updateBindBtnState();
}

void GameSettingPage::onHide() {
    observe(false);
}

void GameSettingPage::onEnter() {
    SFileNode::onEnter();
}

void GameSettingPage::onExit() {
    SFileNode::onExit();
}

// Runs at each onShow, so the language group is hidden again however the layout set it.
void GameSettingPage::updateLanguageState() {
    if (m_languageGroup != nullptr) m_languageGroup->setVisible(false);
}

void GameSettingPage::updateBindBtnState() {
    // Binding is offered only while the account is unbound.
    if (m_bindButton != nullptr) m_bindButton->Enabled(!PlatformImpl::getHasBind());
    updateBindAcountState();
}

// Chooses between four states: unbound shows the GameSettingPage_0 text, bound with a type below 1
// hides the row, and otherwise the type is shown with or without the account name.
void GameSettingPage::updateBindAcountState() {
    if (m_bindLabel == nullptr) return;
    engine::Node* row = m_bindLabel->getParent();
    if (!PlatformImpl::getHasBind()) {
        // An earlier call may have hidden the row, so each branch with something to show turns it
        // on again.
        if (row != nullptr) row->setVisible(true);
        m_bindLabel->setString(CCLocalizedString("GameSettingPage_0"));
        return;
    }
    const int type = PlatformImpl::getCurrentAccountType();
    if (type < 1) {
        if (row != nullptr) row->setVisible(false);
        return;
    }
    // The type names start at key 3: type 1 reads GameSettingPage_3. This keeps them clear of keys
    // 0 and 1, which hold other texts used here.
    const std::string key = ZurEvadi::stringWithFormat("GameSettingPage_%d", type + 2);
    const std::string typeName = CCLocalizedString(key.c_str());
    const std::string name = PlatformImpl::getCurrentAccountName();
    if (row != nullptr) row->setVisible(true);
    // With no account name the text with a single placeholder is used, so no blank name appears in
    // the sentence.
    if (name.empty())
        m_bindLabel->setString(ZurEvadi::stringWithFormat(CCLocalizedString("GameSettingPage_7"), typeName));
    else
        m_bindLabel->setString(ZurEvadi::stringWithFormat(CCLocalizedString("GameSettingPage_1"), typeName, name));
}

// data points to the switch's new state as a bool; null is ignored.
void GameSettingPage::onMusicBtnClick(engine::Node* sender, void* data) {
    (void)sender;
    if (data == nullptr) return;
    AudioPlayer* audio = AudioPlayer::getInstance();
    audio->setMusicEnabled(*static_cast<bool*>(data));
    // The state is read back from the player, so the main music starts only if the setting was
    // taken.
    if (audio->isMusicEnabled()) audio->play(kMainMusic);
}

void GameSettingPage::onSoundBtnClick(engine::Node* sender, void* data) {
    (void)sender;
    if (data != nullptr) AudioPlayer::getInstance()->setEffectEnabled(*static_cast<bool*>(data));
}

void GameSettingPage::onPushBtnClick(engine::Node* sender, void* data) {
    (void)sender;
    // Stored as 1 or 0, matching the test against 1 that sets this switch in initLayout.
    if (data != nullptr) PlatformImpl::setGcmStatus(*static_cast<bool*>(data) ? 1 : 0);
}

void GameSettingPage::onChangeAcountBtnClick(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    openBindScreen(BindUI::kTypeSwitch);
}

void GameSettingPage::oBindAcountBtnClick(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    // A tap that arrives while the button is disabled gets a short notice in place of the bind
    // screen.
    if (m_bindButton != nullptr && !m_bindButton->getEnabled()) {
        Alert::getInstance()->show(CCLocalizedString("SettingText29"), kToastSeconds);
        return;
    }
    openBindScreen(BindUI::kTypeBind);
}

void GameSettingPage::onClickChinese(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    // Tapping the language already in use does nothing, which avoids a needless change.
    if (CCGetCurrentLanguage() != 1) ApplicationHelper::getInstance()->changeLanguage(1);
}

void GameSettingPage::onClickEnglish(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    if (CCGetCurrentLanguage() != 0) ApplicationHelper::getInstance()->changeLanguage(0);
}

// Only a result of 1 leads to a refresh; other values leave the row and button as they are. Short
// or empty records are logged and dropped before the read.
void GameSettingPage::onRecvAccountBindResult(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr || msg->getMsgData() == nullptr ||
        msg->GetMsgLength() < static_cast<int>(kBindResultOffset + sizeof(int32_t))) {
        engine::Log::print("GameSettingPage::onRecvAccountBindResult() short record dropped");
        return;
    }
    int32_t result = 0;
    std::memcpy(&result, msg->getMsgData() + kBindResultOffset, sizeof(result));
    if (result != 1) return;
    // Clearing the timer first means that two results in quick succession leave one pending
    // refresh. The refresh itself runs from the timer, outside the notification.
    unschedule(ENGINE_TIMER(GameSettingPage::doDelayUpdateAccountBtn));
    scheduleOnce(ENGINE_TIMER(GameSettingPage::doDelayUpdateAccountBtn), 0.002f);
}

void GameSettingPage::doDelayUpdateAccountBtn(float dt) {
    (void)dt;
    updateBindBtnState();
}

// Only turns the bind button off, and only if the platform reports a binding; the label waits for
// the next updateBindBtnState.
void GameSettingPage::onEnableBinkAccoutMsg(engine::Object* object) {
    (void)object;
    if (PlatformImpl::getHasBind() && m_bindButton != nullptr) m_bindButton->Enabled(false);
}

void GameSettingPage::onDeleteCharactorBtnClick(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    // Nothing is deleted here: the box reports its answer to onConfirmDeleteCharactor, which alone
    // sends the request.
    SCommonMsgBox::getSingleton()->showMsgBox(CCLocalizedString("CommonMsgBox_Title"),
                                              CCLocalizedString("DeleteCharacterText1"), this,
                                              ENGINE_CALLND(GameSettingPage::onConfirmDeleteCharactor), 0,
                                              engine::Color3B{255, 255, 255}, "", "");
}

void GameSettingPage::onConfirmDeleteCharactor(engine::Node* sender, void* data) {
    (void)sender;
    // data points to the box's answer as an int. Only 0 sends the delete request; null or any
    // other value leaves the character alone.
    if (data != nullptr && *static_cast<int*>(data) == 0) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DELETESERVER();
}

engine::Node* GameSettingPageFactory::createControl(int priority, AttributeMap& attributes) {
    (void)attributes;
    GameSettingPage* page = new GameSettingPage(priority);
    // Handed over autoreleased; the caller must attach or retain the page to keep it.
    page->autorelease();
    return page;
}
