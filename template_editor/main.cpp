/*
 * Program entry: runs the editor application and returns its exit status.
 */
#include "cmoselleditorapp.h"

int main(int argc, char **argv)
{
    CMosellEditorApp tessmark;
    return tessmark.run(argc, argv);
}
