/*
 * install() routes SIGINT and SIGTERM to a handler that only sets a flag, which requested()
 * reports.
 */
#include "interruption.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_requested = 0;

extern "C" void onInterrupt(int)
{
    g_requested = 1;
}

} // namespace

void Interruption::install()
{
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
}

bool Interruption::requested()
{
    return g_requested != 0;
}
