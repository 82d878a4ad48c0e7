/*
 * show() creates the box, hangs it on the HUD and then fills it through setInfo(), which settles
 * the picture's local path and whether the file is already there. From then on two timers started
 * in onEnter() drive it: a one-shot that starts the fetch and a repeating one that watches the
 * file grow, tied together by m_path, m_ready and m_lastSize. Both close handlers end in
 * onChangeLanguage(), which frees the singleton slot before the node leaves its parent.
 */
#include "UI/Dialog/Events/SGameEventInfoBox.h"

#include <cstdio>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Platform/AudioPlayer.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"

namespace {
SGameEventInfoBox* s_box = nullptr;

const char* const kTextOnly = "<font color='#06f6ff' size='20'>%s</font>";
// The id has to equal kPictureTag, by which getElementByTag() finds the picture again. Both
// formats also serve as their own localisation keys, so a translation must keep the %s
// placeholders in the same order: content, then path.
const char* const kTextAndPicture =
    "<font color='#06f6ff' size='20'>%s</font><br/><img src='%s' id='1' align='0'></img>";

// True if the file can be opened for reading; an empty path counts as no file.
bool fileExists(const std::string& path) {
    std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}
}  // namespace

SGameEventInfoBox::SGameEventInfoBox() : SDialogBase("SGameEventInfoBox.xml", kPriority) {
    if (s_box) engine::Log::print("SGameEventInfoBox::SGameEventInfoBox() this is an singleton");
}

// The slot is cleared only if it still points here: a closed box can live on until the autorelease
// pool drains, and by then show() may have stored a new one.
SGameEventInfoBox::~SGameEventInfoBox() {
    if (s_box == this) s_box = nullptr;
}

SGameEventInfoBox* SGameEventInfoBox::getShown() {
    return s_box;
}

void SGameEventInfoBox::show(int index) {
    if (s_box) return;
    SGameEventInfoBox* box = new SGameEventInfoBox();
    s_box = box;
    box->init();
    MainUICtrl::shareMainUICtrl()->addChild(box, kZOrder);
    box->release();  // the HUD holds it
    AudioPlayer::getInstance()->play(kOpenSound);
    // Comes last because it writes into the nodes that afterInit() looks up and may stop the poll
    // that onEnter() started.
    box->setInfo(index);
}

void SGameEventInfoBox::afterInit() {
    FindControl(&m_date, "2");
    FindControl(&m_text, "3");
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    if (m_frame) m_frame->setDestroyFun(this, ENGINE_CALLND(SGameEventInfoBox::onButtonClick), 0);
    // A missing frame or text is logged but not fatal, since each later use tests the pointer.
    if (getLayoutRoot() && (!m_frame || !m_text))
        engine::Log::print("SGameEventInfoBox::afterInit() a control of %s is missing",
                           getLayoutPath().c_str());
    const engine::Size2 win = engine::Stage::get().winSize();
    setPosition(win.width, win.height);
}

void SGameEventInfoBox::onEnter() {
    SDialogBase::onEnter();
    m_polling = true;
    schedule(ENGINE_TIMER(SGameEventInfoBox::updateContent), 1.0f);
    // By the time this fires, show() has long run setInfo(), so m_path and m_ready are settled.
    scheduleOnce(ENGINE_TIMER(SGameEventInfoBox::startDownloadImage), 0.5f);
}

void SGameEventInfoBox::onExit() {
    stopPolling();
    SDialogBase::onExit();
}

// The flag lets setInfo(), updateContent() and onExit() each end the poll without unscheduling
// twice.
void SGameEventInfoBox::stopPolling() {
    if (!m_polling) return;
    unschedule(ENGINE_TIMER(SGameEventInfoBox::updateContent));
    m_polling = false;
}

void SGameEventInfoBox::setTextWithoutPicture() {
    if (!m_text) return;
    m_text->setString(ZurEvadi::stringWithFormat(CCLocalizedString(kTextOnly, kTextOnly), m_item.content));
}

