// What every fuzz target stands on: the headless screen, input that never runs out, and a
// folder of the process's own for the files a reader is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Starts the platform headless and opens graphics, once; chempad's kit rules when asked.
void StartFuzzSession(bool chempadRules);
// Queues script lines. When they are used up and the code looks for input again, Esc and
// Enter follow, which close every screen; a screen that takes a thousand of them without
// returning is stuck, and the target aborts.
void QueueFuzzInput(std::string_view script);
// Starts a new input: what is queued is dropped and the count of Esc and Enter restarts.
void StartFuzzInput();
// The process's own folder, made empty (the current directory is set to it).
std::string EmptyFuzzFolder();
// Writes bytes to a file of that name in the current directory.
void WriteFuzzFile(const char* name, const uint8_t* data, size_t size);
