/*
 * Turns taps on five buttons into requests for the host to open a web address. initLayout ties
 * each button path to its handler, and the handler reads its address from ApplicationInfo at the
 * moment of the tap and passes it to open. The page keeps no state of its own.
 */
#include "UI/Main/GameFollowUsPage.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/PlatformImpl.h"

namespace {

// The pointer given to the host is valid only while url lives, which covers this call and no
// longer.
void open(const std::string& url) {
    PlatformImpl::getInstance()->requestUrl(GameFollowUsPage::kCommunityPage, url.c_str());
}

}  // namespace

GameFollowUsPage::GameFollowUsPage(int priority) : SFileNode(kLayout, priority) {}

bool GameFollowUsPage::initLayout() {
    // The base call must succeed before any control is looked up; its failure is passed on and
    // nothing is hooked.
    if (!SFileNode::initLayout()) return false;
    const std::pair<const char*, engine::CallNDFn> buttons[] = {
        {"1/1/1", ENGINE_CALLND(GameFollowUsPage::onFacebookBtnClick)},
        {"1/1/2", ENGINE_CALLND(GameFollowUsPage::onTwitterBtnClicked)},
        {"1/1/3", ENGINE_CALLND(GameFollowUsPage::onYoutubeBtnClicked)},
        {"1/1/4", ENGINE_CALLND(GameFollowUsPage::onLinkBtnClicked)},
        {"1/1/5", ENGINE_CALLND(GameFollowUsPage::onForumBtnClick)},
    };
    for (const auto& b : buttons) {
        CMScale9Button* button = nullptr;
        // A path without a matching button is skipped, so the page still loads.
        if (FindControl(&button, b.first) != nullptr) button->setTapFunc(this, b.second);
    }
    return true;
}

void GameFollowUsPage::onShow() {}

void GameFollowUsPage::onEnter() {
    SFileNode::onEnter();
}

void GameFollowUsPage::onExit() {
    SFileNode::onExit();
}

void GameFollowUsPage::onFacebookBtnClick(engine::Node*, void*) {
    open(ApplicationInfo::getInstance()->getFacebookUrl());
}

void GameFollowUsPage::onTwitterBtnClicked(engine::Node*, void*) {
    open(ApplicationInfo::getInstance()->getTwitterUrl());
}

void GameFollowUsPage::onYoutubeBtnClicked(engine::Node*, void*) {
    open(ApplicationInfo::getInstance()->getYoutubeUrl());
}

void GameFollowUsPage::onLinkBtnClicked(engine::Node*, void*) {
    open(ApplicationInfo::getInstance()->getLinkMessgerUrl());
}

void GameFollowUsPage::onForumBtnClick(engine::Node*, void*) {
    open(ApplicationInfo::getInstance()->getForumUrl());
}

engine::Node* GameFollowUsPageFactory::createControl(int priority, AttributeMap& attributes) {
    (void)attributes;
    GameFollowUsPage* page = new GameFollowUsPage(priority);
    // The page is handed out autoreleased: the caller must attach or retain it to keep it.
    page->autorelease();
    return page;
}
