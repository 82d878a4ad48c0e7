/*
 * Resets an entry by assigning a new one, so the header's initialisers alone set the defaults.
 */
#include "Platform/SAudioMeta.h"

void SAudioMeta::reest() {
    *this = SAudioMeta();
}
