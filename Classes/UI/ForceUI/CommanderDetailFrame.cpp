#include "UI/ForceUI/CommanderDetailFrame.h"

CommanderDetailFrame::CommanderDetailFrame() : SDialogBase(kLayout, kPriority) {}

CommanderDetailFrame::~CommanderDetailFrame() = default;
