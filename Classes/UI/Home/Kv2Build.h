// A building on a building map (home planet, space port, battle map): its
// image, effect, shadow, base frame and name plate; the selection, placing
// and moving looks, the range diamond and the glow; the countdown, the
// upgrade tip, the resource-ready icon, notices and the collected amount.
// The node points at its entry in the stored building list (null while a
// new building is being placed) and decides nothing: requests belong to the
// building map. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "DataCtrl/BuildRecords.h"
#include "engine/Clock.h"
#include "engine/Node.h"

namespace engine {
class DrawNode;
class LabelBMFont;
class LabelTTF;
class Scale9Sprite;
class ShaderProgram;
class Sprite;
class SpriteFrame;
class Touch;
}  // namespace engine
class CustomLabelTTF;
class SButton;
class SProgressBar;

#pragma pack(push, 1)
// The fight values of one building: the entries of fight-init 1417, read by
// the battle map from byte 14 of the record.
struct MSG_RESP_FIGHTINIT_BUILD_TEMP {
    uint32_t maxEndure;  // 0
    uint32_t curEndure;  // 4, lowered as hits arrive
    uint16_t IndexId;    // 8, the building index
    uint8_t HeadId;      // 10
    uint8_t unread11;    // 11
    MSG_RESP_FIGHTINIT_BUILD_TEMP() : maxEndure(0), curEndure(0), IndexId(0), HeadId(0), unread11(0) {}
};
#pragma pack(pop)
static_assert(sizeof(MSG_RESP_FIGHTINIT_BUILD_TEMP) == 12, "MSG_RESP_FIGHTINIT_BUILD_TEMP");

class Kv2Build : public engine::Node {
public:
    static constexpr int kNewBuildingTag = 100;  // a class-0 building not yet created
    static constexpr int kConfirmTag = 11;
    static constexpr int kCancelTag = 12;
    static constexpr int kArrowTag = 9001;  // the tutorial arrow, on the building image
    static constexpr int kTouchPriority = -62;
    static constexpr int kMsgConfirm = 2615;
    static constexpr int kMsgCancel = 2616;
    static constexpr int kMsgStorageChanged = 2650;
    // 2615 and 2616 carry the node's handle: 8 bytes, little-endian.
    static constexpr int kHandleBytes = 8;
    static constexpr const char* kArrowFrame = "guide_arrow.png";
    static constexpr const char* kNullFrame = "NullFrame.png";
    static constexpr const char* kCircleLayout = "xml/UI/Dialog/BuildingCircleAnimate.xml";
    static constexpr const char* kHe3StillFrame = "xml/Effect/He3FieldMcAnimFrame_1.xml";

    Kv2Build(int typeId, int level);
    ~Kv2Build() override;

    // ---- construction and data ----
    // A building the player is about to place (no record). Autoreleased.
    static Kv2Build* createBuilding(int typeId);
    // A building of a stored entry, placed at the position. Autoreleased.
    static Kv2Build* createWithData(const engine::Vec2& position, MSG_RESP_BUILDINFO_TEMP* record);
    void setData(MSG_RESP_BUILDINFO_TEMP* record);
    void setDetailData(const MSG_RESP_FIGHTINIT_BUILD_TEMP* record);
    const MSG_RESP_BUILDINFO_TEMP* getBuildingEntry() const { return m_record; }
    MSG_RESP_BUILDINFO_TEMP* getRecord() const { return m_record; }
    bool hasBuildingEntry() const { return m_record != nullptr; }
    const MSG_RESP_FIGHTINIT_BUILD_TEMP& getDetailData() const { return m_fightRecord; }
    // The opaque handle 2615 and 2616 carry; never reused within a run.
    uint64_t getHandle() const { return m_handle; }

    // ---- look ----
    void updateBuildingFrameName(int typeId, int level);
    void updateBuildingAnimate();
    void showAnimate(bool on);
    void loadAnimate1stFrame();
    void setVisible(bool visible) override;
    // The image has loaded (the node's own reference is dropped after it).
    void loadImageCallback(engine::Object* object);

