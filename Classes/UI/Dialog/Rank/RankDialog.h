// The ranking dialog (DialogType 39, "RankDialog.xml", -77): a plain frame
// whose layout holds the ranking pages; the cup ranking page is the one its
// layout builds. Its opening animation does not advance the tutorial.
// Main thread only.
#pragma once

#include "UI/Dialog/SDialogBase.h"

class RankDialog : public SDialogBase {
public:
    static constexpr int kDialogType = 39;
    static constexpr const char* kLayout = "RankDialog.xml";
    static constexpr int kPriority = -77;

    RankDialog();
    ~RankDialog() override;

    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override {}
    void preInit() override;
    void afterInit() override;
};
