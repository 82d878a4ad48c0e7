// The settings page of the settings dialog ("GameSettingPage.xml", layout
// element "GameSettingPage"): account label "1/1/1", binding row "1/70"
// with its label "1/70/1", switches for music "1/2/1", sound effects
// "1/3/1" and push notifications "1/31/1", change-account "1/4/1/2" and
// bind "1/4/1/3" buttons, and the language group "1/5" (Chinese "1/5/1",
// English "1/5/2"), which the page keeps hidden. While shown it observes
// the bind result (client message 2639) and "onMsgBinkAccoutMsg". Main
// thread only.
#pragma once

#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class SwitchButton;
namespace engine {
class LabelTTF;
}

class GameSettingPage : public SFileNode {
public:
    static constexpr const char* kLayout = "GameSettingPage.xml";
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kMainMusic = 41;

    explicit GameSettingPage(int priority);
    ~GameSettingPage() override;

    bool initLayout() override;
    void onShow() override;
    void onHide() override;
    void onEnter() override;
    void onExit() override;

    void updateLanguageState();
    void updateBindBtnState();
    void updateBindAcountState();

    void onMusicBtnClick(engine::Node* sender, void* data);
    void onSoundBtnClick(engine::Node* sender, void* data);
    void onPushBtnClick(engine::Node* sender, void* data);
    void onChangeAcountBtnClick(engine::Node* sender, void* data);
    void oBindAcountBtnClick(engine::Node* sender, void* data);
    void onClickChinese(engine::Node* sender, void* data);
    void onClickEnglish(engine::Node* sender, void* data);
    void onRecvAccountBindResult(engine::Object* object);
    void doDelayUpdateAccountBtn(float dt);
    void onEnableBinkAccoutMsg(engine::Object* object);
    // Character deletion: asks first; OK sends the delete request. No
    // control of the layout calls it.
    void onDeleteCharactorBtnClick(engine::Node* sender, void* data);
    void onConfirmDeleteCharactor(engine::Node* sender, void* data);

    engine::LabelTTF* getAccountLabel() const { return m_accountLabel; }
    engine::LabelTTF* getBindLabel() const { return m_bindLabel; }
    CMScale9Button* getBindButton() const { return m_bindButton; }
    SwitchButton* getSwitch(const char* path);

private:
    void observe(bool on);

    engine::LabelTTF* m_accountLabel = nullptr;  // controls of the layout
    engine::LabelTTF* m_bindLabel = nullptr;
    CMScale9Button* m_changeButton = nullptr;
    CMScale9Button* m_bindButton = nullptr;
    engine::Node* m_languageGroup = nullptr;
    CMScale9Button* m_chineseButton = nullptr;
    CMScale9Button* m_englishButton = nullptr;
    bool m_observing = false;
};

class GameSettingPageFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
