// Back and menu keys (main thread). Each key goes synchronously to every
// registered delegate, most recently registered first; a delegate that is
// also an Object is retained while registered. Changes made during a
// dispatch apply to the next key.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class KeyDelegate;

class KeyDispatcher {
public:
    static KeyDispatcher& get();

    // A registered delegate: no change.
    void addDelegate(KeyDelegate* delegate);
    void removeDelegate(KeyDelegate* delegate);
    bool isRegistered(const KeyDelegate* delegate) const;
    size_t delegateCount() const { return m_delegates.size(); }

    // The injector: tests press the keys.
    void injectBack();
    void injectMenu();

    void resetForTest();

private:
    KeyDispatcher() = default;
    void dispatch(bool back);

    std::vector<KeyDelegate*> m_delegates;  // registration order
};

}  // namespace engine
