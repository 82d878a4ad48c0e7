/*
 * Records chosen notifier messages into one binary file: a four-byte record count, then for each
 * record its id, its length and its payload. Entering the scene with the preference on resolves
 * the folder, registers the observers and starts the file with a count of zero. Each notification
 * then reopens the file, appends one record and rewrites the count at the head. Leaving removes
 * the observers.
 */
#include "UI/SpacePort/ReciveMsgToFile.h"

#include <unistd.h>

#include <cstdio>

#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "NetCenter/MsgHead.h"
#include "UI/SpacePort/BattleRecordFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Prefs.h"

namespace {

constexpr unsigned kFolderMode = 0700;

bool writeInt(FILE* f, int v) {
    unsigned char b[4];
    msgfield::write32(b, v);
    return std::fwrite(b, 1, 4, f) == 4;
}

// Whether a folder name relative to the root stays inside it.
bool staysInside(const std::string& name) {
    if (!name.empty() && name[0] == '/') return false;
    if (name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // Checks one segment per pass, so "a/../b" is refused while "a..b" passes. An empty name also
    // passes and means the root itself.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

ReciveMsgToFile* ReciveMsgToFile::create() {
    ReciveMsgToFile* node = new ReciveMsgToFile();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

void ReciveMsgToFile::creatfolder(const std::string& path) {
    ZurEvadi::createFolderLevels(path, kFolderMode);
}

std::string ReciveMsgToFile::recordingRoot() {
    return engine::Files::get().writablePath() + "BattleRecords/";
}

std::string ReciveMsgToFile::recordingFolder() {
    const std::string root = recordingRoot();
    std::string name = engine::Prefs::get().getString(kFolderKey, "");
    // The preference may hold a full path under the root or a name relative to it; both end up
    // relative before the check.
    if (name.compare(0, root.size(), root) == 0) name = name.substr(root.size());
    if (!staysInside(name)) {
        engine::Log::print("ReciveMsgToFile::recordingFolder() %s \"%s\" leaves %s, nothing is recorded",
                           kFolderKey, name.c_str(), root.c_str());
        return std::string();
    }
    std::string folder = root + name;
    if (folder.back() != '/') folder += '/';
    return folder;
}

void ReciveMsgToFile::onEnter() {
    engine::Node::onEnter();
    if (engine::Prefs::get().getBool(kEnabledKey, false)) startFile();
}

void ReciveMsgToFile::onExit() {
    engine::Notifier& center = engine::Notifier::get();
    for (int id : kRecordedIds) center.removeObserver(this, std::to_string(id));
    engine::Node::onExit();
}

void ReciveMsgToFile::startFile() {
    m_nRecords = 0;
    m_filePath.clear();
    const std::string folder = recordingFolder();
    // Returns before any observer is registered, and m_filePath stays empty.
    if (folder.empty()) return;
    engine::Notifier& center = engine::Notifier::get();
    for (int id : kRecordedIds)
        center.addObserver(this, ENGINE_NOTIFY(ReciveMsgToFile::handleSaveMsg), std::to_string(id));
    creatfolder(folder);
    m_filePath = folder + BattleRecordFile::kRecorderFileName;
    // Mode "wb" empties a recording already at this path, so each start replaces the last one
    // there.
    FILE* f = std::fopen(m_filePath.c_str(), "wb");
    if (f == nullptr) return;  // every append then finds no file and skips
    writeInt(f, 0);
    std::fclose(f);
}

void ReciveMsgToFile::handleSaveMsg(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    if (msg == nullptr || m_filePath.empty()) return;
    // "rb+" allows rewriting the count at the head, which append mode would not, and it does not
    // create a missing file.
    FILE* f = std::fopen(m_filePath.c_str(), "rb+");
    if (f == nullptr) return;
    const int length = msg->GetMsgLength();
    bool written = std::fseek(f, 0, SEEK_END) == 0;
    const long end = written ? std::ftell(f) : -1;
    // The old end is kept as the rollback point and must lie past the count. A first record with
    // 10 payload bytes has its id at 4, length at 8 and data at 12, ending at 22.
    written = written && end >= 4 && writeInt(f, msg->GetMsgIDInt()) && writeInt(f, length);
    if (written && length > 0)
        written =
            std::fwrite(msg->getMsgData(), 1, static_cast<size_t>(length), f) == static_cast<size_t>(length);
    if (!written) {
        // A record cut by a failed write would misplace every later one.
        std::fflush(f);
        if (end >= 4 && ::ftruncate(::fileno(f), end) != 0)
            engine::Log::print("ReciveMsgToFile::handleSaveMsg() cannot cut %s back", m_filePath.c_str());
        std::fclose(f);
        return;
    }
    // Counted only once the whole record is written, so a failed one leaves the head unchanged.
    ++m_nRecords;
    if (std::fseek(f, 0, SEEK_SET) == 0) writeInt(f, m_nRecords);
    std::fclose(f);
}
