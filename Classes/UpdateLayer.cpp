/*
 * Ties the resource updater to the start button. onShow registers the screen and starts the
 * updater, whose reports come back through onLoad and onSuccess. onSuccess rebuilds the file
 * search paths and swaps the progress group for the button, and a tap on it hands control to the
 * parent scene. The listening flag pairs each registration with one release, whether hiding or
 * destruction comes first.
 */
#include "UpdateLayer.h"

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SProgressBar.h"
#include "LogoScene.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/PlatformImpl.h"
#include "engine/Files.h"
#include "engine/LabelTTF.h"

namespace {

// The order matters: downloadFolders walks this table from the end, so a later name is searched
// before an earlier one.
const char* const kSubFolders[] = {"animation1", "building", "commander1", "commander2", "germs",
                                   "icon1",      "icon2",    "Map",        "ship",       "weapons"};

}  // namespace

UpdateLayer::UpdateLayer(int priority) : SFileNode(kLayout, priority) {}

// The updater holds a pointer to this screen, which must be withdrawn before the object goes.
UpdateLayer::~UpdateLayer() {
    stopListening();
}

bool UpdateLayer::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_version, "7");
    FindControl(&m_supportButton, "8");
    FindControl(&m_startButton, "9");
    FindControl(&m_progressText, "2/2");
    FindControl(&m_progressBar, "2/1");
    m_progressGroup = FindControl("2");
    // The format must be taken from the label before the first UpdateLabelFormat replaces its text
    // with numbers.
    if (m_progressText != nullptr) CacheLabelFormat(m_progressText);
    if (m_supportButton != nullptr)
        m_supportButton->setTapFunc(this, ENGINE_CALLND(UpdateLayer::onSupportBtnClick));
    if (m_startButton != nullptr) m_startButton->setTapFunc(this, ENGINE_CALLND(UpdateLayer::onStatrBtnClick));
    if (m_version != nullptr) m_version->setString("V" + ApplicationInfo::getInstance()->getVersionStr());
    m_lastCount = 0;
    if (m_progressText != nullptr) m_progressText->setVisible(false);
    if (m_progressBar != nullptr) {
        m_progressBar->setVisible(false);
        m_progressBar->setMaxValue(1);
        m_progressBar->setValue(0);
        m_progressBar->UpdateBar(true);
    }
    if (m_startButton != nullptr) m_startButton->setVisible(false);
    // The group is visible while its bar and text are still hidden; onLoad reveals those two at
    // the first new count.
    if (m_progressGroup != nullptr) m_progressGroup->setVisible(true);
    return true;
}

void UpdateLayer::onShow() {
    DownloadResources* updater = DownloadResources::getInstance();
    // Registered before run(), so that reports made during that call find a listener.
    updater->registerListener(this);
    m_listening = true;
    engine::Files::get().addSearchPath("", true);
    updater->run();
}

void UpdateLayer::stopListening() {
    // The flag lets this run from both onHide and the destructor: the second call returns here,
    // and the updater is released just once.
    if (!m_listening) return;
    m_listening = false;
    DownloadResources::getInstance()->removeListener(this);
    DownloadResources::releaseInstance();
}

void UpdateLayer::onHide() {
    stopListening();
}

// The start button is left as it was, so after an error with no success it remains hidden.
void UpdateLayer::onError(int code) {
    (void)code;
}

void UpdateLayer::onLoad(int done, int total, double progress, double progressTotal) {
    (void)progress;
    (void)progressTotal;
    // Nothing to download becomes 1 of 1, which draws a full bar and passes the test for the end
    // below.
    if (total == 0) done = total = 1;
    // The count starts at 0, so a first report of 0 of 40 draws nothing; 3 of 40 then shows the
    // bar and "3/40".
    if (done != m_lastCount) {
        m_lastCount = done;
        if (m_progressBar != nullptr) {
            m_progressBar->setMaxValue(total);
            m_progressBar->setValue(done);
            m_progressBar->UpdateBar(true);
            m_progressBar->setVisible(true);
        }
        if (m_progressText != nullptr) {
            UpdateLabelFormat(m_progressText, done, total);
            m_progressText->setVisible(true);
        }
    }
    // Outside the test for a new count, so a final report finishes the update even when its count
    // was already drawn.
    if (done == total) onSuccess();
}

std::vector<std::string> UpdateLayer::downloadFolders() {
    std::string external = PlatformImpl::getInstance()->getExternalWritePath();
    // The host's path is absolute already on every device we know; a leading
    // "/" is added only where it is missing.
    const std::string root = (!external.empty() && external[0] == '/' ? "" : "/") + external + kDownloadFolder;
    std::vector<std::string> folders;
    // The index is unsigned, so it is tested before it is lowered: the body sees 9 down to 0 and
    // the loop ends without wrapping. This gives "weapons" first and "animation1" last, with the
    // root after them.
    for (size_t i = sizeof(kSubFolders) / sizeof(kSubFolders[0]); i-- > 0;) folders.push_back(root + kSubFolders[i]);
    folders.push_back(root);
    return folders;
}

void UpdateLayer::onSuccess() {
    engine::Files& files = engine::Files::get();
    std::vector<std::string> paths = downloadFolders();
    // setSearchPaths takes the whole list, so the present paths are added behind the new ones;
    // left out, they would be lost.
    for (const std::string& p : files.searchPaths()) paths.push_back(p);
    files.setSearchPaths(paths);
    if (m_startButton != nullptr) m_startButton->setVisible(true);
    if (m_progressGroup != nullptr) m_progressGroup->setVisible(false);
}

void UpdateLayer::onSupportBtnClick(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    const std::string url = ApplicationInfo::getInstance()->getLiveSupportUrl();
    PlatformImpl::getInstance()->requestUrl(CCGetCurrentLanguage() == 1 ? 5 : 0, url.c_str());
}

void UpdateLayer::onStatrBtnClick(engine::Node* sender, void* data) {
    (void)sender;
    (void)data;
    // The cast gives null both for a screen without a parent and for a parent of another type, and
    // either case ends in the log line.
    LogoScene* logo = dynamic_cast<LogoScene*>(getParent());
    if (logo == nullptr) {
        engine::Log::print("UpdateLayer::onStatrBtnClick() the screen is not on the logo scene");
        return;
    }
    logo->CallStartGame();
}
