// Tessmark's whole start: lock, language, configuration, main window; the
// program ends as soon as its window is shown.
#include "cmoselleditorapp.h"
#include "quitaftershow.h"

Q_COREAPP_STARTUP_FUNCTION(quitAfterShow)

int main(int argc, char **argv)
{
    CMosellEditorApp tessmark;
    return tessmark.run(argc, argv);
}
