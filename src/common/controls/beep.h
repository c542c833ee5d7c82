#pragma once
// The short warning sound of the input controls when a key is refused, and the tones that
// answer a scanned or typed symbol. Tests replace the sounds to count them.

#include <functional>

namespace controls {

void beep();

// Installs what beep() does; an empty function gives back the system sound.
void setBeepHandler(std::function<void()> handler);

// A sine tone of `hertz` for `milliseconds`, played without waiting for it to end; the plain
// beep where no audio output is available. A new tone cuts the one still playing.
void tone(int hertz, int milliseconds);

// Installs what tone() does; an empty function gives back the audio output.
void setToneHandler(std::function<void(int hertz, int milliseconds)> handler);

}  // namespace controls
