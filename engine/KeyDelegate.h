// What the key dispatcher calls for the back and menu keys.
#pragma once

namespace engine {

class KeyDelegate {
public:
    virtual ~KeyDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

}  // namespace engine
