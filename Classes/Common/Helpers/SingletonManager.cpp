/*
 * Holds one process-wide registry whose object array keeps a reference to each pushed object until
 * the registry is destroyed.
 */
#include "Common/Helpers/SingletonManager.h"

#include "engine/Log.h"

SingletonManager* SingletonManager::s_instance = nullptr;

SingletonManager* SingletonManager::getInstance() {
    if (s_instance == nullptr) s_instance = new SingletonManager();
    return s_instance;
}

void SingletonManager::releaseInstance() {
    if (s_instance == nullptr) return;
    SingletonManager* registry = s_instance;
    // Cleared before the release, so a destructor that calls getInstance during the teardown gets
    // a new registry and not the one being destroyed.
    s_instance = nullptr;
    registry->release();
}

SingletonManager::SingletonManager() {
    init();
}

SingletonManager::~SingletonManager() {
    if (m_objects) m_objects->release();
}

bool SingletonManager::init() {
    if (m_objects == nullptr) m_objects = new engine::ObjectArray();
    return true;
}

void SingletonManager::pushSingleton(engine::Object* object) {
    if (object == nullptr) {
        engine::Log::print("SingletonManager::pushSingleton() null object");
        return;
    }
    m_objects->add(object);
}
