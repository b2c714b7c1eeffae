/*
 * Hands the command line to one CLauncherApp and exits with whatever its run returns.
 */
#include "clauncherapp.h"

int main(int argc, char **argv)
{
    CLauncherApp launcher;
    return launcher.run(argc, argv);
}
