// SPDX-License-Identifier: GPL-3.0-or-later
// Built only by the structure test, which expects it not to compile: the dialogs' room
// reaching up into the main window's, which it does not link.
#include "shell/window/Form1.h"
