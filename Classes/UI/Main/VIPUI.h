// The VIP dialog (dialog type 85, "VIPUI.xml", priority -77): one page per
// VIP level (pages 0, 1, 2 for the VIP types 9, 10, 11, rows of the Buff
// table), with the level's privileges, its daily badge award and the claim
// button, the price to open, extend or upgrade (an upgrade is credited with
// the value of the time left on the lower level) and the player's VIP
// status with a countdown. A VIP change while the dialog is on the stage is
// announced in the award box. Controls: tabs "4"; "5/1/1" no-VIP label,
// "5/1/2" status group (labels "1", "2"); "5/2" rules button (shows "6");
// "5/3" page title; "5/4" privilege list; "5/5" price panel (open button
// "5/5/1", its price label "1"); "5/6" level note; "5/7/1" award icon,
// "5/7/2" award count; "5/8" daily award button; "100" level name; "101"
// award hint. Main thread only.
#pragma once

#include <string>

#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class SScale9ButtonList;
class SScale9RadioButtonList;

namespace engine {
class Sprite;
}

// Opens the VIP dialog on a page (outside 0-2: the player's VIP page, or 0).
void VIPUI_Show(int page, bool showHint);

class VIPUI : public SDialogBase {
public:
    static constexpr int kDialogType = 85;
    static constexpr int kPriority = -77;
    static constexpr const char* kLayout = "VIPUI.xml";
    static constexpr int kFirstType = 9;
    static constexpr int kLastType = 11;
    static constexpr int kLongConversion = 604800;
    static constexpr int kRedBelow = 86400;
    static constexpr int kCountdownLimit = 86431;
    static constexpr float kToastSeconds = 3.5f;

    // Stops the HUD's VIP glow once the daily award is taken:
    // MainUICtrl::stopVIPBrightAnimate until another is set (null: none).
    using GlowStopper = void (*)();
    static void setGlowStopper(GlowStopper stopper) { s_glowStopper = stopper; }

    VIPUI();
    ~VIPUI() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void setSelectPage(int page, bool showHint);
    void updatePageData();
    void updateTipLab();
    void loadPrivilegeList(const PropertyMap& row);
    int getNeedMallpoint(int type);
    int getAwardNum(int type);
    std::string getTime(int type);
    static std::string timeToString(int seconds);
    void starCountdown();
    void updateVipTime(float dt);

    static PropertyMap::const_iterator checkValid(PropertyMap::const_iterator first, PropertyMap::const_iterator end);
    static void getNameNValue(PropertyMap::const_iterator position, PropertyMap::const_iterator end,
                              std::string& name, std::string& value);

    void onTypeMenuBtnClicked(engine::Node* sender, void* data);
    void onRegulerBtnClicked(engine::Node* sender, void* data);
    void onOpenVipBtnClicked(engine::Node* sender, void* data);
    void onConfirmOpen(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);
    void onGainAwardBtnClicked(engine::Node* sender, void* data);
    void onRecvVipStatusChanged(engine::Object* message);
    void onRespVipdailygain(engine::Object* message);

    int getSelectedPage() const { return m_selectedPage; }
    int getPageType() const { return m_pageType; }
    int getSecondsLeft() const { return m_secondsLeft; }
    int getLastSeenType() const { return m_lastSeenType; }
    SScale9ButtonList* getPrivilegeList() const { return m_privilegeList; }
    bool isCountingDown() const { return m_counting; }

private:
    static GlowStopper s_glowStopper;

    static int vipType();
    static const char* levelName(int type);
    static int buffInt(int type, const char* key);
    void stopCountdown();

    int m_selectedPage = -1;
    int m_pageType = -1;
    int m_secondsLeft = 0;
    int m_lastSeenType = -1;
    bool m_counting = false;
    SScale9ButtonList* m_privilegeList = nullptr;  // controls of the layout
    SScale9RadioButtonList* m_tabs = nullptr;
    engine::Sprite* m_awardIcon = nullptr;
    engine::Node* m_pricePanel = nullptr;
    engine::LabelTTF* m_priceLabel = nullptr;
    engine::LabelTTF* m_awardCountLabel = nullptr;
    engine::LabelTTF* m_noVipLabel = nullptr;
    engine::Node* m_statusGroup = nullptr;
    engine::LabelTTF* m_statusLabel = nullptr;
    engine::LabelTTF* m_timeLabel = nullptr;
    CMScale9Button* m_awardButton = nullptr;
    engine::LabelTTF* m_pageTitleLabel = nullptr;
    engine::LabelTTF* m_levelNoteLabel = nullptr;
    engine::LabelTTF* m_pageNameLabel = nullptr;
    engine::Node* m_awardHint = nullptr;
};
