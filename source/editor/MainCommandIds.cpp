/*
 * Turns a command id into its listed name through a switch generated from the id list, falling
 * back to digits.
 */
#include "MainCommandIds.h"

std::string mainCommandIdName(int id)
{
    switch (id) {
#define TRELLISFORM_MAIN_COMMAND_NAME(name, value)                                                                     \
    case name: return #name;
        TRELLISFORM_MAIN_COMMAND_IDS(TRELLISFORM_MAIN_COMMAND_NAME)
#undef TRELLISFORM_MAIN_COMMAND_NAME
    default: return std::to_string(id);
    }
}
