// Builds full-window dialogs by DialogType number (0 to 88).
//
// Each type that builds a dialog has a creator, filled in by the subsystem
// that owns the dialog class (setCreator); a creator returns a new,
// uninitialised dialog holding its creation reference. getDialog runs the
// dialog's init, drops it when its layout did not load, stamps its type and
// hands it out autoreleased. Types 3 and 45 are cached and handed out again.
// A type of the table whose creator is not filled in yet gives null with a
// log line; types that build nothing give null silently. Main thread only.
#pragma once

#include <functional>

#include "engine/Object.h"

class SDialogBase;

class DialogFactory : public engine::Object {
public:
    static constexpr int kTypeCount = 89;
    typedef std::function<SDialogBase*()> Creator;

    static DialogFactory* shareFactory();
    static void releaseFactory();
    static bool hasFactory();

    // The class the table names for a type (with its argument in the text),
    // or null for a type that builds nothing or is out of range.
    static const char* className(int type);
    static bool isCached(int type) { return type == 3 || type == 45; }

    // Replaces the creator of a type of the table; false (logged) for a type
    // that builds nothing. An empty function removes it.
    bool setCreator(int type, Creator creator);
    bool hasCreator(int type) const;

    SDialogBase* getDialog(int type, bool reuse);
    SDialogBase* getCachedDialog(int type) const;
    void removeDiaLogCache();

private:
    DialogFactory();
    ~DialogFactory() override;

    Creator m_creators[kTypeCount];
    SDialogBase* m_cache[kTypeCount] = {};  // one reference each
};
