// The main HUD layer and the dialog manager of the game scene: one current
// dialog (a child at z 2, centred on the window), the back stack of dialogs
// waiting behind it (detached, one reference each, newest last), the list of
// open pop-ups the back key closes (one reference each, newest last), the
// count of open message boxes, and the queue of level-up effects it plays.
// A singleton; main thread only.
//
// Opening plays "xml/UI/Action/SDialogAction1.xml" on the dialog, closing
// "xml/UI/Action/SDialogAction2.xml" before everything is taken down; a
// file that gives no action shows or closes at once (DialogAction).
// A type the factory builds nothing for leaves the screen, the stack and
// both ids as they were.
//
// The HUD: the layout "MainUINew.xml" at z -1 (tag 99) and the other
// player's header item "OtherUserHeaderItem.xml"; the UI mode decides which
// groups of the layout are shown.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Layer.h"

class BuildingPopupMenu;
class SDialog;
struct MSG_RESP_PLAYERRESOURCE;
struct MSG_RESP_BUILDINFO_TEMP;

class MainUICtrl : public engine::Layer {
public:
    static constexpr int kMaxParticles = 10;
    static constexpr int kResearchEffectId = 9;
    static constexpr int kDialogZOrder = 2;
    static constexpr const char* kOpenAction = "xml/UI/Action/SDialogAction1.xml";
    static constexpr const char* kCloseAction = "xml/UI/Action/SDialogAction2.xml";

    static MainUICtrl* shareMainUICtrl();
    static bool hasInstance();
    static void releaseMainUICtrl();

    // Set while the player switches account from inside the game: login
    // answers are then reported as client message 2642.
    static bool s_bIsChangeAccount;

    // --- dialogs -------------------------------------------------------------
    // Opens `type` with the opening animation; 0 closes. The flag is unused.
    void showDialog(unsigned type, bool flag = false);
    // Switches to `type` without animation; with pushBack the shown dialog
    // waits on the back stack, else it is removed (cleanup as asked).
    void changeDialog(unsigned type, bool pushBack, bool cleanup);
    // Back to the newest waiting dialog; with none, closes.
    void changeBackDialog();
    bool hasBackDialog() const { return !m_backStack.empty(); }
    size_t backDialogCount() const { return m_backStack.size(); }
    void clearBackDialog();
    SDialog* getBackDialog(unsigned type) const;
    // The dialog to show for `type`: out of the back stack, else from the factory.
    SDialog* getDialog(unsigned type);
    // Closing animation, then hideDialog. Nothing when no dialog is current.
    void closeDialog();
    // Takes the current and every waiting dialog down at once; ids 0.
    void hideDialog();
    // The same as hideDialog, before a reload or an account change.
    void resetUIData();

    SDialog* getCurrentDialog() const;
    unsigned getCurrentDialogID() const { return m_currentId; }
    int getLastDialog() const { return m_lastId; }

    static int openDialogAudio(unsigned type);   // -1 for none
    static int closeDialogAudio(unsigned type);  // -1 for none
    void playOpenDialogAudio(unsigned type);
    void playCloseDialogAudio();

    // changeDialog(3, true, false), then the technology tab on it.
    void showScienceDlgByType(int tab);

    // --- pop-ups and message boxes ---------------------------------------------
    void RetainPopuDialog(engine::Node* node);
    void ReleasePopuDialog(engine::Node* node);
    bool HasPopupDialog() const { return !m_popups.empty(); }
    size_t popupCount() const { return m_popups.size(); }
    // Asks the newest pop-up to close; it leaves the list on its own path.
    void ClosePopupDialog();
    void setHasMsgBox(bool open) { m_msgBoxCount += open ? 1 : -1; }
    bool hasMsgBox() const { return m_msgBoxCount > 0; }

    // Other nodes shown over the HUD that hideDialog takes down too, newest last.
    void pushDialog(engine::Node* dialog);
    size_t dialogCount() const { return m_dialogs.size(); }

    // --- level-up effects ----------------------------------------------------
    // Queues a level-up effect for a building index (or -1) and an effect id.
    // Dropped (1) when 10 wait; dropped (0) for id 9 while a 9 waits; else 1.
    int addExpParticleByIndexAndID(int index, int id);
    int waitingParticles() const;

