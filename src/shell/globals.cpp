/*
 * Both calls route the one TVariables through the ProcessWide holder.
 */
#include "shell/globals.h"

#include "toolkit/ProcessWide.h"

TVariables& Variables() { return ProcessWide<TVariables>::Instance(); }

void ReleaseVariables() { ProcessWide<TVariables>::Release(); }
