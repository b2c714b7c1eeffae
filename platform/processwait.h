#pragma once

#include <sys/types.h>

enum class ProcessWaitResult {
    NoSuchProcess, // never existed or already gone before the wait
    Ended,
    TimedOut,
};

enum class ProcessWaitMethod {
    Best, // a pidfd where the kernel has one, else polling
    Polling, // kill(pid, 0) every few milliseconds
};

// A pidfd of the process, readable once the process ends; -1 with errno set
// (ESRCH: no such process) when the kernel gives none.
int openProcessFd(pid_t pid);

// Whether the process still runs; an ended child that nobody reaped yet does not.
bool isProcessRunning(pid_t pid);

// Waits at most timeoutMs milliseconds for the process with the given id to end.
// Ids below 1 name no single process and give NoSuchProcess.
ProcessWaitResult waitForProcess(
    pid_t pid, int timeoutMs, ProcessWaitMethod method = ProcessWaitMethod::Best);