    // --- the HUD layout -------------------------------------------------------
    static constexpr const char* kHudLayout = "xml/UI/Dialog/MainUINew.xml";
    static constexpr const char* kOtherHeaderLayout = "xml/UI/Dialog/OtherUserHeaderItem.xml";
    static constexpr int kHudPriority = -63;
    static constexpr int kHudZOrder = -1;
    static constexpr int kHudTag = 99;
    static constexpr int kInitialPopPanels = 0x1110;
    // Buttons whose taps reach uiButtonCallback, by tag.
    static constexpr int kTagMail = 101;
    static constexpr int kTagMall = 106;
    static constexpr int kTagActivity = 108;
    static constexpr int kTagQuest = 109;
    static constexpr int kTagHome = 112;
    static constexpr int kTagMenu = 113;
    static constexpr int kTagSpacePort = 117;
    static constexpr int kTagSpTimer = 118;
    static constexpr int kTagVip = 120;

    // Once, from shareMainUICtrl: the HUD layout, the back stack, the
    // building menu and the other player's header item.
    bool init() override;
    // Clears the chat strip and sets UI mode 0.
    void onEnter() override;
    // Loads "MainUINew.xml" at -63 (z -1, tag 99), finds, tags and wires its
    // controls and registers their tutorial targets. A control that is missing
    // is logged and left null; so is the whole layout.
    void initMainUiNormal(float dt);
    engine::Node* getHudLayout() const { return m_layout; }
    engine::Node* getOtherUserHeaderItem() const { return m_otherHeader; }
    // The HUD controls by the id path the layout gives them ("201/13", "16"
    // below "101/16" as "101/16/16", ...); null when it was not found.
    engine::Node* getHudControl(const std::string& path) const;

    // Switches the HUD layout to a view (0 home, 1 space port, 2-11 the
    // tutorial's and the battle map's layouts); 5 and unknown modes only run
    // the common steps. Stops the server-time ticker, which modes 0, 3 and 8
    // to 11 start again.
    void setUIMode(int mode);
    int getUIMode() const { return m_uiMode; }
    // Whether the HUD pop-up menu is shown; the menu reports it.
    void setMenuUIOpen(bool open) { m_menuOpen = open; }
    bool IsMenuUIOpen() const { return m_menuOpen; }

    // --- main views and the viewed planet ------------------------------------------
    static constexpr int kPanelBuildingMenu = 0x1;
    static constexpr int kPanelChat = 0x10;
    static constexpr int kPanelMenu = 0x100;
    static constexpr int kPanelSpaceBuildBar = 0x1000;
    // Asks the root view for that main view when another one is shown
    // (without a root view: shows the home map for 0 or the space-port map for
    // 1, whichever exists, and hides the other). The space port (1) also
    // sends request 1100, each time. The UI mode is left as it is.
    void switchView(int view);
    // Back to the player's own planet when another one is viewed: the view
    // state is reset to the home galaxy and 1100 is sent. Otherwise nothing.
    void returnHome();
    // No other player's or alliance planet is being viewed.
    bool isOnOwnSpace() const;
    // The head panel shows the viewed planet's owner, else the player.
    void updateHead();
    long long getShownHeadGuid() const { return m_headGuid; }
    // Resumes the tutorial after loading by the guide progress of the role
    // record (at most 99, or 108: that guide; else the HUD goes to mode 0).
    void showGuide(float dt);
    // How often the home map was asked to re-check its tutorial arrow.
    int homeGuideChecks() const { return m_homeGuideChecks; }
    // True with a fleet in the home galaxy; else a toast and the guide that
    // shows how to build ships (3001) or arrange a fleet (3002).
    bool checkShipAndFleet();
    // Shows or hides the chat strip's panel when the strip exists.
    void showChatUI(bool show, bool animated, bool flag);
    // The open HUD pop panels by bit (0x1 building menu, 0x10 chat, 0x100
    // pop-up menu, 0x1000 space-port build bar, 0x10000 fleet menu).
    void setMainPopPanelStatus(int status);
    int getMainPopPanelStatus() const { return m_popPanel; }
    void clearMainPopPanelStatus(int status);
    bool isSpaceBuildMenuBarExpand() const { return m_buildBarExpanded; }
    void setSpaceBuildMenuBarExpand(bool expanded) { m_buildBarExpanded = expanded; }
    // Removes the task arrows of the map shown (home or space port) and
    // forgets the building the go-there helper pointed at.
    void removeAllTaskGuideArrow();

