/*
 * Base of an instance node: it finds the node's controls in the layout and passes them to
 * InstanceNodeLook for greying, fading and opacity. findNodeControls has to run before the
 * controls are used. The grey state kept by setGrayMode also steers later fades and draws.
 */
#include "UI/Dialog/BattleHub/InstanceNodeItem.h"

#include "Common/Controls/CMButton.h"
#include "Common/Display/RepeatProgressBar.h"
#include "UI/Dialog/BattleHub/InstanceNodeLook.h"
#include "UI/Dialog/BattleHub/InstanceNodeRules.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

InstanceNodeItem::InstanceNodeItem(const char* layout, const char* className)
    : SScale9ButtonItemBase(layout), m_className(className) {}

InstanceNodeItem::~InstanceNodeItem() = default;

void InstanceNodeItem::setFrameName(const std::string& name) {
    // A refused name leaves the earlier one in place.
    if (InstanceNodeRules::acceptFrameName(name, m_className)) m_frameName = name;
}

void InstanceNodeItem::findNodeControls() {
    FindControl(&m_icon, "1/1");
    m_info = FindControl("100");
    // Number, stars and tap control are searched inside this node, so without it they stay unset.
    if (m_info) {
        FindControl(&m_number, "2", m_info);
        FindControl(&m_stars, "3", m_info);
        FindControl(&m_tap, "5", m_info);
    }
    m_arrow = FindControl("2");
}

void InstanceNodeItem::setGrayMode(bool grey) {
    m_grey = grey;
    InstanceNodeLook::setGrey(m_root, m_icon, m_info, grey);
}

engine::Sprite* InstanceNodeItem::getGlow() const {
    return InstanceNodeLook::glowOf(m_root);
}

void InstanceNodeItem::setItemFadeIn() {
    // The scan reveals nodes that were never drawn: load the layout first so it fades.
    if (!m_loaded) initLayout();
    InstanceNodeLook::fadeIn(this, m_root, m_icon, m_grey);
}

void InstanceNodeItem::draw() {
    SScale9ButtonItemBase::draw();
    InstanceNodeLook::passOpacity(m_root, m_icon, m_grey);
}
