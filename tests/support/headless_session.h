// The headless session every unit test runs in: fixed clock, graphics open, queued input.
#pragma once

#include <cstdint>
#include <functional>

// Starts the platform headless (clock 2024-03-15 10:30:00.00, a Friday; no trace) and opens
// graphics. Running out of queued input prints a message and aborts instead of ending quietly.
void StartHeadlessSession();
// Queues script lines ("key Esc\nclick 10 20\n..."); a malformed line aborts with its message.
void QueueInput(const char* script_lines);
void ClearInput();
// Restarts the clock at the first time, 10 ms steps from now, at which firstDrawFits() (making
// the draws the code under test will make first) returns true; false when none of 200000 does.
bool StartClockWhere(const std::function<bool()>& firstDrawFits);
// Virtual milliseconds since the session started.
int64_t VirtualMs();