    // --- the server-time label -----------------------------------------------------
    void startUpdateServerTime();
    void stopUpdateServerTime();
    void onUpdateServerTimeOnce(float dt);
    void onUpdateServerTime(float dt);
    bool isServerTimeTicking() const { return m_serverTimeTicking; }

    // --- the other player's header item --------------------------------------------
    // Hidden; shown in mode 5 over the home base or the space port.
    void checkShowEnterUserHeaderItem();

    // --- tap handlers of the HUD's controls ------------------------------------------
    void uiButtonCallback(engine::Node* sender, void* data);
    void onBuildSpaceBuldingItemClick(engine::Node* sender, void* data);
    void onBuildSpaceBuldingClick(engine::Node* sender, void* data);
    void DealAddBuildingQueue(engine::Node* sender, void* data);
    void uiButtonSpAddCallback(engine::Node* sender, void* data);
    void OnFirstPunchClick(engine::Node* sender, void* data);
    void onEventButtonClick(engine::Node* sender, void* data);
    void onMallBtnClick(engine::Node* sender, void* data);
    void onOtherHeaderClicked(engine::Node* sender, void* data);
    // The handler and sender tag of the last tap the HUD received.
    struct HudTap {
        std::string handler;
        int tag = -1;
        int count = 0;
    };
    const HudTap& lastHudTap() const { return m_lastTap; }

    // --- status updates and experience animations ----------------------------------
    // The records and client messages the HUD observes from entering the stage
    // to leaving it, by decimal id.
    static const int kStatusObserved[];
    static const int kStatusObservedCount;
    // Removes the observers and stops the HUD's timers.
    void onExit() override;
    // Credits (with the icon's scale steps), SP bar and label, from the stored
    // resource record.
    void updateResourceInfo(engine::Object* object);
    void updateSpInfo(const MSG_RESP_PLAYERRESOURCE* resources);
    void updateMallInfo(const MSG_RESP_PLAYERRESOURCE* resources, bool animate);
    int getShownCredits() const { return m_shownCredits; }
    int getKnownLevel() const { return m_knownLevel; }
    // Quest badge and chests, first top-up and event buttons, from the
    // stored task record.
    void updateTaskInfo(engine::Object* object);
    void showQuestAwardDialog(engine::Object* object);
    void showTask(engine::Object* object);
    // Free and owned building queues into the queue button; greys it at the limit.
    void updateQueueString(engine::Object* object);
    void setQueueString(const std::string& text);
    void updateShieldTime();
    void countDownShiled(float dt);
    bool isShieldCountingDown() const;
    void updateNoReadEmailTip(engine::Object* object);
    void updateLckyBtnTips(int status);
    void updateActiveTip(float dt);
    int getOnlineAwardStatus() const { return m_onlineAwardStatus; }
    // Building types that could still be built; shown nowhere.
    void updateNoBuildNumTip(engine::Object* object);
    int getNoBuildNum() const { return m_noBuildNum; }
    void openPopBulletinDlg(engine::Object* object);
    void updateNewEmailComeIcon(engine::Object* object);
    void onRespOperateConsortiabro(engine::Object* object);
    void onRespPaymentSucceed(engine::Object* object);
    void onDayCanSignNumChanged(engine::Object* object);
    void onRespGainLottery(engine::Object* object);
    void onRefreshFriendButtonRedPoint(engine::Object* object);
    // Without effect on the HUD.
    void onRespEctypestate(engine::Object* object);
    void onRecvFightBeginMsg(engine::Object* object);
    void updateConfigDialogDisplay(engine::Object* object);
    void updateAttackBtnStatus(int status);
    void onConfirmGotoBattle();
    void onRecvSpTime(engine::Object* object);
    // Alternate the mail, activity or quest button between its pressed and
    // normal frame every 0.5 s while on.
    void setMailIconVisible(bool on);
    void setLuckyIconBlink(bool on);
    void setQuestIconBlink(bool on);
    void updateMailBtnBlink(float dt);
    void updateLuckyBtnBlink(float dt);
    void updateQuestBtnBlink(float dt);

