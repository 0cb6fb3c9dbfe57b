// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive tools are told about the controls Qt would not describe rightly by itself:
// a keypad key is a button they can press, and the About window's address is a link.

namespace tavrix::ui {

/// Installs the accessible interfaces of the keypad keys and the link label. Called by their
/// constructors, so it runs once the application object exists; later calls do nothing.
void InstallAccessibleControls();

} // namespace tavrix::ui
