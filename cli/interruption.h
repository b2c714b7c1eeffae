#pragma once

// Ctrl+C while a command walks many files: the handler only sets a flag,
// which the walk checks between files, so no file is left half written.
namespace Interruption {

void install();
bool requested();

} // namespace Interruption