    // ---- accessors ----
    int getBuildType() const { return m_typeId; }            // the type id
    // The grid cell the node stands on (the space port's 25 x 25 grid).
    void setGridCell(int x, int y) {
        m_gridX = x;
        m_gridY = y;
    }
    int getGridX() const { return m_gridX; }
    int getGridY() const { return m_gridY; }
    int getBuildingType() const { return m_buildingClass; }  // the class, 0 or 1
    const engine::Size2& getBGSize() const { return m_footprint; }
    int getScaleFactor() const { return m_buildingClass == 1 ? 100 : 1; }
    bool getHueMode() const { return m_hueMode; }
    bool isHueMode() const { return m_hueMode; }
    bool getFullRes() const { return m_fullRes; }
    bool getIsCovered() const { return m_covered; }
    bool isCreate() const { return m_confirmButton != nullptr; }
    bool isImageLoaded() const { return m_imageLoaded; }
    bool isAnimateOn() const { return m_animate; }
    engine::Sprite* getBuildingSprite() const { return m_buildingSprite; }
    engine::Node* getAnimNode() const { return m_animNode; }
    const std::string& getAnimPath() const { return m_animPath; }
    // The effect file last loaded into the effect node ("" none).
    const std::string& getAnimFile() const { return m_animFile; }
    engine::Sprite* getNameNode() const { return m_nameNode; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::Sprite* getFrameSprite() const { return m_frameSprite; }
    engine::Node* getSelectCircle() const { return m_selectCircle; }
    SButton* getConfirmButton() const { return m_confirmButton; }
    SButton* getCancelButton() const { return m_cancelButton; }
    SProgressBar* getProgressBar() const { return m_progressBar; }
    CustomLabelTTF* getTimeLabel() const { return m_timeLabel; }
    engine::LabelBMFont* getCollectLabel() const { return m_collectLabel; }
    engine::Sprite* getUpgradeTip() const { return m_upgradeTip; }
    engine::Sprite* getGuideArrow() const { return m_guideArrow; }
    bool isArrowsShown() const { return m_arrowsShown; }
    bool isFrameShown() const { return m_frameShown; }
    bool isRangeShown() const { return m_rangeShown; }
    bool isIconShown() const { return m_iconShown; }
    std::string getName() const { return m_name; }
    std::string getImageName() const { return m_imageName; }
    const engine::Clock::TimeOfDay& getStartTime() const { return m_startTime; }
    int getSpareTime() const { return m_spareTime; }
    int getTotalTime() const { return m_totalTime; }
    int getLastSpareTime() const;
    void setAvailable(bool flag) { m_available = flag; }
    bool getAvailable() const { return m_available; }

    // ---- selection, placing and moving ----
    void stateCreate();
    void stateMove();
    void moveEnd();
    void moveCanceled();
    void startSelection();
    void stopSelection();
    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;
    void showName(bool show);
    void fadeFunc();

    // ---- frame, arrows, overlap (class 1) ----
    void showBg(bool show);
    void showBgArrow();
    void hideBgArrow();
    void setIsCovered(bool covered, bool sound);

    // ---- placing buttons (class 1) ----
    void AddConfirmButton();
    void buttonTapped(engine::Node* sender, void* data);
    void removeButtons();

    // ---- touch, range, glow, battle, tutorial ----
    virtual bool touchInFrameRect(engine::Touch* touch) const;
    int getAttackRange() const;
    void showRangeLayer(bool force);
    void hideRangeLayer();
    void setHueMode(bool on);
    void draw() override;
    engine::Vec2 getHitPos() const;
    void showTaskGuideArrow();
    void removeTaskGuideArrow();
    void guideShowNex(float dt);

    // ---- countdown ----
    void upgrade();
    void updateTime(float dt);
    void upgradeFinish();
    bool cancelUpgrade();
    void showUpgradeAnimate(int kind);
    // The countdown text of seconds left (never negative).
    static std::string timeText(int seconds);

    // ---- upgrade tip ----
    void setUpgradeTipVisible(bool visible);
    void showUpgradeTipNode();
    void removeUpgradeTipNode();

    // ---- icons and notices ----
    void showBuildingIcon();
    void removeBuildingIcon();
    void createResCollectNode(const std::string& frameName, float x, float y);
    void createTextNode(const std::string& text, float x, float y, const char* frame1, const char* frame2,
                        const engine::Rect2& insets);
    void startMatureAnimation();
    bool touchInIconRect(engine::Touch* touch) const;
    engine::Node* getBuildingIconBg() const { return m_iconNode; }
    engine::Vec2 getBuildingIconBgPos() const;
    engine::Vec2 getBuildingIconPos() const;

    // ---- storage full ----
    bool checkResCenterFull();
    void updateResCenterInfo(float dt);
    void revResCenterInfo(engine::Object* object);
    void onEnter() override;
    void onExit() override;

    // ---- collection ----
    void claimResource(const std::string& text, int amount);

    // Read directly by the maps and views.
    MSG_RESP_BUILDINFO_TEMP* m_record = nullptr;
    MSG_RESP_FIGHTINIT_BUILD_TEMP m_fightRecord;
    uint8_t m_typeId = 0;
    int32_t m_gridX = 0;
    int32_t m_gridY = 0;
    int32_t m_buildingClass = 0;

private:
    bool isResourceType() const { return m_typeId >= 1 && m_typeId <= 3; }
    void makeImage(bool async);
    void placeImage();
    void refreshNameLabel(int shownLevel);
    void placeButtons(int minX);
    engine::Node* loadEffect(const std::string& file);
    void dropAnimNode();
    std::string effectFile() const;
    float imageTop() const;  // image y + height x scale
    double secondsLeftNow() const;
    int percentNow() const;
    void applyPercent();
    engine::Node* rangeNode() const;

    uint64_t m_handle = 0;
    engine::Sprite* m_buildingSprite = nullptr;
    engine::Sprite* m_shadow = nullptr;
    engine::Node* m_animNode = nullptr;
    engine::Node* m_selectCircle = nullptr;
    SButton* m_confirmButton = nullptr;
    SButton* m_cancelButton = nullptr;
    engine::Vec2 m_savedPos;
    int32_t m_footHalfHeight = 0;
    bool m_frameShown = false;
    bool m_arrowsShown = false;
    engine::Size2 m_footprint;
    bool m_fullRes = false;
    bool m_hueMode = false;
    bool m_imageLoaded = false;
    engine::Sprite* m_nameNode = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::Scale9Sprite* m_titleBg1 = nullptr;
    engine::Sprite* m_titleBg2 = nullptr;
    std::string m_name;
    std::string m_animPath;
    std::string m_animFile;
    CustomLabelTTF* m_timeLabel = nullptr;
    SProgressBar* m_progressBar = nullptr;
    bool m_covered = false;
    engine::Clock::TimeOfDay m_startTime;
    int32_t m_spareTime = 0;
    int32_t m_totalTime = 0;
    engine::Sprite* m_cornerArrows[4] = {nullptr, nullptr, nullptr, nullptr};
    bool m_rangeShown = false;
    bool m_iconShown = false;
    engine::Node* m_iconNode = nullptr;
    std::string m_imageName;
    engine::LabelBMFont* m_collectLabel = nullptr;
    engine::Vec2 m_collectPos;
    engine::Vec2 m_iconPos;
    bool m_wantVisible = true;
    engine::SpriteFrame* m_fullFrame = nullptr;   // retained
    engine::SpriteFrame* m_readyFrame = nullptr;  // retained
    engine::Sprite* m_frameSprite = nullptr;
    int32_t m_opacityUniform = -1;
    engine::ShaderProgram* m_hueProgram = nullptr;
    bool m_animate = false;
    engine::Sprite* m_upgradeTip = nullptr;
    bool m_upgradeTipShown = false;
    engine::Sprite* m_guideArrow = nullptr;
    bool m_available = false;
};
