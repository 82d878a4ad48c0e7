#include "UI/Home/BuildUpgradeComplete.h"

#include "engine/Log.h"

int BuildUpgradeComplete::s_lastType = -1;
int BuildUpgradeComplete::s_lastLevel = -1;
int BuildUpgradeComplete::s_showCount = 0;

void BuildUpgradeComplete::show(int type, int level) {
    engine::Log::print("BuildUpgradeComplete::show() type %d level %d", type, level);
    s_lastType = type;
    s_lastLevel = level;
    ++s_showCount;
}

void BuildUpgradeComplete::reset() {
    s_lastType = -1;
    s_lastLevel = -1;
    s_showCount = 0;
}
