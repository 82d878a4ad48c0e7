// The entry the host's rendering surface calls with its size in pixels. Only
// the first call acts: it sets the stage's frame size, creates the application
// delegate and runs it (which launches the game once). Main thread.
#pragma once

// True when this call created the delegate.
bool nativeInit(int width, int height);
