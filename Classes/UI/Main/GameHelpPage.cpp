/*
 * Opens help, policy and support addresses in the host and shows the version. initLayout hooks the
 * buttons and fills the version label; each handler then picks an address and a page kind at the
 * time of the tap, often by the current language. Policy and mail addresses come from links(),
 * which prefers a set stored by setLinks and otherwise builds defaults; the rest come straight
 * from ApplicationInfo.
 */
#include "UI/Main/GameHelpPage.h"

#include <memory>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/PlatformImpl.h"
#include "engine/LabelTTF.h"

namespace {

// Holds the override shared by all pages; null means that the defaults apply.
std::unique_ptr<GameHelpPage::Links>& linkSetting() {
    static std::unique_ptr<GameHelpPage::Links> links;
    return links;
}

void open(int kind, const std::string& url) {
    PlatformImpl::getInstance()->requestUrl(kind, url.c_str());
}

// Index into terms and privacy. Language 1 takes slot 1 and every other value slot 0, so the index
// stays within the two entries.
int languageSlot() {
    return CCGetCurrentLanguage() == 1 ? 1 : 0;
}

}  // namespace

void GameHelpPage::setLinks(const Links& links) {
    // Stores a copy, so the caller's object may go away. The set is replaced as a whole: a field
    // left empty stays empty and does not fall back to its default.
    linkSetting().reset(new Links(links));
}

void GameHelpPage::resetLinks() {
    linkSetting().reset();
}

// Returns a copy. The defaults are built anew on each call, so a changed service address takes
// effect at the next tap.
GameHelpPage::Links GameHelpPage::links() {
    if (linkSetting()) return *linkSetting();
    const ApplicationInfo* info = ApplicationInfo::getInstance();
    const std::string publisher = info->getServiceAddress(ApplicationInfo::kRegionalPublisherHost).base();
    const std::string maker = info->getServiceAddress(ApplicationInfo::kRegionalWebSiteHost).base();
    Links links;
    links.terms[0] = maker + "/member/agreement.php";
    links.terms[1] = publisher + "/project/home/service.php?acid=23&aid=26";
    links.privacy[0] = maker + "/about/privacy_policy.php";
    links.privacy[1] = publisher + "/project/home/service.php?acid=23&aid=22";
    links.supportMail = "support@qel.example";
    return links;
}

GameHelpPage::GameHelpPage(int priority) : SFileNode(kLayout, priority) {}

bool GameHelpPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    const std::pair<const char*, engine::CallNDFn> buttons[] = {
        {"1/1/1", ENGINE_CALLND(GameHelpPage::onOnlineServiceBtnClick)},
        {"1/1/2", ENGINE_CALLND(GameHelpPage::onEmailBtnClick)},
        {"1/1/3", ENGINE_CALLND(GameHelpPage::onPrivacyBtnClicked)},
        {"1/1/4", ENGINE_CALLND(GameHelpPage::onLiveSupportBtnClicked)},
        {"1/1/5", ENGINE_CALLND(GameHelpPage::onEventBtnClick)},
        {"1/1/6", ENGINE_CALLND(GameHelpPage::onTermOfBtnClicked)},
        {"1/1/7", ENGINE_CALLND(GameHelpPage::onFAQsBtnClick)},
    };
    for (const auto& b : buttons) {
        CMScale9Button* button = nullptr;
        // A missing button is skipped and leaves the others working.
        if (FindControl(&button, b.first) != nullptr) button->setTapFunc(this, b.second);
    }
    engine::LabelTTF* version = nullptr;
    FindControl(&version, "1/2/1");
    ENGINE_ASSERT(version != nullptr, "GameHelpPage::initLayout() no version label at 1/2/1");
    // Tested again after the assert, so that a layout without the label can still load where the
    // assert does not stop the program.
    if (version != nullptr) version->setString(CCLocalizedString("GameHelpPage_Version") + ApplicationInfo::getInstance()->getVersionStr());
    return true;
}

void GameHelpPage::onShow() {}

void GameHelpPage::onEnter() {
    SFileNode::onEnter();
}

void GameHelpPage::onExit() {
    SFileNode::onExit();
}

void GameHelpPage::onOnlineServiceBtnClick(engine::Node*, void*) {
    open(CCGetCurrentLanguage() == 1 ? kInfoPage : kOnlinePage, ApplicationInfo::getInstance()->getOnlieServiceUrl());
}

// Language 0 writes a mail and language 1 opens the main page instead; in any other language the
// tap does nothing.
void GameHelpPage::onEmailBtnClick(engine::Node*, void*) {
    const int language = CCGetCurrentLanguage();
    if (language == 0) {
        // Kept in a named string because the pointer passed on the next line must outlive the
        // call.
        const std::string address = "mailto:" + links().supportMail;
        PlatformImpl::getInstance()->requestSendEmail(address.c_str());
    } else if (language == 1) {
        open(kInfoPage, ApplicationInfo::getInstance()->getMainPageUrl());
    }
}

void GameHelpPage::onPrivacyBtnClicked(engine::Node*, void*) {
    open(kInfoPage, links().privacy[languageSlot()]);
}

void GameHelpPage::onLiveSupportBtnClicked(engine::Node*, void*) {
    // Without an account id, that is with 0, the tap is ignored.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getQelId() == 0) return;
    const ApplicationInfo* info = ApplicationInfo::getInstance();
    open(kCommunityPage, CCGetCurrentLanguage() == 1 ? info->getFacebookBBSUrl() : info->getForumUrl());
}

void GameHelpPage::onEventBtnClick(engine::Node*, void*) {
    open(kInfoPage, ApplicationInfo::getInstance()->getNewsUrl());
}

void GameHelpPage::onTermOfBtnClicked(engine::Node*, void*) {
    open(kInfoPage, links().terms[languageSlot()]);
}

void GameHelpPage::onFAQsBtnClick(engine::Node*, void*) {
    open(kInfoPage, ApplicationInfo::getInstance()->getFAQsUrl());
}

engine::Node* GameHelpPageFactory::createControl(int priority, AttributeMap& attributes) {
    (void)attributes;
    GameHelpPage* page = new GameHelpPage(priority);
    // Autoreleased, so it lives on only if the caller attaches or retains it.
    page->autorelease();
    return page;
}
