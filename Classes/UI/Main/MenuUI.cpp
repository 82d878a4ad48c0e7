/*
 * Runs the menu's opening and closing animations and sends button taps to the matching page or
 * dialog. initLayout() collects the pieces, panel and buttons and records the resting values that
 * the animations return to. onEnterAnimation() and onExitAnimation() then alternate, guarded by
 * m_shown, which changes as soon as an animation starts. Actions on the menu node itself time the
 * hiding of the panel, and those on the children do the visible movement.
 */
#include "UI/Main/MenuUI.h"

#include "Common/Controls/SScale9Button.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/MenuButton.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeIn.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionMoveTo.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"

// Each row holds the control path, the tag that uiButtonCallback() switches on, and the guide
// target. Tags don't follow the path numbers: "4/9" has tag 7 and "4/10" has tag 9. Row order
// fixes the getButton() index, and "4/8" must stay at index 3, where initLayout() looks for the
// friends button.
const MenuUI::Entry MenuUI::kEntries[kButtons] = {
    {"4/4", 4, 32}, {"4/5", 5, 33}, {"4/6", 6, 34}, {"4/8", 8, 35}, {"4/9", 7, 36}, {"4/10", 9, 37},
};

namespace {

engine::Action* elastic(engine::Action* inner) {
    return engine::ActionEase::create(inner, engine::ActionEase::Kind::ElasticInOut, MenuUI::kOpenPeriod);
}

engine::Action* easeOut(engine::Action* inner) {
    return engine::ActionEase::easeOut(inner, MenuUI::kCloseRate);
}

void run(engine::Node* node, std::initializer_list<engine::Action*> steps) {
    if (!node) return;
    // Stopping first keeps an unfinished opening from pulling against a closing on the same node,
    // or the reverse.
    node->stopAllActions();
    node->runAction(engine::ActionSequence::create(steps));
}

}  // namespace

MenuUI::MenuUI(int priority) : SFileNode(kLayout, priority) {}

MenuUI* MenuUI::create(int priority) {
    MenuUI* menu = new MenuUI(priority);
    menu->autorelease();
    return menu;
}

bool MenuUI::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (GetContent()) setContentSize(GetContent()->getContentSize());
    m_pieces[0] = FindControl("1");
    m_pieces[1] = FindControl("2");
    m_pieces[2] = FindControl("3");
    // Closing shrinks this piece to x scale 0, so the layout's own scale is saved here for opening
    // to restore.
    if (m_pieces[1]) m_piece2ScaleX = m_pieces[1]->getScaleX();
    m_panel = FindControl("4");
    for (int i = 0; i < kButtons; ++i) {
        SScale9Button* button = nullptr;
        FindControl(&button, kEntries[i].path);
        m_buttons[i] = button;
        // A missing button stays null in m_buttons, and both animation loops skip it.
        if (!button) {
            engine::Log::print("MenuUI::initLayout() no button %s in %s", kEntries[i].path, getXmlFilePath().c_str());
            continue;
        }
        button->setTag(kEntries[i].tag);
        button->setTapFunc(this, ENGINE_CALLND(MenuUI::uiButtonCallback));
        button->setAudioEffect(-1);
        STaskGuideUI::getInstance()->setGuideScale9Button(kEntries[i].guideTarget, button, 0);
        // Closing moves the buttons away from their places, so opening needs these saved positions
        // to bring them back.
        m_home[button] = button->getPosition();
    }
    // If this control is not a MenuButton the cast gives null, and red-point requests then do
    // nothing.
    m_friends = dynamic_cast<MenuButton*>(m_buttons[3]);
    return true;
}