void SGameEventInfoBox::setTextWithPicture() {
    if (!m_text) return;
    m_text->setString(ZurEvadi::stringWithFormat(CCLocalizedString(kTextAndPicture, kTextAndPicture),
                                                 m_item.content, m_path));
    // The label takes plain image names only; the picture lies in the
    // writable folder, so its element gets the picture's frame here.
    if (auto* picture = dynamic_cast<engine::Sprite*>(m_text->getElementByTag(kPictureTag)))
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_path)) picture->setDisplayFrame(frame);
}

bool SGameEventInfoBox::showsPicture() const {
    return m_text && m_text->getElementByTag(kPictureTag) != nullptr;
}

// Both stores are keyed by the path, which stays the same while the file's content grows, so the
// old texture and frame must go before a reload can pick up the new bytes.
void SGameEventInfoBox::dropCachedPicture() {
    engine::TextureStore::get().removeTextureForKey(m_path);
    engine::FrameStore::get().removeFrame(m_path);
}

void SGameEventInfoBox::setInfo(int index) {
    m_index = index;
    const std::vector<AnnounceData>& list = ApplicationHelper::getInstance()->getAnnouncements();
    if (index >= 0 && static_cast<size_t>(index) < list.size()) {
        // A copy, so the box keeps its text if the list changes later.
        m_item = list[static_cast<size_t>(index)];
    } else {
        engine::Log::print("SGameEventInfoBox::setInfo() no announcement %d of %zu", index, list.size());
        m_item = AnnounceData();
    }
    if (m_frame) m_frame->setTitle(m_item.title.c_str());
    if (m_date) {
        m_date->setString(ZurEvadi::getTimeStr(static_cast<time_t>(m_item.time)));
        m_date->setVisible(CCGetCurrentLanguage() != 0);
    }
    // If no fetch job can be made, m_path stays empty; hasPicture() is then false and both timer
    // callbacks return at once.
    m_path.clear();
    m_ready = false;
    m_complete = false;
    if (!m_item.imgurl.empty()) {
        ZurEvadi::HttpFetchJob job;
        if (ZurEvadi::makeHttpFetchJob(m_item.imgurl.c_str(), '/', kFetchTimeoutMs, job))
            m_path = job.targetPath;
    }
    if (!hasPicture()) {
        setTextWithoutPicture();
        return;
    }
    if (fileExists(m_path)) {
        m_ready = true;
        stopPolling();
        dropCachedPicture();
        setTextWithPicture();
    } else {
        setTextWithoutPicture();
    }
}

void SGameEventInfoBox::startDownloadImage(float) {
    if (!hasPicture() || m_ready) return;
    ZurEvadi::GetHttpFileAsynchronous(m_item.imgurl.c_str(), kFetchTimeoutMs);
    m_lastSize = 0;
}

// Sizes of 4000, 9000 and 9000 on three successive polls load the picture twice and end the poll
// on the third. A size of 0 equals the initial m_lastSize, so a file that is still empty neither
// loads nor ends the poll.
void SGameEventInfoBox::updateContent(float) {
    if (!hasPicture() || !fileExists(m_path)) return;
    const int size = ZurEvadi::getFileSize(m_path.c_str());
    if (size != m_lastSize) {
        dropCachedPicture();
        // The first load that succeeds finds no picture element and rebuilds the text with one;
        // later loads only swap its frame. A size that fails to load leaves the text as it is but
        // is still recorded below.
        if (engine::TextureStore::get().addImage(m_path)) {
            if (auto* picture =
                    dynamic_cast<engine::Sprite*>(m_text ? m_text->getElementByTag(kPictureTag) : nullptr)) {
                if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_path))
                    picture->setDisplayFrame(frame);
            } else {
                setTextWithPicture();
            }
        }
        m_lastSize = size;
    } else if (size != 0) {
        m_complete = true;
        stopPolling();
    }
}

void SGameEventInfoBox::onButtonClick(engine::Node*, void*) {
    setVisible(false);
    onChangeLanguage(nullptr);
}

void SGameEventInfoBox::onLayerClose(engine::Node*, void*) {
    setVisible(false);
    onChangeLanguage(nullptr);
}

// Clearing the slot first lets show() open another box at once. A box without a parent has already
// been removed, so a second close stops at the parent test.
void SGameEventInfoBox::onChangeLanguage(engine::Object*) {
    if (s_box == this) s_box = nullptr;
    if (!getParent()) return;
    // Called from the frame's own callback: kept alive until the frame is done.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}
