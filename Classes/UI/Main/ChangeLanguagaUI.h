// The language chooser ("ChangeLanguageUI.xml", priority -127): the back
// button "1/2/1", Chinese "4" and English "5". A language button closes the
// chooser and switches the game language (ApplicationHelper::changeLanguage),
// also to the language already current. One live instance (s_pDialog). Main
// thread.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class ChangeLanguagaUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "ChangeLanguageUI.xml";
    static constexpr int kPriority = -127;

    // Removes an open chooser first; placed at the window centre and
    // initialised; autoreleased. The caller adds it.
    static ChangeLanguagaUI* create();
    // Removes the chooser from its parent (if any) and forgets it.
    static void destroyUI();
    static ChangeLanguagaUI* s_pDialog;

    ChangeLanguagaUI();
    ~ChangeLanguagaUI() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void showDialog();

    void onBack(engine::Node* sender, void* data);
    void onChinese(engine::Node* sender, void* data);
    void onEnglish(engine::Node* sender, void* data);

private:
    void choose(int language);
};
