/*
 * Hands the command line to one CParvaneApp and exits with whatever its run returns.
 */
#include "cparvaneapp.h"

int main(int argc, char **argv)
{
    CParvaneApp parvane;
    return parvane.run(argc, argv);
}
