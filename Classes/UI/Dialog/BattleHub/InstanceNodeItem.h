// The part of a node on the instance maps the normal and the restricted
// node share, over the same layout paths: the icon ("1/1") with its glow,
// the info group ("100": number "2", stars "3", tap area "5") and the guide
// arrow ("2"); the frame name and star scale from the layout, the grey
// mode, the reveal fade and the opacity each draw passes on
// (InstanceNodeLook). Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMButton;
class RepeatProgressBar;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class InstanceNodeItem : public SScale9ButtonItemBase {
public:
    static constexpr int kGlowTag = 2;

    // Names with ".." or an absolute path are refused (logged).
    void setFrameName(const std::string& name);
    void setStarScale(float scale) { m_starScale = scale; }
    const std::string& getFrameName() const { return m_frameName; }

    void draw() override;
    virtual void setGrayMode(bool grey);
    bool isGray() const { return m_grey; }
    engine::Sprite* getGlow() const;
    CMButton* getIconButton() const { return m_icon; }

    // Before its layout loaded, every descendant fades.
    virtual void setItemFadeIn();

protected:
    // `className` names the node in log lines.
    InstanceNodeItem(const char* layout, const char* className);
    ~InstanceNodeItem() override;
    // The icon, the info group with its number, stars and tap area, the arrow.
    void findNodeControls();

    float m_starScale = 1.f;
    std::string m_frameName;
    bool m_grey = false;
    CMButton* m_icon = nullptr;            // "1/1"
    CMButton* m_tap = nullptr;             // "100/5"
    engine::LabelTTF* m_number = nullptr;  // "100/2"
    RepeatProgressBar* m_stars = nullptr;  // "100/3"
    engine::Node* m_info = nullptr;        // "100"
    engine::Node* m_arrow = nullptr;       // "2"

private:
    const char* m_className;
};
