// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program hears a held key.
//
// An X server repeats a held key as pairs of a release and a press. Qt tells the repeated
// release from a real one by looking whether the matching press is already queued behind it,
// and on a busy machine it often is not yet, so a held key reads as many separate presses.
// Asked for it, the server sends no release at all until the key really comes up (XKB's
// detectable auto-repeat), and then no guess is needed. On Wayland the compositor's own
// repeat flag is reliable, and there is nothing to ask.

namespace tavrix::platform {

/// Asks the X server, when the program runs on one, to report a held key as repeated presses
/// and a single release. Does nothing elsewhere, or when the server lacks XKB.
void AskForDetectableKeyRepeat();

} // namespace tavrix::platform
