// The help page of the settings dialog ("GameHelpPage.xml", layout element
// "GameHelpPage"): online service "1/1/1", support mail "1/1/2", privacy
// policy "1/1/3", live support "1/1/4", events "1/1/5", terms of service
// "1/1/6", FAQ "1/1/7" and the version label "1/2/1". Pages open in the host
// through requestUrl (kind 4 information, 5 community, 0 the online service
// outside language 1); the mail button in language 0 writes a mail.
//
// The terms and privacy addresses (one for language 1, one for the others)
// and the support mail address are settings (setLinks); by default they are
// built from the regional publisher and web-site service addresses. Main
// thread only.
#pragma once

#include <string>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/SFileNode.h"

class GameHelpPage : public SFileNode {
public:
    static constexpr const char* kLayout = "GameHelpPage.xml";
    static constexpr int kInfoPage = 4;
    static constexpr int kCommunityPage = 5;
    static constexpr int kOnlinePage = 0;

    struct Links {
        std::string terms[2];    // [0] languages other than 1, [1] language 1
        std::string privacy[2];
        std::string supportMail;
    };
    static void setLinks(const Links& links);
    static void resetLinks();  // back to the defaults
    static Links links();

    explicit GameHelpPage(int priority);

    bool initLayout() override;
    void onShow() override;
    void onEnter() override;
    void onExit() override;

    void onOnlineServiceBtnClick(engine::Node* sender, void* data);
    void onEmailBtnClick(engine::Node* sender, void* data);
    void onPrivacyBtnClicked(engine::Node* sender, void* data);
    void onLiveSupportBtnClicked(engine::Node* sender, void* data);
    void onEventBtnClick(engine::Node* sender, void* data);
    void onTermOfBtnClicked(engine::Node* sender, void* data);
    void onFAQsBtnClick(engine::Node* sender, void* data);
};

class GameHelpPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
