// The audio list file ("Audio/audio_info.plist"): sound entries by group and
// id, both ascending. Read once; does not change afterwards.
#pragma once

#include <map>
#include <string>

#include "Platform/SAudioMeta.h"

namespace engine {
class ObjectDict;
}

class AudioPlistSet {
public:
    using AudioMap = std::map<int, SAudioMeta>;
    using GroupMap = std::map<int, AudioMap>;

    // A null file name, a missing file or one without "audios" leaves the set empty.
    explicit AudioPlistSet(const char* file);
    virtual ~AudioPlistSet() = default;

    // The entry of the lowest group holding the id; else a shared invalid entry.
    const SAudioMeta& getAudioMeta(int id) const;
    bool isAudioInGroup(int group, int id) const;
    bool isAudioInSameGroup(int a, int b) const;
    bool isAudioExist(int id) const;
    const GroupMap& groups() const { return m_groups; }

    // The built-in id of the path's base name without extension; -1 when none.
    static int mapNameToAudioID(const std::string& path);
    // The text after the last "/"; false (and `out` empty) when there is none
    // or the path ends with it.
    static bool extractAudioName(std::string& out, const std::string& path);
    // The name up to its last "."; the whole name without one.
    static std::string cutAudioExtension(const std::string& name);

private:
    void parse(const char* file);
    void parseAudioMeta(const engine::ObjectDict* dict);

    GroupMap m_groups;
};
