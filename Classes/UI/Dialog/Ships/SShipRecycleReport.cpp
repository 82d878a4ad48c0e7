/*
 * Shows a recycle result in a pop-up that is made once and then hidden and reused. A show fills
 * the labels, makes the node visible, starts the timed hide and registers the pop-up with the HUD.
 * The timer, the background tap and closeDialog all end in hide(), which takes the registration
 * back but keeps the node for the next show.
 */
#include "UI/Dialog/Ships/SShipRecycleReport.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Platform/AudioPlayer.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {
// Holds no reference of its own; the destructor clears it, so a later show builds a new report
// instead of using a dead pointer.
SShipRecycleReport* s_report = nullptr;
}  // namespace

SShipRecycleReport::SShipRecycleReport() : SDialogBase(kLayout, kPriority) {}

SShipRecycleReport::~SShipRecycleReport() {
    if (s_report == this) s_report = nullptr;
}

SShipRecycleReport* SShipRecycleReport::getInstance() {
    return s_report;
}

SShipRecycleReport* SShipRecycleReport::getSingleton() {
    if (s_report != nullptr) return s_report;
    SShipRecycleReport* report = new SShipRecycleReport();
    report->init();
    s_report = report;
    // The HUD keeps the only reference.
    MainUICtrl::shareMainUICtrl()->addChild(report, kZOrder);
    report->release();
    const engine::Size2 win = engine::Stage::get().winSize();
    report->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    return report;
}

void SShipRecycleReport::afterInit() {
    CMScale9Button* bg = nullptr;
    if (FindControl(&bg, "2")) bg->setTapFunc(this, ENGINE_CALLND(SShipRecycleReport::onBgClick));
    const char* paths[3] = {"101/1", "101/2", "101/3"};
    // The label texts are format strings; they are cached here so that setInfo can fill them anew
    // on each show.
    for (int i = 0; i < 3; ++i)
        if (FindControl(&m_labels[i], paths[i])) CacheLabelFormat(m_labels[i]);
}

void SShipRecycleReport::showRecycleReport(const char* name, int count, int amountA, int amountB) {
    SShipRecycleReport* report = getSingleton();
    AudioPlayer::getInstance()->play(kSound);
    report->setInfo(name, count, amountA, amountB);
    report->setVisible(true);
    if (engine::Node* root = report->getLayoutRoot()) {
        root->setVisible(false);
        root->setVisible(true);
    }
    report->doShowAnimate();
}

void SShipRecycleReport::setInfo(const char* name, int count, int amountA, int amountB) {
    const char* shown = name ? name : "";
    if (m_labels[0]) {
        // The order of the arguments must match the placeholders of the layout text: language 0
        // takes the count first, the others the name first.
        if (CCGetCurrentLanguage() == 0)
            UpdateLabelFormat(m_labels[0], count, shown);
        else
            UpdateLabelFormat(m_labels[0], shown, count);
    }
    if (m_labels[1]) UpdateLabelFormat(m_labels[1], ZurEvadi::GetCountString(amountA, true));
    if (m_labels[2]) UpdateLabelFormat(m_labels[2], ZurEvadi::GetCountString(amountB, true));
}

void SShipRecycleReport::doShowAnimate() {
    // Drops the hide left over from an earlier show. Without this, a report tapped away after 1 s
    // and shown again at 2 s would vanish at 2.5 s instead of 4.5 s.
    stopAllActions();
    setVisible(true);
    runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(kShowSeconds),
         engine::ActionCall::create(this, ENGINE_CALL(SShipRecycleReport::hide))}));
    MainUICtrl::shareMainUICtrl()->RetainPopuDialog(this);
}

void SShipRecycleReport::hide() {
    setVisible(false);
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
}

void SShipRecycleReport::onBgClick(engine::Node*, void*) {
    hide();
}

void SShipRecycleReport::closeDialog() {
    hide();
}

// Covers leaving the stage without a hide(), so the HUD doesn't keep a report that is no longer
// there.
void SShipRecycleReport::onExit() {
    if (MainUICtrl::hasInstance()) MainUICtrl::shareMainUICtrl()->ReleasePopuDialog(this);
    SDialogBase::onExit();
}
