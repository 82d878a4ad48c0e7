// The battle map: the third main view, a singleton drag-and-zoom map on which
// every fight is shown. Its map node (5400 x 2900, scale 0.75) holds the
// space background (z -1), the battlefield's tile map, the fleets (ShipTeam)
// and buildings (Kv2Build) of the fight and an effect layer (z 10000); the
// overlay "SBattleMapUI.xml" sits on the view at z 200 and the battle
// recorder is a child of the view.
//
// While it is in the scene it observes the fight records, queues the bout
// starts, sections, fortress sections and results (one reference each) and a
// pump every 0.2 s starts the head record once the section before it has
// ended ("2612"). Timed battles (types 1, 3 and 4) keep what was queued
// before entering and count down; leaving sends the requests the battle
// type asks for and resets the stage's time scale to 1.
//
// A fleet's section moves it along its path, flies the target circle
// "SBattleMap_Circle.xml" and then opens the close-up fight (dialog 45) or
// draws the quick result; building hits lower the endurance bar on the
// effect layer, and fortress sections fire at every fleet they name. Every
// delayed call of a section checks that its section is still the current
// one; skip and leaving cancel them. The close-up fight ends whenever its
// section's record or one of its fleets leaves the map (a section end from
// the server, skip, a new fleet list), as it reads both.
//
// Replays post the records of a battle record file again, marked as
// replays (PlayerInfoCtrl::SendReplayMessage), so the controllers store
// nothing of them; a replayed building list is kept by the map itself. A
// live battle's records go to "LastBattleData.Data" in the writable folder.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Common/Controls/DragView.h"
#include "engine/Clock.h"

namespace engine {
class LabelBMFont;
class TileLayer;
class TileMap;
class LabelTTF;
class Sprite;
}  // namespace engine
class BaseAnimate;
class CMButton;
class SProgressBar;
class Kv2Build;
class ReciveMsgToFile;
class SMessage;
class ShipTeam;
struct MSG_RESP_BUILDINFO;
struct MSG_RESP_FIGHTRESULT;
struct MSG_RESP_FIGHTSECTION;
struct MSG_RESP_FORTRESSFIGHT;
struct MSG_RESP_FORTRESSSECTION;

enum BattleType : int32_t {
    kBattleReplay = 0,
    kBattleInstance = 1,
    kBattleSpacePort = 2,
    kBattlePVP = 3,
    kBattleLeague = 4,
    kBattleAlliancePlanet = 5,
};

class BattleMap : public DragView {
public:
    static constexpr float kMapWidth = 5400.f;
    static constexpr float kMapHeight = 2900.f;
    static constexpr float kMapScale = 0.75f;
    static constexpr int kEffectZOrder = 10000;
    static constexpr int kUIZOrder = 200;
    static constexpr int kUIPriority = -63;
    static constexpr float kPumpInterval = 0.2f;
    static constexpr int kSectionEndId = 2612;
    // A fight section whose attacker is not on the map after this many pump
    // ticks is taken off the queue unplayed.
    static constexpr int kMaxAttackerMisses = 10;
    static constexpr const char* kLayout = "xml/UI/Dialog/SBattleMapUI.xml";
    static constexpr const char* kStarGateEffect = "xml/Effect/StarGateMcAnim.xml";
    static constexpr const char* kLastBattleFile = "LastBattleData.Data";
    static constexpr const char* kCircleLayout = "xml/UI/Dialog/SBattleMap_Circle.xml";
    static constexpr const char* kGuideBattleEn = "BattleMap_en.data";
    static constexpr const char* kGuideBattleZh = "BattleMap_zh.data";
    // The tag of a fortress's further circles inside the main circle.
    static constexpr int kChildCircleTag = 71;

    static BattleMap* sharedBattleMap();
    static bool hasInstance();
    static void releaseBattleMap();
    static bool isInLeague() { return false; }

    // ---- properties ----
    virtual BattleType getBattleType() const { return m_eBattleType; }
    virtual void setBattleType(int type) { m_eBattleType = static_cast<BattleType>(type); }
    virtual bool getBattlePause() const { return m_bBattlePause; }
    virtual void setBattlePause(bool pause) { m_bBattlePause = pause; }
    virtual int getInstanceID() const { return m_nInstanceID; }
    virtual void setInstanceID(int id) { m_nInstanceID = id; }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // ---- queries and clean-up ----
    // Between entering and leaving the scene.
    bool isEnter() const { return m_bEnter; }
    void clearBuild();
    void clearShip();
    // Releases every queued record, empties the save list and forgets both
    // current sections; a section that was playing ends with them (its
    // close-up fight and target circle go) and the next record may start.
    void clearBattleMsg();
    // Before the view is shown again: the running section's time back to 0.
    void clear() { m_fSectionTime = 0.f; }
    void setSectionTime(float seconds) { m_fSectionTime = seconds; }
    float getSectionTime() const { return m_fSectionTime; }
    // The sound of a fire animation, -1 none.
    static int getAudoiEffect(int animId);
    void showTeamMenu(ShipTeam* team);
    void hideTeamMenu();