    // Experience gains (queued by addExpParticleByIndexAndID): one flight of
    // stars from the building to the head panel at a time, then the bar
    // light, the level-up animation and the SP gain when the level rose.
    // Groups "205" (flights, tag 101 each), "206" (level-up: 1 frames, 2
    // glow), "207" (1 the SP-gain label), "101/21" the experience bar (1 glow,
    // 2 marker, 3 fill, 4 light).
    static constexpr int kFlightTag = 101;
    static constexpr int kStarTag = 1;
    static constexpr const char* kStarFrame = "exp_starfly_01.png";
    static constexpr const char* kStarFrames = "exp_starfly";
    static constexpr const char* kLevelUpFrames = "upgrade";
    static constexpr float kOfflineLevelUpSeconds = 3.f;
    void initExpParticleList();
    // Every frame from login: the next flight when none runs; the bar's fill.
    void updateParticleSystem(float dt);
    // Starts one flight from the queue, unless a dialog is current or the
    // tutorial stands at guide 105 to 108.
    void expParticleListExec();
    void showExpGainAmiation(const engine::Vec2& point, int typeId, int index);
    engine::Action* MyPathFun(const engine::Vec2& start, const engine::Vec2& end);
    void removeExpGainAnimation(engine::Node* node);
    void showLightAnimation();
    void onHighLightAmiationEnd();
    void showLevelUpAmiation();
    void onLevelupAnimationEnd();
    void updateExpPostion();
    void showSpNodeAnimation();
    void showSpAddAnimation(float seconds);
    // The upgrade-complete box for the city centre in the home view or the
    // space station in the space port, at its highest level.
    void showBuildUpgradeComplete(int typeId);
    // Every 3 s from login: the level-ups that finished while away.
    void updateOfflineLevelUp(float dt);
    // Stars of a flight for an experience gain: gain / 5 within 3..6.
    static int expStarCount(int gained);
    // The marker's height on the bar (0..36; 18 when nothing is needed).
    static int expMarkerY(int exp, int needed);
    int getShownExp() const { return m_shownExp; }
    int getPendingBuildType() const { return m_pendingType; }
    int getPendingBuildIndex() const { return m_pendingIndex; }

    // --- pop panels, button actions and purchases ----------------------------------

    static constexpr int kPanelFleetMenu = 0x10000;
    static constexpr int kTagBattleSelect = 114;
    static constexpr int kTagBattle = 115;
    static constexpr int kTagWormhole = 121;
    static constexpr int kTagAlliance = 122;
    static constexpr int kTagItemBag = 103;
    static constexpr int kTagPlanet = 104;
    static constexpr int kTagSettings = 107;
    static constexpr int kTagNews = 111;
    static constexpr int kTagRankings = 116;
    static constexpr int kTagSpTimerPopup = 119;
    static constexpr int kSoundPopBuildMenu = 29;  // "EPopBuildMenu"
    static constexpr float kRestoreDelay = 0.2f;
    static constexpr float kBarStep = 0.01f;
    static constexpr float kBarOpenWidth = 636.f;
    static constexpr float kBarGrow = 76.f;
    static constexpr float kBarShrink = 56.f;
    static constexpr float kBarClosedLimit = 119.f;
    static constexpr float kBarClosedWidth = 139.f;
    // setMainPopPanelStatus closes the transient or covering panel first
    // (0x1, 0x10000 or the chat panel), covers the menu or the build bar
    // (their bits stay), sets the bits and opens the panel. Clearing a bit
    // that is not set while others are does nothing; otherwise the panel
    // closes and the remembered ones come back (0.2 s later for 0x1; 0x1
    // set again within that time cancels it).
    void delayPopHistoryWidget();
    void onDelayPopHistoryWidget(float dt);
    bool isRestorePending() const { return m_restorePending; }
    // Sets the flags as they stand, opening and closing nothing.
    void setMainPopPanelFlags(int flags);

    // The building pop-up menu. Refused while another planet is viewed,
    // except for the alliance leader on an alliance planet in peace.
    void showBuildingButtons(const MSG_RESP_BUILDINFO_TEMP& entry);
    void updateBuildingButtons(const MSG_RESP_BUILDINFO_TEMP& entry);
    void hideButtonsOnly(bool immediately);
    // hideButtonsOnly, then no building stays selected on either map.
    void hideBuildingButtons(bool immediately);
    bool isPopUp() const;
    BuildingPopupMenu* getCurSelectBuild() const;
    // Removes the SP timer button's pop-up (tag 119) when it is open.
    void closeFrameWhenTouchOnScene();
    // Selects the resource centre (type 4) on the home map, opens the
    // building menu for it and, when it is not being built or upgraded, its
    // upgrade box. Logged, nothing else, without the map, the building or
    // the building's entry.
    void showLevelUpResourceCenter();

