#include "Common/ZurEvadi.h"

// ---- text and encoding ----

// ---- numbers, durations, dates ----

// ---- money ----

// ---- geometry and scissor ----

// ---- HTTP fetch and files ----
// ---- end of HTTP fetch and files ----
