// SIconItem: the square icon of one thing the player can own or receive (a
// props item, ship body, resource, portrait, ship design, ship part,
// instance stars, commander card, owned commander or a given image), framed
// by its quality and with optional level mark, count, star badge, part
// marker, selection frame and info button. 92 x 92 points, layout
// "SIconItem.xml"; SIconItemMiddle and SIconItemBig are the 124 and 156
// point forms.
//
// The layout loads on the first visible drawing; the refresh (updateData)
// runs at that drawing and at every later one while the data is dirty.
// setInfo and setForceShowStarLevel ask for a refresh, the other setters act
// at once or wait for the next refresh.
//
// An image that is not a cached frame is loaded through the texture cache;
// each refresh holds one extra reference on the icon until its load ends
// (a loaded picture, or a missing one, which shows the fallback frame), so a
// removed icon lives until then. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Layout/SFileNode.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class CMButton;
class SScale9Button;

class SIconItem : public SFileNode {
public:
    // Item types.
    enum {
        kTypeProps = 0,
        kTypeShipBody = 1,
        kTypeResource = 2,
        kTypePortrait = 3,
        kTypeShipDesign = 4,
        kTypeShipPart = 5,
        kTypeInstanceStars = 6,
        kTypeCommanderCard = 7,
        kTypeCommander = 8,
        kTypeImage = 1001,
    };
    static constexpr float kSize = 92.f;
    static constexpr float kIconScale = 0.5f;
    static constexpr float kStarIconScale = 0.3f;
    static constexpr float kPressScale = 0.97f;
    static constexpr const char* kEmptyFrame = "NullFrame.png";
    static constexpr const char* kFallbackFrame = "icon_close.png";
    static constexpr const char* kPlainQualityFrame = "icon_bg1_01.png";

    explicit SIconItem(int priority);
    ~SIconItem() override;
    // Autoreleased.
    static SIconItem* create(int priority);

    bool initLayout() override;
    void updateData() override;
    // The first visible drawing loads the layout and refreshes at once.
    void visit() override;

    // id -1 is an empty slot (type -1, no marker, count -1).
    virtual void setInfo(int64_t id, int type, bool flag, int count);
    // A given frame or image (null: "NullFrame.png"), type 1001.
    virtual void setInfo(const char* image, int count, int quality);
    // Shows the image on the icon at the family's scale and drops the hold of
    // one refresh. `object` is the loaded texture, null when none.
    virtual void loadImageCallback(engine::Object* object);
    // Replaces the info action.
    virtual void setTapFunc(engine::Object* target, engine::CallNDFn function);
    // Tap of the whole-icon or info button.
    virtual void onViewInfo(engine::Node* node, void* data);

    void setNumber(int n);
    int getNumber() const { return m_count; }
    const std::string& getIcon() const { return m_imageName; }
    // Shows at the next refresh another operation asks for.
    void setNumberPreffix(const char* text);
    const std::string& getNumberPreffix() const { return m_countPrefix; }
    void setNumberLableScale(float scale);
    void setNumberLabelColor(const engine::Color3B& color);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setFrameVisible(bool visible);
    void setIconGrayMode(bool gray);
    void setViewInfo(bool on) { m_viewInfo = on; }
    bool isViewInfo() const { return m_viewInfo; }
    void setForceShowPartIcon(bool on);
    // Sticky: once a refresh set it, only setForceHideInfoBtn(false) clears it.
    void setForceHideInfoBtn(bool on);
    bool isForceHideInfoBtn() const { return m_hideInfoButton; }
    void setForceShowStarLevel(bool on);

    int64_t getID() const { return m_id; }
    int getType() const { return m_type; }
    bool getFlag() const { return m_flag; }
    int getQuality() const { return m_quality; }
    // Refreshes whose image load has not ended yet.
    int pendingImageLoads() const { return m_pendingLoads; }

    engine::Sprite* getIconSprite() const { return m_icon; }
    engine::Scale9Sprite* getQualityFrame() const { return m_qualityFrame; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    engine::LabelBMFont* getLevelLabel() const { return m_levelLabel; }
    engine::LabelTTF* getStarLevelLabel() const { return m_starLabel; }
    SScale9Button* getViewButton() const { return m_viewButton; }
    CMButton* getInfoButton() const { return m_infoButton; }

protected:
    SIconItem(const char* fileName, float size, int priority);
    // loadImageCallback of the family: `starScale` for instance stars,
    // `scale` for the rest.
    void showImage(engine::Object* object, float scale, float starScale);

private:
    void onButtonDown(engine::Node* node, void* data);
    void onButtonUp(engine::Node* node, void* data);
    void refreshByType();
    void refreshProps();
    void showCommanderCard(int cardId, bool showStar, int starLevel);
    void drawQualityFrame();
    void applyCount();
    void startImageLoad();

    engine::Scale9Sprite* m_qualityFrame = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::Node* m_flagMarker = nullptr;
    engine::Node* m_partMarker = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    SScale9Button* m_viewButton = nullptr;
    CMButton* m_infoButton = nullptr;
    engine::Node* m_selectionFrame = nullptr;
    engine::LabelTTF* m_starLabel = nullptr;

    std::string m_imageName;
    int64_t m_id = -1;
    int m_type = -1;
    bool m_flag = false;
    bool m_selected = false;
    int m_count = 0;
    bool m_viewInfo = false;
    bool m_grayIcon = false;
    float m_countScale = 1.f;
    engine::Color3B m_countColor{255, 255, 255};
    bool m_forcePartMarker = false;
    bool m_hideInfoButton = false;
    int m_quality = -1;
    std::string m_countPrefix;
    bool m_showStarLevel = true;
    float m_pressedScale = 1.f;
    bool m_countGiven = false;
    engine::WeakRef<engine::Object> m_tapTarget;
    engine::CallNDFn m_tapFunction = nullptr;

    int m_pendingLoads = 0;       // one extra reference each
    std::string m_loggedMissing;  // the missing picture last logged
};