    // ---- background ----
    void UpdateMapBg();
    void updateStarGateVisibleStatus();
    // The tile map of a battle: "Map/space.tmx", or for an instance
    // "Map/space<k>.tmx" with k = (id mod 5) + 1, never negative.
    static std::string mapFileFor(int battleType, int instanceId);

    // ---- overlay ----
    void UpdateBattleMapUI();
    void updateLeftCommanderInfo(ShipTeam* team);
    void updateRightCommanderInfo(ShipTeam* team);
    void sceneMode(bool hide);
    void setUIVisible(bool visible);
    void shakeCommander();
    void buttonCallback(engine::Node* sender, void* data);
    void confirmReturnHome(engine::Node* sender, void* answer);
    engine::Node* GetLeftCmndBg() const { return m_pLeftCmndBg; }
    engine::Node* GetRightCmndBg() const { return m_pRightCmndBg; }
    engine::Node* GetLeftHeadNode() const { return m_pLeftHeadNode; }
    engine::Node* GetRightHeadNode() const { return m_pRightHeadNode; }

    // ---- record queue ----
    void handleJumpCompleteCreateShipTeam(engine::Object* object);
    void handleBuildInfo(engine::Object* object);
    void handleGalaxyShip(engine::Object* object);
    void handleFightInitShipTeam(engine::Object* object);
    void handleFightInitBuild(engine::Object* object);
    void handleFightBoutBeg(engine::Object* object);
    void handleFightSection(engine::Object* object);
    void handleFightResult(engine::Object* object);
    void handleFortressSection(engine::Object* object);
    void handleSectionEnd(engine::Object* object);
    void updateBattle(float dt);
    void updateSpeedRate(int rate);

    Kv2Build* addBuild(int index);
    // The first fleet with that team id, else null ("%s, NULL" logged).
    ShipTeam* getTeamByID(int64_t teamId) const;
    Kv2Build* getBuildByID(int index) const;
    void removeTeamByID(int64_t teamId);
    void removeBuildByID(int index);

    // ---- section playback ----
    // A fleet's section: the path tile by tile, the target circle, then the
    // close-up fight or the quick result, then the section end.
    void runFightSection(MSG_RESP_FIGHTSECTION* section, ShipTeam* attacker);
    void shipMoveEnd();
    // Mode 0 a fight section's circle, 1 a fortress's shot.
    void showTargetAnimation(int mode);
    void showTargetAnimationEnd();
    // Some attacker slot with ships fires at a target slot with ships (the
    // fight controller's section and fleets).
    bool isValidFightSection() const;
    // Plays a FightAnimation row once on the node (wait its "DelayTime",
    // 0.1 s a frame, then gone); sets the section-end and endurance delays.
    // Null (logged) without a node or a row.
    BaseAnimate* animateAtNode(int animId, engine::Node* node, const engine::Vec2& point, bool sound);
    // Plays the sound after the delay, replacing a pending one.
    void playSound(int soundId, float delay);
    void playSound(float dt);
    // Posts the section end after m_fSectionEndDelay.
    void delaySendSectionEnd();
    // Posts "2612" at once.
    void sendSectionEnd(float dt);
    // The fire effect's rotation towards a target at offset d, in degrees.
    static float fireAngle(const engine::Vec2& d);

    // ---- building and fortress hits ----
    void reduceEndure(float dt);
    void buildBomb(float dt);
    void reduceShipEndureHp(float dt);
    void reduceShipTeamNum(ShipTeam* fleet, const MSG_RESP_FORTRESSFIGHT* entry);
    SProgressBar* getEndureBar() const { return m_pEndureBar; }
    engine::LabelBMFont* getEndureNode() const { return m_pEndureNode; }
    float getSectionEndDelay() const { return m_fSectionEndDelay; }
    float getEndureDelay() const { return m_fEndureDelay; }
    int getTargetAnimMode() const { return m_nTargetAnimMode; }

