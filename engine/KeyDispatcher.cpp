/*
 * Delivers back and menu keys to registered delegates, newest first. The list holds one reference
 * to each delegate that is also an Object, taken on adding and given up on removal or reset. A
 * dispatch works on its own copy of the list, so delegates can add or remove others while it runs.
 */
#include "engine/KeyDispatcher.h"

#include <algorithm>

#include "engine/KeyDelegate.h"
#include "engine/Object.h"

namespace engine {

KeyDispatcher& KeyDispatcher::get() {
    static KeyDispatcher* instance = new KeyDispatcher();
    return *instance;
}

void KeyDispatcher::addDelegate(KeyDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    if (auto* o = dynamic_cast<Object*>(delegate)) o->retain();
    m_delegates.push_back(delegate);
}

void KeyDispatcher::removeDelegate(KeyDelegate* delegate) {
    auto it = std::find(m_delegates.begin(), m_delegates.end(), delegate);
    if (it == m_delegates.end()) return;
    // Erased before the release, which may destroy the delegate and run code that looks at the
    // list.
    m_delegates.erase(it);
    if (auto* o = dynamic_cast<Object*>(delegate)) o->release();
}

bool KeyDispatcher::isRegistered(const KeyDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void KeyDispatcher::injectBack() {
    dispatch(true);
}

void KeyDispatcher::injectMenu() {
    dispatch(false);
}

void KeyDispatcher::dispatch(bool back) {
    std::vector<KeyDelegate*> snapshot(m_delegates.rbegin(), m_delegates.rend());
    // A second reference for the dispatch: a delegate removed by an earlier one must still be
    // alive when this loop's counterpart below releases it.
    for (KeyDelegate* d : snapshot)
        if (auto* o = dynamic_cast<Object*>(d)) o->retain();
    for (KeyDelegate* d : snapshot) {
        if (!isRegistered(d)) continue;  // removed by an earlier delegate
        if (back)
            d->keyBackClicked();
        else
            d->keyMenuClicked();
    }
    for (KeyDelegate* d : snapshot)
        if (auto* o = dynamic_cast<Object*>(d)) o->release();
}

void KeyDispatcher::resetForTest() {
    std::vector<KeyDelegate*> all;
    // Emptying the list first means a delegate that unregisters itself while being destroyed finds
    // nothing to remove.
    all.swap(m_delegates);
    for (KeyDelegate* d : all)
        if (auto* o = dynamic_cast<Object*>(d)) o->release();
}

}  // namespace engine
