// The box that tells what a new level of the city centre (type 0) or the
// space station (type 13) unlocks. This form keeps what it was last asked
// to show (the building type and the new level, counted from 0) and how
// often it was asked, and logs each request. Main thread only.
#pragma once

class BuildUpgradeComplete {
public:
    static void show(int type, int level);

    static int getLastType() { return s_lastType; }
    static int getLastLevel() { return s_lastLevel; }
    static int getShowCount() { return s_showCount; }
    // Forgets the requests (before another login).
    static void reset();

private:
    BuildUpgradeComplete() = delete;

    static int s_lastType;
    static int s_lastLevel;
    static int s_showCount;
};
