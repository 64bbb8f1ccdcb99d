/*
 * Starts the program: the wxWidgets macro supplies the entry point that runs MyApp.
 */
#include "App.h"

wxIMPLEMENT_APP(MyApp);
