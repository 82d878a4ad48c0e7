// The state of a ranking page.
#pragma once

enum RankSts {
    kRankStsTop = 0,     // the ranking listed from the top
    kRankStsSearch = 1,  // the part around one searched player
};