    // The space-port build bar: items "202/1" to "202/4", background "202/41".
    void showSpaceBuildMenuBar();
    void hideSpaceBuildMenuBar();
    void onExpandSpaceMenuBg(float dt);
    void onShrinkSpaceMenuBg(float dt);

    // Purchases with credits: a building queue and an SP refill, priced from
    // the parameter table, confirmed in the spending box; too few credits
    // open the credits-short box, whose button opens the mall's top-up page.
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kSoundBuy = 36;  // "EShipBlast"
    static constexpr int kQuickPayItem = 900;
    void onComomnMsgBoxAccelerateCallBack(engine::Node* sender, void* data);
    void onBuySpConfirm(engine::Node* sender, void* data);
    // The price of the purchase after `bought` ones: the entry of the
    // "BuySp_Credit" list, clamped to its ends; -1 for an empty list.
    static int getSpBuyPrice(int bought);
    // The queue price with `left` queues still to buy; -1 with none.
    static int getBuildQueuePrice(int left);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);
    void onQuickPay(engine::Node* sender, void* data);
    void onByCard(engine::Node* sender, void* data);
    void onSpBuyCallBack(engine::Object* object);

    // --- account, language and login events; the VIP button ------------------------

    static constexpr float kShortDelay = 0.002f;
    static constexpr float kLanguageWaitSeconds = 5.f;
    static constexpr float kLanguageReloadDelay = 1.f;
    static constexpr float kRebuildDelay = 0.5f;
    static constexpr float kLoadingStepDelay = 6.f;
    // Login finished (2659): the refreshes, the timers, the friend requests
    // and the bind check 1 s later.
    void onRecvLoginSuccess(engine::Object* object);
    // The bind confirmation (1921) for a bound account whose bind task is
    // not finished yet; the player's bound flag follows the platform.
    void checkBindStatus(float dt);
    // 2639: error text (bytes 0-255), result at 256 (1 success).
    void onRecvAccountBindResult(engine::Object* object);
    void startDelayUpdateAccountBtn();
    void doDelayUpdateAccountBtn(float dt);
    void startDelayShowErrDespt();
    void doDelayShowErrDespt(float dt);
    const std::string& getBindErrorText() const { return m_bindError; }
    // 2642: result at byte 0 (1 success, 0 failure, -1 cancelled); clears
    // s_bIsChangeAccount.
    void onRecvAccountChangeResult(engine::Object* object);
    void doDelayShowChangeAccountError(float dt);
    // Tears the logged-in state down and shows the loading screen; the root
    // view continues the loading steps 6 s later.
    void changeAccount(float dt);
    // Closes the dialogs, stores "defaultlanguage" and reloads 1 s later;
    // nothing for the current language.
    void changeLanguage(int language);
    void changeLanguageDelay(float dt);
    // The building menu again and the HUD layout rebuilt 0.5 s later.
    void reloadUINormal();
    int getOldLanguage() const { return m_oldLanguage; }
    // The data and layout folders of a language ("xml_en"/"UI_en", "xml_zh"/"UI_zh").
    static const char* dataFolderFor(int language);
    static const char* layoutFolderFor(int language);
    // The first path containing `oldName` leaves; `newName` is appended. A
    // list without it is kept as it is.
    static void replaceSearchPath(std::vector<std::string>& paths, const std::string& oldName,
                                  const std::string& newName);
    // 1627: kind at byte 4; kind 4 has the ban's seconds (64-bit) at byte 8.
    void onRespStopChatByGMMsg(engine::Object* object);
    // The viewed planet owner's record (1624) while another planet is viewed.
    void requestEnterUserInfo();
    void onRecvEnterUserInfo(engine::Object* object);
    // The VIP button ("12/1"): its picture by VIP type and the effect layouts
    // over it at z 1 (the opening animation, then the lasting glow).
    static constexpr const char* kVipOpenLayout = "xml/Effect/VIPBtnAnim.xml";
    static constexpr const char* kVipBrightLayout = "xml/Effect/VIPBtnBrightAnim.xml";
    static constexpr int kVipAnimPriority = -200;
    static constexpr int kVipAnimZOrder = 1;
    // "main_vip_1.png" to "main_vip_3.png" for types 9 to 11, else "main_vip_0.png".
    static const char* vipButtonFrame(int vipType);
    // 2654 and direct calls: only while the immediate-update flag is on.
    void onRecvVipStatusChanged(engine::Object* object);
    void setUpdaetVIPStatusImmediately(bool on);
    // The first-VIP ceremony: award box, opening animation, VIP dialog, glow.
    void showFirstOpenVIPAnimate();
    void onShowVIPUI(engine::Node* sender, void* data);
    void showVIPOpenAnimate();
    void onVIPOpenAnimateUpateVIPStatus();
    void onVIPOpenAnimateFinished();
    void showVIPBrightAnimate();
    void stopVIPBrightAnimate();
    engine::Node* getVIPAnimation() const { return m_vipAnimation; }
    bool isVIPStatusImmediate() const { return m_vipImmediateUpdate; }

