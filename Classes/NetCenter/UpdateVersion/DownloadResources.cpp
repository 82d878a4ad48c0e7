#include "NetCenter/UpdateVersion/DownloadResources.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "NetCenter/UpdateVersion/DownloadFile.h"
#include "NetCenter/UpdateVersion/LoadResVersion.h"
#include "NetCenter/UpdateVersion/ResUpdataVersion.h"
#include "Platform/PlatformImpl.h"
#include "engine/Log.h"

namespace {

DownloadResources* s_instance = nullptr;

std::string realFolder(const std::string& path) {
    char buf[PATH_MAX];
    if (!::realpath(path.c_str(), buf)) return std::string();
    std::string out(buf);
    if (out.empty() || out.back() != '/') out += '/';
    return out;
}

}  // namespace

DownloadResources* DownloadResources::getInstance() {
    if (!s_instance) s_instance = new DownloadResources();
    return s_instance;
}

void DownloadResources::releaseInstance() {
    DownloadResources* d = s_instance;
    s_instance = nullptr;
    if (d) d->release();
    DownloadFile::releaseInstance();
}

DownloadResources::DownloadResources() {
    m_localFolder = PlatformImpl::getInstance()->getExternalWritePath() + "Vostrel2S/";
    engine::Log::print("localFoler:%s", m_localFolder.c_str());
    m_packUrl = CCLocalizedString("ExternPackUrlAndroid", "");
    m_manifestName = "fileversion.xml";
    m_baseUrl = m_packUrl;
}

DownloadResources::~DownloadResources() = default;

void DownloadResources::registerListener(Listener* listener) {
    if (listener) m_listeners.push_back(listener);
}

void DownloadResources::removeListener(Listener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end()) m_listeners.erase(it);
}

// Listeners may remove themselves, or release the updater, from a report.
template <class Fn>
void DownloadResources::notify(Fn fn) {
    std::vector<Listener*> listeners = m_listeners;
    retain();
    for (Listener* l : listeners) {
        if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end()) fn(l);
    }
    release();
}

void DownloadResources::run() {
    m_retryCycle = 0;
    m_doneCount = 1;
    m_fileCount = 0;
    m_errorCount = 0;
    m_freeSpace = PlatformImpl::getInstance()->requestRemainSpace();
    engine::Log::print("DISK SIZE::::%f", m_freeSpace);
    if (m_freeSpace < kMinFreeSpace) {
        m_enoughSpace = false;
        notify([](Listener* l) { l->onError(0); });
        return;
    }
    engine::Log::print("BEGIN LOAD CONFIG");
    std::string manifest = m_localFolder + m_manifestName;
    engine::Log::print("delete file:%s", manifest.c_str());
    deleteFile(manifest);
    creatfolder(m_localFolder);
    creatfolder(m_localFolder + ".nomedia/");
    DownloadFile::shareDownloadFile()->downloadFileAsync(m_packUrl + m_manifestName, manifest, this,
                                                         DOWNLOAD_CALLBACK(DownloadResources::loadConfig),
                                                         nullptr, 10);
}

void DownloadResources::loadConfig(DownloadTask* task) {
    bool failed = task->progress == -1.0 || task->progress == -2.0;
    if (!failed && task->progress != task->total) return;  // a progress report
    if (!failed) {
        engine::Log::print("file config right!");
        if (!ResUpdataVersion::getInstance()->initialize(m_localFolder + m_manifestName)) failed = true;
    }
    if (failed) {
        engine::Log::print("file config fail!");
        notify([](Listener* l) { l->onError(1); });
        return;
    }
    loadQueue();
}

void DownloadResources::loadQueue() {
    beginUpdata();
}

void DownloadResources::beginUpdata() {
    m_status = 3;
    m_files.clear();
    LoadResVersion* local = LoadResVersion::getInstance();
    for (const auto& entry : ResUpdataVersion::getInstance()->getUpdataMap()) {
        const std::string& src = entry.first;
        // A linked folder inside the download folder must not lead elsewhere either.
        if (!isSafeSrc(src) || !insideFolder(m_localFolder + src)) {
            engine::Log::print("DownloadResources::beginUpdata() refused src \"%s\"", src.c_str());
            continue;
        }
        if (local->getVersion(src) == entry.second && hasFile(m_localFolder + src)) {
            ++m_doneCount;
        } else {
            m_files.emplace_back(new Taskpar{src, entry.second});
        }
        ++m_fileCount;
    }
    m_cycleLeft = static_cast<int>(m_files.size());
    m_cycleErrors = 0;
    if (!m_files.empty()) {
        begindownload();
    } else {
        notify([](Listener* l) { l->onLoad(0, 0, 0.0, 0.0); });
    }
}

