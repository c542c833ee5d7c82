#pragma once
// A window's action (a save by its accelerator, say) can run while the user is still typing in
// a field that stores its value only when left. Every action that reads its fields first takes
// what the focused field holds, as leaving it would.

class QWidget;

namespace controls {

// Accepts the typed text of the window's focused field. False when the field refuses it (a
// number that does not read or is out of range): the field has said so and keeps the focus,
// and the action must not go on.
bool acceptPendingInput(QWidget* window);

}  // namespace controls
