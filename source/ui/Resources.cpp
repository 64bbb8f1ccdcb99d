#include "Resources.h"

// One definition per drawing of source/ui/resources, written by EmbedSvgTexts.cmake.
#include "ResourceTexts.inc"