    // ---- replays and the last-battle file ----
    // Replays a battle record file: the packaged tutorial battle of the
    // language, a named packaged file, or for a fight result its downloaded
    // replay (then the result is posted last) or the last-battle file.
    void showGuideBattle(const MSG_RESP_FIGHTRESULT* result, const std::string& name);
    // Replays a battle record file: only a regular file whose real path lies
    // inside the writable folder (a relative path is taken there); any other
    // path is refused with a log line and replays nothing.
    void showBattleSDCard(const char* path);
    // The real path of `path` when showBattleSDCard may read it, else ""
    // (logged): no "..", no link leading out, no path outside the folder.
    static std::string writableFileOf(const char* path);
    // The downloaded replay's file name for a replay address ("" when none
    // is usable).
    static std::string replayFileName(const std::string& replayUrl);
    // The file the last replay read ("" when none).
    const std::string& getReplayFile() const { return m_strReplayFile; }
    // Appends one record to the last-battle file (not during a replay).
    void saveLastBattleData(SMessage* msg);
    // Saves every waiting record.
    void delaySaveLastBattleDataLater(float dt);
    // Restarts a live battle on the map that stays in the scene.
    void battleInit();
    int getSaveCount() const { return m_nSaveCount; }
    // The building list a replay brought, or null.
    const MSG_RESP_BUILDINFO* getReplayBuildInfo() const { return m_pReplayBuildInfo; }
    void setReplay(bool replay) { m_bReplay = replay; }
    bool isReplay() const { return m_bReplay; }
    void setReplayFightID(int64_t id) { m_llReplayFightID = id; }
    int64_t getReplayFightID() const { return m_llReplayFightID; }
    const std::string& getLastBattlePath() const { return m_strLastBattlePath; }

    // ---- state for the playback, the close-up fight and tests ----
    bool getQuickFight() const { return m_bQuickFight; }
    bool getShowCloseFight() const { return m_bShowCloseFight; }
    int getSpeedRate() const { return m_nSpeedRate; }
    bool getSectionEnd() const { return m_bSectionEnd; }
    int getSectionCount() const { return m_nSectionCount; }
    bool getCountDown() const { return m_bCountDown; }
    bool getShowGrid() const { return m_bShowGrid; }
    bool getShowStarGate() const { return m_bShowStarGate; }
    bool getUseInstanceSides() const { return m_bUseInstanceSides; }
    bool getLeftHit() const { return m_bLeftHit; }
    void setLeftHit(bool left) { m_bLeftHit = left; }
    int getElapsedSeconds() const { return m_nElapsedSeconds; }
    size_t getBattleListSize() const { return m_listBattleList.size(); }
    size_t getSaveListSize() const { return m_listSaveList.size(); }
    // The head of the queue's id, 0 when empty.
    int getHeadMsgId() const;
    const MSG_RESP_FIGHTSECTION* getCurFightSection() const { return m_pCurFightSection; }
    MSG_RESP_FIGHTSECTION* getCurFightSection() { return m_pCurFightSection; }
    const MSG_RESP_FORTRESSSECTION* getCurFortressSection() const { return m_pMSG_RESP_FORTRESSSECTION; }
    const std::vector<ShipTeam*>& getShipTeams() const { return m_pShipTeamArray; }
    const std::vector<Kv2Build*>& getBuilds() const { return m_pBuildArray; }
    engine::Node* getEffectLayer() const { return m_pEffectLayer; }
    engine::Node* getBattleUI() const { return m_pBattleUI; }
    engine::TileMap* getTiledMap() const { return m_pTiledMap; }
    engine::TileLayer* getGridLayer() const { return m_pGridLayer; }
    engine::TileLayer* getStarGateLayer() const { return m_pStarGateLayer; }
    engine::LabelTTF* getRoundLabel() const { return m_pRoundLabel; }
    CMButton* getGridButton() const { return m_pGridButton; }
    CMButton* getSkipButton() const { return m_pSkipButton; }
    CMButton* getSpeedButton() const { return m_pSpeedButton; }
    engine::Node* getSpeedNode() const { return m_pSpeedNode; }
    engine::Node* getTargetCircle() const { return m_pTargetCircle; }
    ReciveMsgToFile* getRecorder() const { return m_pRecorder; }
    bool isSceneHidden() const { return m_bSceneHidden; }

protected:
    BattleMap();
    ~BattleMap() override;

private:
    static const char* const kObservedIds[11];

    // A copy of the posted record, one reference, or null for a non-message.
    static SMessage* copyOf(engine::Object* object, const char* where);
    void queueRecord(SMessage* copy);
    void saveRecord(SMessage* copy, float delay);
    void popHead();
    // Drops the queued and the waiting records and the current sections.
    void releaseRecords();
    // The pump run at once when a result arrives.
    void pumpAtOnce();
    void placeTeam(ShipTeam* team, bool breath);
    void skipToEnd(bool closeFight);
    void setRoundText(int number);
    void hideCommanderPanels();
    void fillCommanderPanel(ShipTeam* team, bool left);
    void pushBackTarget();
    void handleReplayBuildInfo(engine::Object* object);
    void runBuildingSection();
    void unscheduleSectionCallbacks();
    void newSection() { ++m_nSectionSerial; }
    // A call that runs only while the section it was made in is current.
    engine::Action* sectionCall(void (BattleMap::*fn)());
    void quickResult(ShipTeam* src, ShipTeam* obj);
    void buildingHit();
    void fortressHits();
    bool offScreen(const engine::Node* node) const;
    engine::Vec2 centreOn(const engine::Vec2& mapPoint) const;
    void replayData(const std::string& data);
    void dropReplayBuildInfo();
    void replayOverlay();
    engine::Node* ui(const char* path) const;

