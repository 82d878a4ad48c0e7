// The item info box: one props item (icon, name, description and, when
// asked, how many the bag holds) or one of eight resources with an amount
// and how much the player owns. One box for the run on the main HUD (z 500,
// touch priority -200), from "xml/UI/Dialog/SItemInfoBox.xml": the layout
// root is the pop-up frame (SPopupDialog2) holding "2/11" name, "2/3"
// description, "2/2" icon (SIconItem) and the owned group "2/13" with its
// label "1". The frame closes itself (close button, back key, a touch
// outside); the box layer stays, empty, until the next show. A show made
// while the frame closes stays open. Localised texts
// used as formats go through the checked formatter; one that does not fit
// its arguments is shown as it stands (logged). Client message 2647 drops
// the box. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class SIconItem;
class SPopupDialog2;

class SItemInfoBox : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 500;
    static constexpr int kOpenSound = 30;
    static constexpr const char* kLayout = "SItemInfoBox.xml";

    static SItemInfoBox* createInstance();
    // The item box: the icon's marker and, with showOwned, the bag's second
    // count (selector != 0) or first count.
    static void show(int propsId, int selector, bool showOwned);
    static void showWithGold(int amount);
    static void showWithHe3(int amount);
    static void showWithMetal(int amount);
    static void showWithBadge(int amount);
    static void showWithHonor(int amount);
    static void showWithDebris(int amount);
    static void showWithCredit(int amount);
    static void showWithSP(int amount);
    // The box while its frame shows, else null.
    static SItemInfoBox* getShown();
    static void releaseInstance();
    // Starts the frame's closing.
    void close();

    void setInfo(int propsId, int selector, bool showOwned);
    // The owned line: a negative amount hides it.
    void setNumber(int amount, const char* key, const std::string& suffix);

    int getPropsId() const { return m_propsId; }
    int getSelector() const { return m_selector; }
    bool isCountShown() const { return m_showOwned; }
    SPopupDialog2* getFrame() const { return m_frame; }

    void afterInit() override;

private:
    SItemInfoBox();
    ~SItemInfoBox() override;
    static SItemInfoBox* open();
    void present();
    void fillResource(int code, const std::string& name, const std::string& description, int owned,
                      const std::string& suffix);
    void onFrameClose(engine::Node* sender, void* data);
    void onFrameClosed(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);

    SPopupDialog2* m_frame = nullptr;  // controls of the layout
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_description = nullptr;
    SIconItem* m_icon = nullptr;
    int m_propsId = -1;
    int m_selector = 0;
    bool m_showOwned = false;
    unsigned m_showSerial = 0;   // one per show
    unsigned m_closeSerial = 0;  // the show a close request was closing
};
