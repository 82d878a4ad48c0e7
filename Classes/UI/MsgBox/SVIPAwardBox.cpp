/*
 * Keeps one award panel under the root view and switches its visibility. The first show builds it
 * and later ones reuse it, while hide and the close button leave it in place, hidden. A language
 * change removes it, so the next show builds a new one.
 */
#include "UI/MsgBox/SVIPAwardBox.h"

#include <cassert>

#include "Common/Controls/CMScale9Button.h"
#include "MainViewCtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
SVIPAwardBox* s_box = nullptr;
}  // namespace

SVIPAwardBox::SVIPAwardBox() : SFileNode("SVIPAwardBox.xml", kPriority) {
    assert(s_box == nullptr && "this is an singleton");
    // Still leaves a trace where assert is compiled out.
    if (s_box != nullptr) engine::Log::print("Classes/UI/MsgBox/SVIPAwardBox: this is an singleton");
}

SVIPAwardBox::~SVIPAwardBox() {
    engine::Notifier::get().removeAllObservers(this);
    if (s_box == this) s_box = nullptr;
}

SVIPAwardBox* SVIPAwardBox::getInstance() {
    return s_box;
}

void SVIPAwardBox::show() {
    if (s_box == nullptr) {
        SVIPAwardBox* box = new SVIPAwardBox();
        s_box = box;
        box->init();
        engine::Notifier::get().addObserver(box, ENGINE_NOTIFY(SVIPAwardBox::onLanguageChanged), "2647");
        MainViewCtrl::shareMainViewCtrl()->addChild(box, kZOrder);
        box->release();  // the root view holds it
    }
    s_box->setVisible(true);
}

void SVIPAwardBox::hide() {
    if (s_box) s_box->setVisible(false);
}

bool SVIPAwardBox::initLayout() {
    if (!SFileNode::initLayout()) return false;
    CMScale9Button* button = nullptr;
    if (FindControl(&button, "5")) button->setTapFunc(this, ENGINE_CALLND(SVIPAwardBox::onClose));
    return true;
}

void SVIPAwardBox::onClose(engine::Node*, void*) {
    setVisible(false);
}

void SVIPAwardBox::onLanguageChanged(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    // The parent holds the one reference kept after show, so removal can destroy the box; no
    // member may be used after it.
    if (getParent()) removeFromParentAndCleanup(true);
}
