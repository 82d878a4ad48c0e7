// A pop-up the back key can close through the dialog manager's pop-up list.
#pragma once

class IPopopDialogProtocol {
public:
    virtual ~IPopopDialogProtocol() = default;
    virtual void closeDialog() = 0;
};
