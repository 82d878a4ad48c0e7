// Keeps engine objects alive for the whole run and releases them together at
// shutdown (releaseInstance). Main thread.
#pragma once

#include "engine/Object.h"
#include "engine/ObjectArray.h"

class SingletonManager : public engine::Object {
public:
    // Created on first use.
    static SingletonManager* getInstance();
    // Releases the registry and with it every pushed object; nothing when no
    // registry exists.
    static void releaseInstance();

    SingletonManager();
    ~SingletonManager() override;
    bool init();

    // The registry takes a reference (one per push).
    void pushSingleton(engine::Object* object);
    size_t count() const { return m_objects ? m_objects->count() : 0; }

private:
    static SingletonManager* s_instance;
    engine::ObjectArray* m_objects = nullptr;  // held
};
