/*
 * Places a frame around a dialog and stretches its edge pieces to fill what the window has beyond
 * the design area. initLayout wires the buttons, sets the title and sizes the edges, while the
 * return button is checked again on entering the stage. Both buttons act on the dialog manager
 * directly.
 */
#include "UI/Dialog/SDialogBaseBack.h"

#include <algorithm>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {
constexpr float kDesignWidth = 960.f;
constexpr float kDesignHeight = 640.f;
}  // namespace

SDialogBaseBack::SDialogBaseBack(int priority) : SFileNode("Common/SDialogBaseBack.xml", priority) {}

SDialogBaseBack::~SDialogBaseBack() = default;

// Turns the surplus on each axis into half its size, one half per side. With a 1280 x 640 frame
// and window and an unscaled view, s is 1, the width ratio is 1.33 and x becomes 160; the height
// ratio is 1, so y is 1.
engine::Vec2 SDialogBaseBack::edgeScale() {
    const engine::Stage& stage = engine::Stage::get();
    const engine::Size2 frame = stage.frameSize();
    const engine::Size2 win = stage.winSize();
    float s = std::min(frame.width / kDesignWidth, frame.height / kDesignHeight);
    // A view that already scales gets no frame factor, and s must be above zero for the divisions
    // below.
    if (stage.viewScaleX() != 1.f || stage.viewScaleY() != 1.f || s <= 0) s = 1.f;
    const float rx = win.width / (s * kDesignWidth);
    const float ry = win.height / (s * kDesignHeight);
    return engine::Vec2{rx > 1 ? (rx - 1) * kDesignWidth * 0.5f : 1.f,
                        ry > 1 ? (ry - 1) * kDesignHeight * 0.5f : 1.f};
}

bool SDialogBaseBack::initLayout() {
    SFileNode::initLayout();
    if (FindControl(&m_returnButton, "2"))
        m_returnButton->setTapFunc(this, ENGINE_CALLND(SDialogBaseBack::onDialogReturn));
    SButton* close = nullptr;
    if (FindControl(&close, "3")) close->setTapFunc(this, ENGINE_CALLND(SDialogBaseBack::onDialogClose));
    engine::LabelTTF* title = nullptr;
    if (FindControl(&title, "4")) {
        const std::string key = Attribute("Title");
        title->setString(CCLocalizedString(key.c_str(), key.c_str()));
    }
    checkButtonState();
    if (GetContent()) GetContent()->setVisible(true);
    const engine::Vec2 k = edgeScale();
    for (const char* path : {"1/3", "1/4"})
        if (engine::Node* edge = FindControl(path)) edge->setScaleX(k.x);
    for (const char* path : {"1/1", "1/2"})
        if (engine::Node* edge = FindControl(path)) edge->setScaleY(k.y);
    return true;
}

void SDialogBaseBack::onEnter() {
    SFileNode::onEnter();
    checkButtonState();
}

void SDialogBaseBack::checkButtonState() {
    if (m_returnButton)
        m_returnButton->setVisible(MainUICtrl::hasInstance() && MainUICtrl::shareMainUICtrl()->hasBackDialog());
}

void SDialogBaseBack::onDialogClose(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->closeDialog();
}

void SDialogBaseBack::onDialogReturn(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}