void DownloadResources::begindownload() {
    DownloadFile* downloader = DownloadFile::shareDownloadFile();
    for (const auto& par : m_files) {
        std::string finalPath = m_localFolder + par->src;
        std::string tmpPath = finalPath + ".tmp";
        deleteFile(tmpPath);
        creatfolder(finalPath);
        downloader->downloadFileAsync(m_baseUrl + par->src, tmpPath, this,
                                      DOWNLOAD_CALLBACK(DownloadResources::updating), par.get(), 10);
    }
}

void DownloadResources::updating(DownloadTask* task) {
    auto* par = static_cast<Taskpar*>(task->userData);
    auto it = std::find_if(m_files.begin(), m_files.end(),
                           [par](const std::unique_ptr<Taskpar>& p) { return p.get() == par; });
    if (it == m_files.end()) {
        engine::Log::print("DownloadResources::updating() report of an earlier cycle dropped");
        return;
    }
    bool failed = task->progress == -1.0 || task->progress == -2.0;
    bool done = !failed && task->progress == task->total;
    double progress = task->progress;
    double total = task->total;
    if (failed) {
        engine::Log::print("error:updata fail::%d", m_errorCount + 1);
        deleteFile(task->path);
    } else if (done) {
        std::string finalPath = m_localFolder + par->src;
        if (renameFile(task->path, finalPath)) {
            LoadResVersion* local = LoadResVersion::getInstance();
            local->deleteSrc(par->src);
            local->writeSrc(par->src, par->version);
        } else {
            engine::Log::print("DownloadResources::updating() cannot install %s", par->src.c_str());
            deleteFile(task->path);
            failed = true;
            progress = total = -2.0;
        }
    }
    if (failed || done) {
        retain();
        endOfFile(par, failed);
        if (s_instance == this) {
            int count = m_doneCount - m_errorCount;
            int files = m_fileCount;
            notify([&](Listener* l) { l->onLoad(count, files, progress, total); });
        }
        // A new cycle when this one ended with failures.
        if (s_instance == this && m_cycleLeft == 0 && m_cycleErrors > 0 && m_retryCycle < kRetryLimit) {
            engine::Log::print("download retry %d/%d", m_errorCount, m_doneCount);
            ++m_retryCycle;
            // Each cycle counts afresh, as run does.
            m_doneCount = 1;
            m_fileCount = 0;
            m_errorCount = 0;
            loadQueue();
        }
        release();
        return;
    }
    int count = m_doneCount - m_errorCount;
    int files = m_fileCount;
    notify([&](Listener* l) { l->onLoad(count, files, progress, total); });
}

// The final report of one file: counted, and its Taskpar freed.
void DownloadResources::endOfFile(Taskpar* par, bool failed) {
    ++m_doneCount;
    if (failed) {
        ++m_errorCount;
        ++m_cycleErrors;
    }
    --m_cycleLeft;
    auto it = std::find_if(m_files.begin(), m_files.end(),
                           [par](const std::unique_ptr<Taskpar>& p) { return p.get() == par; });
    if (it != m_files.end()) m_files.erase(it);
}

void DownloadResources::creatfolder(const std::string& path) {
    ZurEvadi::createFolderLevels(path, 0775);
}

void DownloadResources::deleteFile(const std::string& path) {
    std::remove(path.c_str());
}

bool DownloadResources::hasFile(const std::string& /*path*/) {
    return true;
}

bool DownloadResources::renameFile(const std::string& from, const std::string& to) {
    std::remove(to.c_str());
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DownloadResources::isSafeSrc(const std::string& src) {
    if (src.empty() || src[0] == '/' || src.back() == '/') return false;
    if (src.find('\0') != std::string::npos || src.find('\\') != std::string::npos) return false;
    if (src.size() >= 2 && src[1] == ':') return false;  // a drive letter
    size_t start = 0;
    while (start <= src.size()) {
        size_t end = src.find('/', start);
        if (end == std::string::npos) end = src.size();
        std::string part = src.substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return false;
        start = end + 1;
    }
    return true;
}

bool DownloadResources::insideFolder(const std::string& path) const {
    std::string base = realFolder(m_localFolder);
    // The deepest folder of the path that exists decides where it leads.
    std::string dir = path.substr(0, path.rfind('/') + 1);
    struct stat st;
    while (dir.size() > 1 && ::stat(dir.c_str(), &st) != 0) {
        dir.pop_back();
        dir = dir.substr(0, dir.rfind('/') + 1);
    }
    std::string real = realFolder(dir);
    return !base.empty() && !real.empty() && real.compare(0, base.size(), base) == 0;
}
