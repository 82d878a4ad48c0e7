#include "Platform/AudioPlistSet.h"

#include <cmath>

#include "Platform/SAudioIDMapping.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/ObjectDict.h"
#include "engine/TextValue.h"

AudioPlistSet::AudioPlistSet(const char* file) {
    if (file) parse(file);
}

void AudioPlistSet::parse(const char* file) {
    engine::Files& files = engine::Files::get();
    engine::ObjectDict* root = files.readDictionary(files.fullPath(file));
    if (!root) {
        engine::Log::print("AudioPlistSet::parse() cannot read %s", file);
        return;
    }
    auto* audios = dynamic_cast<engine::ObjectArray*>(root->get("audios"));
    if (!audios) {
        engine::Log::print("AudioPlistSet::parse() no \"audios\" in %s", file);
    } else {
        for (engine::Object* item : *audios) {
            if (auto* dict = dynamic_cast<engine::ObjectDict*>(item)) parseAudioMeta(dict);
        }
    }
    root->release();
}

void AudioPlistSet::parseAudioMeta(const engine::ObjectDict* dict) {
    SAudioMeta meta;
    const engine::TextValue* name = dict->getText("name");
    if (!name) return;
    meta.name = name->getText();
    meta.id = mapNameToAudioID(meta.name);

    if (const engine::TextValue* duration = dict->getText("duration")) meta.duration = duration->floatValue();

    const engine::TextValue* group = dict->getText("group");
    if (!group) return;
    const double g = std::trunc(group->doubleValue());
    if (!(g >= -2147483648.0 && g <= 2147483647.0)) {
        engine::Log::print("AudioPlistSet::parseAudioMeta() group out of range for %s", meta.name.c_str());
        return;
    }
    meta.group = static_cast<int>(g);

    const engine::TextValue* behavior = dict->getText("behavior");
    if (!behavior) return;
    meta.behavior = behavior->intValue();

    if (const engine::TextValue* loop = dict->getText("loop")) meta.loop = loop->boolValue();
    if (const engine::TextValue* sbp = dict->getText("SBP")) meta.SBP = sbp->boolValue();

    // The first entry of an id within a group stays.
    m_groups[meta.group].emplace(meta.id, meta);
}

const SAudioMeta& AudioPlistSet::getAudioMeta(int id) const {
    static const SAudioMeta kEmpty;
    for (const auto& group : m_groups) {
        auto it = group.second.find(id);
        if (it != group.second.end()) return it->second;
    }
    return kEmpty;
}

bool AudioPlistSet::isAudioInGroup(int group, int id) const {
    auto it = m_groups.find(group);
    return it != m_groups.end() && it->second.count(id) != 0;
}

bool AudioPlistSet::isAudioInSameGroup(int a, int b) const {
    for (const auto& group : m_groups) {
        if (group.second.count(a) && group.second.count(b)) return true;
    }
    return false;
}

bool AudioPlistSet::isAudioExist(int id) const {
    for (const auto& group : m_groups) {
        if (group.second.count(id)) return true;
    }
    return false;
}

int AudioPlistSet::mapNameToAudioID(const std::string& path) {
    std::string base;
    extractAudioName(base, path);
    base = cutAudioExtension(base);
    const SAudioIDMapping* table = SAudioIDMapping::table();
    for (int i = 0; i < SAudioIDMapping::kCount; ++i) {
        if (table[i] == base) return table[i].id;
    }
    return -1;
}

bool AudioPlistSet::extractAudioName(std::string& out, const std::string& path) {
    out.clear();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 >= path.size()) return false;
    out = path.substr(slash + 1);
    return true;
}

std::string AudioPlistSet::cutAudioExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