void MenuUI::uiButtonCallback(engine::Node* sender, void*) {
    if (!sender) return;
    // Guide arrows are cleared on a tap whatever the tag, before a page opens.
    MainUICtrl::shareMainUICtrl()->removeAllTaskGuideArrow();
    switch (sender->getTag()) {
        case 4:
            ForceUI_ShowCommanderListPage(0, 0, 0, true);
            break;
        case 5:
            ForceUI_ShowFleetListPage(false);
            break;
        case 6:
            SItemUIInfoUI::show(0);
            break;
        case 8:
            MainUICtrl::shareMainUICtrl()->showDialog(11, true);
            break;
        case 7:
            MainUICtrl::shareMainUICtrl()->showDialog(39, true);
            break;
        case 9:
            MainUICtrl::shareMainUICtrl()->showDialog(14, true);
            break;
        default:
            break;
    }
}

void MenuUI::onEnterAnimation() {
    // Before the layout has loaded there is no content, so the request is dropped and m_shown
    // keeps its value.
    if (m_shown || !GetContent()) return;
    if (m_panel) m_panel->setVisible(true);
    stopAllActions();  // a pending hide of the panel goes with them
    // The pieces open in turn: the first starts at once, the second after 0.03 s and the third
    // after 0.14 s, finishing at 0.14 + 0.01 + 0.1 = 0.25 s.
    run(m_pieces[2], {engine::ActionDelay::create(0.14f), engine::ActionFadeIn::create(0.01f),
                      elastic(engine::ActionScaleTo::create(0.1f, 1.f, 1.f))});
    run(m_pieces[1], {engine::ActionDelay::create(0.03f), engine::ActionFadeIn::create(0.01f),
                      elastic(engine::ActionScaleTo::create(0.1f, m_piece2ScaleX, 1.f))});
    run(m_pieces[0], {engine::ActionFadeIn::create(0.01f), elastic(engine::ActionScaleTo::create(0.04f, 1.f, 1.f))});
    for (SScale9Button* button : m_buttons) {
        if (!button) continue;
        run(button, {engine::ActionFadeIn::create(0.01f), elastic(engine::ActionMoveTo::create(0.3f, m_home[button]))});
    }
    m_shown = true;
    if (MainUICtrl::hasInstance()) {
        MainUICtrl::shareMainUICtrl()->showChatUI(false, true, false);
        MainUICtrl::shareMainUICtrl()->hideButtonsOnly(false);
    }
}

void MenuUI::onExitAnimation() {
    if (!m_shown || !GetContent()) return;
    stopAllActions();
    run(m_pieces[2], {engine::ActionFadeOut::create(0.01f)});
    // Closing runs in the opposite order. The third piece fades at once, this one shrinks from
    // 0.05 to 0.25 s, and the first follows from 0.24 to 0.30 s.
    run(m_pieces[1], {engine::ActionDelay::create(0.05f), easeOut(engine::ActionScaleTo::create(0.2f, 0.f, 1.f)),
                      engine::ActionFadeOut::create(0.01f)});
    run(m_pieces[0], {engine::ActionDelay::create(0.24f), easeOut(engine::ActionScaleTo::create(0.06f, 0.f, 1.f)),
                      engine::ActionFadeOut::create(0.01f)});
    for (SScale9Button* button : m_buttons) {
        if (!button) continue;
        // The buttons all slide to one point, arriving at 0.25 s, when the panel is due to be
        // hidden.
        run(button, {easeOut(engine::ActionMoveTo::create(0.25f, engine::Vec2(60, 53))),
                     engine::ActionFadeOut::create(0.01f)});
    }
    runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(kPopDelay), engine::ActionCall::create(this, ENGINE_CALL(MenuUI::onPopMenuBtnCall))}));
    // This runs on the menu node, so reopening can cancel it. If the menu reopens 0.1 s after
    // closing, a hide left running would blank the panel 0.15 s into the new opening.
    runAction(engine::ActionSequence::create({engine::ActionDelay::create(kHidePanelDelay),
                                              engine::ActionCall::create(this, ENGINE_CALL(MenuUI::onHideMenuBtnCall))}));
    m_shown = false;
}

void MenuUI::setSocicalBtnRedPointVisible(bool visible) {
    if (m_friends) m_friends->setRedPointVisible(visible);
}

void MenuUI::onHideMenuBtnCall() {
    if (m_panel) m_panel->setVisible(false);
}
