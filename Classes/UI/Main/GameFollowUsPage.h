// The follow-us page of the settings dialog ("GameFollowUsPage.xml", layout
// element "GameFollowUsPage", registered by the page itself): social network
// "1/1/1", short messages "1/1/2", video channel "1/1/3", messenger "1/1/4"
// and forum "1/1/5", each opened in the host as a community page (kind 5).
// Main thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/SFileNode.h"

class GameFollowUsPage : public SFileNode {
public:
    static constexpr const char* kLayout = "GameFollowUsPage.xml";
    static constexpr int kCommunityPage = 5;

    explicit GameFollowUsPage(int priority);

    bool initLayout() override;
    void onShow() override;
    void onEnter() override;
    void onExit() override;

    void onFacebookBtnClick(engine::Node* sender, void* data);
    void onTwitterBtnClicked(engine::Node* sender, void* data);
    void onYoutubeBtnClicked(engine::Node* sender, void* data);
    void onLinkBtnClicked(engine::Node* sender, void* data);
    void onForumBtnClick(engine::Node* sender, void* data);
};

class GameFollowUsPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
