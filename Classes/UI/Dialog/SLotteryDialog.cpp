/*
 * Passes its layout file and touch priority to SFileNode, which does the rest.
 */
#include "UI/Dialog/SLotteryDialog.h"

SLotteryDialog::SLotteryDialog(int priority) : SFileNode("SLotteryDialog.xml", priority) {}
