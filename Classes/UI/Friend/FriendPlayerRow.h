// The player-row scheme the friend pages share, over a row layout with "12"
// the portrait button, "14/1" the alliance emblem, "14/2" the alliance name
// and "17" the level: the portrait from a head id, and the player's profile
// asked (1623) with only the answer (1624) for the guid asked taken, filling
// level and alliance. A row shows the rest of the answer in onProfile.
// Main thread only.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class FriendPlayerRow : public SScale9ButtonItemBase {
public:
    int getLevel() const { return m_level; }
    int64_t getAllianceId() const { return m_allianceId; }
    const std::string& getAllianceName() const { return m_allianceName; }

    void onRecvUserInfo(engine::Object* message);

protected:
    static constexpr int kProfileLength = 184;  // the 1624 bytes read

    // className names the row in log lines.
    FriendPlayerRow(const char* layout, const char* className);
    ~FriendPlayerRow() override;
    void onExit() override;  // stops waiting for the profile

    // The portrait button "12" calls `onTap` on the row (asserted present).
    void bindPortraitButton(engine::CallNDFn onTap);
    // A copy of the page's entry (null keeps the old copy, marked not
    // valid); the row takes the entry's guid and refreshes.
    template <class Entry>
    void takeEntry(Entry& copy, const Entry* entry, bool& valid) {
        if (entry) std::memcpy(&copy, entry, sizeof(copy));
        valid = entry != nullptr;
        setID64(copy.guid);
        setDataDirty(true);
    }

    void showPortrait(int headId, float scale);
    // Waits for guid's profile and asks for it (a new ask replaces the old).
    void askProfile(int64_t guid);
    // The answer for the guid asked, kProfileLength bytes at least.
    virtual void onProfile(const char* data) { (void)data; }

    template <class T>
    static T fieldAt(const char* data, size_t offset) {
        T v{};
        std::memcpy(&v, data + offset, sizeof(T));
        return v;
    }

private:
    const char* m_className;
    int64_t m_askedGuid = -1;
    int m_level = 0;
    int64_t m_allianceId = 0;
    std::string m_allianceName;
};
