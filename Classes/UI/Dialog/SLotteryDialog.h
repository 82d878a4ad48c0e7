// The lucky-draw page of the activities dialog, in its least form: a layout
// control ("SLotteryDialog.xml", element "SLotteryDialog" through
// SLotteryDialogFactory) that the dialog shows and hides. The draw itself
// belongs to the shop and lottery screens. Main thread only.
#pragma once

#include "Common/SFileNode.h"

class SLotteryDialog : public SFileNode {
public:
    explicit SLotteryDialog(int priority);
};
