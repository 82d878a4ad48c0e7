// The JVM back end of the bridge (built when the JNI headers are found):
// the cached class and method ids, for the JVM tests.
#pragma once

namespace JniBridge {

// Whether the host class is cached; whether method `index` is.
bool jvmClassCached();
bool jvmMethodCached(int index);
// How many method-id lookups were made so far.
int jvmMethodLookups();

}  // namespace JniBridge