    BattleType m_eBattleType = kBattleReplay;
    bool m_bBattlePause = false;
    int m_nInstanceID = 0;
    bool m_bQuickFight = false;
    MSG_RESP_FIGHTSECTION* m_pCurFightSection = nullptr;                    // in the head record
    const MSG_RESP_FORTRESSSECTION* m_pMSG_RESP_FORTRESSSECTION = nullptr;  // in the head record
    std::vector<ShipTeam*> m_pShipTeamArray;                                // one reference each
    std::vector<Kv2Build*> m_pBuildArray;                                   // one reference each
    std::list<SMessage*> m_listBattleList;                                  // one reference each
    std::list<SMessage*> m_listSaveList;                                    // one reference each
    bool m_bSectionEnd = true;
    engine::Node* m_pTargetCircle = nullptr;  // of the map node
    int m_nTargetAnimMode = -1;
    float m_fSectionEndDelay = 0.f;
    float m_fEndureDelay = 0.f;
    int m_nDelaySoundID = -1;
    SProgressBar* m_pEndureBar = nullptr;          // of the effect layer
    engine::LabelBMFont* m_pEndureNode = nullptr;  // of the effect layer
    engine::Vec2 m_ptEndurePos;
    engine::Node* m_pEffectLayer = nullptr;  // of the map node
    engine::Node* m_pBattleUI = nullptr;     // of the view
    engine::LabelTTF* m_pRoundLabel = nullptr;
    CMButton* m_pGridButton = nullptr;
    CMButton* m_pSkipButton = nullptr;
    CMButton* m_pSpeedButton = nullptr;
    engine::Node* m_pSpeedNode = nullptr;
    int m_nTileWidth = 200;
    int m_nTileHeight = 100;
    bool m_bEnter = false;
    bool m_bCountDown = false;
    int m_nSpeedRate = 1;
    float m_fSectionTime = 0.f;
    engine::Vec2 m_ptRightHeadPos;
    engine::Vec2 m_ptLeftHeadPos;
    // The portrait slot of the commander panels: the size of the layout's
    // picture; a commander image of another size is fitted into it.
    engine::Size2 m_headSlot;
    engine::Node* m_pLeftTitle = nullptr;
    engine::Node* m_pRightTitle = nullptr;
    engine::Node* m_pLeftCmndBg = nullptr;
    engine::Node* m_pRightCmndBg = nullptr;
    engine::Node* m_pLeftHeadNode = nullptr;
    engine::Node* m_pRightHeadNode = nullptr;
    engine::Sprite* m_pLeftHeadIcon = nullptr;
    engine::Sprite* m_pRightHeadIcon = nullptr;
    engine::Vec2 m_ptLeftCmndBgPos;
    engine::Vec2 m_ptRightCmndBgPos;
    bool m_bLeftHit = true;
    bool m_bUseInstanceSides = false;
    bool m_bReplay = false;
    engine::Clock::TimeOfDay m_tStartTime{};
    int m_nElapsedSeconds = 0;
    bool m_bShowCloseFight = true;
    engine::TileLayer* m_pGridLayer = nullptr;
    engine::TileMap* m_pTiledMap = nullptr;  // of the map node
    int m_nSectionCount = 0;
    int64_t m_llReplayFightID = -1;
    std::string m_strLastBattlePath;
    int m_nSaveCount = 0;
    bool m_bNewSaveFile = false;
    bool m_bShowGrid = true;
    engine::TileLayer* m_pStarGateLayer = nullptr;
    bool m_bShowStarGate = true;

    int m_countdownTicks = 0;
    int m_attackerMisses = 0;     // pump ticks the head section waited for its attacker
    bool m_pumpOutOfTurn = false;  // the pump runs outside its ticks
    bool m_bSceneHidden = false;  // sceneMode
    bool m_saveScheduled = false;
    ReciveMsgToFile* m_pRecorder = nullptr;            // a child
    int m_nSectionSerial = 0;                          // changes when a section starts or ends
    MSG_RESP_BUILDINFO* m_pReplayBuildInfo = nullptr;  // owned; a replay's building list
    std::string m_strReplayFile;
};