private:
    MainUICtrl();
    ~MainUICtrl() override;

    void centre(engine::Node* dialog) const;
    void setCurrent(SDialog* dialog);

    struct Particle {
        int index = -1;
        int id = -1;
        bool used = false;
    };
    engine::WeakRef<SDialog> m_current;  // a child while shown
    unsigned m_currentId = 0;
    int m_lastId = 0;
    std::vector<SDialog*> m_backStack;   // one reference each
    std::vector<engine::Node*> m_popups;  // one reference each
    int m_msgBoxCount = 0;
    std::vector<engine::WeakRef<engine::Node>> m_dialogs;
    Particle m_particles[kMaxParticles];
    void noteTap(const char* handler, engine::Node* sender);
    void findHudControls();
    void applyVisibility(int mode);
    void chatRule(int panelBit, bool panelOpen);
    // Finds path below `from` (the layout root when null), keeps it under `key`.
    engine::Node* find(const char* path, engine::Node* from = nullptr, const char* key = nullptr);
    template <class T>
    T* findAs(const char* path, engine::Node* from = nullptr, const char* key = nullptr);
    engine::Node* control(const char* key) const { return getHudControl(key); }

    int m_uiMode = -1;  // none until the stage entry sets 0
    bool m_menuOpen = false;
    int m_popPanel = kInitialPopPanels;
    bool m_buildBarExpanded = true;
    bool m_serverTimeTicking = false;
    long long m_headGuid = -1;
    int m_homeGuideChecks = 0;
    bool m_firstPunchAutoOpen = true;
    int m_knownLevel = -1;
    bool m_vipImmediateUpdate = false;
    bool m_vipGlowAllowed = true;
    engine::Node* m_layout = nullptr;       // a child
    engine::Node* m_otherHeader = nullptr;  // a child
    engine::Node* m_vipAnimation = nullptr;  // a child while it plays
    engine::Node* m_queueButton = nullptr;
    engine::Node* m_vipButton = nullptr;
    // The layout's places of the event and first top-up buttons.
    engine::Vec2 m_eventSpot;
    engine::Vec2 m_punchSpot;
    std::map<std::string, engine::Node*> m_controls;  // below m_layout / m_otherHeader
    HudTap m_lastTap;

    // status updates and experience animations
    void registerStatusObservers();
    // On the home view: a waiting gain of a city centre on the map.
    bool cityCentreGainWaits() const;
    void blinkStep(const char* key, bool& down);
    int m_shownCredits = 0;
    int m_onlineAwardStatus = 0;
    int m_noBuildNum = 0;
    bool m_mailBlinkDown = false;
    bool m_luckyBlinkDown = false;
    bool m_questBlinkDown = false;
    int m_shownExp = 0;
    int m_pendingType = -1;
    int m_pendingIndex = -1;
    engine::Node* expBarChild(int tag) const;
    void updateExpFill();

    // pop panels, button actions and purchases

    bool m_restorePending = false;
    void setMenuArrowFlipped(bool flipped);
    bool groupShown(const char* key) const;
    // What the HUD's tap handlers do after noting the tap.
    void uiButtonAction(engine::Node* sender);
    void buildBarToggleAction(engine::Node* sender);
    // A build-bar item: placing a new building of its type on the space port.
    void buildBarItemAction(engine::Node* sender);
    void firstPunchAction(engine::Node* sender);
    void eventButtonAction(engine::Node* sender);
    void mallButtonAction(engine::Node* sender);
    void buildQueueAction();
    void spAddAction();
    void showCreditsShort();

    // account, language and login events; the VIP button
    void observeAccountEvents();
    std::string m_bindError;
    int m_oldLanguage = -1;
    void playVIPAnimation(const char* layout);
};
